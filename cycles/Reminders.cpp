/*
 * Decides which birthday and critical-day announcements are due at a given moment, and keeps the
 * settings and past announcements as INI text. The two halves meet in the reminder keys:
 * DueReminders passes over keys in the shown set but does not add to it, so the caller has to
 * record what it announced before the next check. KeysStillNeeded trims that set to events of
 * today or later. Parsing is strict about the file's form, where a failure switches reminders off,
 * but lenient about single values, which fall back to their defaults.
 */
#include "cycles/Reminders.h"

// The narrow-character class needs no converter.
#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#include <SimpleIni.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "store/Cp1252.h"
#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/TextFormat.h"
#include "store/UserText.h"
#include "cycles/UpcomingBirthdays.h"

namespace {

constexpr const char *kSettings = "Reminders";
// Section whose key names are the reminder keys themselves; the value 1 beside them is not read
// back.
constexpr const char *kShown = "Shown";
constexpr std::size_t kMostFileBytes = 1 << 20;

// "b:<slot>:<birthday>:<days ahead>" or "c:<slot>:<critical day>"; the
// event's date comes second to last or last, so old keys can be told.
std::string BirthdayKey(std::int16_t slot, std::int32_t date, int ahead)
{
    // The days ahead are part of the key, so the early notice and the one on the day count as
    // separate announcements. Changing the setting from 7 to 3 also makes a new key for the same
    // birthday.
    return "b:" + std::to_string(slot) + ":" + IsoDate(date) + ":" + std::to_string(ahead);
}

std::string CriticalKey(std::int16_t slot, std::int32_t date)
{
    // The rhythms are not in the key: a person gets one critical-day reminder a day, even if the
    // set of rhythms changes after it was shown.
    return "c:" + std::to_string(slot) + ":" + IsoDate(date);
}

// With Everyone off, an empty People list means nobody, unlike the planner, where an empty choice
// means everyone.
bool Chosen(const ReminderSettings &settings, std::int16_t slot)
{
    return settings.Everyone ||
           std::find(settings.People.begin(), settings.People.end(), slot) != settings.People.end();
}

std::optional<long> Whole(const char *text)
{
    if (!text || !*text)
        return std::nullopt;
    // strtol skips leading blanks but stops at the first character that is no digit, so " 5" is
    // accepted while "5 " and "7x" are refused. Overflow comes back as the extreme long value,
    // which is left to the callers' range checks.
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return value;
}

// A value out of range is replaced by the fallback, not moved to the nearest limit: a Minute of
// 2000 gives the default minute, not 1439. A missing key arrives as null and takes the same way.
int InRange(const char *text, int least, int most, int fallback)
{
    const auto value = Whole(text);
    return value && *value >= least && *value <= most ? static_cast<int>(*value) : fallback;
}

bool Flag(const char *text, bool fallback)
{
    const auto value = Whole(text);
    return value && (*value == 0 || *value == 1) ? *value == 1 : fallback;
}

// The rhythms' names as the reader's language says them; calendar files keep
// RhythmNames' English.
std::string ReaderRhythmNames(RhythmSet rhythms)
{
    // Indexed by the Rhythm value, so the order must match the enumeration. The macro only marks
    // the literals for translation; the lookup happens in UserText.
    static const char *const names[] = {QT_TRANSLATE_NOOP("CoreMessages", "physical"),
                                        QT_TRANSLATE_NOOP("CoreMessages", "emotional"),
                                        QT_TRANSLATE_NOOP("CoreMessages", "intellectual")};
    std::string text;
    for (Rhythm rhythm : kRhythmsInOrder)
        if (rhythms & RhythmBit(rhythm))
            text += (text.empty() ? "" : ", ") + UserText(names[rhythm]);
    return text;
}

// Every line blank, a comment, a [section] or a key=value: anything else
// (binary bytes, a cut or foreign file) is not ours to overwrite.
bool LooksLikeSettings(const std::string &text)
{
    if (text.find('\0') != std::string::npos)
        return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Counting \r as blank lets empty lines of a file with Windows line ends pass.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == ';' || line[first] == '#')
            continue;
        if (line[first] == '[' ? line.find(']', first) == std::string::npos : line.find('=') == std::string::npos)
            return false;
    }
    return true;
}

// Enabled is cleared so that DueReminders returns nothing for settings that could not be read,
// while Problem carries the reason to the caller.
ReminderFile Unusable(std::string problem)
{
    ReminderFile file;
    file.Settings.Enabled = false;
    file.Problem = std::move(problem);
    return file;
}

}  // namespace

std::string Reminder::Text(const std::string &eventDateText) const
{
    // eventDateText matters only for a birthday still ahead; the other two kinds speak of today.
    switch (Kind) {
    case ReminderKind::Birthday:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1 turns %2 today"), {Name, std::to_string(Age)});
    case ReminderKind::BirthdayAhead:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1 turns %2 on %3"),
                           {Name, std::to_string(Age), eventDateText});
    case ReminderKind::CriticalDay: {
        const int count = RhythmCount(Rhythms);
        const char *pattern = count == 3 ? QT_TRANSLATE_NOOP("CoreMessages", "%1 has a triple critical day today (%2)")
                              : count == 2
                                  ? QT_TRANSLATE_NOOP("CoreMessages", "%1 has a double critical day today (%2)")
                                  : QT_TRANSLATE_NOOP("CoreMessages", "%1 has a critical day today (%2)");
        return UserMessage(pattern, {Name, ReaderRhythmNames(Rhythms)});
    }
    }
    return Name;
}

