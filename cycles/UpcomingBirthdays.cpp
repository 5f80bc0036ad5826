/*
 * Tries each record's birthday in the years the range touches, keeps those inside it with the age
 * turned, and sorts them by date and slot.
 */
#include "cycles/UpcomingBirthdays.h"

#include <algorithm>
#include <cmath>

std::optional<DayNumber> BirthdayInYear(const DateParts &birth, int year)
{
    int day = birth.day;
    if (birth.month == 2 && day == 29 && !IsValidDate(year, 2, 29))
        day = 28;
    return EncodeDate(year, birth.month, day);
}

std::vector<UpcomingBirthday> UpcomingBirthdays(const std::vector<BirthdayRecord> &records, DayNumber from, int days)
{
    std::vector<UpcomingBirthday> found;
    const DayNumber first = std::floor(from);
    // Both ends count: 3 days from 100.6 cover 100, 101 and 102.
    const DayNumber last = first + days - 1;
    const auto firstDate = DecodeDate(first);
    const auto lastDate = DecodeDate(last);
    if (days <= 0 || !firstDate)
        return found;
    const int lastYear = lastDate ? lastDate->year : kLastYear;
    for (const BirthdayRecord &record : records) {
        if (record.Slot < 0)
            continue;
        const auto birth = DecodeDate(record.BirthDate);
        if (!birth)
            continue;
        // Starting the year after the birth keeps every age at 1 or more. A range from 30 December
        // to 2 January tries both of its years.
        for (int year = std::max(firstDate->year, birth->year + 1); year <= lastYear; ++year) {
            const auto date = BirthdayInYear(*birth, year);
            if (date && *date >= first && *date <= last)
                found.push_back({static_cast<std::int32_t>(*date), record.Slot, year - birth->year});
        }
    }
    std::sort(found.begin(), found.end(), [](const UpcomingBirthday &a, const UpcomingBirthday &b) {
        return a.Date != b.Date ? a.Date < b.Date : a.Slot < b.Slot;
    });
    return found;
}
