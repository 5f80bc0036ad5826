#include "cycles/CalendarFile.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

#include "store/Cp1252.h"
#include "store/Errors.h"
#include "store/PosixFile.h"

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype DateValue(DayNumber day)
{
    const DateParts parts = DecodeDate(day).value();
    icaltimetype date = icaltime_null_date();
    date.year = parts.year;
    date.month = parts.month;
    date.day = parts.day;
    return date;
}

std::string Compact(DayNumber day)
{
    const DateParts parts = DecodeDate(day).value();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", parts.year, parts.month, parts.day);
    return text;
}

// The local moment `now` in UTC.
icaltimetype UtcStamp(DayNumber now)
{
    const DateParts parts = DecodeDate(now).value_or(DateParts{1970, 1, 1});
    const double seconds = std::round((now - std::floor(now)) * 86400.0);
    std::tm local{};
    local.tm_year = parts.year - 1900;
    local.tm_mon = parts.month - 1;
    local.tm_mday = parts.day;
    local.tm_sec = static_cast<int>(seconds);
    local.tm_isdst = -1;
    return icaltime_from_timet_with_zone(std::mktime(&local), 0, icaltimezone_get_utc_timezone());
}

// Same person, same key: FNV-1a of the name and the birth date. A second
// record with the same name and birth date gets "-2", and so on.
std::string PersonKey(const std::string &name, DayNumber birthDate, std::map<std::string, int> &seen)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name + '\n' + Compact(birthDate)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    std::string key = text;
    const int count = ++seen[key];
    return count == 1 ? key : key + "-" + std::to_string(count);
}

struct Person {
    std::string name;  // UTF-8
    DayNumber birthDate;
    std::string key;
};

icalcomponent *AllDayEvent(const std::string &uid, const icaltimetype &stamp, DayNumber day,
                           const std::string &summary)
{
    icalcomponent *event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(day)));
    icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(day + 1)));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

icalrecurrencetype Yearly(DayNumber birthDate)
{
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    rule.freq = ICAL_YEARLY_RECURRENCE;
    const DateParts parts = DecodeDate(birthDate).value();
    // Born on 29 February: the last day of February, so that the birthday
    // comes every year and not only in leap years.
    if (parts.month == 2 && parts.day == 29) {
        rule.by_month[0] = 2;
        rule.by_month_day[0] = -1;
    }
    return rule;
}


// libical's text of one component, appended to out.
template <typename Text>
void AppendText(icalcomponent *component, Text &out)
{
    char *text = icalcomponent_as_ical_string_r(component);
    if (!text)
        throw LumoraError("The calendar could not be built");
    out.insert(out.end(), text, text + std::strlen(text));
    std::free(text);
}

// One event at a time is built, written out and freed, so that a long
// range of a full list never holds every event in memory at once.
template <typename Text>
void AppendEvent(icalcomponent *event, Text &out)
{
    const Component owned(event);
    AppendText(event, out);
}

// The calendar into a string (tests) or straight into the bytes of the file.
template <typename Text>
Text CalendarText(const std::vector<BirthdayRecord> &records, DayNumber from, int days, DayNumber now)
{
    const icaltimetype stamp = UtcStamp(now);
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Lumora//Lumora " LUMORA_VERSION "//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    std::string shell;
    AppendText(calendar.get(), shell);
    // The events go where libical closes the calendar.
    const std::string end = "END:VCALENDAR";
    const std::size_t closing = shell.rfind(end);
    if (closing == std::string::npos)
        throw LumoraError("The calendar could not be built");

    std::map<std::int16_t, Person> people;  // by slot, in slot order
    std::map<std::string, int> seen;
    for (const BirthdayRecord &record : records) {
        if (record.Slot < 0 || !DecodeDate(record.BirthDate) || people.count(record.Slot))
            continue;
        const std::string name = Cp1252ToUtf8(record.Name);
        const DayNumber birthDate = std::floor(record.BirthDate);
        people[record.Slot] = {name, birthDate, PersonKey(name, birthDate, seen)};
    }

    const std::vector<CriticalDay> criticalDays = ListCriticalDays(records, from, days);
    Text text(shell.begin(), shell.begin() + static_cast<std::ptrdiff_t>(closing));
    text.reserve(shell.size() + (people.size() + criticalDays.size()) * 260);
    for (const auto &[slot, person] : people) {
        icalcomponent *event = AllDayEvent("birthday-" + person.key + "@lumora", stamp, person.birthDate,
                                           person.name + ": birthday");
        icalcomponent_add_property(event, icalproperty_new_rrule(Yearly(person.birthDate)));
        AppendEvent(event, text);
    }
    for (const CriticalDay &day : criticalDays) {
        const Person &person = people.at(day.Slot);
        AppendEvent(AllDayEvent("critical-" + Compact(day.Date) + "-" + person.key + "@lumora", stamp, day.Date,
                                CriticalDaySummary(person.name, day.Rhythms)),
                    text);
    }
    text.insert(text.end(), shell.begin() + static_cast<std::ptrdiff_t>(closing), shell.end());
    return text;
}

}  // namespace

std::string CriticalDaySummary(const std::string &name, RhythmSet rhythms)
{
    static const char *const kinds[] = {"critical day", "critical day", "double critical day",
                                        "triple critical day"};
    return name + ": " + kinds[RhythmCount(rhythms)] + " (" + RhythmNames(rhythms, " + ") + ")";
}

std::string BuildCalendar(const std::vector<BirthdayRecord> &records, DayNumber from, int days, DayNumber now)
{
    return CalendarText<std::string>(records, from, days, now);
}

void WriteCalendarFile(const std::string &path, const std::vector<BirthdayRecord> &records, DayNumber from,
                       int days, DayNumber now)
{
    posixfile::ReplaceWholeFile(path, CalendarText<std::vector<unsigned char>>(records, from, days, now));
}
