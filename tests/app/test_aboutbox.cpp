/*
 * Checks the about box from three sides: the texts and resource figures it shows, its frame and
 * Close button, and the calculations behind the figures. The figures are steered by a resource
 * probe installed in place of the real readings; cleanup removes it after each test, so the last
 * test reads the actual system.
 */
#include <QtTest>

#include <QLabel>
#include <QToolButton>

#include "AppFixture.h"
#include "app/AboutBox.h"
#include "platform/ErrorHandler.h"
#include "platform/SystemResources.h"

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // The probe set below captures a local by reference, so it must not outlive the test that
    // installed it.
    void cleanup() { SetResourceProbeForTesting({}); }

    // QtTest pairs this with percentFormat by the _data suffix and runs that once per row.
    void percentFormat_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0.0 %";
        QTest::newRow("5") << 5 << "5.0 %";
        QTest::newRow("76") << 76 << "76.0 %";
        QTest::newRow("100") << 100 << "100.0 %";
    }
    void percentFormat()
    {
        QFETCH(int, percent);
        QFETCH(QString, text);
        QCOMPARE(TfrmAbout::FormatPercent(percent), text);
    }

    void showsTheTextsAndFreshFiguresAtEachOpening()
    {
        AppFixture f;
        // The probe reads this through its reference capture, so changing it at the end of the
        // first pass changes what the second box shows.
        int gdi = 76;
        SetResourceProbeForTesting([&](ResourceKind kind) {
            switch (kind) {
            case ResourceKind::Gdi: return gdi;
            case ResourceKind::User: return 90;
            // The lower of the two, 76 and then 5, so the GDI and System labels share one expected
            // text in each pass.
            case ResourceKind::System: return std::min(gdi, 90);
            }
            return 0;
        });
        for (const QString expected : {"76.0 %", "5.0 %"}) {
            // A new box for each pass: the second must show 5.0 %, which fails if figures were
            // kept from the first opening.
            TfrmAbout about(nullptr);
            about.show();
            auto label = [&](const char *name) { return about.findChild<QLabel *>(name)->text(); };
            QCOMPARE(label("lblName"), QString("Cyclarions"));
            QCOMPARE(label("lblVersion"), QString("Version 1.04.00 for Win 3.x"));
            QVERIFY(!label("lblCopyright").isEmpty());
            QCOMPARE(label("lblResources"), QString("Resources:"));
            QCOMPARE(label("lblGDI"), QString("Free GDI:"));
            QCOMPARE(label("lblSystem"), QString("Free System:"));
            QCOMPARE(label("lblUser"), QString("Free User:"));
            QCOMPARE(label("lblFreeGDI"), expected);
            QCOMPARE(label("lblFreeSystem"), expected);
            QCOMPARE(label("lblFreeUser"), QString("90.0 %"));
            // Right-aligned labels keep their right edge at 285.
            QCOMPARE(about.findChild<QLabel *>("lblVersion")->geometry().right() + 1, 285);
            about.close();
            gdi = 5;
        }
    }

    void hasAThinBorderNoTitleBarAndClosesFromItsBar()
    {
        AppFixture f;
        TfrmAbout about(nullptr);
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        // A one-pixel border around the client area.
        QCOMPARE(about.size(), QSize(300, 351));
        // One pixel is taken off each side: 300 - 2 = 298 and 351 - 2 = 349.
        QCOMPARE(about.findChild<QWidget *>("frmAboutClient")->geometry(), QRect(1, 1, 298, 349));
        // grab renders the box without showing it. The last pixels of a 300 by 351 image are at
        // 299 and 350.
        const QImage shot = about.grab().toImage();
        for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 350), QPoint(299, 350), QPoint(150, 0)})
            QCOMPARE(shot.pixelColor(corner), about.palette().color(QPalette::WindowText));
        about.show();
        QVERIFY(about.isVisible());
        auto *close = about.findChild<QToolButton *>("btnClose");
        QCOMPARE(close->text(), QString("Close"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void systemFiguresComeFromTheSystem()
    {
        // 250 of 1000 kB gives 25; counting MemFree instead would give 1.
        QCOMPARE(MemoryPercentFromMeminfo("MemTotal:  1000 kB\nMemFree: 10 kB\nMemAvailable:   250 kB\n"), 25);
        QCOMPARE(MemoryPercentFromMeminfo("garbage"), -1);
        // 256 handles used of 1024 is a quarter, leaving 75 percent free. A limit of 0 must yield
        // 0, not a division by zero.
        QCOMPARE(HandlePercent(256, 1024), 75);
        QCOMPARE(HandlePercent(0, 0), 0);
        // The real figure varies by machine, so only its range can be checked.
        const int system = FreeResourcePercent(ResourceKind::System);
        QVERIFY(system >= 0 && system <= 100);
    }
};

LUMORA_TEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
