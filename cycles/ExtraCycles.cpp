#include "cycles/ExtraCycles.h"

#include "cycles/CycleModel.h"

namespace {

const std::array<ExtraCycleRow, kExtraCycleCount> kRows = {{
    {"intuitive", 38, {"Intuitive", "Intuitif", "Intuitivo"}},
    {"aesthetic", 43, {"Aesthetic", "Esthétique", "Estético"}},
    {"awareness", 48, {"Awareness", "Conscience", "Conciencia"}},
    {"spiritual", 53, {"Spiritual", "Spirituel", "Espiritual"}},
}};

// numerator / denominator rounded half away from zero, for numerator >= 0
// and denominator > 0.
int RoundedQuotient(int numerator, int denominator)
{
    return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace

const std::array<ExtraCycleRow, kExtraCycleCount> &ExtraCycleRows()
{
    return kRows;
}

const char *ExtraCycleName(std::size_t cycle, int language)
{
    const ExtraCycleRow &row = kRows[cycle];
    return language >= 0 && language < 3 ? row.Names[language] : row.Names[0];
}

std::int16_t TriangleCycleValue(int length, double dayCount)
{
    if (!(dayCount >= 0))
        return kNeutralValue;
    // In whole numbers, times P: 50 * triangle(d / P) is 200d, 100P - 200d
    // or 200d - 200P on the rising, falling and closing part, so the values
    // half-way between two whole numbers round exactly.
    const int d = DayInCycle(dayCount, length);
    int wave = 200 * d;
    if (4 * d >= 3 * length)
        wave -= 200 * length;
    else if (4 * d > length)
        wave = 100 * length - wave;
    return static_cast<std::int16_t>(RoundedQuotient(kNeutralValue * length + wave, length));
}

std::array<std::int16_t, kExtraCycleCount> ExtraCycleValues(double dayCount)
{
    std::array<std::int16_t, kExtraCycleCount> values{};
    for (std::size_t i = 0; i < kExtraCycleCount; ++i)
        values[i] = TriangleCycleValue(kRows[i].Length, dayCount);
    return values;
}
