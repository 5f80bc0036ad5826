#pragma once
// The calendar file (iCalendar, RFC 5545), written as plain text in pieces,
// lines folded and texts escaped as libical writes them: one all-day event
// for each person's critical day in a range, and one yearly all-day event per
// person for the birthday. UIDs come from the person (name and
// birth date) and the date, so a newer export updates the events of an
// older one instead of adding them again.

#include <string>
#include <vector>

#include "cycles/CriticalDays.h"
#include "store/BirthdayRecord.h"
#include "store/DayNumber.h"

// "Marie Curie: critical day (physical)", "...: double critical day
// (physical + emotional)", "...: triple critical day (...)". name is UTF-8.
std::string CriticalDaySummary(const std::string &name, RhythmSet rhythms);

// The calendar text for the live records with a birth date, critical days
// from `from` for `days` days; `now` (local time) gives DTSTAMP.
std::string BuildCalendar(const std::vector<BirthdayRecord> &records, DayNumber from, int days, DayNumber now);

// The same written to path a piece at a time, so that memory stays bounded
// for any range: built aside and renamed over path when complete, so a
// failing write (InOutError) leaves the old file as it was.
void WriteCalendarFile(const std::string &path, const std::vector<BirthdayRecord> &records, DayNumber from, int days,
                       DayNumber now);