std::vector<Reminder> DueReminders(const std::vector<BirthdayRecord> &records, const ReminderSettings &settings,
                                   DayNumber now, const std::set<std::string> &shown)
{
    std::vector<Reminder> due;
    if (!settings.Enabled)
        return due;
    const DayNumber today = std::floor(now);
    // A time of day held as a fraction can fall just short of its minute: 480 may come out as
    // 479.9999999, which floor would turn into 479. The small addition, far below a second,
    // prevents that.
    const int minute = static_cast<int>(std::floor((now - today) * 1440.0 + 1e-6));
    // Any later minute of the day passes too, so a check that starts late still announces today's
    // events, and the shown keys stop repeats.
    if (minute < settings.Minute)
        return due;
    // Everyone's records are used as they are (the lists below pass over the
    // deleted ones); only a choice of people is copied. A name is made only
    // for a reminder that is due: a check runs over the whole file.
    std::vector<BirthdayRecord> someone;
    if (!settings.Everyone)
        for (const BirthdayRecord &record : records)
            if (record.Slot >= 0 && Chosen(settings, record.Slot))
                someone.push_back(record);
    // Binds to one of two lists without copying; someone is declared outside the if so that it
    // outlives this reference.
    const std::vector<BirthdayRecord> &chosen = settings.Everyone ? records : someone;
    // The records as read hold slot n at position n.
    auto recordIn = [&chosen](std::int16_t slot) -> const BirthdayRecord & {
        const auto at = static_cast<std::size_t>(slot);
        // The direct hit works for the full list. In a filtered copy positions and slots drift
        // apart, and the slot comparison then sends the lookup to the search.
        if (at < chosen.size() && chosen[at].Slot == slot)
            return chosen[at];
        // The result is dereferenced without a test, so callers may pass only slots taken from
        // chosen, as the loops below do.
        return *std::find_if(chosen.begin(), chosen.end(),
                             [slot](const BirthdayRecord &record) { return record.Slot == slot; });
    };
    auto add = [&](Reminder reminder) {
        if (shown.count(reminder.Key))
            return;
        reminder.Name = Cp1252ToUtf8(recordIn(reminder.Slot).Name);
        due.push_back(std::move(reminder));
    };
    if (settings.Birthdays) {
        const int ahead = std::clamp(settings.DaysAhead, 0, kMostDaysAhead);
        for (const UpcomingBirthday &birthday : UpcomingBirthdays(chosen, today, 1))
            add({ReminderKind::Birthday,
                 birthday.Slot,
                 birthday.Date,
                 birthday.Age,
                 0,
                 {},
                 BirthdayKey(birthday.Slot, birthday.Date, 0)});
        // Without the test for 0, today's birthdays would be added a second time under the same
        // key. The lookup covers a single day: with 7 days ahead, a birthday 6 days away is not
        // announced here.
        if (ahead > 0 && today + ahead <= kLastDayNumber)
            for (const UpcomingBirthday &birthday : UpcomingBirthdays(chosen, today + ahead, 1))
                add({ReminderKind::BirthdayAhead,
                     birthday.Slot,
                     birthday.Date,
                     birthday.Age,
                     0,
                     {},
                     BirthdayKey(birthday.Slot, birthday.Date, ahead)});
    }
    // Today's critical days, person by person: one day needs no table of
    // everyone's place in the cycles (the order is made below).
    if (settings.Critical != CriticalChoice::None)
        for (const BirthdayRecord &record : chosen) {
            // Needed because chosen can be the full list, deleted records included.
            if (record.Slot < 0 || !DecodeDate(record.BirthDate))
                continue;
            // Whole days on both sides keep the count whole. A birth date after today makes it
            // negative, which yields an empty set.
            const RhythmSet rhythms = CriticalRhythms(today - std::floor(record.BirthDate));
            const auto date = static_cast<std::int32_t>(today);
            if (rhythms && (settings.Critical == CriticalChoice::All || RhythmCount(rhythms) >= 2))
                add({ReminderKind::CriticalDay, record.Slot, date, 0, rhythms, {}, CriticalKey(record.Slot, date)});
        }
    // Being stable, the sort keeps a person's birthday before their critical day on the same date,
    // the order in which they were added.
    std::stable_sort(due.begin(), due.end(), [](const Reminder &a, const Reminder &b) {
        return a.EventDate != b.EventDate ? a.EventDate < b.EventDate : a.Slot < b.Slot;
    });
    return due;
}

