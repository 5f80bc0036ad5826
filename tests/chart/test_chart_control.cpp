// The chart control: its numbered calls and what it refuses, the template it
// reads and writes, printing, images and values it gives out, and its menu.

#include <QtTest>

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QLegend>
#include <QAccessible>
#include <QCategoryAxis>
#include <QGraphicsSimpleTextItem>
#include <QChart>
#include <QClipboard>
#include <QToolTip>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QLineSeries>
#include <QSplineSeries>
#include <cerrno>
#include <cmath>

#include "chart/ChartControl.h"
#include "chart/ChartDrawing.h"
#include "chart/DarkLook.h"
#include "platform/ColourScheme.h"
#include "cycles/CycleModel.h"
#include "cycles/ExtraCycles.h"
#include "platform/DateFormat.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "store/Errors.h"
#include "store/FileHooks.h"

namespace {

const DayNumber kNow = 739000.75;  // 18:00
const char *const kTitle = "Cyclarion Chart for Ann Example born on 03/04/1990";

// Every point lies a whole number of days from kNow, so they all share its clock time and the text
// can be fixed.
QString Label(DayNumber date)
{
    return FormatShortDate(date) + " 18:00:00";
}

// The calls of the chart window, in its order.
void SendChartCalls(ChartCalls &chart, const QString &templatePath, int spanDays, double age = 12345)
{
    // Sends what the chart window would send, but with known numbers. The template comes first, so
    // a look stored at that path applies to the chart being built; then the size, the legends and
    // axis words, and last the values one series after the other.
    const std::vector<ChartPoint> points = BuildChartPoints(age, kNow, spanDays);
    const int n = int(points.size());
    chart.SetText(78, templatePath);
    // Packs two numbers into one: the points less one in the upper 16 bits, the number of series
    // in the lower. A span of 31 days gives 62 points, so 61 * 65536 + 3 = 3997699 is sent.
    chart.SetElement(15, 1, std::int32_t((n - 1) * 65536 + 3));
    // This order fixes the series numbers used throughout: 0 Physical, 1 Intellectual, 2
    // Emotional. The CSV export has a different order, with Emotional before Intellectual.
    chart.SetElement(69, 0, QString("Physical"));
    chart.SetElement(69, 1, QString("Intellectual"));
    chart.SetElement(69, 2, QString("Emotional"));
    chart.SetElement(26, 0, 0.0f);
    chart.SetElement(72, 0, QString("low"));
    chart.SetElement(72, 1, QString("critical"));
    chart.SetElement(72, 2, QString("high"));
    // With the start 0 set above and this step of 50, the three words stand at 0, 50 and 100.
    chart.SetElement(26, 4, 50.0f);
    // Selects the series that the values after it belong to; the calls for a value carry only the
    // index of the point. The labels are shared by all series and so are sent once, along with the
    // first.
    chart.SetNumber(86, 0);
    chart.SetElement(61, 2, std::int32_t(256));
    chart.SetElement(63, 2, QString(kTitle));
    for (const ChartPoint &p : points) {
        chart.SetElement(17, std::int16_t(p.Index), float(p.Physical));
        chart.SetElement(68, std::int16_t(p.Index), Label(p.LabelDate));
    }
    chart.SetNumber(86, 1);
    for (const ChartPoint &p : points)
        chart.SetElement(17, std::int16_t(p.Index), float(p.Intellectual));
    chart.SetNumber(86, 2);
    for (const ChartPoint &p : points)
        chart.SetElement(17, std::int16_t(p.Index), float(p.Emotional));
    for (std::size_t c = 0; c < kExtraCycleCount; ++c) {
        std::vector<double> values;
        for (const ChartPoint &p : points)
            values.push_back(TriangleCycleValue(ExtraCycleRows()[c].Length, p.DayCount));
        // The legends are sent in French while the menu is in English. A test can thus tell
        // whether a text came from the legend handed over or from the control's own wording.
        chart.SetExtraCycle(c, QString::fromUtf8(ExtraCycleName(c, 1)), values);  // in French
    }
    chart.SetElement(16, 1, std::int32_t(0));
}

// The chart's line series of that object name, or nullptr.
QLineSeries *SeriesNamed(QChart *chart, const QString &name)
{
    // A series of that name but of another kind, such as a bar series, also gives nullptr, so
    // finding one proves that it is drawn as a line.
    for (QAbstractSeries *series : chart->series())
        if (series->objectName() == name)
            return qobject_cast<QLineSeries *>(series);
    return nullptr;
}

QString Refusal(int property)
{
    return QString("Error setting property at index #%1").arg(property);
}

// Runs a call; the message it was refused with, or empty.
template <typename F>
QString RefusedWith(F &&call)
{
    // Catches only the program's own error type. Any other exception passes through and fails the
    // test instead of being taken for a refusal.
    try {
        call();
    } catch (const LumoraError &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// A file that is missing gives the same empty array as an empty one, so the tests that care about
// the difference ask QFile::exists as well.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pixels close to a colour (lines are smoothed at their edges).
int PixelsNear(const QImage &image, const QColor &color)
{
    // The differences of the three channels are added up and must stay below 40. For pure red,
    // (250, 10, 10) differs by 25 and counts; (240, 20, 20) differs by 55 and does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <
                40)
                ++count;
        }
    return count;
}

// Contrast as WCAG 2 reckons it, worked out here apart from the program's own.
double Luminance(const QColor &colour)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// The order of the two colours does not matter. Equal colours give 1, black on white gives 1.05 /
// 0.05 = 21, and the tests of the dark look ask for at least 4.5.
double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of area have: a background behind what is drawn on it.
QColor CommonColour(const QImage &image, const QRect &area)
{
    // The alpha bits are set for every pixel, so pixels that differ only in opacity count as one
    // colour. QRect's bottom() and right() are the last row and column inside the area, hence the
    // loops include them.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    return QColor(common);
}

// The colours the chart draws its curves with (today's line aside).
QList<QColor> CurveColours(QChart *chart)
{
    // Returns one colour per curve whatever the chart type. Bars need the inner loop because one
    // bar series holds a set for each rhythm, where lines and areas are a series each.
    QList<QColor> colours;
    for (QAbstractSeries *series : chart->series()) {
        if (series->objectName() == "today")
            continue;
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series))
            for (QBarSet *set : bars->barSets())
                colours << set->color();
        else if (auto *area = qobject_cast<QAreaSeries *>(series))
            colours << area->pen().color();
        else if (auto *line = qobject_cast<QXYSeries *>(series))
            colours << line->pen().color();
    }
    return colours;
}

// A look that differs from the standard one in type, line width and colours, so that a look lost
// or reset on the way is noticed.
ChartLook ChangedLook()
{
    ChartLook look = StandardLook();
    look.Type = ChartType::Smooth;
    look.LineWidth = 3;
    look.Series = PaletteSeries(Palette::ColourBlindSafe);
    look.Background = 0xFFFFFF;
    return look;
}

}  // namespace

class TestChartControl : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // One path for all tests of the class. cleanup() removes the file, so a look stored by one
    // test does not become the starting look of the next.
    QString templatePath() const { return dir_.filePath("USERLAST.CHT"); }

    // Makes a control filled by the window's calls but does not call show(). Tests that need
    // focus, key presses or a laid out window show it themselves. The fixed size of 581 by 361 is
    // what the image tests compare with.
    std::unique_ptr<ChartControl> shownChart(int span = 31)
    {
        auto chart = std::make_unique<ChartControl>();
        chart->resize(581, 361);
        SendChartCalls(*chart, templatePath(), span);
        return chart;
    }

