// Start-up to the end of the main window's first paint: the shipped program
// (lumora, full and empty birthday file) beside two plain Qt Widgets
// programs doing the least that job needs (bench_peer_window: a bare window,
// and a window that draws one label in the program's font). Each iteration
// starts a fresh process with the first-paint probe preloaded; the probe
// reports the time the paint ended and ends the process there. The time is
// from just before the process is started; the peak RSS is the child's own.

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

#include "BenchChild.h"
#include "BenchData.h"

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

void BM_FirstPaint(benchmark::State &state, const std::string &program, const std::vector<std::string> &arguments,
                   int stayMilliseconds)
{
    const std::vector<std::string> settings = {"LD_PRELOAD=" LUMORA_FIRST_PAINT_PROBE,
                                               "LUMORA_PROBE_STAY_MS=" + std::to_string(stayMilliseconds)};
    double peak = 0;
    for (auto _ : state) {
        const int64_t start = MonotonicNanoseconds();
        const ChildRun run = RunProgram(program, arguments, settings);
        const int64_t end = std::strtoll(run.output.c_str(), nullptr, 10);
        if (!run.ok || end <= start) {
            state.SkipWithError("child failed");
            break;
        }
        state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
        peak += static_cast<double>(run.usage.ru_maxrss) / 1024.0;  // KiB
    }
    state.counters["peak_RSS_MiB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir full;
    QTemporaryDir empty;
    QTemporaryDir runtime;  // the children's own, as a desktop session gives
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    WriteFullBirthdayFile(full.filePath("birthday.dat"));
    QFile(empty.filePath("birthday.dat")).open(QIODevice::WriteOnly);
    const auto lumora = [](const QTemporaryDir &data) {
        const std::string dir = data.path().toStdString();
        return std::vector<std::string>{"--data-dir", dir, "--config-dir", dir + "/config"};
    };

    const std::string peer = LUMORA_PEER_WINDOW;
    const std::string program = LUMORA_PROGRAM;
    std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> runs = {
        {"bare_window", peer, {"bare"}},
        {"one_label_window", peer, {"label"}},
        {"lumora/full_file", program, lumora(full)},
        {"lumora/empty_file", program, lumora(empty)},
        // The same window program linked into one executable: what the
        // launcher's loading of it as a module costs.
        {"monolithic/full_file", LUMORA_MONOLITHIC, lumora(full)}};
    // LUMORA_BENCH_BASELINE names another build of the program (an earlier
    // one, say) to time beside this one in the same run.
    if (const QString baseline = qEnvironmentVariable("LUMORA_BENCH_BASELINE"); !baseline.isEmpty()) {
        runs.emplace_back("baseline/full_file", baseline.toStdString(), lumora(full));
        runs.emplace_back("baseline/empty_file", baseline.toStdString(), lumora(empty));
    }
    // One untimed run past the reminders' first check: what is due today is
    // shown then, once a day as on the user's desktop, and not in every run
    // that follows (the first run on a fresh folder would otherwise open a
    // box per reminder due).
    RunProgram(program, lumora(full), {"LD_PRELOAD=" LUMORA_FIRST_PAINT_PROBE, "LUMORA_PROBE_STAY_MS=3000"});
    for (const auto &[name, path, arguments] : runs)
        benchmark::RegisterBenchmark(name.c_str(), BM_FirstPaint, path, arguments, 0)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(2.0);
    // The peak memory of the first three seconds (the reminders' first check
    // comes after 1.5 s); the time is the first paint's again.
    for (const auto &[name, path, arguments] : runs)
        if (name != "bare_window" && name.find("empty") == std::string::npos)
            benchmark::RegisterBenchmark((name + "/first_3s").c_str(), BM_FirstPaint, path, arguments, 3000)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
