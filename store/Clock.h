#pragma once
// The one source of "now" in the program; tests can set it.

#include <ctime>
#include <optional>

#include "store/DayNumber.h"

// The current local date and time as a day number with a time-of-day fraction.
DayNumber Now();

// The local date and time of an instant, as a day number with a
// time-of-day fraction (the time zone and daylight saving time of the system).
DayNumber LocalDayNumber(std::time_t instant);

// Today's local date at midnight (whole day number).
DayNumber Today();

// Fixes "now" for tests; nullopt returns to the system clock.
void SetNowForTesting(std::optional<DayNumber> now);
