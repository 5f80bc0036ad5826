// Critical days of a full list (32,768 people) over 365 days, beside the
// tightest plain loop that gives the same list: the days of the cycles on
// which each rhythm stands at 50 written out, one remainder per rhythm.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "cycles/CriticalDays.h"

namespace {

constexpr int kPeople = kMaxRecords;
constexpr int kDays = 365;
const DayNumber kFrom = 739972;  // 2026-12-22

// Birth dates from 1900 to 2029, so a few are born during the year.
const std::vector<BirthdayRecord> &People()
{
    static const std::vector<BirthdayRecord> people = [] {
        std::vector<BirthdayRecord> records(kPeople);
        std::mt19937 random(11);
        for (int slot = 0; slot < kPeople; ++slot) {
            records[slot].Slot = static_cast<int16_t>(slot);
            records[slot].Name = "Person " + std::to_string(slot);
            records[slot].BirthDate = 693596 + static_cast<double>(random() % 47450);
        }
        return records;
    }();
    return people;
}

std::vector<CriticalDay> PlainLoop(const std::vector<BirthdayRecord> &records, DayNumber from, int days)
{
    std::vector<CriticalDay> result;
    result.reserve(records.size() * static_cast<std::size_t>(days) / 4);
    const auto first = static_cast<int32_t>(from);
    for (int k = 0; k < days; ++k)
        for (const BirthdayRecord &record : records) {
            const int32_t count = first + k - static_cast<int32_t>(record.BirthDate);
            if (count < 0)
                continue;
            const int p = count % 23, e = count % 28, i = count % 33;
            const RhythmSet set = static_cast<RhythmSet>((p == 0 || p == 12) | ((e == 0 || e == 14) << 1) |
                                                         ((i == 0 || i == 16 || i == 17) << 2));
            if (set)
                result.push_back({first + k, record.Slot, set});
        }
    return result;
}

void CriticalDaysOfTheList(benchmark::State &state)
{
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<CriticalDay> days = ListCriticalDays(People(), kFrom, kDays);
        found = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["critical_days"] = static_cast<double>(found);
}
BENCHMARK(CriticalDaysOfTheList)->Unit(benchmark::kMillisecond);

void PlainLoopPeer(benchmark::State &state)
{
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<CriticalDay> days = PlainLoop(People(), kFrom, kDays);
        found = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["critical_days"] = static_cast<double>(found);
}
BENCHMARK(PlainLoopPeer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Both must give the same list, or the comparison means nothing.
    if (ListCriticalDays(People(), kFrom, kDays) != PlainLoop(People(), kFrom, kDays)) {
        std::fprintf(stderr, "the critical days and the plain loop disagree\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
