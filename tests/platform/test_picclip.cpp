/*
 * Cuts single cells out of a painted 4 x 3 grid and compares them with a picture of the one colour
 * expected there. The painter and the expected picture take their colours from the same function
 * of the cell number, so a wrong cell shows up as a wrong colour. Numbers just outside the grid
 * must give a null pixmap.
 */
#include <QPainter>
#include <QtTest>

#include "platform/ErrorHandler.h"
#include "platform/PicClip.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kCell = 130;

QColor colourOfCell(int index)
{
    // Steps the hue by 30 degrees: cell 0 gets 0 and cell 11 gets 330, so no two cells share a
    // colour.
    return QColor::fromHsv(index * 360 / (kColumns * kRows), 255, 200);
}

// The sign picture's shape: 4 x 3 cells of 130 x 130, each one colour.
QPixmap gridPicture()
{
    QImage image(kColumns * kCell, kRows * kCell, QImage::Format_RGB32);
    QPainter painter(&image);
    // Cell 7 lands in column 3 of row 1, at x 390 and y 130.
    for (int index = 0; index < kColumns * kRows; ++index)
        painter.fillRect(index % kColumns * kCell, index / kColumns * kCell, kCell, kCell, colourOfCell(index));
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

class TestPicClip : public QObject {
    Q_OBJECT

private slots:
    void cutsCellsRowByRow_data();
    void cutsCellsRowByRow();
    void givesNothingOutsideTheGrid_data();
    void givesNothingOutsideTheGrid();
};

void TestPicClip::cutsCellsRowByRow_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("end of the first row") << 3;
    QTest::newRow("start of the second row") << 4;
    QTest::newRow("last") << 11;
}

void TestPicClip::cutsCellsRowByRow()
{
    QFETCH(int, index);
    const PicClip clip(gridPicture(), kColumns, kRows);
    QCOMPARE(clip.cellCount(), 12);

    // Both pictures need the same format, so that only their pixels decide the comparison.
    const QImage cell = clip.cell(index).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(kCell, kCell, QImage::Format_RGB32);
    expected.fill(colourOfCell(index));
    // Whole-image comparison: a cut one pixel off shows a neighbour's colour.
    QCOMPARE(cell, expected);
}

void TestPicClip::givesNothingOutsideTheGrid_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("12") << 12;
}

void TestPicClip::givesNothingOutsideTheGrid()
{
    QFETCH(int, index);
    const PicClip clip(gridPicture(), kColumns, kRows);
    QVERIFY(clip.cell(index).isNull());
}

LUMORA_TEST_MAIN(TestPicClip)
#include "test_picclip.moc"
