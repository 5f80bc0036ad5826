// Compatibility of two birth dates: same phase 100, opposite phase the
// lowest figure the cycle allows, symmetric, whole days only.

#include <QtTest>

#include "cycles/Compatibility.h"

// Each data row gives a gap in days and the figures expected for it; figures() turns the gap into
// two dates and compares the result field by field.
class TestCompatibility : public QObject {
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<double>("difference");  // days between the births
        QTest::addColumn<int>("physical");
        QTest::addColumn<int>("emotional");
        QTest::addColumn<int>("intellectual");
        QTest::addColumn<int>("mean");
        QTest::newRow("same day") << 0.0 << 100 << 100 << 100 << 100;
        QTest::newRow("one day") << 1.0 << 91 << 93 << 94 << 93;
        QTest::newRow("half the emotional cycle") << 14.0 << 22 << 0 << 15 << 12;
        // The expected figures fit 100 * (1 - 2 * gap / length), with gap the distance to the
        // nearest whole cycle: 11 days give 100 * (1 - 22 / 23) = 4.3, so 4.
        QTest::newRow("11 days: near opposite for 23 days") << 11.0 << 4 << 21 << 33 << 19;
        QTest::newRow("a whole physical cycle") << 23.0 << 100 << 64 << 39 << 68;
        // 21252 = 23 * 28 * 33, so the remainder is 0 in all three cycles.
        QTest::newRow("all three cycles at once") << 21252.0 << 100 << 100 << 100 << 100;
        QTest::newRow("the time of day counts for nothing") << 0.9 << 100 << 100 << 100 << 100;
    }
    void figures()
    {
        QFETCH(double, difference);
        QFETCH(int, physical);
        QFETCH(int, emotional);
        QFETCH(int, intellectual);
        QFETCH(int, mean);
        const DayNumber born = 730120;
        // Both orders run, because the sign of the difference must not change a figure.
        for (const auto &[a, b] : {std::pair{born, born + difference}, std::pair{born + difference, born}}) {
            const Compatibility figures = CompatibilityOf(a, b);
            QCOMPARE(figures.Physical, physical);
            QCOMPARE(figures.Emotional, emotional);
            QCOMPARE(figures.Intellectual, intellectual);
            QCOMPARE(figures.Mean, mean);
        }
    }
};

QTEST_GUILESS_MAIN(TestCompatibility)
#include "test_compatibility.moc"
