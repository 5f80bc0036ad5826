// The Critical Days window's memory over a year on a full file (32,768
// people, all live): the peak RSS of a fresh process that reads the people
// and shows a label ("closed"), of the same process with the window open at
// 365 days and sorted by name ("window"), and of the peer: the same process showing a plain
// QTableView over a model of as many rows that keeps nothing per row and
// formats each cell when asked (the least a table of those rows needs).
// Each iteration runs the three in turn; the counters are each side's peak
// over the closed one, min/median/max in MiB. The window and the peer must
// show the same number of rows, or nothing is reported.

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchChild.h"
#include "BenchData.h"
#include "lists/CriticalDaysWindow.h"
#include "platform/DateFormat.h"
#include "platform/MessageBox.h"
#include "store/DayNumber.h"
#include "store/People.h"

namespace {

constexpr int kYearRange = 3;  // "Next 365 days" in the range chooser

long PeakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Rows that are only a count: the text of a cell is made from its row.
class CountedRows : public QAbstractTableModel {
public:
    explicit CountedRows(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return FormatShortDate(730000 + index.row() / 8000) + QString::number(index.column());
    }

private:
    int rows_;
};

// The child: the people read and a label shown, then what `what` names;
// prints its peak RSS in KiB and the rows shown.
int ChildMain(int argc, char **argv, const char *what)
{
    QApplication app(argc, argv);
    const SharedPeople people = std::make_shared<const People>(ReadPeopleUnlisted(argv[1]).people);
    QLabel label("Cyclarions");
    label.show();
    QApplication::processEvents();
    long rows = 0;
    if (std::strcmp(what, "window") == 0) {
        auto *window = new TfrmCriticalDays(people);
        window->show();
        QApplication::processEvents();
        window->findChild<QComboBox *>("cboRange")->setCurrentIndex(kYearRange);
        QApplication::processEvents();
        // A sort by name, as a user makes one, within the peak.
        auto *table = window->findChild<QTableView *>("tblCritical");
        table->sortByColumn(2, Qt::AscendingOrder);
        QApplication::processEvents();
        rows = table->model()->rowCount();
    } else if (std::strcmp(what, "peer") == 0) {
        rows = std::strtol(argv[2], nullptr, 10);
        auto *model = new CountedRows(static_cast<int>(rows));
        auto *table = new QTableView;
        table->setModel(model);
        table->resize(780, 440);
        table->show();
        QApplication::processEvents();
        rows = model->rowCount();
    }
    std::printf("%ld %ld\n", PeakKiB(), rows);
    std::fflush(stdout);
    _exit(0);
}

struct Peak {
    double mib = 0;
    long rows = 0;
};

bool RunSide(const char *what, const std::vector<std::string> &arguments, Peak &peak)
{
    const ChildRun run = RunChild(what, arguments);
    long kib = 0;
    if (!run.ok || std::sscanf(run.output.c_str(), "%ld %ld", &kib, &peak.rows) != 2 || kib <= 0)
        return false;
    peak.mib = static_cast<double>(kib) / 1024.0;
    return true;
}

void Summarise(benchmark::State &state, const char *name, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    state.counters[std::string(name) + "_min_MiB"] = values.front();
    state.counters[std::string(name) + "_median_MiB"] = values[values.size() / 2];
    state.counters[std::string(name) + "_max_MiB"] = values.back();
}

std::string fullFile;

void BM_OverClosed(benchmark::State &state)
{
    std::vector<double> window, peer;
    long rows = 0;
    for (auto _ : state) {
        Peak closed, open, plain;
        if (!RunSide("closed", {fullFile}, closed) || !RunSide("window", {fullFile}, open)) {
            state.SkipWithError("child failed");
            return;
        }
        if (!RunSide("peer", {fullFile, std::to_string(open.rows)}, plain) || plain.rows != open.rows ||
            open.rows == 0) {
            state.SkipWithError("the peer shows other rows than the window");
            return;
        }
        rows = open.rows;
        window.push_back(open.mib - closed.mib);
        peer.push_back(plain.mib - closed.mib);
    }
    Summarise(state, "window", window);
    Summarise(state, "peer", peer);
    state.counters["rows"] = static_cast<double>(rows);
}

}  // namespace

BENCHMARK(BM_OverClosed)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MessageBox::setAutoAnswer(true);
    if (const char *what = std::getenv(kChildVariable))
        return argc < 2 ? 2 : ChildMain(argc, argv, what);
    QTemporaryDir dir;
    QTemporaryDir runtime;  // the children's own, as a desktop session gives
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    fullFile = dir.filePath("full.dat").toStdString();
    WriteFullBirthdayFile(QString::fromStdString(fullFile), false, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
