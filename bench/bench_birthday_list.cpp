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
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

extern char **environ;

namespace {

constexpr const char *kChildVariable = "LUMORA_BENCH_CHILD";

QString benchDir;  // full.dat (32,768 records) and an empty data folder
QString fullFile;
std::string selfPath;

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
    FloorEntries shown;  // held until the next load replaces it, as the list holds its entries
    for (auto _ : state) {
        FloorEntries floor = FloorListEntries(path.c_str(), '/');
        shown = std::move(floor);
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
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string dir = benchDir.toStdString();
        const char *argv[] = {selfPath.c_str(), dir.c_str(), nullptr};
        setenv(kChildVariable, what, 1);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, selfPath.c_str(), &actions, nullptr, const_cast<char **>(argv), environ);
        unsetenv(kChildVariable);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char text[64] = {};
        ssize_t got = 0;
        for (ssize_t n; spawned == 0 && got < 63 && (n = read(out[0], text + got, 63 - got)) > 0;)
            got += n;
        close(out[0]);
        int status = 0;
        if (spawned == 0)
            waitpid(pid, &status, 0);
        const double seconds = std::strtod(text, nullptr);
        if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || seconds <= 0) {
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
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    selfPath.assign(path, length > 0 ? length : 0);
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
