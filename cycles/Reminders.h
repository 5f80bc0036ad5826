#pragma once
// Reminders of birthdays (on the day and some days ahead) and critical
// days, announced once each at a chosen local time of day. Pure functions
// over local calendar dates: a time zone or daylight saving change never
// moves a reminder to another day.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "cycles/CriticalDays.h"
#include "store/BirthdayRecord.h"
#include "store/DayNumber.h"

enum class CriticalChoice { None, DoubleAndTriple, All };

struct ReminderSettings {
    bool Enabled = true;
    int Minute = 9 * 60;  // local time of day, minutes after midnight
    bool Birthdays = true;
    int DaysAhead = 1;  // also this many days before a birthday; 0: only on the day
    CriticalChoice Critical = CriticalChoice::DoubleAndTriple;
    bool Everyone = true;
    std::vector<std::int16_t> People;  // slots reminded of when not everyone
    bool Autostart = false;

    bool operator==(const ReminderSettings &) const = default;
};

constexpr int kMostDaysAhead = 30;

enum class ReminderKind { Birthday, BirthdayAhead, CriticalDay };

struct Reminder {
    ReminderKind Kind = ReminderKind::Birthday;
    std::int16_t Slot = 0;
    std::int32_t EventDate = 0;  // the birthday or the critical day
    int Age = 0;                 // turned on the birthday
    RhythmSet Rhythms = 0;       // of a critical day
    std::string Name;            // UTF-8
    std::string Key;             // names the announcement, to be remembered once shown

    // "Ann turns 31 today", "Ann turns 31 on Wednesday 03/01"..., in the
    // language of store/UserText.h.
    std::string Text(const std::string &eventDateText) const;
};

// The reminders to announce at the local moment `now` (day number with the
// time of day): those of today's date whose time of day has come, leaving
// out those in `shown`. One missed while the program was not running comes
// at the next start the same day; never on a later day. In date, then slot
// order.
std::vector<Reminder> DueReminders(const std::vector<BirthdayRecord> &records, const ReminderSettings &settings,
                                   DayNumber now, const std::set<std::string> &shown);

// The keys worth remembering on `today`: older announcements cannot come
// again and are dropped.
std::set<std::string> KeysStillNeeded(const std::set<std::string> &shown, DayNumber today);

// The settings file: [Reminders] for the settings, [Shown] for what was
// announced. A missing file gives the defaults and nothing shown; one that
// is damaged, too large or unreadable gives reminders turned off, nothing
// shown and the reason in Problem, so that the caller keeps it and says why.
struct ReminderFile {
    ReminderSettings Settings;
    std::set<std::string> Shown;
    std::string Problem;  // English; empty when the file was read or is missing
};
ReminderFile ParseReminderFile(const std::string &text);
std::string FormatReminderFile(const ReminderFile &file);
ReminderFile ReadReminderFile(const std::string &path);
// Replaces the file whole (written aside, then renamed); throws LumoraError.
void WriteReminderFile(const std::string &path, const ReminderFile &file);
