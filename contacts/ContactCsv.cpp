#include "contacts/ContactCsv.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "store/Cp1252.h"
#include "store/DayNumber.h"
#include "store/TextFormat.h"
#include "contacts/TextCoding.h"

namespace {

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

char Separator(std::string_view text)
{
    std::size_t counts[3] = {0, 0, 0};
    const char separators[3] = {',', ';', '\t'};
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (int k = 0; k < 3; ++k)
                counts[k] += c == separators[k];
    }
    const auto most = std::max_element(counts, counts + 3);
    return separators[most - counts];
}

// The rows of the file; a quoted field still open at the end makes its
// row unreadable: it is dropped and its line given in unclosedLine.
std::vector<Row> SplitRows(std::string_view text, char separator, int &unclosedLine)
{
    std::vector<Row> rows;
    Row row{1, {std::string()}};
    int line = 1;
    bool quoted = false;
    int quoteLine = 0;
    bool any = false;  // the row has a character
    auto endRow = [&] {
        if (any)
            rows.push_back(std::move(row));
        row = Row{line, {std::string()}};
        any = false;
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (quoted) {
            if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
                row.fields.back() += '"';
                ++k;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n' || (c == '\r' && !(k + 1 < text.size() && text[k + 1] == '\n')))
                    ++line;
                row.fields.back() += c;
            }
            continue;
        }
        if (c == '"' && row.fields.back().find_first_not_of(" \t") == std::string::npos) {
            row.fields.back().clear();
            quoted = true;
            quoteLine = line;
            any = true;
        } else if (c == separator) {
            row.fields.emplace_back();
            any = true;
        } else if (c == '\r' || c == '\n') {
            // CRLF, and the CR CR LF some phones write, are one line end.
            if (text.substr(k, 3) == "\r\r\n")
                k += 2;
            else if (text.substr(k, 2) == "\r\n")
                ++k;
            ++line;
            endRow();
        } else {
            row.fields.back() += c;
            any = true;
        }
    }
    unclosedLine = quoted ? quoteLine : 0;
    if (!quoted)
        endRow();
    return rows;
}

std::string Key(std::string text)
{
    std::string key;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

struct Columns {
    int name = -1, first = -1, middle = -1, last = -1;
    int birthday = -1, year = -1, month = -1, day = -1;
};

Columns FindColumns(const std::vector<std::string> &header)
{
    Columns columns;
    auto pick = [&](int &column, std::initializer_list<const char *> keys, int k) {
        if (column < 0 && std::find(keys.begin(), keys.end(), Key(header[static_cast<std::size_t>(k)])) != keys.end())
            column = k;
    };
    for (int k = 0; k < static_cast<int>(header.size()); ++k) {
        pick(columns.name, {"name", "fullname", "displayname"}, k);
        pick(columns.first, {"firstname", "givenname"}, k);
        pick(columns.middle, {"middlename", "additionalname"}, k);
        pick(columns.last, {"lastname", "familyname", "surname"}, k);
        pick(columns.birthday, {"birthday", "birthdate", "dateofbirth", "dob", "bday"}, k);
        pick(columns.year, {"birthyear"}, k);
        pick(columns.month, {"birthmonth"}, k);
    }
    // Thunderbird's "Birth Day" reads as the key "birthday" too: with year and
    // month beside it, it is the day of the month.
    for (int k = 0; k < static_cast<int>(header.size()); ++k)
        if (Trimmed(header[static_cast<std::size_t>(k)]).find(' ') != std::string::npos &&
            Key(header[static_cast<std::size_t>(k)]) == "birthday" && columns.year >= 0 && columns.month >= 0) {
            columns.day = k;
            if (columns.birthday == k)
                columns.birthday = -1;
        }
    return columns;
}

const std::string &Field(const Row &row, int column)
{
    static const std::string empty;
    return column >= 0 && column < static_cast<int>(row.fields.size()) ? row.fields[static_cast<std::size_t>(column)]
                                                                        : empty;
}

// Up to four digits: a year, month or day, and never too long for stoi.
bool DatePart(const std::string &text)
{
    return text.size() <= 4 && AllDigits(text);
}

// The three numbers of a/b/c or a.b.c; empty when the text has another shape.
std::vector<int> Parts(const std::string &text, char separator)
{
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!DatePart(part))
            return {};
        parts.push_back(std::stoi(part));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts.size() == 3 ? parts : std::vector<int>{};
}

enum class SlashOrder { Unknown, MonthFirst, DayFirst, Mixed };

std::optional<BirthdayValue> Checked(int year, int month, int day)
{
    if (year < 1 || !IsValidDate(year, month, day))
        return std::nullopt;
    return BirthdayValue{year, month, day};
}

