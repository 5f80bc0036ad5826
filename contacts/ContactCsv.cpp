/*
 * Reads the people of a CSV export whose layout is not known beforehand. The bytes become UTF-8,
 * the separator is guessed from the first line, and RowReader hands out fields one row at a time;
 * Header settles from the first row which columns matter. The data rows are gathered before a
 * birthday is read, since the column as a whole shows whether its slash dates put day or month
 * first. ContactOf then makes a contact of each row, and what cannot be read goes into the problem
 * list.
 */
#include "contacts/ContactCsv.h"

#include <algorithm>
#include <array>
#include <vector>

#include "contacts/ContactColumns.h"
#include "contacts/TextCoding.h"
#include "store/Cp1252.h"
#include "store/DayNumber.h"
#include "store/UserText.h"

namespace {

// One place for each ColumnKind; the enum's values are used as indices, so a new kind needs a
// higher number here.
constexpr std::size_t kKinds = 8;

std::size_t KindIndex(ColumnKind kind)
{
    return static_cast<std::size_t>(kind);
}

char Separator(std::string_view text)
{
    std::size_t counts[3] = {0, 0, 0};
    const char separators[3] = {',', ';', '\t'};
    bool quoted = false;
    for (char c : text) {
        // A doubled quote flips this twice and so changes nothing.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (int k = 0; k < 3; ++k)
                counts[k] += c == separators[k];
    }
    // The first of equal counts wins, so a single-column file is taken as comma separated.
    // Name;Last, First;Birthday has two semicolons against one comma and gives ';'.
    const auto most = std::max_element(counts, counts + 3);
    return separators[most - counts];
}

// The length of the line end at `at` (LF, CR, CRLF, or the CR CR LF some
// phones write), 0 when there is none.
std::size_t LineEndAt(std::string_view text, std::size_t at)
{
    if (text[at] != '\r' && text[at] != '\n')
        return 0;
    // The longest form is tried first; a CRLF taken as two ends would put the line numbers out.
    if (text.substr(at, 3) == "\r\r\n")
        return 3;
    if (text.substr(at, 2) == "\r\n")
        return 2;
    return 1;
}

// Rows of CSV read one at a time, quoted fields as RFC 4180 (line breaks
// inside them too). Each field is handed over as it ends, so a row of any
// width costs the memory of one field.
class RowReader {
public:
    // Keeps a view of the text, which has to outlive the reader unchanged.
    RowReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // The next row that holds a character: onField(column, field) for each
    // of its fields, then true. False at the end, and for a row whose quoted
    // field is still open at the end (its line then in unclosedLine()): its
    // fields are not to be used.
    template <class OnField>
    bool next(int &rowLine, OnField onField)
    {
        field_.clear();
        int column = 0;
        bool any = false;  // the row has a character
        bool quoted = false;
        rowLine = line_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (quoted) {
                // A doubled mark is tested before a single one, or it would end the field: "a""b"
                // reads as a"b.
                if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field_ += '"';
                    at_ += 2;
                } else if (c == '"') {
                    quoted = false;
                    ++at_;
                } else if (const std::size_t end = LineEndAt(text_, at_)) {
                    // A line break in quotes belongs to the field, but still counts as a line so
                    // that later rows report the right number.
                    field_ += text_.substr(at_, end);
                    at_ += end;
                    ++line_;
                } else {
                    field_ += c;
                    ++at_;
                }
                continue;
            }
            // A mark opens quotes where the field is blank so far, and the blanks before it are
            // dropped; in 5" pipe it is an ordinary character.
            if (c == '"' && field_.find_first_not_of(" \t") == std::string::npos) {
                field_.clear();
                quoted = true;
                quoteLine_ = line_;
                any = true;
                ++at_;
            } else if (c == separator_) {
                onField(column++, field_);
                field_.clear();
                any = true;
                ++at_;
            } else if (const std::size_t end = LineEndAt(text_, at_)) {
                at_ += end;
                ++line_;
                // A line without a character is skipped, and the row's number moves on to the next
                // line.
                if (any) {
                    onField(column, field_);
                    return true;
                }
                rowLine = line_;
            } else {
                field_ += c;
                any = true;
                ++at_;
            }
        }
        // Reports the line where the quotes were opened, as the end of the file says nothing of
        // where to look.
        if (quoted) {
            unclosedLine_ = quoteLine_;
            return false;
        }
        if (!any)
            return false;
        // The last row may end without a line break.
        onField(column, field_);
        return true;
    }

    int unclosedLine() const { return unclosedLine_; }

