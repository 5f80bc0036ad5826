#include "cycles/CalendarFile.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <map>

#include "store/Cp1252.h"
#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/TextFormat.h"
#include "store/UserText.h"

namespace {

// Content lines longer than this many octets, line end included, are folded.
constexpr std::size_t kMostLineOctets = 75;
// The text goes out in pieces of about this size.
constexpr std::size_t kChunkBytes = 1 << 20;

// Where the next folded line starts: the whole rest when it is short; else
// after the last ';', ':' or blank that fits; else at the start of a UTF-8
// character; else at the most that fits. `rest` counts the line end.
std::size_t FoldPoint(const char *line, std::size_t rest)
{
    if (rest < kMostLineOctets)
        return rest;
    for (std::size_t at = kMostLineOctets - 2; at > 0; --at)
        if (line[at] == ';' || line[at] == ':' || line[at] == ' ')
            return at + 1;
    for (std::size_t at = kMostLineOctets - 1; at > 0; --at)
        if ((line[at] & 0x80) == 0 || (line[at] & 0xC0) == 0xC0)
            return at;
    return kMostLineOctets - 1;
}

// Appends one content line, given with its CRLF, folded as RFC 5545 asks:
// CRLF and a blank before each continuation.
void AppendFolded(std::string &out, std::string_view line)
{
    bool first = true;
    while (!line.empty()) {
        const std::size_t cut = FoldPoint(line.data(), line.size());
        if (!first)
            out += "\r\n ";
        first = false;
        out.append(line.data(), cut);
        line.remove_prefix(cut);
    }
}

// A TEXT value: backslash, semicolon and comma escaped, a line feed as \n;
// CR, backspace and form feed are left out, and the text ends at a NUL.
void AppendText(std::string &out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '\0': return;
        case '\n': out += "\\n"; break;
        case '\r':
        case '\b':
        case '\f': break;
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        default: out += c;
        }
    }
}

std::string BasicDate(DayNumber day)
{
    const auto parts = DecodeDate(day);
    if (!parts)
        throw LumoraError(UserText(QT_TRANSLATE_NOOP("CoreMessages",
                                                     "The calendar cannot hold a day after 9999-12-31")));
    char text[8];
    return std::string(text, PutBasicDate(text, *parts));
}

// The local moment `now` in UTC, as DTSTAMP writes it (yyyymmddThhmmssZ).
std::string UtcStamp(DayNumber now)
{
    const DateParts parts = DecodeDate(now).value_or(DateParts{1970, 1, 1});
    const double seconds = std::round((now - std::floor(now)) * 86400.0);
    std::tm local{};
    local.tm_year = parts.year - 1900;
    local.tm_mon = parts.month - 1;
    local.tm_mday = parts.day;
    local.tm_sec = static_cast<int>(seconds);
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char text[80];  // room for any int in each field
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Same person, same key: FNV-1a of the name and the birth date. A second
// record with the same name and birth date gets "-2", and so on.
std::string PersonKey(const std::string &name, DayNumber birthDate, std::map<std::string, int> &seen)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name + '\n' + BasicDate(birthDate)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    std::string key = text;
    const int count = ++seen[key];
    return count == 1 ? key : key + "-" + std::to_string(count);
}

// What a person's events share, formatted once.
struct Person {
    std::string name;  // UTF-8
    DayNumber birthDate;
    std::string uidEnd;       // "-KEY@lumora\r\n"
    std::string summaryName;  // "SUMMARY:" and the escaped name
    bool nameEnds = false;    // at a NUL, and the summary with it
};

// What follows the name in a summary, with the line end, by rhythm set.
struct SummaryEnds {
    std::string birthday = ": birthday\r\n";
    std::string critical[8];
    SummaryEnds()
    {
        for (RhythmSet rhythms = 1; rhythms < 8; ++rhythms)
            critical[rhythms] = CriticalDaySummary({}, rhythms) + "\r\n";
    }
};

// The calendar's text, handed to `flush` in pieces of about kChunkBytes.
class CalendarWriter {
public:
    CalendarWriter(DayNumber now, const std::function<void(std::string_view)> &flush) : flush_(flush)
    {
        stamp_.append("DTSTAMP:").append(UtcStamp(now)).append("\r\n");
        text_.reserve(kChunkBytes + 4096);
    }

    void line(std::string_view content) { AppendFolded(text_, content); }

