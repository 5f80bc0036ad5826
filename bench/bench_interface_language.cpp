// The cost of the interface's language at start-up: InstallInterfaceLanguage
// ("fr": the program's catalogue from the resources and Qt's own qtbase_fr.qm)
// beside its peer, the bare QTranslator::load and installTranslator of the
// same two files, and beside a plain program that installs no translator.
//
// StartUp: each iteration starts three fresh processes in turn (a
// QCoreApplication alone; with InstallInterfaceLanguage; with the bare loads)
// and counts the load step as each child times it, and each whole process
// from its start to its end. Reinstall: the same two in one process, warm,
// each going first in turn. Counters are min/median/max in milliseconds and the ratios of
// the program's min, median and max to its peer's. Nothing is timed unless
// both load both files.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchChild.h"
#include "platform/InterfaceLanguage.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The peer: what InstallInterfaceLanguage needs done, and nothing else.
struct BareTranslators {
    QTranslator *program = nullptr;
    QTranslator *qt = nullptr;

    bool install(const QString &language)
    {
        remove();
        program = new QTranslator(QCoreApplication::instance());
        qt = new QTranslator(QCoreApplication::instance());
        return program->load(QStringLiteral("lumora_") + language, QStringLiteral(":/translations")) &&
               QCoreApplication::installTranslator(program) &&
               qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(qt);
    }
    void remove()
    {
        delete program;
        delete qt;
        program = qt = nullptr;
    }
};

// Both sides loaded what they should: the same French text from each file.
bool Translated()
{
    return QCoreApplication::translate("TfrmMain", "Help") != QLatin1String("Help") &&
           QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel");
}

// A child: the load step's own time on stdout, exit 0 when it loaded.
int ChildMain(const std::string &mode, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (mode == "none")
        return std::printf("0\n") > 0 ? 0 : 1;
    BareTranslators bare;
    const Clock::time_point start = Clock::now();
    const bool loaded = mode == "program" ? InstallInterfaceLanguage(QStringLiteral("fr"))
                                          : bare.install(QStringLiteral("fr"));
    const double step = MillisecondsSince(start);
    if (!loaded || !Translated())
        return 1;
    std::printf("%.6f\n", step);
    return 0;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    return {samples.front(), samples[samples.size() / 2], samples.back()};
}

void Report(benchmark::State &state, const std::string &name, const std::vector<double> &samples)
{
    const Spread spread = SpreadOf(samples);
    state.counters[name + "_min_ms"] = spread.min;
    state.counters[name + "_median_ms"] = spread.median;
    state.counters[name + "_max_ms"] = spread.max;
}

void ReportRatio(benchmark::State &state, const std::string &name, const std::vector<double> &side,
                 const std::vector<double> &peer)
{
    const Spread a = SpreadOf(side);
    const Spread b = SpreadOf(peer);
    if (b.min <= 0)
        return;
    state.counters[name + "_ratio_min"] = a.min / b.min;
    state.counters[name + "_ratio_median"] = a.median / b.median;
    state.counters[name + "_ratio_max"] = a.max / b.max;
}

void StartUp(benchmark::State &state)
{
    std::vector<double> programStep, bareStep, noneProcess, programProcess, bareProcess;
    for (auto _ : state) {
        for (const char *mode : {"none", "program", "bare"}) {
            const Clock::time_point start = Clock::now();
            const ChildRun run = RunChild(mode, {});
            const double process = MillisecondsSince(start);
            if (!run.ok) {
                state.SkipWithError("a child failed to load the translations");
                return;
            }
            const double step = std::strtod(run.output.c_str(), nullptr);
            const std::string name = mode;
            (name == "none" ? noneProcess : name == "program" ? programProcess : bareProcess).push_back(process);
            if (name != "none")
                (name == "program" ? programStep : bareStep).push_back(step);
        }
    }
    Report(state, "program_load", programStep);
    Report(state, "bare_load", bareStep);
    ReportRatio(state, "load", programStep, bareStep);
    Report(state, "process_none", noneProcess);
    Report(state, "process_program", programProcess);
    Report(state, "process_bare", bareProcess);
    ReportRatio(state, "process", programProcess, noneProcess);
}
BENCHMARK(StartUp)->Iterations(40)->Unit(benchmark::kMillisecond);

void Reinstall(benchmark::State &state)
{
    std::vector<double> program, bare;
    BareTranslators peer;
    // Warm: the first load of each file in a process is StartUp's.
    InstallInterfaceLanguage(QStringLiteral("fr"));
    InstallInterfaceLanguage(QStringLiteral("en"));
    peer.install(QStringLiteral("fr"));
    peer.remove();
    bool programFirst = true;  // each side goes first in turn
    for (auto _ : state) {
        bool programLoaded = false, bareLoaded = false, programTranslated = false, bareTranslated = false;
        auto runProgram = [&] {
            const Clock::time_point start = Clock::now();
            programLoaded = InstallInterfaceLanguage(QStringLiteral("fr"));
            program.push_back(MillisecondsSince(start));
            programTranslated = Translated();
            InstallInterfaceLanguage(QStringLiteral("en"));
        };
        auto runBare = [&] {
            const Clock::time_point start = Clock::now();
            bareLoaded = peer.install(QStringLiteral("fr"));
            bare.push_back(MillisecondsSince(start));
            bareTranslated = Translated();
            peer.remove();
        };
        if (programFirst) {
            runProgram();
            runBare();
        } else {
            runBare();
            runProgram();
        }
        programFirst = !programFirst;
        if (!programLoaded || !bareLoaded || !programTranslated || !bareTranslated) {
            state.SkipWithError("the translations did not load");
            return;
        }
    }
    Report(state, "program", program);
    Report(state, "bare", bare);
    ReportRatio(state, "load", program, bare);
}
BENCHMARK(Reinstall)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (const char *mode = std::getenv(kChildVariable))
        return ChildMain(mode, argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
