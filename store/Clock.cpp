/*
 * Gives the time as a day number: Now, and Today through it, return the fixed value while one is
 * set, but LocalDayNumber converts the instant it is given regardless.
 */
#include "store/Clock.h"

#include <cmath>
#include <ctime>

namespace {
std::optional<DayNumber> fixedNow;
}

DayNumber Now()
{
    if (fixedNow)
        return *fixedNow;
    return LocalDayNumber(std::time(nullptr));
}

DayNumber LocalDayNumber(std::time_t instant)
{
    std::tm local{};
    localtime_r(&instant, &local);
    const auto day = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    // 18:00 adds 64800 / 86400 = 0.75.
    return day.value_or(0) + seconds / 86400.0;
}

DayNumber Today()
{
    return std::floor(Now());
}

void SetNowForTesting(std::optional<DayNumber> now)
{
    fixedNow = now;
}
