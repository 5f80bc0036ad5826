/*
 * Checks a panel that scrolls lines of text upwards, by drawing it into images and comparing
 * pixels. Most tests call step() themselves, so the results do not depend on time; only the last
 * one lets the panel's timer do it. The offset counts the steps of the current round and returns
 * to 0 when a new round begins. Two tests take their lines from the main window, so they run with
 * the text the program really shows.
 */
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "platform/ErrorHandler.h"
#include "platform/ScrollingPanel.h"
#include "tests/app/AppFixture.h"

namespace {

const QColor kBackground(Qt::white);
const QColor kInk(200, 0, 0);

// Without antialiasing every drawn pixel is the text colour exactly.
std::unique_ptr<ScrollingPanel> makePanel(const QStringList &lines, QSize size)
{
    auto panel = std::make_unique<ScrollingPanel>();
    QFont font("Arial");
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    panel->setFont(font);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, kInk);
    panel->setPalette(palette);
    panel->resize(size);
    panel->setLines(lines);
    return panel;
}

QImage render(ScrollingPanel &panel)
{
    QImage image(panel.size(), QImage::Format_RGB32);
    // Black is neither the background nor the ink, so a pixel that the panel leaves unpainted
    // makes the blank and colour checks fail instead of passing by chance.
    image.fill(Qt::black);
    panel.render(&image);
    return image;
}

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                return false;
    return true;
}

// The lines as the main window's ticker holds them.
QStringList MainWindowTickerLines()
{
    // Declared before the window so that it is destroyed after it.
    AppFixture fixture;
    TfrmMain window;
    auto *ticker = window.findChild<ScrollingPanel *>("pnlCycle");
    // The lines are returned by value, as the window and its ticker are gone once the function
    // ends. A missing ticker gives an empty list, which fails the count of nine.
    return ticker ? ticker->lines() : QStringList();
}

}  // namespace

class TestTicker : public QObject {
    Q_OBJECT

private slots:
    void mainWindowTickerHasItsNineLines();
    void stepMovesTheTextUpOnePixel();
    void roundEndsWhenTheLastLineReachesTheTop();
    void panelIsBlankOnlyBetweenRounds();
    void linesAreCentredInTheTextColour();
    void timerDrivesTheSteps();
};

void TestTicker::mainWindowTickerHasItsNineLines()
{
    // Seven lines of text, then two blank ones that make the pause.
    const QStringList lines = MainWindowTickerLines();
    QCOMPARE(lines.size(), 9);
    QVERIFY(lines.first().startsWith("Many years of observation"));
    QVERIFY(lines.at(2).startsWith("PHYSICAL RHYTHM (P), INTELLECTUAL RHYTHM (I) & EMOTIONAL RHYTHM (E)."));
    QVERIFY(lines.at(6).endsWith("lies in recognizing our peak and low periods."));
    for (int i = 0; i < 7; ++i)
        QVERIFY2(!lines.at(i).isEmpty(), qPrintable(QString::number(i)));
    QCOMPARE(lines.at(7), QString());
    QCOMPARE(lines.at(8), QString());
}

void TestTicker::stepMovesTheTextUpOnePixel()
{
    auto panel = makePanel({"Alpha", "Beta", "Gamma"}, QSize(120, 40));
    const QImage before = render(*panel);
    // Two blank pictures would match at any offset, so there must be something to see before the
    // step.
    QVERIFY(!isBlank(before));
    panel->step();
    QCOMPARE(panel->offset(), 1);
    const QImage after = render(*panel);
    // Row y after the step must equal row y + 1 before it, byte for byte. The bottom row is left
    // out because its new content came from below the visible part: with a height of 40, y runs
    // from 0 to 38.
    for (int y = 0; y + 1 < before.height(); ++y)
        QVERIFY2(memcmp(after.constScanLine(y), before.constScanLine(y + 1), before.bytesPerLine()) == 0,
                 qPrintable(QString("row %1 is not the old row below it").arg(y)));
}

void TestTicker::roundEndsWhenTheLastLineReachesTheTop()
{
    auto panel = makePanel({"one", "two", "last"}, QSize(100, 20));
    // A panel that holds only the last line shows it at the top before any step, which gives the
    // picture to wait for.
    const QImage lastAtTop = render(*makePanel({"last"}, QSize(100, 20)));
    const QImage start = render(*panel);

    int steps = 0;
    while (render(*panel) != lastAtTop) {
        panel->step();
        ++steps;
        // While the text scrolls, the offset must equal the number of steps. An early restart
        // would set it back to 0 and is caught here, before the loop runs up to its limit.
        QVERIFY2(panel->offset() == steps, "started again before the last line reached the top");
        QVERIFY2(steps < 500, "the last line never reached the top");
    }
    // The restart takes a step of its own: the last line is seen at the top first, and the next
    // step shows the starting picture again.
    panel->step();
    QCOMPARE(panel->offset(), 0);
    QCOMPARE(render(*panel), start);
}

void TestTicker::panelIsBlankOnlyBetweenRounds()
{
    auto panel = makePanel(MainWindowTickerLines(), QSize(573, 21));
    QList<bool> blank;
    // The picture is taken before the step, so entry k of the list belongs to offset k, and the
    // loop ends when the offset comes back to 0 after one full round.
    do {
        blank.append(isBlank(render(*panel)));
        panel->step();
        QVERIFY(blank.size() < 5000);
    } while (panel->offset() != 0);

    QVERIFY(!blank.first());
    QVERIFY2(blank.last(), "no blank pause before the first line comes back");
    // The last entry is known to be blank, so a first blank one exists. From there to the end no
    // text may show, which allows a single pause only.
    const qsizetype pauseStart = blank.indexOf(true);
    QVERIFY2(!blank.mid(pauseStart).contains(false), "a blank panel in the middle of the text");
    QVERIFY2(pauseStart > blank.size() / 2, "the pause is not at the end of the round");
}

void TestTicker::linesAreCentredInTheTextColour()
{
    auto panel = makePanel({"IIII"}, QSize(200, 20));
    const QImage image = render(*panel);
    // Started outside the image on opposite sides, so that without any ink right stays below left
    // and the check after the loop fails.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour == kBackground)
                continue;
            QCOMPARE(colour, kInk);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    QVERIFY(right >= left);
    const int spaceLeft = left;
    // Counts the empty columns after the ink. In a panel 200 wide, ink from 90 to 109 leaves 90 on
    // the left and 200 - 1 - 109 = 90 on the right.
    const int spaceRight = image.width() - 1 - right;
    QVERIFY2(std::abs(spaceLeft - spaceRight) <= 2,
             qPrintable(QString("ink from x=%1 to x=%2 is not centred").arg(left).arg(right)));
}

void TestTicker::timerDrivesTheSteps()
{
    auto panel = makePanel(MainWindowTickerLines(), QSize(573, 21));
    panel->setInterval(1);
    panel->setActive(true);
    // QTRY_VERIFY keeps the event loop running while it waits, which the timer needs in order to
    // fire. The check asks for more than 2 because the exact number of steps by then is not fixed.
    QTRY_VERIFY(panel->offset() > 2);
    panel->setActive(false);
    QVERIFY(!panel->isActive());
}

LUMORA_TEST_MAIN(TestTicker)
#include "test_ticker.moc"
