#include "store/DayNumber.h"

#include <cmath>
#include <cstdint>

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

bool IsCalendarDay(DayNumber date)
{
    // Also false for NaN and the infinities.
    return date >= kFirstDayNumber && date < kLastDayNumber + 1;
}

std::optional<DateParts> DecodeDate(DayNumber date)
{
    if (!IsCalendarDay(date))
        return std::nullopt;
    // Counted in 400-year eras from 1 March of year 0, so that the leap day
    // ends each year (Hinnant's civil_from_days); unsigned, as every value is
    // positive here, which makes the divisions cheap.
    const uint32_t z = static_cast<uint32_t>(date) + 305;  // day 1 is the 306th day since 0000-03-01
    const uint32_t era = z / 146097;
    const uint32_t dayOfEra = z - era * 146097;
    const uint32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const uint32_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2);
    return DateParts{year, month, day};
}

int DayOfWeek(DayNumber date)
{
    const long whole = static_cast<long>(std::floor(date));
    return static_cast<int>(((whole % 7) + 7) % 7) + 1;
}
