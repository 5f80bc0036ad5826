/*
 * Checks a bar of tool buttons by its geometry and by the pixels it draws. The layout tests add
 * buttons and compare their rectangles, measuring the gap between neighbours instead of fixing its
 * size. The picture tests grab a button or the bar into an image and count or compare colours, so
 * they depend on what is painted and not on which icon was set. Each test builds its own bar, and
 * the pixel counters are shared by the enabled and disabled checks.
 */
#include <QPainter>
#include <QToolButton>
#include <QtTest>

#include "platform/ErrorHandler.h"
#include "platform/SpeedBar.h"

namespace {

QPixmap filled(const QColor &colour, int size = 20)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

// Opaque pixels of the rendered button close to the colour.
int pixelsLike(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 when the whole condition holds and 0 otherwise. For Qt::red (255, 0, 0) a
            // pixel such as (230, 20, 20) counts, while (210, 0, 0) is 45 away in red and does
            // not.
            count += c.alpha() == 255 && qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                     qAbs(c.blue() - colour.blue()) < 40;
        }
    return count;
}

// Opaque pixels with equal-ish channels that are neither black nor white text.
int greyPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The spread is the largest channel minus the smallest, near 0 for a grey. For example
            // (120, 130, 125) has spread 10 and value 130 and counts; pure red has spread 255 and
            // does not.
            const int spread = qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue()));
            count += c.alpha() == 255 && spread < 24 && c.value() > 40 && c.value() < 240;
        }
    return count;
}

}  // namespace

class TestSpeedBar : public QObject {
    Q_OBJECT

private slots:
    void placesButtonsLeftToRight();
    void placesAButtonWhereAsked();
    void widensForALongCaption();
    void buttonDescribesItself_data();
    void buttonDescribesItself();
    void showsTheDisabledPictureWhenDisabled_data();
    void showsTheDisabledPictureWhenDisabled();
    void tilesTheWallpaper();
};

void TestSpeedBar::placesButtonsLeftToRight()
{
    SpeedBar bar;
    bar.resize(254, 50);
    bar.setButtonSize(QSize(40, 40));
    bar.setButtonOffsets(4, 5);
    QList<QToolButton *> buttons;
    const std::pair<const char *, const char *> items[] = {{"btnBioRhythm", "Bio"},
                                                           {"btnDayofBirth", "Day"},
                                                           {"btnAgeDays", "Age"}};
    // The order of the calls gives the order on the bar, so buttons[0] to buttons[2] must come out
    // from left to right.
    for (const auto &[name, caption] : items)
        buttons << bar.addButton(name, caption, caption, "|", filled(Qt::red));

    QCOMPARE(buttons[0]->geometry(), QRect(4, 5, 40, 40));
    // QRect::right() is the last column inside the rectangle, hence the extra 1. A button at x 4
    // and 40 wide ends at column 43; if the next started at 46, the gap would be 46 - 43 - 1 = 2.
    const int gap = buttons[1]->x() - buttons[0]->geometry().right() - 1;
    QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QString::number(gap)));
    QCOMPARE(buttons[1]->geometry(), QRect(4 + 40 + gap, 5, 40, 40));
    // The gap measured between the first pair is used again here, so the third button also proves
    // that the spacing is even.
    QCOMPARE(buttons[2]->geometry(), QRect(4 + 2 * (40 + gap), 5, 40, 40));
}

void TestSpeedBar::widensForALongCaption()
{
    SpeedBar bar;
    bar.resize(248, 50);
    bar.setButtonSize(QSize(44, 44));
    const QString caption = "Schlie\u00dfen und weiter";
    QToolButton *first = bar.addButton("btnFirst", caption, caption, "", filled(Qt::red));
    // The caption needs more room than the set width of 44, so the button must grow instead of
    // cutting the text.
    QVERIFY(first->width() > 44);
    QVERIFY(first->width() >= first->fontMetrics().horizontalAdvance(caption));
    QToolButton *after = bar.addButton("btnAfter", "OK", "OK", "", filled(Qt::red));
    QVERIFY(after->x() > first->geometry().right());
    // Only the button with the long caption widens; the set size still holds for the next one.
    QCOMPARE(after->width(), 44);
    // At the far end it moves in rather than out of the bar.
    QToolButton *last = bar.addButton("btnLast", caption, caption, "", filled(Qt::red), {}, 248 - 44);
    // The position asked for, 248 - 44 = 204, would just fit a 44 wide button. This one is wider
    // and would stick out, so it must move left until its last column is 247, the last of the bar.
    QCOMPARE(last->geometry().right(), 248 - 1);
}