private:
    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    int quoteLine_ = 0;
    int unclosedLine_ = 0;
    std::string field_;
};

std::string Trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct HeaderColumn {
    int column = -1;
    std::string header;
    std::string_view language;
};

// The header's columns by kind, the first of each kind.
struct Header {
    std::array<HeaderColumn, kKinds> kinds;
    std::vector<ReadColumn> recognised;  // each known column once, in header order

    const HeaderColumn &of(ColumnKind kind) const { return kinds[KindIndex(kind)]; }
    bool has(ColumnKind kind) const { return of(kind).column >= 0; }
    void drop(ColumnKind kind) { kinds[KindIndex(kind)] = {}; }

    void take(int column, const std::string &field)
    {
        if (field.find_first_not_of(" \t") == std::string::npos)
            return;
        const std::string header = Trimmed(field);
        const std::vector<ColumnMatch> matches = MatchColumn(header);
        for (const ColumnMatch &match : matches) {
            HeaderColumn &kind = kinds[KindIndex(match.kind)];
            // A later column of the same kind is left aside: of two "Birthday" columns the first
            // is read.
            if (kind.column < 0)
                kind = {column, header, match.language};
        }
        if (!matches.empty())
            recognised.push_back({matches.front().kind, header});
    }

    // "Geburtstag" and "Birth Day" are the day of the month beside a year
    // and a month column, else the whole birthday.
    void settleDay()
    {
        // Because ColumnKey drops the space, a "Birth Day" column fills both Birthday and
        // BirthDay. Beside year and month columns Birthday is dropped and the column is the day;
        // without them BirthDay is dropped and the same column is a whole date.
        const bool split = has(ColumnKind::BirthYear) && has(ColumnKind::BirthMonth) && has(ColumnKind::BirthDay);
        if (!split) {
            drop(ColumnKind::BirthDay);
        } else if (of(ColumnKind::Birthday).column == of(ColumnKind::BirthDay).column) {
            drop(ColumnKind::Birthday);
            for (ReadColumn &known : recognised)
                if (known.header == of(ColumnKind::BirthDay).header)
                    known.kind = ColumnKind::BirthDay;
        }
    }

    bool hasName() const { return has(ColumnKind::Name) || has(ColumnKind::FirstName) || has(ColumnKind::LastName); }
    bool hasWholeDate() const { return has(ColumnKind::Birthday); }
    bool hasDate() const { return hasWholeDate() || has(ColumnKind::BirthDay); }

