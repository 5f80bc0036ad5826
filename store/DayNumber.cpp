#include "store/DayNumber.h"

#include <cmath>

namespace {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days before 1 January of the given year, counted from 1 January of year 1.
long DaysBeforeYear(int year)
{
    const long y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::optional<DayNumber> EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        return std::nullopt;
    long days = DaysBeforeYear(year);
    for (int m = 1; m < month; ++m)
        days += DaysInMonth(year, m);
    return static_cast<DayNumber>(days + day);
}

std::optional<DateParts> DecodeDate(DayNumber date)
{
    if (!std::isfinite(date))
        return std::nullopt;
    const double whole = std::floor(date);
    if (whole < kFirstDayNumber || whole > kLastDayNumber)
        return std::nullopt;
    long remaining = static_cast<long>(whole) - 1;  // days since 0001-01-01
    // Estimate the year, then correct by at most one either way.
    int year = static_cast<int>(remaining / 365.2425) + 1;
    while (year > kFirstYear && DaysBeforeYear(year) > remaining)
        --year;
    while (year < kLastYear && DaysBeforeYear(year + 1) <= remaining)
        ++year;
    remaining -= DaysBeforeYear(year);
    int month = 1;
    while (remaining >= DaysInMonth(year, month)) {
        remaining -= DaysInMonth(year, month);
        ++month;
    }
    return DateParts{year, month, static_cast<int>(remaining) + 1};
}

int DayOfWeek(DayNumber date)
{
    const long whole = static_cast<long>(std::floor(date));
    return static_cast<int>(((whole % 7) + 7) % 7) + 1;
}
