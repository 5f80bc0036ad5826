/*
 * Builds a birth date from the language's layout and a number in general format, both independent
 * of the system locale.
 */
#include "lang/ReportText.h"

#include <charconv>

#include "lang/Languages.h"

std::optional<std::string> BirthDateLine(int16_t language, int day, const std::string &monthName, int year)
{
    const LanguageRow *row = LanguageRowOf(language);
    if (!row)
        return std::nullopt;
    std::string line;
    for (const char *c = row->DateLine; *c; ++c) {
        // Reading c[1] stays inside the string: after a final '%' it is the terminating zero, and
        // the '%' is copied as text.
        const char field = *c == '%' ? c[1] : '\0';
        if (field == 'M')
            line += monthName;
        else if (field == 'D')
            line += std::to_string(day);
        else if (field == 'Y')
            line += std::to_string(year);
        else {
            line += *c;
            continue;
        }
        // Moves to the field letter, which the loop's own step then passes.
        ++c;
    }
    return line;
}

std::string GeneralNumberText(double value)
{
    if (value == 0)
        return "0";  // also for -0
    // Fifteen digits with sign, point and exponent fit easily.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // "1e+20" -> "1E20", "1e-07" -> "1E-7"
    const auto e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-'))
            exponent.erase(0, 1);
        // Drops leading zeros: 0.00001 arrives as "1e-05" and leaves as "1E-5".
        exponent.erase(0, exponent.find_first_not_of('0'));
        text = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    return text;
}
