// The birthday list of a full file (32,768 records, 29,492 live) beside the
// floor, the tightest plain C++ giving the same entries in the same order
// (bench/ListFloor, held to that by a test): warm (repeated calls in one
// process) and cold (the first call in a fresh process, timed there). And a
// save as the editor makes it: append, then reload with the window shown.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <string>
#include <unistd.h>

#include "BenchChild.h"
#include "BenchData.h"
#include "ListFloor.h"
#include "app/MainWindow.h"
#include "app/Paths.h"
#include "app/Startup.h"
#include "platform/DateFormat.h"
#include "platform/MessageBox.h"
#include "platform/PickList.h"
#include "store/BirthdayFile.h"
#include "store/FileHooks.h"

namespace {

QString benchDir;  // full.dat (32,768 records) and an empty data folder
QString fullFile;

// The files bound to benchDir/empty, as start-up binds them.
void BindEmptyDataDir()
{
    const QString dir = benchDir + "/empty";
    QDir().mkpath(dir);
    BindProgramFiles({dir, dir + "/lumora.ini", dir + "/LumoHelp.hlp"});
}

// The main window of the empty data folder, then pointed at the full file.
struct FullFileWindow {
    TfrmMain window;
    FullFileWindow() { SetBirthdayFileNames(fullFile.toStdString(), (benchDir + "/Birthday.bak").toStdString()); }
};

void BM_Floor(benchmark::State &state)
{
    const std::string path = fullFile.toStdString();
    FloorEntries shown;  // emptied before each load, as the list is
    for (auto _ : state) {
        shown = FloorEntries();
        shown = FloorListEntries(path.c_str(), '/');
        benchmark::DoNotOptimize(shown.text.data());
    }
    state.counters["entries"] = static_cast<double>(shown.spans.size());
}

void BM_LoadBirthdayList(benchmark::State &state)
{
    FullFileWindow full;
    for (auto _ : state) {
        full.window.LoadBirthdayList();
        benchmark::DoNotOptimize(full.window.list()->count());
    }
    state.counters["entries"] = full.window.list()->count();
}

// The child: one call, timed; the seconds go to stdout.
int ChildMain(int argc, char **argv, const char *what)
{
    QApplication app(argc, argv);
    SetShortDateFormatForTesting("yyyy/MM/dd");
    double seconds = 0;
    if (std::strcmp(what, "floor") == 0) {
        const std::string path = fullFile.toStdString();
        const auto start = std::chrono::steady_clock::now();
        const FloorEntries floor = FloorListEntries(path.c_str(), '/');
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(floor.text.data());
    } else {
        FullFileWindow full;
        const auto start = std::chrono::steady_clock::now();
        full.window.LoadBirthdayList();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("%.9f\n", seconds);
    std::fflush(stdout);
    _exit(0);
}

void BM_Cold(benchmark::State &state, const char *what)
{
    for (auto _ : state) {
        const ChildRun run = RunChild(what, {benchDir.toStdString()});
        const double seconds = std::strtod(run.output.c_str(), nullptr);
        if (!run.ok || seconds <= 0) {
            state.SkipWithError("child failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// A save of a new birthday into a file of 32,767 records (so it fills the
// last slot), then the reload, layout and repaint of the shown list.
void BM_SaveAndReload(benchmark::State &state)
{
    FullFileWindow full;
    const std::string path = (benchDir + "/save.dat").toStdString();
    QFile::remove(QString::fromStdString(path));
    QFile::copy(fullFile, QString::fromStdString(path));
    const off_t oneShort = static_cast<off_t>(kMaxRecords - 1) * kBirthdayRecordSize;
    if (truncate(path.c_str(), oneShort) != 0)
        state.SkipWithError("truncate");
    SetBirthdayFileNames(path, (benchDir + "/Birthday.bak").toStdString());
    full.window.show();
    full.window.LoadBirthdayList();
    QApplication::processEvents();
    BirthdayRecord record;
    record.Name = "Newcomer";
    record.BirthDate = 720000;
    for (auto _ : state) {
        BirthdayRecord saved = record;
        AppendBirthday(saved);
        full.window.LoadBirthdayList();
        QApplication::processEvents();  // the delayed layout and the repaint
        state.PauseTiming();
        if (truncate(path.c_str(), oneShort) != 0)
            state.SkipWithError("truncate");
        state.ResumeTiming();
    }
    state.counters["entries"] = full.window.list()->count();
}

}  // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBirthdayList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Cold, Floor, "floor")->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Cold, LoadBirthdayList, "load")->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_SaveAndReload)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MessageBox::setAutoAnswer(true);
    if (const char *what = std::getenv(kChildVariable)) {
        // A child never starts benchmarks of its own.
        if (argc != 2)
            return 2;
        benchDir = QString::fromLocal8Bit(argv[1]);
        fullFile = benchDir + "/full.dat";
        BindEmptyDataDir();
        return ChildMain(argc, argv, what);
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    benchDir = dir.path();
    QTemporaryDir runtime;  // the children's own, as a desktop session gives
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    fullFile = benchDir + "/full.dat";
    WriteFullBirthdayFile(fullFile);
    BindEmptyDataDir();
    SetShortDateFormatForTesting("yyyy/MM/dd");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