std::set<std::string> KeysStillNeeded(const std::set<std::string> &shown, DayNumber today)
{
    // An announcement is made on its event's day or up to kMostDaysAhead
    // days before; from the day after the event it cannot come again.
    const std::string first = IsoDate(static_cast<std::int32_t>(std::floor(today)));
    std::set<std::string> kept;
    for (const std::string &key : shown) {
        // Searching from 2 skips the colon after the kind letter and finds the one after the slot.
        // In "c:12:" that is position 4, so the ten date characters start at 5 and the key needs
        // at least 15. Keys too short for a date are dropped.
        const auto start = key.find(':', 2);
        if (start == std::string::npos || key.size() < start + 11)
            continue;
        // ISO dates of equal width sort as text in calendar order, so no parsing is needed.
        // Equality keeps today's keys, without which a later check today would announce them
        // again.
        if (key.compare(start + 1, 10, first) >= 0)
            kept.insert(key);
    }
    return kept;
}

ReminderFile ParseReminderFile(const std::string &text)
{
    ReminderFile file;
    CSimpleIniA ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false);
    if (text.size() > kMostFileBytes)
        return Unusable(UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "the file is larger than %1 KB"),
                                    {std::to_string(kMostFileBytes / 1024)}));
    if (!LooksLikeSettings(text) || ini.LoadData(text.data(), text.size()) < 0)
        return Unusable(UserText(QT_TRANSLATE_NOOP("CoreMessages", "the file is damaged")));
    ReminderSettings &s = file.Settings;
    const ReminderSettings standard;
    s.Enabled = Flag(ini.GetValue(kSettings, "Enabled"), standard.Enabled);
    s.Minute = InRange(ini.GetValue(kSettings, "Minute"), 0, 24 * 60 - 1, standard.Minute);
    s.Birthdays = Flag(ini.GetValue(kSettings, "Birthdays"), standard.Birthdays);
    s.DaysAhead = InRange(ini.GetValue(kSettings, "DaysAhead"), 0, kMostDaysAhead, standard.DaysAhead);
    // The range 0 to 2 is checked before the cast, so an unknown number cannot become a
    // CriticalChoice.
    s.Critical = static_cast<CriticalChoice>(InRange(ini.GetValue(kSettings, "Critical"), 0, 2, int(standard.Critical)));
    s.Everyone = Flag(ini.GetValue(kSettings, "Everyone"), standard.Everyone);
    s.Autostart = Flag(ini.GetValue(kSettings, "Autostart"), standard.Autostart);
    // The empty default matters: a missing key would otherwise give a null pointer, from which no
    // string can be built.
    std::istringstream people(ini.GetValue(kSettings, "People", ""));
    std::string slot;
    // Bad pieces are dropped one by one, so "3,x,5" gives slots 3 and 5. The range is tested on
    // the long, before it is narrowed to 16 bits.
    while (std::getline(people, slot, ','))
        if (const auto value = Whole(slot.c_str()); value && *value >= 0 && *value < kMaxRecords)
            s.People.push_back(static_cast<std::int16_t>(*value));
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(kShown, keys);
    // Each name is copied into a string because pItem points into storage owned by ini, which ends
    // with this function.
    for (const auto &key : keys)
        file.Shown.insert(key.pItem);
    return file;
}

std::string FormatReminderFile(const ReminderFile &file)
{
    CSimpleIniA ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false);
    const ReminderSettings &s = file.Settings;
    ini.SetValue(kSettings, "Enabled", s.Enabled ? "1" : "0");
    ini.SetValue(kSettings, "Minute", std::to_string(s.Minute).c_str());
    ini.SetValue(kSettings, "Birthdays", s.Birthdays ? "1" : "0");
    ini.SetValue(kSettings, "DaysAhead", std::to_string(s.DaysAhead).c_str());
    ini.SetValue(kSettings, "Critical", std::to_string(int(s.Critical)).c_str());
    ini.SetValue(kSettings, "Everyone", s.Everyone ? "1" : "0");
    std::string people;
    for (std::int16_t slot : s.People) {
        if (!people.empty())
            people += ',';
        people += std::to_string(slot);
    }
    ini.SetValue(kSettings, "People", people.c_str());
    ini.SetValue(kSettings, "Autostart", s.Autostart ? "1" : "0");
    for (const std::string &key : file.Shown)
        ini.SetValue(kShown, key.c_str(), "1");
    std::string text;
    // A byte order mark would stand before the first section's bracket, and LooksLikeSettings
    // would then refuse the file on the next read.
    ini.Save(text, /*addSignature=*/false);
    return text;
}

ReminderFile ReadReminderFile(const std::string &path)
{
    std::vector<unsigned char> bytes;
    try {
        // A file that does not exist yet gives default settings and no Problem, whereas one that
        // fails to be read comes back as unusable.
        if (!posixfile::Exists(path))
            return {};
        bytes = posixfile::ReadWholeFile(path, kMostFileBytes + 1);
    } catch (const LumoraError &e) {
        return Unusable(e.what());
    }
    return ParseReminderFile(std::string(bytes.begin(), bytes.end()));
}

// The text is complete before the file is touched. Nothing is caught here, so a failed write
// reaches the caller as an exception, unlike a failed read.
void WriteReminderFile(const std::string &path, const ReminderFile &file)
{
    const std::string text = FormatReminderFile(file);
    posixfile::ReplaceWholeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}
