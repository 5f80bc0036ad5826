#pragma once
// Dates as day counts: 1 January of year 1 (proleptic Gregorian) is day 1;
// the fraction is the time of day.

#include <optional>

using DayNumber = double;

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const DateParts &) const = default;
};

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr DayNumber kFirstDayNumber = 1;       // 0001-01-01
constexpr DayNumber kLastDayNumber = 3652059;  // 9999-12-31

bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);

// Day number of a calendar date; nullopt outside 0001-01-01 .. 9999-12-31.
std::optional<DayNumber> EncodeDate(int year, int month, int day);

// True when DecodeDate gives a date.
bool IsCalendarDay(DayNumber date);

// Calendar date of the whole part of a day number; nullopt when it is not
// finite or outside the years 1 to 9999.
std::optional<DateParts> DecodeDate(DayNumber date);

// 1 = Sunday .. 7 = Saturday, from the whole part of the day number.
int DayOfWeek(DayNumber date);
