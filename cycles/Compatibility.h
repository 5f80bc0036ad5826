#pragma once
// How far two people's rhythms run together: per rhythm, 100 for the same
// phase down to 0 for opposite phases, and the mean of the three.

#include "store/CurrentState.h"  // Rhythm
#include "store/DayNumber.h"

// 100 x (1 - d / (P / 2)), rounded, where d is the difference of the two
// birth dates (whole days) modulo the cycle length P, folded into 0 .. P/2.
int RhythmCompatibility(Rhythm rhythm, DayNumber birthA, DayNumber birthB);

struct Compatibility {
    int Physical = 0;
    int Emotional = 0;
    int Intellectual = 0;
    int Mean = 0;  // of the three figures, rounded
};
Compatibility CompatibilityOf(DayNumber birthA, DayNumber birthB);
