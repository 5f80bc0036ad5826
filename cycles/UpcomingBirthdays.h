#pragma once
// The birthdays to come: for each person the days in a range on which they
// have their birthday, and the age they turn.

#include <cstdint>
#include <optional>
#include <vector>

#include "store/BirthdayRecord.h"
#include "store/DayNumber.h"

// The birthday in `year` of someone born on `birth`: the same day and month;
// 29 February is kept on 28 February in the years that have no 29th.
// nullopt outside the years 1 to 9999.
std::optional<DayNumber> BirthdayInYear(const DateParts &birth, int year);

struct UpcomingBirthday {
    std::int32_t Date = 0;  // whole day number
    std::int16_t Slot = 0;
    int Age = 0;  // the age turned on that day, 1 or more

    bool operator==(const UpcomingBirthday &) const = default;
};

// The birthdays of the live records among the `days` days from `from` on
// (whole part), sorted by date, then slot. A record whose date is not a date
// is left out, and so is the day of birth itself.
std::vector<UpcomingBirthday> UpcomingBirthdays(const std::vector<BirthdayRecord> &records, DayNumber from, int days);
