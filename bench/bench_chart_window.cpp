// The chart window from creation to its first paint, for a six-month chart
// (217 points), beside the floor: a bare Qt Charts view, created and shown
// the same way, computing and drawing the same 651 values as three line
// series with a title, a legend, two value axes and the dashed line at
// today (nothing is timed unless both draw the same lines' values). A third line shows where the time goes:
// the chart control alone, shown after the window's calls are played to it.
// Each is timed from creation to the end of its first paint; closing and
// destruction are left out.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cstdio>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

#include "chart/ChartControl.h"
#include "chart/ChartWindow.h"
#include "cycles/CycleModel.h"
#include "lang/Vocabulary.h"
#include "platform/DateFormat.h"
#include "platform/MessageBox.h"
#include "platform/Placement.h"
#include "store/Clock.h"
#include "store/CurrentState.h"
#include "tests/support/BindTestFile.h"

namespace {

constexpr int kSpanDays = 186;

// Notes when anything inside the watched widget has painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *watched) : watched_(watched) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the first paint inside the watched widget is done.
    void wait()
    {
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            (object == watched_ || watched_->isAncestorOf(static_cast<QWidget *>(object))))
            painted_ = true;
        return false;
    }

private:
    QWidget *watched_;
    bool painted_ = false;
};

// Keeps the window's calls to play them again to another control.
class CallTape : public ChartCalls {
public:
    void SetNumber(int property, std::int16_t value) override
    {
        calls_.push_back([=](ChartCalls &c) { c.SetNumber(property, value); });
    }
    void SetText(int property, const QString &text) override
    {
        calls_.push_back([=](ChartCalls &c) { c.SetText(property, text); });
    }
    void SetElement(int property, std::int16_t index, std::int32_t value) override
    {
        calls_.push_back([=](ChartCalls &c) { c.SetElement(property, index, value); });
    }
    void SetElement(int property, std::int16_t index, float value) override
    {
        calls_.push_back([=](ChartCalls &c) { c.SetElement(property, index, value); });
    }
    void SetElement(int property, std::int16_t index, const QString &text) override
    {
        calls_.push_back([=](ChartCalls &c) { c.SetElement(property, index, text); });
    }
    void playTo(ChartCalls &control) const
    {
        for (const auto &call : calls_)
            call(control);
    }

private:
    std::vector<std::function<void(ChartCalls &)>> calls_;
};

// The bare view's chart, its points computed here as the window computes its
// own when it is shown.
std::unique_ptr<QChartView> NewBareChartView()
{
    const std::vector<ChartPoint> points = BuildChartPoints(CurrentPerson.AgeInDays, Now(), kSpanDays);
    auto *chart = new QChart;
    chart->setTitle("Cyclarion Chart");
    auto *x = new QValueAxis;
    auto *y = new QValueAxis;
    y->setRange(-2, 102);  // room above and below the lines, as the window's
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const char *names[] = {"Physical", "Intellectual", "Emotional"};
    for (int s = 0; s < 3; ++s) {
        auto *series = new QLineSeries;
        series->setName(names[s]);
        QList<QPointF> values;
        values.reserve(int(points.size()));
        for (const ChartPoint &p : points)
            values.append(QPointF(p.Index, s == 0 ? p.Physical : s == 1 ? p.Intellectual : p.Emotional));
        series->replace(values);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // The dashed line at today.
    auto *today = new QLineSeries;
    today->append(kTodayPoint, y->min());
    today->append(kTodayPoint, y->max());
    today->setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DashLine));
    chart->addSeries(today);
    today->attachAxis(x);
    today->attachAxis(y);
    chart->legend()->markers(today).front()->setVisible(false);
    auto view = std::make_unique<QChartView>(chart);
    view->resize(581, 361);
    return view;
}

// The values of every line a chart draws, in order.
std::vector<QList<QPointF>> LinesOf(const QChart &chart)
{
    std::vector<QList<QPointF>> lines;
    for (QAbstractSeries *series : chart.series())
        if (auto *line = qobject_cast<QXYSeries *>(series); line && line->count() > 1)
            lines.push_back(line->points());
    std::sort(lines.begin(), lines.end(), [](const QList<QPointF> &a, const QList<QPointF> &b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](QPointF p, QPointF q) {
            return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
        });
    });
    return lines;
}

// The bare view must draw the window's lines, or timing them side by side
// says nothing.
bool SameLinesDrawn()
{
    const std::unique_ptr<QChartView> bare = NewBareChartView();
    TfrmBioChart window;
    auto *control = window.findChild<ChartControl *>("chtBio");
    FirstPaint painted(control);
    window.show();
    painted.wait();
    const std::vector<QList<QPointF>> drawn = LinesOf(*control->chart()), floor = LinesOf(*bare->chart());
    if (drawn != floor) {
        std::fprintf(stderr, "the window draws %zu lines, the bare view %zu, not the same values\n", drawn.size(),
                     floor.size());
    }
    window.close();
    return drawn == floor;
}

void BM_BareChartView(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<QChartView> view = NewBareChartView();
        FirstPaint painted(view.get());
        view->show();
        painted.wait();
        state.PauseTiming();
        view->close();
        view.reset();
        state.ResumeTiming();
    }
}

void BM_ChartWindowFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<TfrmBioChart>();
        FirstPaint painted(window->findChild<QWidget *>("chtBio"));
        window->show();
        painted.wait();
        state.PauseTiming();
        window->close();  // writes the template, which the next showing reads
        window.reset();
        state.ResumeTiming();
    }
}

void BM_ChartControlAlone(benchmark::State &state)
{
    CallTape tape;
    {
        TfrmBioChart window(nullptr, &tape);
        window.FormShow();
    }
    for (auto _ : state) {
        auto control = std::make_unique<ChartControl>();
        control->resize(581, 361);
        FirstPaint painted(control.get());
        tape.playTo(*control);
        control->show();
        painted.wait();
        state.PauseTiming();
        control->close();
        control.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_BareChartView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartWindowFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartControlAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    BindTestFile(&ProgramFiles::settingsFile, dir.filePath("lumora.ini"));
    BindTestFile(&ProgramFiles::chartTemplateFile, dir.filePath("USERLAST.CHT"));
    SetShortDateFormatForTesting("dd/MM/yyyy");
    MessageBox::setAutoAnswer(true);
    CurrentPerson.Name = "Marie Curie";
    CurrentPerson.BirthDate = EncodeDate(1967, 11, 7).value();
    CurrentPerson.SpanDays = kSpanDays;
    FillReportWords(English);
    ComputeAgeInDays(CurrentPerson.BirthDate);
    if (!SameLinesDrawn())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
