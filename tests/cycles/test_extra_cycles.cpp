/*
 * Checks the four further cycles, of 38, 43, 48 and 53 days, whose values follow a triangle wave
 * between 0 and 100 around 50. Chosen days are compared with figures worked out by hand, through
 * both the function for one cycle and the one that returns all rows. Every day of each cycle is
 * then compared with ByTheFormula, a floating-point form of the wave, and the last test fixes the
 * order, keys, lengths and some names of the rows.
 */
#include <QtTest>

#include <cmath>

#include "cycles/ExtraCycles.h"

namespace {

// The wave as written down, in real numbers, for the day of the cycle d.
int ByTheFormula(int length, int d)
{
    const double x = double(d) / length;
    // Rises from 0 to 1 in the first quarter, falls to -1 at three quarters and returns to 0 at
    // the end of the cycle.
    const double w = x <= 0.25 ? 4 * x : x <= 0.75 ? 2 - 4 * x : 4 * x - 4;
    // Adding 0.5 before the floor rounds halves up: day 27 of 48 gives w = -0.25, so 37.5 becomes
    // 38. The halves fall on sixteenths of the cycle, which a double holds exactly.
    return int(std::floor(50 + 50 * w + 0.5));  // the value is never below 0
}

// The lengths differ from row to row, so a length identifies its row. An unknown length gives
// kExtraCycleCount, which callers must rule out before indexing.
std::size_t RowOfLength(int length)
{
    for (std::size_t i = 0; i < kExtraCycleCount; ++i)
        if (ExtraCycleRows()[i].Length == length)
            return i;
    return kExtraCycleCount;
}

}  // namespace

class TestExtraCycles : public QObject {
    Q_OBJECT

private slots:
    // Values worked out by hand: peaks, troughs, both sides of the quarter
    // turns and the half-way cases (only the 48-day cycle has them).
    void values_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("dayCount");
        QTest::addColumn<int>("value");
        QTest::newRow("birth day") << 38 << 0.0 << 50;
        QTest::newRow("38: day 1") << 38 << 1.0 << 55;
        QTest::newRow("38: last rising day") << 38 << 9.0 << 97;
        QTest::newRow("38: first falling day") << 38 << 10.0 << 97;
        QTest::newRow("38: half cycle") << 38 << 19.0 << 50;
        QTest::newRow("38: last falling day") << 38 << 28.0 << 3;
        QTest::newRow("38: first closing day") << 38 << 29.0 << 3;
        QTest::newRow("38: last day") << 38 << 37.0 << 45;
        QTest::newRow("38: a cycle on") << 38 << 38.0 << 50;
        // A quarter of 43 is 10.75, so day 11 is already falling: 50 + 50 * (2 - 44 / 43) = 98.8,
        // so 99.
        QTest::newRow("43: falling past the peak") << 43 << 11.0 << 99;
        QTest::newRow("43: last falling day") << 43 << 32.0 << 1;
        QTest::newRow("43: first closing day") << 43 << 33.0 << 3;
        QTest::newRow("48: peak") << 48 << 12.0 << 100;
        QTest::newRow("48: trough") << 48 << 36.0 << 0;
        QTest::newRow("48: 62.5 rising") << 48 << 3.0 << 63;
        QTest::newRow("48: 62.5 falling") << 48 << 21.0 << 63;
        QTest::newRow("48: 37.5 falling") << 48 << 27.0 << 38;
        QTest::newRow("48: 12.5 closing") << 48 << 39.0 << 13;
        QTest::newRow("48: 37.5 closing") << 48 << 45.0 << 38;
        QTest::newRow("53: near the peak") << 53 << 13.0 << 99;
        QTest::newRow("53: just above the line") << 53 << 26.0 << 52;
        QTest::newRow("53: just below the line") << 53 << 27.0 << 48;
        // Half of 53 is 26.5, so no whole day stands on the line: days 26 and 27 lie either side
        // at 52 and 48.
        QTest::newRow("53: near the trough") << 53 << 40.0 << 1;
        QTest::newRow("53: late in the day") << 53 << 13.75 << 99;
        QTest::newRow("53: a long life") << 53 << (53.0 * 100000 + 13) << 99;
        QTest::newRow("48: a long life, half-way") << 48 << (48.0 * 250000 + 27) << 38;
        QTest::newRow("38: the day before birth") << 38 << -1.0 << 50;
        // A fraction of a day before birth must count as before birth, not wrap to the last day of
        // the cycle.
        QTest::newRow("43: the evening before birth") << 43 << -0.25 << 50;
        QTest::newRow("53: long before birth") << 53 << -1000013.0 << 50;
    }
    void values()
    {
        QFETCH(int, length);
        QFETCH(double, dayCount);
        QFETCH(int, value);
        QCOMPARE(TriangleCycleValue(length, dayCount), value);
        // The same value must also stand in the right place among the values of all rows, so a
        // swapped row fails here.
        const std::size_t row = RowOfLength(length);
        QVERIFY(row < kExtraCycleCount);
        QCOMPARE(ExtraCycleValues(dayCount)[row], value);
    }

    // Every day of every cycle, in the first cycle and thousands of cycles on.
    void wholeCycles()
    {
        for (const ExtraCycleRow &row : ExtraCycleRows())
            for (int d = 0; d < row.Length; ++d)
                for (const double cycles : {0.0, 1.0, 7919.0}) {
                    // The count goes far beyond the first cycle, but the expected value is
                    // computed from d alone, so it cannot share an error that comes with large
                    // counts.
                    const double dayCount = cycles * row.Length + d;
                    QCOMPARE(TriangleCycleValue(row.Length, dayCount), ByTheFormula(row.Length, d));
                }
    }

    void rows()
    {
        const auto &rows = ExtraCycleRows();
        // Rows are addressed by position, here and in ExtraCycleName, so their order matters as
        // much as their contents.
        QCOMPARE(rows[0].Key, "intuitive");
        QCOMPARE(rows[0].Length, 38);
        QCOMPARE(rows[1].Key, "aesthetic");
        QCOMPARE(rows[1].Length, 43);
        QCOMPARE(rows[2].Key, "awareness");
        QCOMPARE(rows[2].Length, 48);
        QCOMPARE(rows[3].Key, "spiritual");
        QCOMPARE(rows[3].Length, 53);
        QCOMPARE(ExtraCycleName(3, 1), "Spirituel");
        QCOMPARE(ExtraCycleName(0, 2), "Intuitivo");
        // The second argument picks the language; 7 and -1 fall back to the English name.
        QCOMPARE(ExtraCycleName(1, 7), "Aesthetic");
        QCOMPARE(ExtraCycleName(2, -1), "Awareness");
    }
};

QTEST_APPLESS_MAIN(TestExtraCycles)
#include "test_extra_cycles.moc"
