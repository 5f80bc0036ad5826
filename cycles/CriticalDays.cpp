#include "cycles/CriticalDays.h"

#include <algorithm>
#include <cmath>

#include "cycles/CycleModel.h"

namespace {

// Bit d is set when the rhythm's table value on day d of its cycle is 50.
// Taken from the cycle model, so the two can never disagree.
struct CriticalMasks {
    std::uint64_t mask[3] = {};
    std::uint8_t length[3] = {};

    CriticalMasks()
    {
        for (Rhythm rhythm : kRhythmsInOrder) {
            const int length = CycleLength(rhythm);
            this->length[rhythm] = static_cast<std::uint8_t>(length);
            for (int d = 0; d < length; ++d)
                if (RhythmValue(rhythm, d) == 50)
                    mask[rhythm] |= std::uint64_t{1} << d;
        }
    }
};

const CriticalMasks &Masks()
{
    static const CriticalMasks masks;
    return masks;
}

// One person walking through the range: the day in each cycle, advanced by
// one each day once the person is born.
struct Walker {
    std::int32_t born;  // index of the first day with day count >= 0
    std::int16_t slot;
    std::uint8_t day[3];
};

Walker StartWalker(std::int16_t slot, DayNumber birthDate, DayNumber from)
{
    const double firstCount = std::floor(from) - std::floor(birthDate);
    Walker walker{0, slot, {0, 0, 0}};
    if (firstCount < 0) {
        walker.born = static_cast<std::int32_t>(std::min(-firstCount, 2147483647.0));
        return walker;
    }
    for (Rhythm rhythm : kRhythmsInOrder)
        walker.day[rhythm] = static_cast<std::uint8_t>(DayInCycle(firstCount, Masks().length[rhythm]));
    return walker;
}

inline RhythmSet Step(Walker &walker, const CriticalMasks &masks)
{
    RhythmSet rhythms = 0;
    for (int r = 0; r < 3; ++r) {
        rhythms |= static_cast<RhythmSet>(((masks.mask[r] >> walker.day[r]) & 1u) << r);
        if (++walker.day[r] == masks.length[r])
            walker.day[r] = 0;
    }
    return rhythms;
}

}  // namespace

RhythmSet CriticalRhythms(double dayCount)
{
    if (!(dayCount >= 0))
        return 0;
    RhythmSet rhythms = 0;
    for (Rhythm rhythm : kRhythmsInOrder)
        if (RhythmValue(rhythm, dayCount) == 50)
            rhythms |= RhythmBit(rhythm);
    return rhythms;
}

int RhythmCount(RhythmSet rhythms)
{
    return (rhythms & 1) + ((rhythms >> 1) & 1) + ((rhythms >> 2) & 1);
}

std::string RhythmNames(RhythmSet rhythms, const std::string &separator)
{
    static const char *const names[] = {"physical", "emotional", "intellectual"};
    std::string text;
    for (Rhythm rhythm : kRhythmsInOrder) {
        if (!(rhythms & RhythmBit(rhythm)))
            continue;
        if (!text.empty())
            text += separator;
        text += names[rhythm];
    }
    return text;
}

std::vector<CriticalDay> PersonCriticalDays(std::int16_t slot, DayNumber birthDate, DayNumber from, int days)
{
    std::vector<CriticalDay> result;
    Walker walker = StartWalker(slot, birthDate, from);
    const CriticalMasks &masks = Masks();
    const auto first = static_cast<std::int32_t>(std::floor(from));
    for (int k = std::max(0, walker.born); k < days; ++k)
        if (const RhythmSet rhythms = Step(walker, masks))
            result.push_back({first + k, slot, rhythms});
    return result;
}

std::vector<CriticalDay> ListCriticalDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days)
{
    std::vector<CriticalDay> result;
    // About one person in five has a critical day on any day.
    result.reserve(records.size() * static_cast<std::size_t>(std::max(days, 0)) / 4);
    VisitCriticalDays(records, from, days, [&result](const CriticalDay *first, std::size_t count) {
        result.insert(result.end(), first, first + count);
    });
    return result;
}

void VisitCriticalDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days,
                       const CriticalDayVisitor &visit)
{
    std::vector<Walker> walkers;
    walkers.reserve(records.size());
    for (const BirthdayRecord &record : records)
        if (record.Slot >= 0 && DecodeDate(record.BirthDate))
            walkers.push_back(StartWalker(record.Slot, record.BirthDate, from));
    std::stable_sort(walkers.begin(), walkers.end(), [](const Walker &a, const Walker &b) { return a.slot < b.slot; });

    // Day by day through everyone gives the order by date, then slot, with
    // no sort of the result.
    std::vector<CriticalDay> today;
    today.reserve(walkers.size());
    const CriticalMasks &masks = Masks();
    const auto first = static_cast<std::int32_t>(std::floor(from));
    for (int k = 0; k < days; ++k) {
        today.clear();
        for (Walker &walker : walkers)
            if (k >= walker.born)
                if (const RhythmSet rhythms = Step(walker, masks))
                    today.push_back({first + k, walker.slot, rhythms});
        if (!today.empty())
            visit(today.data(), today.size());
    }
}
