#pragma once
// The extra cycles a chart can show beside the three rhythms (intuitive,
// aesthetic, awareness, spiritual): straight-line waves like the three, one
// table row per cycle. Pure functions.

#include <array>
#include <cstddef>
#include <cstdint>

struct ExtraCycleRow {
    const char *Key;       // lower-case English, as CSV column names and template keys
    int Length;            // days
    const char *Names[3];  // English, French, Spanish: the report languages in table order
};

constexpr std::size_t kExtraCycleCount = 4;

// The rows, in the order their columns and menu items stand.
const std::array<ExtraCycleRow, kExtraCycleCount> &ExtraCycleRows();

// The cycle's name in the report language numbered `language`; English for a
// number outside the table.
const char *ExtraCycleName(std::size_t cycle, int language);

// 50 + 50 * triangle(d / length), d the day of the cycle, rounded half away
// from zero; 50 on every day before birth (day count below 0).
std::int16_t TriangleCycleValue(int length, double dayCount);

// Every extra cycle's value on one day, in row order.
std::array<std::int16_t, kExtraCycleCount> ExtraCycleValues(double dayCount);