// nullopt: not a date; a value with month 0: no birthday.
std::optional<BirthdayValue> ParseCsvDate(const std::string &text, SlashOrder order, bool &ambiguous)
{
    ambiguous = false;
    if (auto value = ParseBirthdayValue(text))
        return value;
    const std::string date = text.substr(0, text.find(' '));
    if (auto parts = Parts(date, '.'); !parts.empty())
        return Checked(parts[2], parts[1], parts[0]);
    if (auto parts = Parts(date, '/'); !parts.empty()) {
        if (parts[0] == 0 && parts[1] == 0)
            return BirthdayValue{};  // Outlook's empty date
        if (date.find('/') == 4)
            return Checked(parts[0], parts[1], parts[2]);
        if (parts[2] < 100)
            return std::nullopt;  // a two-digit year is no year of birth
        if (order == SlashOrder::MonthFirst || (parts[0] == parts[1] && order != SlashOrder::Mixed))
            return Checked(parts[2], parts[0], parts[1]);
        if (order == SlashOrder::DayFirst)
            return Checked(parts[2], parts[1], parts[0]);
        ambiguous = true;
    }
    return std::nullopt;
}

SlashOrder OrderOf(const std::vector<Row> &rows, int column)
{
    bool dayFirst = false, monthFirst = false;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const std::string text(Trimmed(Field(rows[k], column)));
        const auto parts = Parts(text.substr(0, text.find(' ')), '/');
        if (parts.empty() || text.find('/') == 4)
            continue;
        dayFirst = dayFirst || parts[0] > 12;
        monthFirst = monthFirst || parts[1] > 12;
    }
    if (dayFirst && monthFirst)
        return SlashOrder::Mixed;
    return dayFirst ? SlashOrder::DayFirst : monthFirst ? SlashOrder::MonthFirst : SlashOrder::Unknown;
}

std::string JoinedName(const Row &row, const Columns &columns)
{
    const std::string full(Trimmed(Field(row, columns.name)));
    if (!full.empty())
        return full;
    std::string name;
    for (int column : {columns.first, columns.middle, columns.last}) {
        const std::string part(Trimmed(Field(row, column)));
        if (!part.empty())
            name += (name.empty() ? "" : " ") + part;
    }
    return name;
}

}  // namespace

ContactFile ReadContactCsvText(std::string_view bytes)
{
    std::string text = FileTextAsUtf8(bytes);
    if (!IsValidUtf8(text))
        text = Cp1252ToUtf8(text);  // a Windows program's export in its code page
    ContactFile result;
    int unclosedLine = 0;
    const std::vector<Row> rows = SplitRows(text, Separator(text), unclosedLine);
    auto noteUnclosed = [&] {
        if (unclosedLine > 0)
            result.problems.push_back("line " + std::to_string(unclosedLine) + ": a quoted field is not closed");
    };
    if (rows.empty()) {
        noteUnclosed();
        return result;
    }
    const Columns columns = FindColumns(rows.front().fields);
    const bool hasName = columns.name >= 0 || columns.first >= 0 || columns.last >= 0;
    const bool hasDate = columns.birthday >= 0 || (columns.year >= 0 && columns.month >= 0 && columns.day >= 0);
    if (!hasName || !hasDate) {
        result.problems.push_back("line " + std::to_string(rows.front().line) +
                                  ": the header names no name column and birthday column");
        noteUnclosed();
        return result;
    }
    const SlashOrder order = columns.birthday >= 0 ? OrderOf(rows, columns.birthday) : SlashOrder::Unknown;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const Row &row = rows[k];
        FoundContact contact;
        contact.line = row.line;
        contact.name = JoinedName(row, columns);
        std::string written;
        std::optional<BirthdayValue> value;
        bool ambiguous = false;
        if (columns.birthday >= 0) {
            written = Trimmed(Field(row, columns.birthday));
            value = written.empty() ? BirthdayValue{} : ParseCsvDate(written, order, ambiguous);
        } else {
            const std::string year(Trimmed(Field(row, columns.year)));
            const std::string month(Trimmed(Field(row, columns.month)));
            const std::string day(Trimmed(Field(row, columns.day)));
            written = year + "-" + month + "-" + day;
            if (month.empty() && day.empty())
                value = BirthdayValue{};
            else if (DatePart(month) && DatePart(day) && (year.empty() || DatePart(year))) {
                const int y = year.empty() ? 0 : std::stoi(year);
                if (IsValidDate(y != 0 ? y : 2000, std::stoi(month), std::stoi(day)))
                    value = BirthdayValue{y, std::stoi(month), std::stoi(day)};
            }
        }
        if (value) {
            contact.year = value->year;
            contact.month = value->month;
            contact.day = value->day;
        } else {
            contact.unreadBirthday = LineExcerpt(written);
            result.problems.push_back("line " + std::to_string(row.line) + ": the birthday \"" +
                                      LineExcerpt(written) + "\" is not a date" +
                                      (ambiguous ? " (the column does not show which is the day and which the month)"
                                                 : ""));
        }
        if (contact.name.empty() && contact.month == 0 && contact.unreadBirthday.empty())
            continue;  // a row of empty fields
        result.contacts.push_back(contact);
    }
    noteUnclosed();
    return result;
}
