// The birthday list of a full file (32,768 records, 29,492 live) beside the
// floor, the tightest plain C++ giving the same entries in the same order
// (bench/ListFloor, held to that by a test): the people read alone beside
// the floor alone; LoadBirthdayList (the read, then the entries handed to
// the list and its count shown) beside the floor handing its entries to a
// plain list view and showing the count; warm (repeated calls in one
// process) and cold (the first call in a fresh process, timed there). And a
// save as the editor makes it: append, then reload with the window shown.
// Nothing is timed unless the floor and the program give as many entries.
// The read makes an entry's text only when a row is drawn; the floor writes
// them all, so the read is timed again with every text made once, as if
// every row were drawn. held_MiB: the heap the result holds (glibc's count).

#include <QAbstractListModel>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <malloc.h>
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
#include "store/People.h"
#include "tests/support/BindTestFile.h"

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
    FullFileWindow()
    {
        BindTestFile(&ProgramFiles::birthdayFile, fullFile);
        BindTestFile(&ProgramFiles::backupFile, benchDir + "/Birthday.bak");
    }
};

// Frees what `value` holds (a move assignment of an empty string would keep
// the old buffer).
template <typename T>
void Release(T &value)
{
    const T gone = std::move(value);
}

double HeapInUseMiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

void BM_Floor(benchmark::State &state)
{
    const std::string path = fullFile.toStdString();
    FloorEntries shown;  // emptied before each load, as the list is
    double held = 0;
    for (auto _ : state) {
        Release(shown);
        const double before = HeapInUseMiB();
        shown = FloorListEntries(path.c_str(), '/');
        held = HeapInUseMiB() - before;
        benchmark::DoNotOptimize(shown.text.data());
    }
    state.counters["entries"] = static_cast<double>(shown.spans.size());
    state.counters["held_MiB"] = held;
}

// The least a list needs of its entries: a model over them, reset when they
// change, and a label with their count.
class FloorModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(entries_.spans.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const std::string_view text = entries_[static_cast<std::size_t>(index.row())];
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    void setEntries(FloorEntries entries)
    {
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }

private:
    FloorEntries entries_;
};

struct FloorList {
    QWidget window;
    FloorModel model;
    QListView *view = new QListView(&window);
    QLabel *count = new QLabel(&window);
    FloorList() { view->setModel(&model); }
    void load(const std::string &path)
    {
        model.setEntries({});
        model.setEntries(FloorListEntries(path.c_str(), '/'));
        count->setText(QString("%1 Bio Records").arg(model.rowCount()));
    }
};

void BM_FloorShown(benchmark::State &state)
{
    const std::string path = fullFile.toStdString();
    FloorList floor;
    for (auto _ : state) {
        floor.load(path);
        benchmark::DoNotOptimize(floor.model.rowCount());
    }
    state.counters["entries"] = floor.model.rowCount();
}

void BM_ReadPeople(benchmark::State &state, bool everyText)
{
    const std::string path = fullFile.toStdString();
    PeopleRead read;
    double held = 0;
    for (auto _ : state) {
        Release(read);
        const double before = HeapInUseMiB();
        read = ReadPeople(path, '/');
        read.contents = FileContents();  // only the people and the entries stay
        held = HeapInUseMiB() - before;
        if (everyText) {
            EntryBuffer buffer;
            for (std::size_t row = 0; row < read.entries.size(); ++row)
                benchmark::DoNotOptimize(read.entries.at(row, buffer).data());
        }
        benchmark::DoNotOptimize(read.entries.size());
    }
    state.counters["entries"] = static_cast<double>(read.entries.size());
    state.counters["held_MiB"] = held;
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
        FloorList floor;
        const auto start = std::chrono::steady_clock::now();
        floor.load(path);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    BindTestFile(&ProgramFiles::birthdayFile, path);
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
BENCHMARK_CAPTURE(BM_ReadPeople, read, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPeople, everyTextMade, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorShown)->Unit(benchmark::kMillisecond);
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
    {
        FullFileWindow full;
        full.window.LoadBirthdayList();
        const std::size_t floor = FloorListEntries(fullFile.toLocal8Bit().constData(), '/').spans.size();
        if (floor != static_cast<std::size_t>(full.window.list()->count()) || floor == 0) {
            std::fprintf(stderr, "the floor gives %zu entries, the list %d\n", floor, full.window.list()->count());
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
