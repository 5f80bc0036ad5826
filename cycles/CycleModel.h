#pragma once
// The biorhythm cycle model: the value (0..100) of each rhythm on a day counted
// from birth, and the points of one chart. Pure functions; the caller passes "now".

#include <cstdint>
#include <vector>

#include "store/CurrentState.h"  // Rhythm
#include "store/DayNumber.h"

// Today's point in BuildChartPoints, and the value on the neutral line
// (birth and every half cycle: the critical days).
constexpr int kTodayPoint = 31;
constexpr int kNeutralValue = 50;

// Cycle length in days: Physical 23, Emotional 28, Intellectual 33.
int CycleLength(Rhythm rhythm);

// Day of the cycle for a day count (days since birth, birth day 0):
// 0 .. cycleLength - 1, and 0 for every day count below 0.
int DayInCycle(double dayCount, int cycleLength);

// The rhythm's table entry at DayInCycle(dayCount, its cycle length); 0..100,
// 50 on every day before birth.
int16_t RhythmValue(Rhythm rhythm, double dayCount);

struct ChartPoint {
    int Index = 0;
    double DayCount = 0;
    DayNumber LabelDate = 0;  // the day whose values the point carries, at now's time of day
    int16_t Physical = 0;
    int16_t Emotional = 0;
    int16_t Intellectual = 0;
};

// The spanDays + 31 points of a chart for a person `ageInDays` old at `now`
// (today's date minus the birth date): point i carries day count
// ageInDays - 31 + i and is labelled now - 31 + i, so today is point 31.
std::vector<ChartPoint> BuildChartPoints(double ageInDays, DayNumber now, int spanDays);
