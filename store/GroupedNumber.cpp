/*
 * Groups the digits from left to right, with the sign set aside so that it is not counted as a
 * digit.
 */
#include "store/GroupedNumber.h"

std::string FormatGroupedNumber(long value, const std::string &thousandsSeparator)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i) {
        // For 32768 the length is 5, so i = 2 leaves three digits and gets the separator.
        if (i > 0 && (length - i) % 3 == 0)
            out += thousandsSeparator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}
