#pragma once
// The one source of "now" in the program; tests can set it.

#include <optional>

#include "store/DayNumber.h"

// The current local date and time as a day number with a time-of-day fraction.
DayNumber Now();

// Today's local date at midnight (whole day number).
DayNumber Today();

// Fixes "now" for tests; nullopt returns to the system clock.
void SetNowForTesting(std::optional<DayNumber> now);
