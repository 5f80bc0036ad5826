// Pictures at the screen's density: every picture has a twin drawn at twice
// its size, and on a screen at 2x (QT_SCALE_FACTOR=2, the CTest variant
// platform_test_picture_2x) the twin is read, cells of the sign picture
// included, at the same size in the window's pixels.

#include <QDirIterator>
#include <QImageReader>
#include <QtTest>

#include "platform/ErrorHandler.h"
#include "platform/PicClip.h"
#include "platform/Picture.h"

// The first test looks only at the stored files and holds at any scale; the other two compare with
// the scale the process runs at.
class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasATwinOfTwiceItsSize()
    {
        int pictures = 0;
        for (QDirIterator it(":/pictures"); it.hasNext();) {
            const QString path = it.next();
            // Twins come up in the same listing and would otherwise be asked for a twin of their
            // own; lumora32.png is not held to the rule.
            if (path.contains("@2x") || path.endsWith("lumora32.png"))
                continue;
            ++pictures;
            // An unreadable file has the size -1 x -1. A missing twin therefore fails, and so does
            // a pair that is unreadable on both sides, as -1 x -1 doubled is -2 x -2.
            const QSize single = QImageReader(path).size();
            const QSize twin = QImageReader(TwinPath(path)).size();
            QVERIFY2(twin == single * 2, qPrintable(QString("%1: %2x%3, twin %4x%5")
                                                        .arg(path)
                                                        .arg(single.width())
                                                        .arg(single.height())
                                                        .arg(twin.width())
                                                        .arg(twin.height())));
        }
        // An empty listing would get through the loop without one comparison.
        QVERIFY(pictures >= 20);
    }

    void readsForTheScreensDensity_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("button") << ":/pictures/ok.png";
        QTest::newRow("wallpaper") << ":/pictures/stipple.png";
        QTest::newRow("main window's bitmap") << ":/pictures/main_background.bmp";
    }

    void readsForTheScreensDensity()
    {
        QFETCH(QString, path);
        // An unset variable reads as 0 and counts as a scale of 1.
        const int scale = qEnvironmentVariableIntValue("LUMORA_EXPECT_SCALE")
                              ? qEnvironmentVariableIntValue("LUMORA_EXPECT_SCALE")
                              : 1;
        QCOMPARE(PictureScale(), scale);
        const QPixmap picture = LoadPicture(path);
        QCOMPARE(picture.devicePixelRatio(), qreal(scale));
        // At 2x a 40 x 20 file has to load as 80 x 40 pixels and still take up 40 x 20 in the
        // window.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QImageReader(path).size());
        QCOMPARE(picture.size(), QImageReader(path).size() * scale);
    }

    void signCellsKeepTheDensity()
    {
        const int scale = PictureScale();
        const PicClip signs(LoadPicture(":/pictures/signs.png"), 4, 3);
        for (int index : {0, 5, 11}) {
            const QPixmap cell = signs.cell(index);
            QCOMPARE(cell.devicePixelRatio(), qreal(scale));
            // In window pixels: at 2x the cell itself is 260 pixels wide and high.
            QCOMPARE(cell.deviceIndependentSize().toSize(), QSize(130, 130));
        }
    }
};

LUMORA_TEST_MAIN(TestPicture)
#include "test_picture.moc"