void TestSpeedBar::placesAButtonWhereAsked()
{
    SpeedBar bar;
    QToolButton *first = bar.addButton("btnFirst", "First", "First", "", filled(Qt::red));
    QToolButton *placed = bar.addButton("btnPlaced", "Placed", "Placed", "", filled(Qt::red), {}, 150);
    // Added without a position, this button must follow the one placed at 150, not fill the room
    // left after the first.
    QToolButton *after = bar.addButton("btnAfter", "After", "After", "", filled(Qt::red));
    QCOMPARE(first->size(), QSize(44, 44));  // the size when none is set
    QCOMPARE(placed->x(), 150);
    QCOMPARE(placed->y(), first->y());
    const int gap = after->x() - placed->geometry().right() - 1;
    QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QString::number(gap)));
}

void TestSpeedBar::buttonDescribesItself_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusTip");
    // The hint is split at the bar character: the part before it becomes the tool tip, the part
    // after it the status tip. With nothing after the bar the status tip is empty and does not
    // repeat the tool tip.
    QTest::newRow("empty status part") << "Display your cyclarions|"
                                       << "Display your cyclarions"
                                       << "";
    QTest::newRow("both parts") << "Save|Save current birthday"
                                << "Save"
                                << "Save current birthday";
}

void TestSpeedBar::buttonDescribesItself()
{
    QFETCH(QString, hint);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusTip);
    QWidget window;
    auto *bar = new SpeedBar(&window);
    bar->addButton("btnBioRhythm", "Bio", "Display your cyclarions", hint, filled(Qt::red));

    // The lookup goes through the window, so it succeeds only if the name was set as the object
    // name and the button sits somewhere below the window.
    auto *button = window.findChild<QToolButton *>("btnBioRhythm");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("Bio"));
    // The third argument is kept as a property, apart from the short text drawn under the picture.
    QCOMPARE(button->property("caption").toString(), QString("Display your cyclarions"));
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->statusTip(), statusTip);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void TestSpeedBar::showsTheDisabledPictureWhenDisabled_data()
{
    QTest::addColumn<bool>("ownDisabledPicture");
    QTest::newRow("own disabled picture") << true;
    QTest::newRow("greyed normal picture") << false;
}

void TestSpeedBar::showsTheDisabledPictureWhenDisabled()
{
    QFETCH(bool, ownDisabledPicture);
    SpeedBar bar;
    bar.setButtonSize(QSize(40, 40));
    // No text: the greyed text would count as grey pixels.
    QToolButton *button = bar.addButton("btnSave", "", "Save current birthday", "|", filled(Qt::red),
                                        ownDisabledPicture ? filled(Qt::blue) : QPixmap());
    const int pictureArea = button->iconSize().width() * button->iconSize().height();
    // Guards the counts below: with an empty picture area they would ask for 0 pixels or more and
    // pass whatever was drawn.
    QVERIFY(pictureArea >= 16 * 16);

    const QImage enabled = button->grab().toImage();
    QVERIFY(pixelsLike(enabled, Qt::red) >= pictureArea * 3 / 4);
    // The blue picture belongs to the disabled state, so none of it may show while the button is
    // enabled.
    QCOMPARE(pixelsLike(enabled, Qt::blue), 0);

    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    // Not one red pixel may remain, so a picture that is only dimmed or partly covered fails in
    // both rows.
    QCOMPARE(pixelsLike(disabled, Qt::red), 0);
    if (ownDisabledPicture)
        QVERIFY(pixelsLike(disabled, Qt::blue) >= pictureArea * 3 / 4);
    else
        QVERIFY(greyPixels(disabled) >= pictureArea * 3 / 4);
}

void TestSpeedBar::tilesTheWallpaper()
{
    // Four colours in the quarters of the tile show where each copy starts.
    QImage tile(8, 8, QImage::Format_RGB32);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 4, 4, Qt::red);
    painter.fillRect(4, 0, 4, 4, Qt::green);
    painter.fillRect(0, 4, 4, 4, Qt::blue);
    painter.fillRect(4, 4, 4, 4, Qt::yellow);
    // Painting must end before the image is turned into a pixmap and read below.
    painter.end();

    SpeedBar bar;
    bar.resize(100, 50);
    bar.setWallpaper(QPixmap::fromImage(tile));
    const QImage shown = bar.grab().toImage();
    // The remainder by 8 maps a point of the bar to its place in the tile, which holds only if the
    // tiling starts at the top left corner. Point (9, 13) maps to (1, 5), blue, and (50, 25) to
    // (2, 1), red. Point (97, 47) lies in the last column of tiles, which starts at 96 and is cut
    // off by the bar's width of 100.
    for (const QPoint &p : {QPoint(2, 2), QPoint(5, 3), QPoint(9, 13), QPoint(50, 25), QPoint(97, 47)})
        QCOMPARE(shown.pixelColor(p), tile.pixelColor(p.x() % 8, p.y() % 8));
}

LUMORA_TEST_MAIN(TestSpeedBar)
#include "test_speedbar.moc"
