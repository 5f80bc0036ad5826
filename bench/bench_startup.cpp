// Start-up to the end of the main window's first paint, beside two plain Qt
// programs doing the least that job needs: a bare window, and a window that
// draws one label in the program's font. Each iteration starts a fresh
// process; the child stops at the end of its first paint (skipping its
// teardown) and hands back the time; the peak RSS is the child's own.
//
// The main window's child runs the program's real start-up (RunLumora, with
// its command line), watched through an application-wide event filter.

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchData.h"
#include "app/Startup.h"

extern char **environ;

namespace {

constexpr const char *kChildVariable = "LUMORA_BENCH_CHILD";

int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// Ends the child once the paint event of its top-level window has been
// handled: the queued call runs after the whole repaint and its flush.
class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            fired_ = true;
            QMetaObject::invokeMethod(this, &FirstPaintWatch::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report()
    {
        const std::string line = std::to_string(MonotonicNanoseconds()) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
        _exit(0);
    }
    bool fired_ = false;
};

FirstPaintWatch *watch = nullptr;

// Runs in every application object the child makes; the program first makes
// a plain QCoreApplication for its command line, which paints nothing.
void WatchFirstPaint()
{
    if (!qEnvironmentVariableIsSet(kChildVariable) || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    watch = new FirstPaintWatch;
    QCoreApplication::instance()->installEventFilter(watch);
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)

int PeerMain(int argc, char **argv, bool withLabel)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(670, 415);
    if (withLabel) {
        auto *label = new QLabel("Cyclarions", &window);
        QFont font("Comic Sans MS");
        font.setPixelSize(13);
        font.setBold(true);
        label->setFont(font);
        label->setGeometry(32, 357, 613, 19);
    }
    window.show();
    return app.exec();
}

std::string selfPath;
std::string fullDataDir;
std::string emptyDataDir;

struct ChildRun {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

ChildRun RunChild(const char *mode, const std::string &dataDir)
{
    ChildRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string config = dataDir + "/config";
    const char *argv[] = {selfPath.c_str(), "--data-dir", dataDir.c_str(), "--config-dir", config.c_str(), nullptr};
    setenv(kChildVariable, mode, 1);
    const int64_t start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, selfPath.c_str(), &actions, nullptr, const_cast<char **>(argv), environ);
    unsetenv(kChildVariable);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[64] = {};
    ssize_t got = 0;
    for (ssize_t n; spawned == 0 && got < static_cast<ssize_t>(sizeof text) - 1 &&
                    (n = read(out[0], text + got, sizeof text - 1 - got)) > 0;)
        got += n;
    close(out[0]);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const int64_t end = std::strtoll(text, nullptr, 10);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && end > start;
    run.seconds = static_cast<double>(end - start) * 1e-9;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

void BM_FirstPaint(benchmark::State &state, const char *mode, const std::string *dataDir)
{
    double peak = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(mode, *dataDir);
        if (!run.ok) {
            state.SkipWithError("child failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak += run.peakMiB;
    }
    state.counters["peak_RSS_MiB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A child never starts benchmarks of its own.
    if (const char *mode = std::getenv(kChildVariable)) {
        if (std::strcmp(mode, "main") == 0)
            return RunLumora(argc, argv);
        return PeerMain(argc, argv, std::strcmp(mode, "label") == 0);
    }

    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    selfPath.assign(path, length > 0 ? length : 0);
    QTemporaryDir full;
    QTemporaryDir empty;
    QTemporaryDir runtime;  // the children's own, as a desktop session gives
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    fullDataDir = full.path().toStdString();
    emptyDataDir = empty.path().toStdString();
    WriteFullBirthdayFile(full.filePath("birthday.dat"));
    QFile(empty.filePath("birthday.dat")).open(QIODevice::WriteOnly);

    for (const auto &[name, mode, dir] : {std::tuple{"bare_window", "bare", &emptyDataDir},
                                          std::tuple{"one_label_window", "label", &emptyDataDir},
                                          std::tuple{"main_window/full_file", "main", &fullDataDir},
                                          std::tuple{"main_window/empty_file", "main", &emptyDataDir}})
        benchmark::RegisterBenchmark(name, BM_FirstPaint, mode, dir)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(2.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