    // The columns the people are read from, in header order.
    std::vector<ReadColumn> used() const
    {
        std::vector<std::pair<int, ReadColumn>> columns;
        for (std::size_t k = 0; k < kKinds; ++k) {
            const auto kind = static_cast<ColumnKind>(k);
            const bool dateKind = kind == ColumnKind::Birthday || kind == ColumnKind::BirthYear ||
                                  kind == ColumnKind::BirthMonth || kind == ColumnKind::BirthDay;
            // With a whole date the split columns are not read, so they are not reported as used
            // either.
            if (!has(kind) || (dateKind && hasWholeDate() && kind != ColumnKind::Birthday))
                continue;
            columns.push_back({kinds[k].column, {kind, kinds[k].header}});
        }
        // kinds is ordered by kind, not by place in the file.
        std::sort(columns.begin(), columns.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<ReadColumn> read;
        for (auto &column : columns)
            read.push_back(std::move(column.second));
        return read;
    }
};

// A data row: the fields of the used columns only.
struct Row {
    int line = 0;
    std::array<std::string, kKinds> fields;
    const std::string &operator[](ColumnKind kind) const { return fields[KindIndex(kind)]; }
};

bool Digits(const std::string &text)
{
    // Four digits at most keep std::stoi from overflowing.
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The three numbers of a/b/c or a.b.c; empty when the text has another shape.
std::vector<int> Parts(const std::string &text, char separator)
{
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty piece fails too, so 1//1980 gives no parts.
        if (!Digits(part))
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
    // The shared parser goes first; the shapes below are tried when it finds no value.
    if (auto value = ParseBirthdayValue(text))
        return value;
    // Cuts off a time of day: "3/14/1980 0:00" becomes "3/14/1980".
    const std::string date = text.substr(0, text.find(' '));
    // Dots mean day first: 14.3.1980 is 14 March.
    if (auto parts = Parts(date, '.'); !parts.empty())
        return Checked(parts[2], parts[1], parts[0]);
    if (auto parts = Parts(date, '/'); !parts.empty()) {
        if (parts[0] == 0 && parts[1] == 0)
            return BirthdayValue{};  // Outlook's empty date
        // A slash at index 4 means a four-digit year in front, as in 1980/3/14.
        if (date.find('/') == 4)
            return Checked(parts[0], parts[1], parts[2]);
        if (parts[2] < 100)
            return std::nullopt;  // a two-digit year is no year of birth
        // 5/5/1980 is the same day in either order, so it is read even when the order is unknown.
        // In a mixed column it is refused like its neighbours of this shape.
        if (order == SlashOrder::MonthFirst || (parts[0] == parts[1] && order != SlashOrder::Mixed))
            return Checked(parts[2], parts[0], parts[1]);
        if (order == SlashOrder::DayFirst)
            return Checked(parts[2], parts[1], parts[0]);
        ambiguous = true;
    }
    return std::nullopt;
}

// What the column's dates show; a French, Spanish or German export writes
// the day first, so its header settles what the dates leave open.
SlashOrder OrderOf(const std::vector<Row> &rows, std::string_view language)
{
    bool dayFirst = false, monthFirst = false;
    for (const Row &row : rows) {
        const std::string text = Trimmed(row[ColumnKind::Birthday]);
        const auto parts = Parts(text.substr(0, text.find(' ')), '/');
        // Dates of other shapes, and those with the year in front, say nothing about the order.
        if (parts.empty() || text.find('/') == 4)
            continue;
        // A number above 12 cannot be a month: 25/12/1980 shows day first, 12/25/1980 month first.
        // One such date decides for the column, and both kinds together make it mixed.
        dayFirst = dayFirst || parts[0] > 12;
        monthFirst = monthFirst || parts[1] > 12;
    }
    if (dayFirst && monthFirst)
        return SlashOrder::Mixed;
    if (!dayFirst && !monthFirst && language != "en")
        return SlashOrder::DayFirst;
    // An English column with no number above 12 stays Unknown, as both orders are in use.
    return dayFirst ? SlashOrder::DayFirst : monthFirst ? SlashOrder::MonthFirst : SlashOrder::Unknown;
}

std::string JoinedName(const Row &row)
{
    // A full name wins over its parts, even where both are filled in.
    const std::string full = Trimmed(row[ColumnKind::Name]);
    if (!full.empty())
        return full;
    std::string name;
    for (ColumnKind kind : {ColumnKind::FirstName, ColumnKind::MiddleName, ColumnKind::LastName}) {
        const std::string part = Trimmed(row[kind]);
        if (!part.empty())
            name += (name.empty() ? "" : " ") + part;
    }
    return name;
}

const std::string kNotADate = QT_TRANSLATE_NOOP("CoreMessages", "a birthday that is not a date");

FoundContact ContactOf(const Row &row, const Header &header, SlashOrder order, ProblemList &problems)
{
    FoundContact contact;
    contact.line = row.line;
    contact.name = JoinedName(row);
    std::string written;
    std::optional<BirthdayValue> value;
    bool ambiguous = false;
    if (header.hasWholeDate()) {
        written = Trimmed(row[ColumnKind::Birthday]);
        // An empty cell is no birthday rather than a bad one: the value has month 0 and no problem
        // is noted.
        value = written.empty() ? BirthdayValue{} : ParseCsvDate(written, order, ambiguous);
    } else {
        const std::string year = Trimmed(row[ColumnKind::BirthYear]);
        const std::string month = Trimmed(row[ColumnKind::BirthMonth]);
        const std::string day = Trimmed(row[ColumnKind::BirthDay]);
        written = year + "-" + month + "-" + day;
        // A year alone counts as no birthday.
        if (month.empty() && day.empty())
            value = BirthdayValue{};
        else if (Digits(month) && Digits(day) && (year.empty() || Digits(year))) {
            const int y = year.empty() ? 0 : std::stoi(year);
            // Without a year the date is tried in 2000, a leap year, so 29 February passes; the
            // year kept is 0.
            if (IsValidDate(y != 0 ? y : 2000, std::stoi(month), std::stoi(day)))
                value = BirthdayValue{y, std::stoi(month), std::stoi(day)};
        }
    }
    if (value) {
        contact.year = value->year;
        contact.month = value->month;
        contact.day = value->day;
    } else {
        // The contact keeps an excerpt of the text that could not be read, so the row is not lost.
        contact.unreadBirthday = LineExcerpt(written);
        contact.dayMonthAmbiguous = ambiguous;
        // The function borrows this call's locals by reference and is good for the length of the
        // call.
        problems.add(row.line, kNotADate, [&] {
            return UserMessage(ambiguous ? QT_TRANSLATE_NOOP("CoreMessages",
                                                             "the birthday \"%1\" is not a date (the column does not "
                                                             "show which is the day and which the month)")
                                         : QT_TRANSLATE_NOOP("CoreMessages", "the birthday \"%1\" is not a date"),
                               {LineExcerpt(written)});
        });
    }
    return contact;
}

std::string MissingColumnsText(const Header &header)
{
    const std::string missing = UserText(!header.hasName() && !header.hasDate()
                                             ? QT_TRANSLATE_NOOP("CoreMessages", "no name column and no birthday column")
                                         : !header.hasName() ? QT_TRANSLATE_NOOP("CoreMessages", "no name column")
                                                             : QT_TRANSLATE_NOOP("CoreMessages", "no birthday column"));
    if (header.recognised.empty())
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "the header names %1; none of its columns is known"),
                           {missing});
    return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "the header names %1; known: %2"),
                       {missing, ColumnListText(header.recognised)});
}

}  // namespace

