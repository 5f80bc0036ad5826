// Start-up to the main window shown on a full birthday file, beside a bare
// Qt window: each iteration starts a fresh process and waits for it to end.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchData.h"
#include "app/MainWindow.h"
#include "app/Paths.h"
#include "app/Startup.h"
#include "platform/ErrorHandler.h"

extern char **environ;

namespace {

std::string selfPath;
std::string dataPath;

int RunChild(const char *mode)
{
    const char *argv[] = {selfPath.c_str(), "--child", mode, dataPath.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, selfPath.c_str(), nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_BareWindow(benchmark::State &state)
{
    for (auto _ : state)
        if (RunChild("bare") != 0)
            state.SkipWithError("child failed");
}

void BM_MainWindow(benchmark::State &state)
{
    for (auto _ : state)
        if (RunChild("main") != 0)
            state.SkipWithError("child failed");
}

int ChildMain(int argc, char **argv, const std::string &mode, const QString &data)
{
    if (mode == "bare") {
        QApplication app(argc, argv);
        QWidget window;
        window.setFixedSize(670, 415);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
    }
    LumoraApplication app(argc, argv);
    BindProgramFiles(ResolvePaths(data, data + "/config"));
    TfrmMain window;
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

}  // namespace

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A child never starts benchmarks of its own.
    if (argc >= 2 && std::string(argv[1]) == "--child")
        return argc == 4 ? ChildMain(argc, argv, argv[2], QString::fromLocal8Bit(argv[3])) : 2;

    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    selfPath.assign(path, length > 0 ? length : 0);
    QTemporaryDir dir;
    dataPath = dir.path().toStdString();
    WriteFullBirthdayFile(dir.filePath("birthday.dat"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
