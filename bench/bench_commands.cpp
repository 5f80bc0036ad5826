// The command words as a script runs them, each a whole process: `lumora
// values`, `critical` and `export-ics` on a full file (32,768 records, names
// with accented letters and those of 0x80-0x9F) beside bench_peer_commands,
// the tightest plain C++ giving the same bytes. Before any timing both run
// once and their outputs are compared (the calendar's DTSTAMP, the moment of
// the run, aside); unequal output ends the benchmark. Output goes to a file,
// as a script's would; each side reports its own peak RSS (the largest of
// its runs), read through bench_peak_of_child. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=N to
// interleave the sides; LUMORA_BENCH_LONG=1 adds export-ics over 3660 days.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "BenchChild.h"
#include "BenchData.h"

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// Runs the program through bench_peak_of_child, its output into `out`; the
// child's own peak RSS in MiB, or a negative number when it failed.
double RunMeasured(const std::string &program, const std::vector<std::string> &arguments, const std::string &out,
                   const std::string &peakFile)
{
    std::vector<std::string> wrapped = {out, peakFile, program};
    wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
    if (!RunProgram(LUMORA_PEAK_OF_CHILD, wrapped).ok)
        return -1;
    std::FILE *file = std::fopen(peakFile.c_str(), "r");
    long kib = -1;
    if (file) {
        if (std::fscanf(file, "%ld", &kib) != 1)
            kib = -1;
        std::fclose(file);
    }
    return kib < 0 ? -1 : static_cast<double>(kib) / 1024.0;
}

void BM_Command(benchmark::State &state, const std::string &program, const std::vector<std::string> &arguments,
                const std::string &out, const std::string &peakFile)
{
    double peak = 0;
    for (auto _ : state) {
        const int64_t start = MonotonicNanoseconds();
        const double mib = RunMeasured(program, arguments, out, peakFile);
        const int64_t end = MonotonicNanoseconds();
        if (mib < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
        peak = std::max(peak, mib);
    }
    state.counters["peak_RSS_MiB"] = peak;
}

// The two files line by line, a DTSTAMP line's moment aside; read in pieces,
// so that the benchmark's own peak stays small.
bool SameOutput(const std::string &a, const std::string &b)
{
    std::FILE *x = std::fopen(a.c_str(), "rb"), *y = std::fopen(b.c_str(), "rb");
    bool same = x && y;
    std::vector<char> lineX(1 << 16), lineY(1 << 16);
    std::size_t lines = 0;
    while (same) {
        const char *p = std::fgets(lineX.data(), int(lineX.size()), x);
        const char *q = std::fgets(lineY.data(), int(lineY.size()), y);
        if (!p || !q) {
            same = !p && !q && lines > 0;
            break;
        }
        ++lines;
        const bool stamps = std::strncmp(p, "DTSTAMP:", 8) == 0 && std::strncmp(q, "DTSTAMP:", 8) == 0;
        same = stamps || std::strcmp(p, q) == 0;
    }
    if (x)
        std::fclose(x);
    if (y)
        std::fclose(y);
    return same;
}

}  // namespace

int main(int argc, char **argv)
{
    QTemporaryDir data;
    const QString file = data.filePath("birthday.dat");
    WriteFullBirthdayFile(file, true);
    const std::string dir = data.path().toStdString();
    const std::string lumora = LUMORA_PROGRAM, peer = LUMORA_PEER_COMMANDS, records = file.toStdString();
    const std::string ours = dir + "/lumora.ics", theirs = dir + "/peer.ics", peak = dir + "/peak";
    const std::string ourText = dir + "/lumora.out", theirText = dir + "/peer.out";
    struct Case {
        std::string name;
        std::vector<std::string> program, peer;
        bool calendar;
        int iterations;
    };
    const std::vector<Case> cases = {
        {"values_365",
         {"--data-dir", dir, "values", "--slot", "7", "--from", "2026-12-01", "--days", "365"},
         {records, "values", "7", "2026-12-01", "365"},
         false,
         0},
        {"critical_365",
         {"--data-dir", dir, "critical", "--from", "2026-12-01", "--days", "365"},
         {records, "critical", "2026-12-01", "365"},
         false,
         0},
        {"export_ics_365",
         {"--data-dir", dir, "export-ics", ours, "--from", "2026-12-01", "--days", "365"},
         {records, "export-ics", theirs, "2026-12-01", "365"},
         true,
         0},
        {"export_ics_3660",
         {"--data-dir", dir, "export-ics", ours, "--from", "2026-12-01", "--days", "3660"},
         {records, "export-ics", theirs, "2026-12-01", "3660"},
         true,
         1},
    };
    const bool longRuns = qEnvironmentVariableIsSet("LUMORA_BENCH_LONG");
    for (const Case &c : cases) {
        if (c.iterations == 1 && !longRuns)
            continue;  // minutes long: only with LUMORA_BENCH_LONG
        const bool ran = RunMeasured(lumora, c.program, ourText, peak) >= 0 &&
                         RunMeasured(peer, c.peer, theirText, peak) >= 0;
        if (!ran || !SameOutput(c.calendar ? ours : ourText, c.calendar ? theirs : theirText)) {
            std::fprintf(stderr, "%s: the program and its peer do not give the same output\n", c.name.c_str());
            return 1;
        }
        for (const bool ourSide : {true, false}) {
            auto *run = benchmark::RegisterBenchmark((c.name + (ourSide ? "/lumora" : "/peer")).c_str(), BM_Command,
                                                     ourSide ? lumora : peer, ourSide ? c.program : c.peer,
                                                     ourSide ? ourText : theirText, peak)
                            ->Unit(benchmark::kMillisecond)
                            ->UseManualTime();
            if (c.iterations)
                run->Iterations(c.iterations);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
