#pragma once
// A year planner's content: for each month a calendar grid of weeks, and for
// each day the birthdays (with the age turned) and the critical days of the
// chosen people. Pure functions; drawing is the windows' business.

#include <array>
#include <cstdint>
#include <vector>

#include "cycles/CriticalDays.h"
#include "store/BirthdayRecord.h"

struct PlannerEntry {
    enum Kind : std::uint8_t { Birthday, Critical };
    Kind What = Birthday;
    std::int16_t Slot = 0;
    int Age = 0;            // a birthday's age turned
    RhythmSet Rhythms = 0;  // a critical day's rhythms

    bool operator==(const PlannerEntry &) const = default;
};

struct PlannerMonth {
    int Year = 0;
    int Month = 0;          // 1 to 12
    int LeadingBlanks = 0;  // cells before the 1st in the first week
    int Weeks = 0;          // rows of the grid, 4 to 6
    // Days[d - 1]: the entries of day d, birthdays first, each kind in slot order.
    std::vector<std::vector<PlannerEntry>> Days;
};

// Years a planner can show: 1 to 9999.
bool IsPlannerYear(int year);

// firstWeekday is the weekday the grid's weeks start on, 1 = Sunday to
// 7 = Saturday. `chosenSlots` empty means everyone, otherwise only those
// slots. Records whose birth date is no date are left out. A month outside
// the calendar, or a weekday out of range, gives an empty month.
PlannerMonth PlanMonth(const std::vector<BirthdayRecord> &records, int year, int month, int firstWeekday,
                       const std::vector<std::int16_t> &chosenSlots = {});
std::array<PlannerMonth, 12> PlanYear(const std::vector<BirthdayRecord> &records, int year, int firstWeekday,
                                      const std::vector<std::int16_t> &chosenSlots = {});