private slots:
    void initTestCase() { SetShortDateFormatForTesting("MM/dd/yyyy"); }

    void cleanup()
    {
        // Runs after a failed test too, so an armed file error, a prepared dialog answer or a
        // printer file name does not leak into the next one.
        filehooks::Reset();
        FileDialog::resetForTesting();
        QFile::remove(templatePath());
        ApplicationPrinter().setOutputFileName(QString());
    }

    void sequence_data()
    {
        QTest::addColumn<int>("span");
        QTest::newRow("one month") << 31;
        QTest::newRow("three months") << 93;
        QTest::newRow("six months") << 186;
    }
    // Every point the window writes is kept and drawn, one more than it announces.
    void sequence()
    {
        QFETCH(int, span);
        auto chart = shownChart(span);
        const ChartContent &c = chart->content();
        // The chart begins 31 days before today and ends span - 1 days after it, so 31, 93 and 186
        // days give 62, 124 and 217 points, and today is point 31 in each of them.
        const int n = span + 31;
        // The opening call announced n - 1 points, yet all n are kept: the announced number is the
        // highest index that may be written.
        QCOMPARE(c.PointCount, n);
        QCOMPARE(c.SeriesCount, 3);
        QCOMPARE(c.Legends[1], std::string("Intellectual"));
        QCOMPARE(c.AxisLabels, (std::vector<std::string>{"low", "critical", "high"}));
        QCOMPARE(c.AxisStart, 0.0);
        QCOMPARE(c.AxisStep, 50.0);
        QCOMPARE(c.Title, std::string(kTitle));
        const std::vector<ChartPoint> points = BuildChartPoints(12345, kNow, span);
        for (int i = 0; i < n; ++i) {
            QCOMPARE(c.Values[0][std::size_t(i)], double(points[std::size_t(i)].Physical));
            QCOMPARE(c.Values[1][std::size_t(i)], double(points[std::size_t(i)].Intellectual));
            QCOMPARE(c.Values[2][std::size_t(i)], double(points[std::size_t(i)].Emotional));
        }
        QCOMPARE(QString::fromStdString(c.Labels.back()), Label(kNow + span - 1));
        // Drawn: three curves of n points, the value axis 0..100 with its three words.
        QChart *qc = chart->chart();
        int curves = 0;
        // The line marking today is a series of the chart as well, so it is left out of the count
        // by its name.
        for (QAbstractSeries *series : qc->series())
            if (auto *xy = qobject_cast<QXYSeries *>(series); xy && xy->objectName() != "today") {
                QCOMPARE(xy->count(), n);
                ++curves;
            }
        QCOMPARE(curves, 3);
        auto *values = qobject_cast<QCategoryAxis *>(qc->axes(Qt::Vertical).value(0));
        QVERIFY(values);
        QCOMPARE(values->categoriesLabels(), (QStringList{"low", "critical", "high"}));
        // A category axis places each word at the end value of its category, so these three
        // positions follow from the start 0 and the step 50.
        QCOMPARE(values->endValue("low"), 0.0);
        QCOMPARE(values->endValue("critical"), 50.0);
        QCOMPARE(values->endValue("high"), 100.0);
        bool titled = false;
        // The title is looked for among the chart's own text items, since it is drawn as one of
        // them and must be both exact and visible.
        for (QGraphicsItem *item : qc->childItems())
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                titled = titled || (text->text() == kTitle && text->isVisible());
        QVERIFY(titled);
    }

    void unknownProperties_data()
    {
        QTest::addColumn<int>("property");
        // Most of these are direct neighbours of numbers in use, such as 14 beside 15, 62 between
        // 61 and 63, or 85 between 84 and 86, so a range test that is off by one would let them
        // through. The rest are far off or negative.
        for (int p : {0, 1, 14, 18, 27, 62, 76, 79, 85, 87, 255, -1, 32767})
            QTest::addRow("%d", p) << p;
    }
    void unknownProperties()
    {
        QFETCH(int, property);
        ChartControl chart;
        // Each form of call has to refuse the number for itself, with the same message, so all
        // five are tried.
        QCOMPARE(RefusedWith([&] { chart.SetNumber(property, 0); }), Refusal(property));
        QCOMPARE(RefusedWith([&] { chart.SetText(property, "x"); }), Refusal(property));
        QCOMPARE(RefusedWith([&] { chart.SetElement(property, 0, std::int32_t(0)); }), Refusal(property));
        QCOMPARE(RefusedWith([&] { chart.SetElement(property, 0, 0.0f); }), Refusal(property));
        QCOMPARE(RefusedWith([&] { chart.SetElement(property, 0, QString("x")); }), Refusal(property));
    }

    // Known numbers in a way the control does not take them, or past its bounds.
    void refusedCalls_data()
    {
        // In the call column the first word picks the branch below and the number after it is the
        // argument. An empty call means that the opening itself must be refused.
        QTest::addColumn<int>("announced");  // points less one given to 15; -1 opens nothing
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("property");  // refused with this number, 0 when accepted
        QTest::newRow("value as a whole number") << 61 << "number 17 0" << 17;
        QTest::newRow("print as an element") << 61 << "element 84 0" << 84;
        QTest::newRow("title as a number") << 61 << "number 63 0" << 63;
        QTest::newRow("value before opening") << -1 << "value 0" << 17;
        QTest::newRow("label before opening") << -1 << "label 0" << 68;
        QTest::newRow("series before opening") << -1 << "series 0" << 86;
        // Announcing 61 allows the indexes 0 to 61, which is 62 points; 62 is the first one
        // refused. The label rows hold the same bound.
        QTest::newRow("last point written") << 61 << "value 61" << 0;
        QTest::newRow("one more than announced") << 61 << "value 62" << 17;
        QTest::newRow("label one more than announced") << 61 << "label 62" << 68;
        QTest::newRow("negative point") << 61 << "value -1" << 17;
        QTest::newRow("point 256 of 256") << 255 << "value 255" << 0;
        QTest::newRow("point past 256") << 255 << "value 256" << 17;
        QTest::newRow("label past 256") << 255 << "label 256" << 68;
        // 255 announced means 256 points, the most the control takes. 256 would mean 257, so the
        // opening is refused and the chart stays closed.
        QTest::newRow("more than 256 points") << 256 << "" << 15;
        QTest::newRow("third series") << 61 << "series 2" << 0;
        QTest::newRow("fourth series") << 61 << "series 3" << 86;
        QTest::newRow("negative series") << 61 << "series -1" << 86;
        QTest::newRow("fourth legend") << 61 << "legend 3" << 69;
        QTest::newRow("other title") << 61 << "title 0" << 63;
        QTest::newRow("other title setting") << 61 << "titlesetting 1" << 61;
        QTest::newRow("other axis setting") << 61 << "axis 2" << 26;
        QTest::newRow("axis labels 0 to 15") << 61 << "axislabel 15" << 0;
        QTest::newRow("axis label 16") << 61 << "axislabel 16" << 72;
        QTest::newRow("other open element") << 61 << "open 0" << 15;
        QTest::newRow("four series") << 61 << "open4" << 15;
        QTest::newRow("no series") << 61 << "open0" << 15;
    }
    void refusedCalls()
    {
        QFETCH(int, announced);
        QFETCH(QString, call);
        QFETCH(int, property);
        ChartControl chart;
        const QString opening = RefusedWith([&] {
            if (announced >= 0)
                chart.SetElement(15, 1, std::int32_t(announced * 65536 + 3));
        });
        if (call.isEmpty()) {
            QCOMPARE(opening, Refusal(property));
            QVERIFY(!chart.content().Open);
            return;
        }
        // For the remaining rows the opening has to succeed, so the refusal seen afterwards can
        // only come from the call under test. With -1 nothing was opened and the text is empty as
        // well.
        QCOMPARE(opening, QString());
        const QStringList words = call.split(' ');
        const QString what = words[0];
        const int arg = words.value(1).toInt();
        const auto index = std::int16_t(arg);
        const QString refused = RefusedWith([&] {
            if (what == "number")
                chart.SetNumber(arg, 0);
            else if (what == "element")
                chart.SetElement(arg, 0, std::int32_t(0));
            else if (what == "value")
                chart.SetElement(17, index, 42.0f);
            else if (what == "label")
                chart.SetElement(68, index, QString("label"));
            else if (what == "series")
                chart.SetNumber(86, index);
            else if (what == "legend")
                chart.SetElement(69, index, QString("legend"));
            else if (what == "title")
                chart.SetElement(63, index, QString("title"));
            else if (what == "titlesetting")
                chart.SetElement(61, index, std::int32_t(256));
            else if (what == "axis")
                chart.SetElement(26, index, 1.0f);
            else if (what == "axislabel")
                chart.SetElement(72, index, QString("label"));
            else if (what == "open")
                chart.SetElement(15, index, std::int32_t(61 * 65536 + 3));
            else if (what == "open4")
                chart.SetElement(15, 1, std::int32_t(61 * 65536 + 4));
            else if (what == "open0")
                chart.SetElement(15, 1, std::int32_t(61 * 65536 + 0));
            else
                QFAIL("unknown call in the table");
        });
        QCOMPARE(refused, property ? Refusal(property) : QString());
        // Nothing is kept of a refused element.
        const ChartContent &c = chart.content();
        QVERIFY(c.PointCount <= c.PointCapacity);
        if (property && (what == "value" || what == "label"))
            QCOMPARE(c.PointCount, 0);
        // A refused choice must leave the current series usable as an index. The max lets series 0
        // stand while the chart is not open and has no series.
        if (what == "series")
            QVERIFY(c.CurrentSeries >= 0 && c.CurrentSeries < std::max(1, c.SeriesCount));
    }

    // A refused call inside an event handler ends in the one error box.
    void refusalReachesTheErrorBox()
    {
        ChartControl chart;
        MessageBox::resetForTesting();
        MessageBox::setAutoAnswer(true);
        // The timer makes the call from the event loop. Called directly, the refusal would be
        // thrown into this function and would not get to the error box. The box shows the message
        // with a full stop added.
        QTimer::singleShot(0, &chart, [&chart] { chart.SetNumber(99, 0); });
        QTRY_COMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastShown().caption, QString("Lumora"));
        QCOMPARE(MessageBox::lastShown().text, Refusal(99) + ".");
        MessageBox::setAutoAnswer(false);
    }

    void templateMissing()
    {
        ChartControl chart;
        // Starts from a changed look, so the result proves that a missing template brings the
        // standard look back and does not just leave the present one.
        chart.setLook(ChangedLook());
        chart.SetText(78, templatePath());
        QVERIFY(chart.look() == StandardLook());
    }

    void templateDamaged()
    {
        QFile file(templatePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is passed because the text contains a zero byte, at which a plain string
        // write would stop. The readable type is kept, while the line width that is not a number
        // falls back to the standard one by itself.
        file.write("[Chart]\nType=bars\nLineWidth=ninety\n\xFF\xFE\x00garbage[[[\n", 45);
        file.close();
        auto chart = shownChart();
        QCOMPARE(chart->look().Type, ChartType::Bars);
        QCOMPARE(chart->look().LineWidth, StandardLook().LineWidth);
        bool bars = false;
        for (QAbstractSeries *series : chart->chart()->series())
            bars = bars || qobject_cast<QAbstractBarSeries *>(series);
        QVERIFY(bars);
    }

    // Closing stores the look; the next showing, for anyone, starts from it.
    void templateRoundTrip()
    {
        {
            auto chart = shownChart();
            chart->setLook(ChangedLook());
            // Stores the look under the template path, as closing the window does. The next
            // shownChart reads it back through the first call of its sequence, with no other link
            // between the two charts.
            chart->SetText(77, templatePath());
        }
        auto next = shownChart(186);
        QVERIFY(next->look() == ChangedLook());
        bool smooth = false;
        for (QAbstractSeries *series : next->chart()->series())
            smooth = smooth || qobject_cast<QSplineSeries *>(series);
        QVERIFY(smooth);
        // Written on every close, changed or not.
        QFile::remove(templatePath());
        next->SetText(77, templatePath());
        QVERIFY(ReadLookFile(templatePath().toStdString()) == ChangedLook());
    }

    void templateWriteFails()
    {
        auto chart = shownChart();
        chart->SetText(77, templatePath());
        const QByteArray before = ReadAll(templatePath());
        // The look is changed first, so the text to be written differs from the old one and an
        // overwritten template would show.
        chart->setLook(ChangedLook());
        filehooks::FailCallNumber(2, ENOSPC);  // the write of the new text
        bool reported = false;
        try {
            chart->SetText(77, templatePath());
        } catch (const InOutError &e) {
            reported = e.code() == kDiskFull;
        }
        QVERIFY(reported);
        // After a full disk the old template is whole and no .part file stays behind, so the new
        // text must not touch the old file until it has been written completely.
        QCOMPARE(ReadAll(templatePath()), before);
        QVERIFY(!QFile::exists(templatePath() + ".part"));
    }

    void printsToPdfFile()
    {
        const QString pdf = dir_.filePath("printed.pdf");
        ApplicationPrinter().setOutputFormat(QPrinter::PdfFormat);
        ApplicationPrinter().setOutputFileName(pdf);
        auto chart = shownChart();
        chart->SetNumber(84, 0);
        const QByteArray bytes = ReadAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY2(PdfHasTitle(bytes), "the title is not in the PDF");
        // The chart has to reach the PDF as drawing commands; a pasted picture of the window would
        // contain an image object.
        QVERIFY(!bytes.contains("/Subtype /Image"));  // drawn, not a screen grab
        QVERIFY2(PdfIsLandscape(bytes), "the wide chart is not printed across the page");
        QCOMPARE(ApplicationPrinter().pageLayout().orientation(), QPageLayout::Portrait);  // the user's choice stays
    }

    void printsWithoutPrinterToNamedFile()
    {
        // With a printer installed the file question would not come up, and the test could print
        // on it.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        const QString pdf = dir_.filePath("asked.pdf");
        FileDialog::setNextAnswer(dir_.filePath("asked"));  // ".pdf" is added
        ApplicationPrinter().setOutputFileName(QString());
        auto chart = shownChart();
        chart->SetNumber(84, 0);
        // No answer is left over, which shows that the control really asked for a file name and
        // did not pick one by itself.
        QCOMPARE(FileDialog::pendingAnswers(), 0);
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));
        QVERIFY(PdfIsLandscape(ReadAll(pdf)));
        // Cancelling the question prints nothing and reports nothing.
        QFile::remove(pdf);
        // An empty file name stands for a cancelled dialog. The earlier PDF was removed, so any
        // file found afterwards would come from this call.
        FileDialog::setNextAnswer(QString());
        chart->SetNumber(84, 0);
        QVERIFY(!QFile::exists(pdf));
    }

    void imageShowsTheSeriesColours_data()
    {
        QTest::addColumn<int>("palette");
        QTest::newRow("standard") << int(Palette::Standard);
        QTest::newRow("colour-blind safe") << int(Palette::ColourBlindSafe);
    }
    void imageShowsTheSeriesColours()
    {
        QFETCH(int, palette);
        auto chart = shownChart();
        ChartLook look = chart->look();
        look.Series = PaletteSeries(Palette(palette));
        chart->setLook(look);
        const QImage image = chart->image();
        QCOMPARE(image.size(), QSize(581, 361));
        // A few pixels may resemble a colour by chance, so more than 100 are asked for each curve.
        // The plot area must show more than 10000 of the image's 581 * 361 = 209741 pixels in its
        // background colour.
        for (const SeriesLook &series : look.Series)
            QVERIFY2(PixelsNear(image, ToQColor(series.Color)) > 100, qPrintable(ToQColor(series.Color).name()));
        QVERIFY(PixelsNear(image, ToQColor(look.PlotBackground)) > 10000);
    }

    // An image or a print made right after the calls is complete: the axis
    // words and the legend are there before the event loop places them.
    void imageAtOnceIsComplete()
    {
        auto chart = shownChart();
        const QImage atOnce = chart->image();
        QTest::qWait(50);
        QCOMPARE(chart->image(), atOnce);
    }

    void savesImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // Each format is known by its first bytes, so a file saved in the wrong format under the
        // right name fails.
        QTest::newRow("png") << "chart.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "chart.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << "chart.pdf" << QByteArray("%PDF");
    }
    void savesImages()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        auto chart = shownChart();
        chart->saveImage(dir_.filePath(name));
        const QByteArray bytes = ReadAll(dir_.filePath(name));
        QVERIFY(bytes.startsWith(start));
        if (name.endsWith("svg"))
            QVERIFY(bytes.contains("<path") || bytes.contains("<polyline"));
    }

    // A failing write of an image leaves the file that was there.
    void failingImageSaveKeepsOldFile()
    {
        auto chart = shownChart();
        const QString path = dir_.filePath("kept.png");
        chart->saveImage(path);
        const QByteArray before = ReadAll(path);
        // Without the changed look a second image would have the same bytes as the first, and the
        // comparison could not tell an untouched file from an overwritten one.
        chart->setLook(ChangedLook());
        filehooks::FailCallNumber(2, ENOSPC);
        bool reported = false;
        try {
            chart->saveImage(path);
        } catch (const InOutError &) {
            reported = true;
        }
        QVERIFY(reported);
        QCOMPARE(ReadAll(path), before);
    }

    void copiesToClipboard()
    {
        auto chart = shownChart();
        QApplication::clipboard()->clear();
        chart->copyToClipboard();
        const QImage copied = QApplication::clipboard()->image();
        // The copy is made at twice the size of the control, 1162 by 722, so it is finer than what
        // the screen shows.
        QCOMPARE(copied.size(), QSize(2 * 581, 2 * 361));
    }

    // Hovering a point shows its full label and values.
    void tooltipOnHover()
    {
        auto chart = shownChart();
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        QChart *qc = chart->chart();
        // The point goes through three systems: from values to the chart item, from there to the
        // scene, and then to the pixels of the view. The event is sent to the viewport, the widget
        // that receives the mouse, and so no real hovering delay is needed.
        const QPointF inChart = qc->mapToPosition(QPointF(kTodayPoint, 50), qc->series().first());
        const QPoint pos = chart->mapFromScene(qc->mapToScene(inChart));
        QHelpEvent event(QEvent::ToolTip, pos, chart->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(chart->viewport(), &event);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), PointDescription(chart->content(), chart->look(), kTodayPoint));
        QToolTip::hideText();
    }

    void exportsValues()
    {
        auto chart = shownChart(93);
        const QString path = dir_.filePath("values.csv");
        chart->exportValues(path);
        const QString text = QString::fromUtf8(ReadAll(path));
        // RFC 4180 lines: each ends with CRLF, no bare line feed.
        QVERIFY(text.endsWith("\r\n"));
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
        // One header line and 93 + 31 = 124 points.
        QCOMPARE(lines.size(), 1 + 124);
        QCOMPARE(lines[0], QString("Date,Physical,Emotional,Intellectual"));
        const std::vector<ChartPoint> points = BuildChartPoints(12345, kNow, 93);
        const ChartPoint &today = points[kTodayPoint];
        QCOMPARE(lines[1 + kTodayPoint],
                 QString("%1,%2,%3,%4").arg(Label(kNow)).arg(today.Physical).arg(today.Emotional).arg(today.Intellectual));
    }

    // Axis labels never touch: turned and thinned as the points crowd.
    void pointLabelsReadable_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("width");
        QTest::newRow("one month") << 31 << 581;
        QTest::newRow("six months") << 186 << 581;
        QTest::newRow("six months, wide") << 186 << 1400;
        QTest::newRow("one month, narrow") << 31 << 300;
    }
    void pointLabelsReadable()
    {
        QFETCH(int, span);
        QFETCH(int, width);
        auto chart = shownChart(span);
        chart->resize(width, 361);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        // The label items under the plot area: whole texts, inside the chart, apart.
        QChart *qc = chart->chart();
        const QRectF plot = qc->plotArea();
        // Text items that begin at or below the lower edge of the plot are taken as the labels of
        // the points. Their boxes are mapped to the chart because a turned label takes up a
        // different area than its own upright rectangle.
        QList<QGraphicsSimpleTextItem *> labels;
        for (QGraphicsItem *item : qc->childItems())
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
                text && text->mapToParent(text->boundingRect()).boundingRect().top() >= plot.bottom())
                labels.append(text);
        QVERIFY(labels.size() >= 3);
        QStringList shown;
        for (int i = 0; i < labels.size(); ++i) {
            const QRectF box = labels[i]->mapToParent(labels[i]->boundingRect()).boundingRect();
            QVERIFY2(QRectF(QPointF(0, 0), qc->size()).contains(box), qPrintable(labels[i]->text()));
            // Each label is compared with those before it, so every pair is tested once. Touching
            // boxes mean that too few labels were left out for this width.
            for (int j = 0; j < i; ++j)
                QVERIFY2(!box.intersects(labels[j]->mapToParent(labels[j]->boundingRect()).boundingRect()),
                         qPrintable(labels[i]->text() + " touches " + labels[j]->text()));
            shown << labels[i]->text();
        }
        // Thinning may drop other days but has to keep today's label.
        QVERIFY(shown.contains(FormatShortDate(kNow)));  // today is labelled, without the time
        // The tooltip names the point in full, with its three values.
        const ChartContent &c = chart->content();
        QCOMPARE(PointDescription(c, chart->look(), kTodayPoint),
                 QString("%1\nPhysical: %2\nIntellectual: %3\nEmotional: %4")
                     .arg(Label(kNow))
                     .arg(c.Values[0][kTodayPoint])
                     .arg(c.Values[1][kTodayPoint])
                     .arg(c.Values[2][kTodayPoint]));
    }

    // The focus frame, a pixel inside the control's edges, crosses nothing
    // drawn: no dark pixel of the legend under the plot area on its line or
    // next to it.
    void bottomLegendClearsTheFocusFrame_data()
    {
        QTest::addColumn<int>("span");
        QTest::newRow("one month") << 31;
        QTest::newRow("six months") << 186;
    }
    void bottomLegendClearsTheFocusFrame()
    {
        QFETCH(int, span);
        auto chart = shownChart(span);
        QCOMPARE(chart->look().Legend, LegendPlace::Bottom);
        const QImage shown = chart->image();  // as on the screen, without the frame
        // For a height of 361 this is row 358, and the loop covers 357 to 359. A grey value above
        // 120 still allows light lines there but no dark text.
        const int frameLine = chart->height() - 3;
        for (int y = frameLine - 1; y <= frameLine + 1; ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(qGray(shown.pixel(x, y)) > 120, qPrintable(QString("%1, %2").arg(x).arg(y)));
    }

    // Told without the clock time the labels carry, and without the title
    // (the name says it): today's values and each rhythm's next critical day.
    void accessibleDescription()
    {
        auto chart = shownChart();
        QCOMPARE(chart->accessibleName(), QString(kTitle));
        const QString text = chart->accessibleDescription();
        const ChartContent &c = chart->content();
        QVERIFY2(!text.contains(kTitle), qPrintable(text));
        QVERIFY2(!text.contains("18:00"), qPrintable(text));
        QVERIFY(text.contains(QString("Physical %1").arg(c.Values[0][kTodayPoint])));
        QVERIFY(text.contains(QString("Emotional %1").arg(c.Values[2][kTodayPoint])));
        // The next day each rhythm is on its neutral line.
        for (int s = 0; s < 3; ++s) {
            int next = kTodayPoint + 1;
            // Nothing bounds this search: it relies on each rhythm meeting the neutral value on
            // some point after today. The longest of the three needs less than a month for half a
            // cycle. Index next then stands for the date kNow - kTodayPoint + next.
            while (c.Values[std::size_t(s)][std::size_t(next)] != kNeutralValue)
                ++next;
            QVERIFY2(text.contains(QString("%1 %2").arg(QString::fromStdString(c.Legends[std::size_t(s)]),
                                                        FormatShortDate(kNow - kTodayPoint + next))),
                     qPrintable(text));
        }
    }

    // A chart for a screen reader, not a surface inside a surface of the
    // same name: its children are its days, named by date and values, the
    // one at the day cursor focused while the chart has the focus.
    void accessibleAsAChartOfDays()
    {
        auto chart = shownChart();
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chart.get());
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Chart);
        QCOMPARE(face->text(QAccessible::Name), QString(kTitle));
        QVERIFY(face->state().focusable);
        // There is one child per point, 62 here, including the one beyond the announced number.
        QCOMPARE(face->childCount(), chart->content().PointCount);
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface *day = face->child(i);
            QCOMPARE(day->role(), QAccessible::ListItem);
            QCOMPARE(day->text(QAccessible::Name), chart->spokenDay(i));
            QCOMPARE(face->indexOfChild(day), i);
            QCOMPARE(day->parent(), face);
        }
        // A day counts as focused only while the chart itself has the focus, so the window is
        // activated before the children are asked.
        chart->activateWindow();
        chart->setFocus();
        QTRY_VERIFY(chart->hasFocus());
        QCOMPARE(face->focusChild(), face->child(kTodayPoint));
        QVERIFY(face->child(kTodayPoint)->state().focused);
        QTest::keyClick(chart.get(), Qt::Key_Right);
        // Moving the cursor has to move the focus with it: the new day is reported and the old one
        // gives it up, so only one of the two is focused.
        QCOMPARE(face->focusChild(), face->child(kTodayPoint + 1));
        QVERIFY(!face->child(kTodayPoint)->state().focused);
        // Its place on the screen is within the chart.
        const QRect onScreen(chart->mapToGlobal(QPoint(0, 0)), chart->size());
        QVERIFY(onScreen.contains(face->child(kTodayPoint + 1)->rect().center()));
    }

    // Keys move the day cursor from today; each move is told through the
    // chart's accessible description, with the values of that day (that a
    // reader speaks it, tools/orca_session.py hears).
    void keysMoveTheDayCursor_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("point");
        // With today at point 31 this is 61, the last of 62 points.
        const int last = kTodayPoint + 31 - 1;  // a month after today's point
        QTest::newRow("right a day") << QList<int>{Qt::Key_Right} << kTodayPoint + 1;
        QTest::newRow("left a day") << QList<int>{Qt::Key_Left} << kTodayPoint - 1;
        // A page is seven points, so today's 31 becomes 38. Near an edge the step is cut short, as
        // the last two rows show.
        QTest::newRow("page down a week") << QList<int>{Qt::Key_PageDown} << kTodayPoint + 7;
        QTest::newRow("page up a week") << QList<int>{Qt::Key_PageUp} << kTodayPoint - 7;
        QTest::newRow("home the first day") << QList<int>{Qt::Key_Home} << 0;
        QTest::newRow("end the last day") << QList<int>{Qt::Key_End} << last;
        QTest::newRow("left stops at the first") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 0;
        QTest::newRow("page down stops at the last") << QList<int>{Qt::Key_End, Qt::Key_PageDown} << last;
    }

    void keysMoveTheDayCursor()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, point);
        auto chart = shownChart();
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        // The cursor begins on today before any key is pressed, and the expected points in the
        // table count from there.
        QCOMPARE(chart->dayCursor(), kTodayPoint);
        for (int key : keys)
            QTest::keyClick(chart.get(), Qt::Key(key));
        QCOMPARE(chart->dayCursor(), point);
        const ChartContent &c = chart->content();
        const QString said = chart->accessibleDescription();
        // After a move the description is that of the single day, no longer the summary of today
        // and the next critical days that it gives at first.
        QCOMPARE(said, chart->spokenDay(point));
        QVERIFY2(said.startsWith(FormatShortDate(kNow - kTodayPoint + point) + ":"), qPrintable(said));
        for (int s = 0; s < 3; ++s) {
            const double value = c.Values[std::size_t(s)][std::size_t(point)];
            QString expected = QString("%1 %2").arg(QString::fromStdString(c.Legends[std::size_t(s)])).arg(value);
            // The word is added only at exactly the neutral value, so a value one step beside it
            // must not be expected to carry it.
            if (value == kNeutralValue)
                expected += " critical";
            QVERIFY2(said.contains(expected), qPrintable(said + " / " + expected));
        }
        QVERIFY2(!said.contains("18:00"), qPrintable(said));
    }

    // A critical day says so; the marker is drawn on the screen at the cursor.
    void cursorSaysCriticalAndIsDrawn()
    {
        auto chart = shownChart();
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        const ChartContent &c = chart->content();
        // Finds the first day after today on which the physical rhythm is neutral, then walks
        // there with one key press per day.
        int critical = kTodayPoint + 1;
        while (c.Values[0][std::size_t(critical)] != kNeutralValue)
            ++critical;
        for (int i = kTodayPoint; i < critical; ++i)
            QTest::keyClick(chart.get(), Qt::Key_Right);
        QVERIFY2(chart->accessibleDescription().contains("Physical 50 critical"),
                 qPrintable(chart->accessibleDescription()));

        chart->activateWindow();
        chart->setFocus();
        QTRY_VERIFY(chart->hasFocus());
        // grab() takes the widget as the screen shows it, with the cursor marker, while image()
        // draws the chart alone. Moving the cursor must change the first and leave the second as
        // it was.
        const QImage before = chart->grab().toImage();
        const QImage picture = chart->image();
        QTest::keyClick(chart.get(), Qt::Key_Home);
        QVERIFY(chart->grab().toImage() != before);
        // Prints and images leave it out.
        QCOMPARE(chart->image(), picture);
    }

    // The menu changes the look at once; "Standard look" goes back.
    // The extra cycles: all off at first, each turned on and off by itself,
    // drawn with its legend and values whatever the chart's type.
    void extraCyclesFromTheMenu_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("lines") << int(ChartType::Lines);
        QTest::newRow("bars") << int(ChartType::Bars);
    }
    void extraCyclesFromTheMenu()
    {
        QFETCH(int, type);
        auto chart = shownChart();
        ChartLook look = chart->look();
        look.Type = ChartType(type);
        chart->setLook(look);
        // The menu has no parent, so the test owns it and has to delete it.
        std::unique_ptr<QMenu> menu(chart->createMenu(nullptr));
        auto *sub = menu->findChild<QMenu *>("mniExtraCycles");
        QVERIFY(sub);
        QCOMPARE(sub->title().remove('&'), QString("Extra cycles"));
        QStringList texts;
        for (QAction *action : sub->actions()) {
            QVERIFY(action->isCheckable());
            QVERIFY(!action->isChecked());
            texts << action->text().remove('&');
        }
        QCOMPARE(texts, QStringList({"Intuitive (38 days)", "Aesthetic (43 days)", "Awareness (48 days)",
                                     "Spiritual (53 days)"}));
        for (const ExtraCycleRow &row : ExtraCycleRows())
            QVERIFY(!SeriesNamed(chart->chart(), row.Key));
        // The number of series before the change depends on the type, because bars put the three
        // rhythms into one series. The test therefore looks at the difference: an extra cycle adds
        // one line in either case.
        const int before = int(chart->chart()->series().size());

        menu->findChild<QAction *>("mniExtra_awareness")->trigger();
        QVERIFY((chart->look().ExtraCycles == std::array<bool, kExtraCycleCount>{false, false, true, false}));
        QCOMPARE(chart->look().Type, ChartType(type));
        QCOMPARE(int(chart->chart()->series().size()), before + 1);
        QLineSeries *line = SeriesNamed(chart->chart(), "awareness");
        QVERIFY(line);
        // The series carries the French legend from the calls, although the menu item that
        // switched it on is worded in English.
        QCOMPARE(line->name(), QString("Conscience"));
        QCOMPARE(line->pen().widthF(), 1.0);
        QCOMPARE(line->count(), 62);
        const std::vector<ChartPoint> points = BuildChartPoints(12345, kNow, 31);
        // Samples every seventh day, 0, 7 and so on up to 56, against the triangle of 48 days
        // worked out from the same day count.
        for (int i = 0; i < 62; i += 7)
            QCOMPARE(line->at(i).y(), double(TriangleCycleValue(48, points[std::size_t(i)].DayCount)));
        // A menu opened again shows the item checked, and turns it off.
        std::unique_ptr<QMenu> again(chart->createMenu(nullptr));
        QVERIFY(again->findChild<QAction *>("mniExtra_awareness")->isChecked());
        again->findChild<QAction *>("mniExtra_awareness")->trigger();
        QVERIFY(!SeriesNamed(chart->chart(), "awareness"));
        QVERIFY((chart->look().ExtraCycles == std::array<bool, kExtraCycleCount>{}));
    }

    // Each extra cycle's line stands apart from the others and from the
    // three: by colour, or by its dashes in black and white.
    void extraCyclePensStandApart_data()
    {
        QTest::addColumn<int>("palette");
        QTest::newRow("standard") << int(Palette::Standard);
        QTest::newRow("colour-blind safe") << int(Palette::ColourBlindSafe);
        QTest::newRow("black and white") << int(Palette::BlackAndWhite);
    }
    void extraCyclePensStandApart()
    {
        QFETCH(int, palette);
        ChartLook look = StandardLook();
        look.Series = PaletteSeries(Palette(palette));
        // In black and white, colour cannot tell the lines apart, so the dash patterns take over
        // and every pen is black. The checks below compare either dashes or colours accordingly.
        const bool dashes = Palette(palette) == Palette::BlackAndWhite;
        QList<QPen> pens;
        for (std::size_t c = 0; c < kExtraCycleCount; ++c)
            pens << ExtraCyclePen(look, c);
        for (int a = 0; a < pens.size(); ++a) {
            if (dashes) {
                QCOMPARE(pens[a].style(), Qt::CustomDashLine);
                QCOMPARE(pens[a].color(), QColor(Qt::black));
            }
            for (const SeriesLook &series : look.Series)
                QVERIFY(dashes ? pens[a].style() != ToPenStyle(series.Dash)
                               : pens[a].color() != ToQColor(series.Color));
            // Compares each pair once: four cycles make six pairs.
            for (int b = a + 1; b < pens.size(); ++b)
                QVERIFY2(dashes ? pens[a].dashPattern() != pens[b].dashPattern() : pens[a].color() != pens[b].color(),
                         qPrintable(QString("%1 and %2").arg(a).arg(b)));
        }
    }

    // Shown, the extra cycles are in the image (and so in prints and PDFs,
    // drawn the same way); hidden, they are not.
    void imageShowsTheExtraCycles()
    {
        auto chart = shownChart();
        // Other parts of the chart may already have pixels near a cycle's colour, so these are
        // counted first. A cycle counts as drawn only when its colour gains more than 60 pixels.
        QList<int> hidden;
        for (std::size_t c = 0; c < kExtraCycleCount; ++c)
            hidden << PixelsNear(chart->image(), ExtraCyclePen(chart->look(), c).color());
        ChartLook look = chart->look();
        look.ExtraCycles = {true, true, true, true};
        chart->setLook(look);
        const QImage shown = chart->image();
        for (std::size_t c = 0; c < kExtraCycleCount; ++c) {
            const QColor color = ExtraCyclePen(look, c).color();
            QVERIFY2(PixelsNear(shown, color) > hidden[int(c)] + 60, qPrintable(color.name()));
        }
    }

    // Columns for the extra cycles shown only, after the three.
    void exportsTheExtraCyclesShown()
    {
        auto chart = shownChart(93);
        ChartLook look = chart->look();
        look.ExtraCycles = {true, false, false, true};
        chart->setLook(look);
        const QString path = dir_.filePath("extra.csv");
        chart->exportValues(path);
        const QStringList lines = QString::fromUtf8(ReadAll(path)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 124);
        // The two cycles switched on, numbers 0 and 3, follow the rhythms under the legends they
        // were sent with. Those that are off leave no empty column.
        QCOMPARE(lines[0], QString("Date,Physical,Emotional,Intellectual,Intuitif,Spirituel"));
        const std::vector<ChartPoint> points = BuildChartPoints(12345, kNow, 93);
        // The first point, today and the last of the 124, so a column that is shifted or cut short
        // at either end is noticed.
        for (const int i : {0, kTodayPoint, 123}) {
            const ChartPoint &p = points[std::size_t(i)];
            QCOMPARE(lines[1 + i], QString("%1,%2,%3,%4,%5,%6")
                                       .arg(Label(p.LabelDate))
                                       .arg(p.Physical)
                                       .arg(p.Emotional)
                                       .arg(p.Intellectual)
                                       .arg(TriangleCycleValue(38, p.DayCount))
                                       .arg(TriangleCycleValue(53, p.DayCount)));
        }
    }

    void menuChangesTheLook()
    {
        auto chart = shownChart();
        int changes = 0;
        connect(chart.get(), &ChartControl::lookChanged, [&] { ++changes; });
        std::unique_ptr<QMenu> menu(chart->createMenu(nullptr));
        // Finds an item by its visible text without the ampersand that marks the shortcut key. The
        // checks inside return only from this lambda; a failure is recorded, but the test goes on.
        auto pick = [&](const char *submenu, const QString &text) {
            auto *sub = menu->findChild<QMenu *>(submenu);
            QVERIFY2(sub, submenu);
            for (QAction *action : sub->actions())
                if (action->text().remove('&') == text) {
                    action->trigger();
                    return;
                }
            QFAIL(qPrintable(text));
        };
        pick("mniChartType", "Bars");
        QCOMPARE(chart->look().Type, ChartType::Bars);
        pick("mniPalette", "Black and white");
        QVERIFY(chart->look().Series == PaletteSeries(Palette::BlackAndWhite));
        pick("mniGrid", "None");
        QCOMPARE(chart->look().Grid, GridLines::None);
        pick("mniLegend", "Hidden");
        QVERIFY(!chart->look().LegendVisible);
        QVERIFY(!chart->chart()->legend()->isVisible());
        pick("mniLineWidth", "Line width 5");
        QCOMPARE(chart->look().LineWidth, 5);
        menu->findChild<QAction *>("mniMarkers")->trigger();
        QVERIFY(chart->look().Markers);
        // One signal for each of the six changes above: type, palette, grid, legend, line width
        // and markers. A change reported twice, or not at all, would alter the count.
        QCOMPARE(changes, 6);
        menu->findChild<QAction *>("mniStandardLook")->trigger();
        QVERIFY(chart->look() == StandardLook());
        // These items open dialogs or write something, so only their presence is checked here.
        for (const char *name : {"mniSeriesColours", "mniBackground", "mniPlotBackground", "mniTitleFont",
                                 "mniAxisFont", "mniCopy", "mniSaveImage", "mniExportValues", "mniPrintPreview"})
            QVERIFY2(menu->findChild<QAction *>(name), name);
    }

    // The menu opens from the keyboard too, on a control the Tab key reaches.
    void menuFromKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("shift F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menuFromKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto chart = shownChart();
        // Strong focus means the control takes the focus by Tab as well as by a click; without the
        // focus the keys would not get to it.
        QCOMPARE(chart->focusPolicy(), Qt::StrongFocus);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        chart->activateWindow();
        chart->setFocus();
        QTest::keyClick(chart.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("pumChart"));
        // Closes the menu so that it does not stay open as the active popup while the next row
        // runs.
        QApplication::activePopupWidget()->close();
    }

    void gridStandsApartFromTheCurves_data()
    {
        QTest::addColumn<int>("palette");
        QTest::newRow("standard") << int(Palette::Standard);
        QTest::newRow("colour-blind safe") << int(Palette::ColourBlindSafe);
        QTest::newRow("black and white") << int(Palette::BlackAndWhite);
    }
    void gridStandsApartFromTheCurves()
    {
        QFETCH(int, palette);
        ChartLook look = StandardLook();
        look.Series = PaletteSeries(Palette(palette));
        for (Qt::Orientation lines : {Qt::Horizontal, Qt::Vertical}) {
            const QPen grid = GridPen(look, lines);
            for (const SeriesLook &series : look.Series) {
                // Grey curves are told apart by their dashes: a grid line must not
                // have a curve's dashes, and must be clearly lighter than the
                // curves. A coloured curve stands apart by its hue.
                const QColor colour = ToQColor(series.Color);
                if (colour.red() != colour.green() || colour.green() != colour.blue())
                    continue;
                if (series.Dash != DashStyle::Solid)
                    QVERIFY2(grid.style() != ToPenStyle(series.Dash), "the grid has a curve's dashes");
                // The difference is taken as grid minus curve, so a grid that is darker than the
                // curve fails too.
                QVERIFY2(qGray(grid.color().rgb()) - qGray(colour.rgb()) > 60, "the grid is not clearly lighter");
            }
        }
    }

    void titleFitsKeepingTheDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("elided");
        QTest::newRow("fits as it is") << "03/04/1990" << 12 << 900.0 << false << false;
        // Shrinking comes first and is enough here. The two rows after it hit the lower limit for
        // the size and need the text shortened as well.
        QTest::newRow("a smaller face fits") << "03/04/1990" << 16 << 560.0 << true << false;
        QTest::newRow("large face, narrow chart") << "03/04/1990" << 36 << 400.0 << true << true;
        QTest::newRow("a date in words") << "7 Nov 1867" << 36 << 400.0 << true << true;
    }
    void titleFitsKeepingTheDate()
    {
        QFETCH(QString, date);
        QFETCH(int, points);
        QFETCH(double, width);
        QFETCH(bool, smaller);
        QFETCH(bool, elided);
        const QString title = "Cyclarion Chart for Maximiliana Wolfeschlegelsteinhausen-Bergdorf born on " + date;
        const FittedText fitted = FitTitle(title, QFont("Liberation Sans", points), width);
        QVERIFY(QFontMetricsF(fitted.font).horizontalAdvance(fitted.text) <= width);
        QCOMPARE(fitted.font.pointSize() < points, smaller);
        // The title shrinks to two thirds at the least: 36 points may become 24, and 16 may become
        // 10 in whole numbers. Beyond that the text is shortened.
        QVERIFY(fitted.font.pointSize() >= points * 2 / 3);
        QCOMPARE(fitted.text != title, elided);
        // The shortening has to fall inside the name, since both the beginning and the date at the
        // end are kept.
        QVERIFY2(fitted.text.endsWith(" " + date), qPrintable(fitted.text));
        QVERIFY(fitted.text.startsWith("Cyclarion"));
    }

    void axisTextsLeaveTheTimeToTheTooltip_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("date and time") << QStringList{"12/30/2026 18:00:00", "12/31/2026 18:00:00",
                                                      "01/01/2027 18:00:00"}
                                       << QStringList{"12/30/2026", "12/31/2026", "01/01/2027"};
        // A 12-hour time consists of two words, and both have to go.
        QTest::newRow("same year") << QStringList{"30/11/2026 6:00:00 PM", "01/12/2026 6:00:00 PM"}
                                   << QStringList{"30/11/2026", "01/12/2026"};
        QTest::newRow("dates alone") << QStringList{"30/11/2026", "01/12/2026"}
                                     << QStringList{"30/11/2026", "01/12/2026"};
        // A single label has no second one to compare it with, so it is left whole.
        QTest::newRow("one label") << QStringList{"30/11/2026 18:00:00"} << QStringList{"30/11/2026 18:00:00"};
        // A date written with blanks keeps its month and year, whatever the labels share.
        QTest::newRow("month name, one month")
            << QStringList{"7 Nov 2027 18:00:00", "8 Nov 2027 18:00:00"} << QStringList{"7 Nov 2027", "8 Nov 2027"};
        QTest::newRow("month name, one year, 12-hour time")
            << QStringList{"30 Nov 2027 6:00:00 PM", "1 Dec 2027 6:00:00 PM"}
            << QStringList{"30 Nov 2027", "1 Dec 2027"};
        // Both labels end in the same " Nov 2027", but that belongs to the date: being shared is
        // not reason enough to cut something off.
        QTest::newRow("month name, dates alone")
            << QStringList{"7 Nov 2027", "8 Nov 2027"} << QStringList{"7 Nov 2027", "8 Nov 2027"};
    }
    void axisTextsLeaveTheTimeToTheTooltip()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        std::vector<std::string> raw;
        for (const QString &label : labels)
            raw.push_back(label.toStdString());
        QCOMPARE(AxisLabelTexts(raw, int(raw.size())), texts);
    }

    // On a dark palette the chart darkens its backgrounds and draws every
    // curve, the extra cycles too, and every word readably on them; prints
    // and images keep the user's light look. A light palette again brings
    // the light look back.
    void darkLookReadsOnItsPlot_data()
    {
        QTest::addColumn<int>("palette");  // Palette::Count: colours of the user's own
        QTest::addColumn<int>("type");
        QTest::newRow("standard, lines") << int(Palette::Standard) << int(ChartType::Lines);
        QTest::newRow("colour-blind safe, lines") << int(Palette::ColourBlindSafe) << int(ChartType::Lines);
        QTest::newRow("black and white, lines") << int(Palette::BlackAndWhite) << int(ChartType::Lines);
        QTest::newRow("standard, bars") << int(Palette::Standard) << int(ChartType::Bars);
        QTest::newRow("colour-blind safe, area") << int(Palette::ColourBlindSafe) << int(ChartType::Area);
        QTest::newRow("own colours on a light yellow plot") << int(Palette::Count) << int(ChartType::Lines);
    }
    void darkLookReadsOnItsPlot()
    {
        QFETCH(int, palette);
        QFETCH(int, type);
        ChartLook look = StandardLook();
        look.Type = ChartType(type);
        look.ExtraCycles = {true, true, true, true};
        if (Palette(palette) == Palette::Count) {
            look.Series = {{{0x0000FF, DashStyle::Solid}, {0x404040, DashStyle::Dash}, {0x800080, DashStyle::Solid}}};
            look.PlotBackground = 0xFFFFC0;
            look.Background = 0xFFFFFF;
        } else {
            look.Series = PaletteSeries(Palette(palette));
        }
        // A second chart with the same look but a light palette. It serves as the reference for
        // the picture that the dark chart must still give out.
        auto light = shownChart();
        light->setLook(look);
        auto chart = shownChart();
        chart->setLook(look);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        chart->setPalette(LookPalette(true, chart->palette()));

        QChart *qc = chart->chart();
        const QImage screen = chart->grab().toImage();
        // The plot area is mapped to pixels of the view and drawn in by two on each side, so its
        // frame does not count among the background pixels.
        const QRect plot = chart->mapFromScene(qc->mapToScene(qc->plotArea())).boundingRect().adjusted(2, 2, -2, -2);
        const QColor plotColour = CommonColour(screen, plot);
        // A small square in the top left corner, clear of the edge, stands for the background
        // around the plot.
        const QColor background = CommonColour(screen, QRect(2, 2, 20, 20));
        QVERIFY2(Luminance(plotColour) < 0.05, qPrintable(plotColour.name()));
        QVERIFY2(Luminance(background) < 0.05, qPrintable(background.name()));
        if (Palette(palette) == Palette::Count)  // the user's yellow, darkened
            QVERIFY2(plotColour.red() > plotColour.blue() && plotColour.green() > plotColour.blue(),
                     qPrintable(plotColour.name()));

        const QList<QColor> curves = CurveColours(qc);
        // Three rhythms and four extra cycles make seven colours, also with bars, where the
        // rhythms share one series.
        QCOMPARE(curves.size(), 3 + int(kExtraCycleCount));
        for (const QColor &colour : curves) {
            QVERIFY2(Contrast(colour, plotColour) >= 4.5, qPrintable(QString("%1 on %2: %3")
                                                                         .arg(colour.name(), plotColour.name())
                                                                         .arg(Contrast(colour, plotColour))));
            // A readable colour on the pen proves little if the curve is not there, so its pixels
            // are looked for on the screen too.
            QVERIFY2(PixelsNear(screen, colour) > 20, qPrintable(colour.name() + " is not drawn"));
        }
        QList<QColor> words{qc->legend()->labelColor()};
        for (QAbstractAxis *axis : qc->axes())
            if (axis->isVisible())
                words << axis->labelsBrush().color();
        for (QGraphicsItem *item : qc->childItems())
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                words << text->brush().color();
        // Guards the loop below: if the text items were not found, there would be too few words to
        // check and the test would pass for nothing.
        QVERIFY(words.size() > 5);  // legend, axis, title, point labels
        for (const QColor &colour : words)
            QVERIFY2(Contrast(colour, background) >= 4.5, qPrintable(colour.name() + " on " + background.name()));

        // Image and stored look are both those of the light chart, so the dark colours are for
        // display only and would not get into a saved template.
        QCOMPARE(chart->image(), light->image());
        QVERIFY(chart->look() == look);

        // The default palette is light again, and the user's own colours must return exactly, not
        // as lightened versions of the dark ones.
        chart->setPalette(QPalette());
        QCOMPARE(CommonColour(chart->grab().toImage(), QRect(2, 2, 20, 20)), ToQColor(look.Background));
        QCOMPARE(CurveColours(qc).first(), ToQColor(look.Series[0].Color));
    }

    // The program's own palette turning dark reaches a chart already shown.
    void followsTheApplicationPalette()
    {
        auto chart = shownChart();
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        const QPalette light = QApplication::palette();
        // The palette belongs to the whole application. A failed check returns early, and without
        // this guard the tests after it would run on the dark one.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        QApplication::setPalette(LookPalette(true, light));
        QTRY_VERIFY(Luminance(CommonColour(chart->grab().toImage(), QRect(2, 2, 20, 20))) < 0.05);
        // shownLook() is what is drawn at the moment, look() what the user chose; only the first
        // follows the palette.
        QVERIFY(chart->shownLook() == DarkChartLook(chart->look()));
        QApplication::setPalette(light);
        QTRY_COMPARE(CommonColour(chart->grab().toImage(), QRect(2, 2, 20, 20)), ToQColor(chart->look().Background));
    }

    // The tooltip and the words a screen reader says for a day name the
    // extra cycles shown, as their legends do, and no others.
    void extraCyclesAreSaidAndShownInTheTooltip()
    {
        auto chart = shownChart();
        const ChartContent &c = chart->content();
        const QString said = chart->spokenDay(kTodayPoint);
        QVERIFY2(!said.contains("Intuitif") && !said.contains("Spirituel"), qPrintable(said));
        ChartLook look = chart->look();
        // Switches on the first and the last cycle, so a mix-up of legends and values between
        // cycles would give a wrong pair.
        look.ExtraCycles = {true, false, false, true};
        chart->setLook(look);
        const QString withExtra = chart->spokenDay(kTodayPoint);
        const QString tip = PointDescription(c, chart->look(), kTodayPoint);
        for (const std::size_t cycle : {std::size_t(0), std::size_t(3)}) {
            const QString legend = QString::fromStdString(c.ExtraLegends[cycle]);
            const int value = int(c.ExtraValues[cycle][kTodayPoint]);
            QVERIFY2(withExtra.contains(QString("%1 %2").arg(legend).arg(value)), qPrintable(withExtra));
            QVERIFY2(tip.contains(QString("\n%1: %2").arg(legend).arg(value)), qPrintable(tip));
        }
        // Cycle 1 has a legend and values as well, but it is switched off and so must not be
        // named.
        QVERIFY2(!withExtra.contains(QString::fromStdString(c.ExtraLegends[1])), qPrintable(withExtra));
        QVERIFY2(withExtra.startsWith(said + ", "), qPrintable(withExtra));  // after the three rhythms
    }

private:
    // The first page's MediaBox is wider than high.
    static bool PdfIsLandscape(const QByteArray &pdf)
    {
        // Takes the first box in the file that starts at 0 0 and compares its width with its
        // height. Without a match the result is false, so a file with no such box does not pass as
        // landscape.
        const QRegularExpressionMatch box = QRegularExpression("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]")
                                                .match(QString::fromLatin1(pdf));
        return box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
    }

    // Qt writes the document title into the PDF's information as UTF-16.
    static bool PdfHasTitle(const QByteArray &pdf)
    {
        QByteArray utf16;
        // Writes each character as two bytes, the high one first, so the C of the title becomes 00
        // 43. The title in plain bytes is accepted as well.
        for (QChar ch : QString(kTitle)) {
            utf16.append(char(ch.unicode() >> 8));
            utf16.append(char(ch.unicode() & 0xFF));
        }
        return pdf.contains(utf16) || pdf.contains(QByteArray(kTitle));
    }
};

LUMORA_TEST_MAIN(TestChartControl)
#include "test_chart_control.moc"