ContactFile ReadContactCsvText(std::string_view bytes)
{
    std::string text = FileTextAsUtf8(bytes);
    // The conversion has to come before the reader is made, for it replaces the text that the
    // reader views.
    if (!IsValidUtf8(text))
        text = Cp1252ToUtf8(text);  // a Windows program's export in its code page
    ContactFile result;
    ProblemList problems;
    RowReader reader(text, Separator(text));
    // Used by each return of this function, once per call, since it moves result out. The unclosed
    // field is reported here because it can turn up in the header row as well as in the data.
    auto finish = [&] {
        if (reader.unclosedLine() > 0)
            problems.add(reader.unclosedLine(), QT_TRANSLATE_NOOP("CoreMessages", "a quoted field not closed"),
                         [] { return UserText(QT_TRANSLATE_NOOP("CoreMessages", "a quoted field is not closed")); });
        result.problems = problems.take();
        return std::move(result);
    };
    Header header;
    int headerLine = 0;
    if (!reader.next(headerLine, [&](int column, const std::string &field) { header.take(column, field); }))
        return finish();
    // Comes before the checks and before used(), which rely on Birthday and BirthDay being
    // settled.
    header.settleDay();
    if (!header.hasName() || !header.hasDate()) {
        problems.add(headerLine, QT_TRANSLATE_NOOP("CoreMessages", "a header without the columns"),
                     [&] { return MissingColumnsText(header); });
        return finish();
    }
    result.columns = header.used();
    // Where each used column goes in a row.
    std::vector<std::pair<int, std::size_t>> wanted;
    for (const ReadColumn &column : result.columns)
        wanted.push_back({header.of(column.kind).column, KindIndex(column.kind)});
    std::vector<Row> rows;
    Row row;
    // Fields of columns outside wanted are dropped as they pass. A row shorter than the header
    // leaves its missing fields empty.
    while (reader.next(row.line, [&](int column, std::string &field) {
        for (const auto &[at, kind] : wanted)
            if (at == column)
                row.fields[kind] = field;
    })) {
        const bool empty = std::all_of(row.fields.begin(), row.fields.end(),
                                       [](const std::string &field) { return Trimmed(field).empty(); });
        // Tested on rows with content, so empty rows after the last person do not set off the
        // message.
        if (!empty && rows.size() == kMostContacts) {
            problems.add(row.line, QT_TRANSLATE_NOOP("CoreMessages", "too many people"), [] {
                return UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                     "more than %1 people; the rows from here on are not read"),
                                   {std::to_string(kMostContacts)});
            });
            break;
        }
        if (!empty)  // a row of empty fields is no one
            rows.push_back(std::move(row));
        // A fresh row, or the next one would inherit fields it does not have itself.
        row = Row{};
    }
    // Needs the whole column, so no birthday is parsed before this point.
    const SlashOrder order = header.hasWholeDate() ? OrderOf(rows, header.of(ColumnKind::Birthday).language)
                                                   : SlashOrder::Unknown;
    result.contacts.reserve(rows.size());
    for (Row &each : rows) {
        FoundContact contact = ContactOf(each, header, order, problems);
        each = Row{};  // its memory goes as its person comes
        // A nameless row is kept when it has a birthday or an unreadable one.
        if (!contact.name.empty() || contact.month != 0 || !contact.unreadBirthday.empty())
            result.contacts.push_back(std::move(contact));  // else only Outlook's empty date
    }
    return finish();
}
