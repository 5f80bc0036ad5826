/*
 * Finds a rhythm's value by reducing a day count to a day of the cycle and reading a fixed table
 * at that index. RhythmValue does this for one day, and BuildChartPoints repeats it for a run of
 * consecutive days around now. The index is bounded by CycleLength alone, so those lengths and the
 * table sizes have to change together.
 */
#include "cycles/CycleModel.h"

#include <cmath>

namespace {

// One row per day of the cycle; the closing row (50 again) is never reached.
constexpr int16_t kPhysical[23] = {50, 58, 66, 74, 82, 90, 100, 90, 82, 74, 66, 58,
                                   50, 42, 34, 26, 18, 10, 0,   10, 18, 26, 34};
constexpr int16_t kEmotional[28] = {50, 57, 64, 71, 78, 85, 92, 100, 92, 85, 78, 71, 64, 57,
                                    50, 43, 36, 29, 22, 15, 8,  0,   8,  15, 22, 29, 36, 43};
constexpr int16_t kIntellectual[33] = {50, 57, 63, 70, 76, 83, 89, 96, 100, 96, 89, 83, 76, 70, 63, 57, 50,
                                       50, 43, 37, 30, 24, 17, 11, 4,  0,   4,  11, 17, 24, 30, 37, 43};

}  // namespace

int CycleLength(Rhythm rhythm)
{
    switch (rhythm) {
    case Physical: return 23;
    case Emotional: return 28;
    case Intellectual: return 33;
    }
    return 23;
}

int DayInCycle(double dayCount, int cycleLength)
{
    // Truncation is towards zero, so a negative count leaves a remainder of zero or less, which
    // ends as day 0. A count of 75 in the 23-day cycle gives q = 3 and day 6, the physical peak.
    const double q = std::trunc(dayCount / cycleLength);
    const double r = dayCount - q * cycleLength;
    double d = std::trunc(r);
    // Rounding of huge or odd counts must never leave the table.
    if (!(d >= 0))
        d = 0;
    if (d > cycleLength - 1)
        d = cycleLength - 1;
    return static_cast<int>(d);
}

int16_t RhythmValue(Rhythm rhythm, double dayCount)
{
    const int d = DayInCycle(dayCount, CycleLength(rhythm));
    switch (rhythm) {
    case Physical: return kPhysical[d];
    case Emotional: return kEmotional[d];
    case Intellectual: return kIntellectual[d];
    }
    return 50;
}

std::vector<ChartPoint> BuildChartPoints(double ageInDays, DayNumber now, int spanDays)
{
    // Points 0 to 30 lie before today, so a span of 1 is the shortest that includes today and a
    // span of 0 stops at yesterday.
    const int n = spanDays + 31;
    std::vector<ChartPoint> points;
    if (n <= 0)
        return points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ChartPoint p;
        p.Index = i;
        p.DayCount = ageInDays - kTodayPoint + i;
        p.LabelDate = now - kTodayPoint + i;
        p.Physical = RhythmValue(Physical, p.DayCount);
        p.Emotional = RhythmValue(Emotional, p.DayCount);
        p.Intellectual = RhythmValue(Intellectual, p.DayCount);
        points.push_back(p);
    }
    return points;
}
