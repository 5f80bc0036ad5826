#pragma once
// Critical days: a rhythm is critical on a day whose table value is 50 and
// whose day count is 0 or more (the birth day and each crossing of the
// middle line). Pure functions over people and ranges of days.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/BirthdayRecord.h"
#include "store/CurrentState.h"  // Rhythm
#include "store/DayNumber.h"

// A set of rhythms, one bit each: Physical 1, Emotional 2, Intellectual 4.
using RhythmSet = std::uint8_t;
constexpr RhythmSet RhythmBit(Rhythm rhythm)
{
    return static_cast<RhythmSet>(1u << rhythm);
}
constexpr Rhythm kRhythmsInOrder[] = {Physical, Emotional, Intellectual};

// The rhythms critical at a whole day count; empty before birth.
RhythmSet CriticalRhythms(double dayCount);

// 1 for a single critical day, 2 for a double, 3 for a triple.
int RhythmCount(RhythmSet rhythms);

// "physical", "emotional", "intellectual" in that order, joined with
// `separator` (e.g. "physical+intellectual").
std::string RhythmNames(RhythmSet rhythms, const std::string &separator);

struct CriticalDay {
    std::int32_t Date = 0;  // whole day number
    std::int16_t Slot = 0;
    RhythmSet Rhythms = 0;

    bool operator==(const CriticalDay &) const = default;
};

// The critical days of one person born on birthDate, among the `days` days
// from `from` on (whole parts of both dates), in date order.
std::vector<CriticalDay> PersonCriticalDays(std::int16_t slot, DayNumber birthDate, DayNumber from, int days);

// The critical days of every live record whose birth date is a date, sorted
// by date, then slot.
std::vector<CriticalDay> ListCriticalDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days);

// The same list handed out a day at a time, so that a writer of a long range
// holds one day of it: `visit` gets each day's critical days in slot order,
// and is not called for a day without any.
using CriticalDayVisitor = std::function<void(const CriticalDay *first, std::size_t count)>;
void VisitCriticalDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days,
                       const CriticalDayVisitor &visit);