    void event(std::string_view uidStart, std::string_view uidEnd, DayNumber day, const std::string &summary,
               std::string_view rule)
    {
        text_ += "BEGIN:VEVENT\r\n";
        line_ = "UID:";
        line_ += uidStart;
        line_ += uidEnd;
        line(line_);
        text_ += stamp_;
        if (day != day_) {
            day_ = day;
            dates_.assign("DTSTART;VALUE=DATE:").append(BasicDate(day));
            dates_.append("\r\nDTEND;VALUE=DATE:").append(BasicDate(day + 1)).append("\r\n");
        }
        text_ += dates_;
        line(summary);
        text_ += "TRANSP:TRANSPARENT\r\n";
        if (!rule.empty())
            line(rule);
        text_ += "END:VEVENT\r\n";
        if (text_.size() >= kChunkBytes)
            flush();
    }

    void flush()
    {
        flush_(text_);
        text_.clear();
    }

private:
    std::string stamp_;
    const std::function<void(std::string_view)> &flush_;
    std::string text_;
    std::string line_;
    DayNumber day_ = -1;
    std::string dates_;
};

// Born on 29 February: the last day of February, so that the birthday comes
// every year and not only in leap years.
std::string YearlyRule(DayNumber birthDate)
{
    const DateParts parts = DecodeDate(birthDate).value();
    return parts.month == 2 && parts.day == 29 ? "RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2\r\n"
                                               : "RRULE:FREQ=YEARLY\r\n";
}

void WriteCalendar(const std::vector<BirthdayRecord> &records, DayNumber from, int days, DayNumber now,
                   const std::function<void(std::string_view)> &flush)
{
    std::map<std::int16_t, Person> people;  // by slot, in slot order
    std::map<std::string, int> seen;
    for (const BirthdayRecord &record : records) {
        if (record.Slot < 0 || !DecodeDate(record.BirthDate) || people.count(record.Slot))
            continue;
        // A control character has no place in a calendar's text (RFC 5545).
        Person person{WithoutControlCharacters(Cp1252ToUtf8(record.Name)), std::floor(record.BirthDate), {}, "SUMMARY:"};
        person.uidEnd.push_back('-');
        person.uidEnd.append(PersonKey(person.name, person.birthDate, seen)).append("@lumora\r\n");
        AppendText(person.summaryName, person.name);
        person.nameEnds = person.name.find('\0') != std::string::npos;
        people.emplace(record.Slot, std::move(person));
    }

    CalendarWriter writer(now, flush);
    writer.line("BEGIN:VCALENDAR\r\n");
    writer.line("PRODID:-//Lumora//Lumora " LUMORA_VERSION "//EN\r\n");
    writer.line("VERSION:2.0\r\n");
    writer.line("CALSCALE:GREGORIAN\r\n");
    const SummaryEnds ends;
    std::string summary;
    auto summarize = [&summary](const Person &person, const std::string &end) {
        summary = person.summaryName;
        summary += person.nameEnds ? "\r\n" : end;
    };
    for (const auto &[slot, person] : people) {
        summarize(person, ends.birthday);
        writer.event("birthday", person.uidEnd, person.birthDate, summary, YearlyRule(person.birthDate));
    }
    // One day of critical days at a time.
    std::string uidStart;
    VisitCriticalDays(records, from, days, [&](const CriticalDay *first, std::size_t count) {
        uidStart.assign("critical-").append(BasicDate(first->Date));
        for (const CriticalDay *day = first; day != first + count; ++day) {
            const Person &person = people.at(day->Slot);
            summarize(person, ends.critical[day->Rhythms]);
            writer.event(uidStart, person.uidEnd, day->Date, summary, {});
        }
    });
    writer.line("END:VCALENDAR\r\n");
    writer.flush();
}

}  // namespace

std::string CriticalDaySummary(const std::string &name, RhythmSet rhythms)
{
    static const char *const kinds[] = {"critical day", "critical day", "double critical day", "triple critical day"};
    return name + ": " + kinds[RhythmCount(rhythms)] + " (" + RhythmNames(rhythms, " + ") + ")";
}

std::string BuildCalendar(const std::vector<BirthdayRecord> &records, DayNumber from, int days, DayNumber now)
{
    std::string text;
    WriteCalendar(records, from, days, now, [&text](std::string_view piece) { text += piece; });
    return text;
}

void WriteCalendarFile(const std::string &path, const std::vector<BirthdayRecord> &records, DayNumber from, int days,
                       DayNumber now)
{
    posixfile::ReplaceWholeFileWith(path, [&](const posixfile::ByteSink &write) {
        WriteCalendar(records, from, days, now,
                      [&write](std::string_view piece) { write(piece.data(), piece.size()); });
    });
}
