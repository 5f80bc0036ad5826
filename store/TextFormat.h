#pragma once
// Small text formats shared by every reader and writer of the core: ISO
// dates (yyyy-mm-dd) in and out, CSV fields and rows (RFC 4180, CRLF line
// ends), trimming and digit checks, and control characters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/DayNumber.h"

// Control characters: U+0000 to U+001F, U+007F and the C1 set U+0080 to
// U+009F (a terminal acts on both). `utf8` must be valid UTF-8.
bool HasControlCharacter(std::string_view utf8);
// The text with each control character as '?', fit to print or show: what
// the program writes of a name for scripts and calendars.
std::string WithoutControlCharacters(std::string_view utf8);

// yyyy-mm-dd, four digits of year always (0999-01-01); "????-??-??" when the
// number is not a date.
std::string IsoDate(DayNumber date);
// Writes the 10 characters of yyyy-mm-dd at `at` (no terminating zero) and
// returns the end; for writers that format straight into their buffer.
char *PutIsoDate(char *at, const DateParts &date);
// yyyymmdd (ISO 8601's basic form, as iCalendar writes dates): 8 characters.
char *PutBasicDate(char *at, const DateParts &date);
// Exactly yyyy-mm-dd naming a real date; nullopt for anything else.
std::optional<DayNumber> ParseIsoDate(std::string_view text);

constexpr std::string_view kCsvLineEnd = "\r\n";
// True when a field must be quoted: it holds a comma, a quote, a CR or an LF.
bool CsvNeedsQuotes(std::string_view field);
// Appends the field to out: as it is, or quoted with its quotes doubled.
void AppendCsvField(std::string &out, std::string_view field);
std::string CsvField(std::string_view field);
// Fields joined with commas, ended with CRLF.
std::string CsvRow(const std::vector<std::string> &fields);

// The text without the characters of `blanks` at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t");
// True for one or more ASCII digits and nothing else.
bool AllDigits(std::string_view text);
// The value of a few ASCII digits (too few to overflow: a year, a month).
int DigitsValue(std::string_view digits);
