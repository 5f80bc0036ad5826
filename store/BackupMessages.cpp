#include "store/BackupMessages.h"

namespace {

const std::string kRule(64, '-');

std::string Heading()
{
    return "Cyclarions\r" + kRule + "\r";
}

}  // namespace

std::string FormatGroupedNumber(long value, const std::string &thousandsSeparator)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            out += thousandsSeparator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string BackupMessage(const BackupCounts &counts, const std::string &sep)
{
    return Heading() + "Birthdays processed:\t\t" + FormatGroupedNumber(counts.processed, sep) +
           "\rBirthdays purged:\t\t" + FormatGroupedNumber(counts.purged, sep) +
           "\rBirthdays backed up:\t\t" + FormatGroupedNumber(counts.backedUp, sep);
}

std::string RestoreMessage(int restored, const std::string &sep)
{
    return Heading() + "Birthdays restored:\t\t" + FormatGroupedNumber(restored, sep);
}
