/*
 * Formats and parses the core's small text forms. Dates are written by PutNumber into a buffer the
 * caller provides, and IsoDate wraps that in a string; ParseIsoDate goes the other way and checks
 * the shape before any digit is converted. CSV rows are built on AppendCsvField, and both control
 * character functions rest on ControlLength, so they agree on what counts as one. Nothing here
 * keeps state between calls.
 */
#include "store/TextFormat.h"

namespace {

// Fills the field from its right end, so short values get leading zeros: 7 in width 2 gives "07".
// Digits beyond the width are dropped, and the value must not be negative.
char *PutNumber(char *at, int value, int width)
{
    for (int k = width - 1; k >= 0; --k) {
        at[k] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return at + width;
}

}  // namespace

char *PutIsoDate(char *at, const DateParts &date)
{
    at = PutNumber(at, date.year, 4);
    *at++ = '-';
    at = PutNumber(at, date.month, 2);
    *at++ = '-';
    return PutNumber(at, date.day, 2);
}

char *PutBasicDate(char *at, const DateParts &date)
{
    at = PutNumber(at, date.year, 4);
    at = PutNumber(at, date.month, 2);
    return PutNumber(at, date.day, 2);
}

std::string IsoDate(DayNumber date)
{
    const auto parts = DecodeDate(date);
    if (!parts)
        return "?\?\?\?-?\?-?\?";  // escaped: no trigraphs
    // Exactly the 10 characters PutIsoDate writes; with no terminating zero, the string is built
    // from the start and the returned end.
    char text[10];
    return std::string(text, PutIsoDate(text, *parts));
}

std::optional<DayNumber> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::string_view year = text.substr(0, 4), month = text.substr(5, 2), day = text.substr(8, 2);
    // DigitsValue does not check its input, so signs and blanks must be refused here: "2024-+1-05"
    // has the right length and dashes.
    if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day))
        return std::nullopt;
    return EncodeDate(DigitsValue(year), DigitsValue(month), DigitsValue(day));
}

bool CsvNeedsQuotes(std::string_view field)
{
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

// A field holding a"b is written as "a""b", quotes included.
void AppendCsvField(std::string &out, std::string_view field)
{
    if (!CsvNeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string CsvField(std::string_view field)
{
    std::string out;
    AppendCsvField(out, field);
    return out;
}

std::string CsvRow(const std::vector<std::string> &fields)
{
    std::string row;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k)
            row += ',';
        AppendCsvField(row, fields[k]);
    }
    row += kCsvLineEnd;
    return row;
}

// The result points into `text` and is valid only as long as its characters are. Text made up of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int DigitsValue(std::string_view digits)
{
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

namespace {

// The length of the control character at `at`, 0 when there is none.
std::size_t ControlLength(std::string_view utf8, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F; C2 A0, the no-break space, is the first one
    // past them and is kept.
    if (byte == 0xC2 && at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) < 0xA0)
        return 2;
    return 0;
}

}  // namespace

bool HasControlCharacter(std::string_view utf8)
{
    // Stepping by single bytes is enough: in valid UTF-8 a continuation byte is 0x80 to 0xBF,
    // which ControlLength never takes for the start of a control character.
    for (std::size_t at = 0; at < utf8.size(); ++at)
        if (ControlLength(utf8, at) > 0)
            return true;
    return false;
}

std::string WithoutControlCharacters(std::string_view utf8)
{
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const std::size_t control = ControlLength(utf8, at);
        if (control == 0) {
            shown += utf8[at];
            continue;
        }
        shown += '?';
        // Skips the second byte of a two-byte control character, so that it becomes one '?' and
        // leaves no stray byte behind.
        at += control - 1;
    }
    return shown;
}
