/*
 * Lays out calendar months as week grids and files birthdays and critical days under their day.
 * The choice of people is applied first, then each month is built from two date-sorted lists
 * covering exactly that month. PlanYear makes the choice once and reuses it for its twelve months.
 */
#include "cycles/Planner.h"

#include <algorithm>

#include "cycles/UpcomingBirthdays.h"
#include "store/DayNumber.h"

namespace {

// An empty choice copies everyone, but a choice that matches nobody gives an empty list. Repeated
// or unknown slots change nothing, and records keep their order.
std::vector<BirthdayRecord> Chosen(const std::vector<BirthdayRecord> &records, const std::vector<std::int16_t> &slots)
{
    if (slots.empty())
        return records;
    std::vector<BirthdayRecord> chosen;
    for (const BirthdayRecord &record : records)
        if (std::find(slots.begin(), slots.end(), record.Slot) != slots.end())
            chosen.push_back(record);
    return chosen;
}

PlannerMonth PlanChosenMonth(const std::vector<BirthdayRecord> &people, int year, int month, int firstWeekday)
{
    PlannerMonth plan;
    plan.Year = year;
    plan.Month = month;
    // When the arguments are refused, the plan still carries the year and month asked for, but
    // Weeks is 0 and Days is empty, so it must not be indexed by day.
    const std::optional<DayNumber> first = EncodeDate(year, month, 1);
    if (!first || firstWeekday < 1 || firstWeekday > 7)
        return plan;
    const int days = DaysInMonth(year, month);
    // Adding 7 keeps the remainder from going negative: weekday 1 on a grid starting at 2 gives 6
    // blanks. Weekday 6 on that grid gives 4, and with 31 days (4 + 31 + 6) / 7 makes 5 weeks.
    plan.LeadingBlanks = (DayOfWeek(*first) - firstWeekday + 7) % 7;
    plan.Weeks = (plan.LeadingBlanks + days + 6) / 7;
    plan.Days.resize(static_cast<std::size_t>(days));

    // Both lists come sorted by date, then slot, so each day's entries stay
    // in slot order within their kind.
    for (const UpcomingBirthday &birthday : UpcomingBirthdays(people, *first, days))
        plan.Days[static_cast<std::size_t>(birthday.Date - static_cast<std::int32_t>(*first))]
            .push_back({PlannerEntry::Birthday, birthday.Slot, birthday.Age, 0});
    // This loop has to follow the birthday loop, because appending is what puts birthdays first in
    // a day.
    for (const CriticalDay &critical : ListCriticalDays(people, *first, days))
        plan.Days[static_cast<std::size_t>(critical.Date - static_cast<std::int32_t>(*first))]
            .push_back({PlannerEntry::Critical, critical.Slot, 0, critical.Rhythms});
    return plan;
}

}  // namespace

bool IsPlannerYear(int year)
{
    return year >= kFirstYear && year <= kLastYear;
}

PlannerMonth PlanMonth(const std::vector<BirthdayRecord> &records, int year, int month, int firstWeekday,
                       const std::vector<std::int16_t> &chosenSlots)
{
    return PlanChosenMonth(Chosen(records, chosenSlots), year, month, firstWeekday);
}

std::array<PlannerMonth, 12> PlanYear(const std::vector<BirthdayRecord> &records, int year, int firstWeekday,
                                      const std::vector<std::int16_t> &chosenSlots)
{
    const std::vector<BirthdayRecord> people = Chosen(records, chosenSlots);
    std::array<PlannerMonth, 12> months;
    for (int month = 1; month <= 12; ++month)
        months[static_cast<std::size_t>(month - 1)] = PlanChosenMonth(people, year, month, firstWeekday);
    return months;
}
