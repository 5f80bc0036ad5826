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
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

#include "BenchChild.h"
#include "BenchData.h"
#include "app/Startup.h"

namespace {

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

std::string fullDataDir;
std::string emptyDataDir;

void BM_FirstPaint(benchmark::State &state, const char *mode, const std::string *dataDir)
{
    double peak = 0;
    for (auto _ : state) {
        const int64_t start = MonotonicNanoseconds();
        const ChildRun run = RunChild(mode, {"--data-dir", *dataDir, "--config-dir", *dataDir + "/config"});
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
    // A child never starts benchmarks of its own.
    if (const char *mode = std::getenv(kChildVariable)) {
        if (std::strcmp(mode, "main") == 0)
            return RunLumora(argc, argv);
        return PeerMain(argc, argv, std::strcmp(mode, "label") == 0);
    }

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
