/*
 * Scores two birth dates by their distance within each cycle, then averages the three scores after
 * rounding, not before.
 */
#include "cycles/Compatibility.h"

#include <cmath>
#include <cstdlib>

#include "cycles/CycleModel.h"

int RhythmCompatibility(Rhythm rhythm, DayNumber birthA, DayNumber birthB)
{
    const long period = CycleLength(rhythm);
    const long difference = std::labs(static_cast<long>(std::floor(birthA)) - static_cast<long>(std::floor(birthB)));
    long d = difference % period;
    if (2 * d > period)
        d = period - d;
    // Dividing by period / 2.0 keeps the half day of an odd cycle. Physical, 30 days apart: d = 7,
    // score 39. The largest d there is 11, which still scores 4, so only the 28-day cycle can
    // reach 0.
    return static_cast<int>(std::lround(100.0 * (1.0 - static_cast<double>(d) / (period / 2.0))));
}

Compatibility CompatibilityOf(DayNumber birthA, DayNumber birthB)
{
    Compatibility result;
    result.Physical = RhythmCompatibility(Physical, birthA, birthB);
    result.Emotional = RhythmCompatibility(Emotional, birthA, birthB);
    result.Intellectual = RhythmCompatibility(Intellectual, birthA, birthB);
    result.Mean = static_cast<int>(std::lround((result.Physical + result.Emotional + result.Intellectual) / 3.0));
    return result;
}
