/*
 * Checks the step from a day count to a day in the cycle, from there to a rhythm's value, and the
 * chart points built from both. The expected values come from tables kept in this test, so a
 * changed entry in the model shows up as a failing row. The chart tests then use RhythmValue
 * itself as the reference and concentrate on which day each point stands for. A count at or before
 * 0 is expected to give day 0, where all three rhythms are at 50.
 */
#include <QtTest>

#include <cmath>

#include "cycles/CycleModel.h"

namespace {

// The three value tables, with the closing row equal to the cycle length.
const int kPhysical[24] = {50, 58, 66, 74, 82, 90, 100, 90, 82, 74, 66, 58,
                           50, 42, 34, 26, 18, 10, 0,   10, 18, 26, 34, 50};
// Peak 100 on day 7, trough 0 on day 21, and 50 on days 0, 14 and 28. The steps are 7, except for
// 8 next to the peak and the trough.
const int kEmotional[29] = {50, 57, 64, 71, 78, 85, 92, 100, 92, 85, 78, 71, 64, 57, 50,
                            43, 36, 29, 22, 15, 8,  0,  8,   15, 22, 29, 36, 43, 50};
// Peak on day 8 and trough on day 25. An odd length has no single middle day, so days 16 and 17
// both stand at 50.
const int kIntellectual[34] = {50, 57, 63, 70, 76, 83, 89, 96, 100, 96, 89, 83, 76, 70, 63, 57, 50,
                               50, 43, 37, 30, 24, 17, 11, 4,  0,   4,  11, 17, 24, 30, 37, 43, 50};

// Takes days from 0 up to and including the cycle length, because the tables hold the closing row
// too.
int Expected(Rhythm rhythm, int day)
{
    switch (rhythm) {
    case Physical: return kPhysical[day];
    case Emotional: return kEmotional[day];
    case Intellectual: return kIntellectual[day];
    }
    // No table holds -1, so an unknown rhythm cannot match by accident.
    return -1;
}

// The fraction is there to show that labels keep the time of day: 0.75 of a day is 18:00.
const DayNumber kNow = 739000.75;  // a day at 18:00

}  // namespace

// Lets a Rhythm travel through the test data columns. It has to stand at global scope, before the
// first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(Rhythm)

class TestCycleModel : public QObject {
    Q_OBJECT

private slots:
    // Every row of every table, in the first cycle, a later one and mid-day.
    void tables_data()
    {
        QTest::addColumn<Rhythm>("rhythm");
        QTest::addColumn<int>("day");
        const struct {
            Rhythm rhythm;
            const char *name;
            int length;
        } rhythms[] = {{Physical, "physical", 23}, {Emotional, "emotional", 28}, {Intellectual, "intellectual", 33}};
        // The upper bound is included on purpose, to reach the closing row: 24 + 29 + 34 = 87 rows
        // in all.
        for (const auto &r : rhythms)
            for (int day = 0; day <= r.length; ++day)
                QTest::addRow("%s day %d", r.name, day) << r.rhythm << day;
    }
    void tables()
    {
        QFETCH(Rhythm, rhythm);
        QFETCH(int, day);
        const int length = CycleLength(rhythm);
        const int value = Expected(rhythm, day);
        QCOMPARE(RhythmValue(rhythm, day), value);
        QCOMPARE(RhythmValue(rhythm, day + 7.0 * length), value);
        QCOMPARE(RhythmValue(rhythm, day + 1000.0 * length), value);
        // The closing row has the table index length, but as a day in the cycle it is 0, so the
        // two cases are checked apart.
        if (day < length) {
            QCOMPARE(DayInCycle(day, length), day);
            QCOMPARE(RhythmValue(rhythm, day + 0.5), value);  // a day's fraction is dropped
        } else {
            QCOMPARE(DayInCycle(day, length), 0);  // the closing row is day 0 again
        }
    }

    void cycleLengths()
    {
        QCOMPARE(CycleLength(Physical), 23);
        QCOMPARE(CycleLength(Emotional), 28);
        QCOMPARE(CycleLength(Intellectual), 33);
    }

    void dayInCycle_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("day");
        QTest::newRow("birth day") << 0.0 << 23 << 0;
        QTest::newRow("day before birth") << -1.0 << 23 << 0;
        QTest::newRow("half a day before birth") << -0.5 << 28 << 0;
        // Negative counts are held at day 0 rather than wrapped, so -1 gives 0 and not 22.
        QTest::newRow("a cycle before birth") << -23.0 << 23 << 0;
        QTest::newRow("long before birth") << -10001.0 << 33 << 0;
        QTest::newRow("last day of a cycle") << 22.0 << 23 << 22;
        QTest::newRow("just under a cycle") << 22.99 << 23 << 22;
        // 10000 = 434 * 23 + 18 = 357 * 28 + 4 = 303 * 33 + 1.
        QTest::newRow("10000 physical") << 10000.0 << 23 << 18;
        QTest::newRow("10000 emotional") << 10000.0 << 28 << 4;
        QTest::newRow("10000 intellectual") << 10000.0 << 33 << 1;
        QTest::newRow("a thousand years") << 365250.0 << 33 << 365250 % 33;
    }
    void dayInCycle()
    {
        QFETCH(double, count);
        QFETCH(int, length);
        QFETCH(int, day);
        QCOMPARE(DayInCycle(count, length), day);
    }

    // Day counts the model is checked by: physical, emotional, intellectual.
    void namedDays_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("physical");
        QTest::addColumn<int>("emotional");
        QTest::addColumn<int>("intellectual");
        QTest::newRow("23") << 23.0 << 50 << 15 << 11;
        QTest::newRow("28") << 28.0 << 90 << 50 << 17;
        QTest::newRow("33") << 33.0 << 66 << 85 << 50;
        // Days 18, 4 and 1 of the three cycles, which the tables give as 0, 78 and 57.
        QTest::newRow("10000") << 10000.0 << 0 << 78 << 57;
        QTest::newRow("before birth") << -5.0 << 50 << 50 << 50;
    }
    void namedDays()
    {
        QFETCH(double, count);
        QFETCH(int, physical);
        QFETCH(int, emotional);
        QFETCH(int, intellectual);
        QCOMPARE(RhythmValue(Physical, count), physical);
        QCOMPARE(RhythmValue(Emotional, count), emotional);
        QCOMPARE(RhythmValue(Intellectual, count), intellectual);
    }

    // No meaningful day, yet always a table entry. The last two leave a
    // rounded remainder past their cycle (23 and 28), which only the clamp
    // brings back.
    void countsWithoutADay()
    {
        for (double count : {std::nan(""), 1e300, -1e300, HUGE_VAL, 8.359293388159498e17, 2.5581395671368227e17})
            for (Rhythm r : {Physical, Emotional, Intellectual}) {
                const int day = DayInCycle(count, CycleLength(r));
                // Only the range is checked, since no particular day is right for these counts; a
                // day outside it would index past a table.
                QVERIFY2(day >= 0 && day < CycleLength(r), qPrintable(QString::number(count)));
            }
    }

    void spans_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("points");
        // A chart has 31 points before today and span points from today on, so 31 + 31 = 62.
        QTest::newRow("one month") << 31 << 62;
        QTest::newRow("three months") << 93 << 124;
        QTest::newRow("six months") << 186 << 217;
    }
    void spans()
    {
        QFETCH(int, span);
        QFETCH(int, points);
        const double age = 12345;
        const std::vector<ChartPoint> chart = BuildChartPoints(age, kNow, span);
        QCOMPARE(int(chart.size()), points);
        for (int i = 0; i < points; ++i) {
            // Index 31 is today, so point i lies i - 31 days from it; the last one, i = span + 30,
            // is span - 1 days ahead.
            const ChartPoint &p = chart[std::size_t(i)];
            QCOMPARE(p.Index, i);
            QCOMPARE(p.DayCount, age - 31 + i);
            // The label names the day whose values the point carries, at now's time.
            QCOMPARE(p.LabelDate, kNow - 31 + i);
            QCOMPARE(p.LabelDate - std::floor(p.LabelDate), 0.75);
            QCOMPARE(p.Physical, RhythmValue(Physical, p.DayCount));
            QCOMPARE(p.Emotional, RhythmValue(Emotional, p.DayCount));
            QCOMPARE(p.Intellectual, RhythmValue(Intellectual, p.DayCount));
        }
        QCOMPARE(chart.front().LabelDate, kNow - 31);
        QCOMPARE(chart[31].LabelDate, kNow);
        QCOMPARE(chart[31].DayCount, age);
        QCOMPARE(chart.back().LabelDate, kNow + span - 1);
        QCOMPARE(chart.back().DayCount, age + span - 1);
    }

    void birthToday()
    {
        const std::vector<ChartPoint> chart = BuildChartPoints(0, kNow, 31);
        // With an age of 0 these indices cover the counts -31 to 0, so the days before birth and
        // the birth day itself are all at 50.
        for (int i = 0; i <= 31; ++i) {
            const ChartPoint &p = chart[std::size_t(i)];
            QCOMPARE(p.Physical, int16_t(50));
            QCOMPARE(p.Emotional, int16_t(50));
            QCOMPARE(p.Intellectual, int16_t(50));
        }
        // Index 32 is day 1, the first on which the rhythms leave 50.
        QCOMPARE(chart[32].Physical, int16_t(58));
        QCOMPARE(chart[32].Intellectual, int16_t(57));
        QCOMPARE(chart[32].Emotional, int16_t(57));
        QCOMPARE(chart[31].LabelDate, kNow);  // the birth day's values under today's label
    }

    void birthInTheFuture()
    {
        // Born 40 days from now: 50 everywhere up to the birth day, then the cycles start.
        const std::vector<ChartPoint> chart = BuildChartPoints(-40, kNow, 93);
        for (const ChartPoint &p : chart) {
            if (p.DayCount <= 0) {
                QCOMPARE(p.Physical, int16_t(50));
                QCOMPARE(p.Emotional, int16_t(50));
                QCOMPARE(p.Intellectual, int16_t(50));
            }
        }
        // The count at index i is -40 - 31 + i, so index 71 is the birth day and index 72 is day
        // 1.
        QCOMPARE(chart[72].DayCount, 1.0);
        QCOMPARE(chart[72].Physical, int16_t(58));
    }
};

QTEST_APPLESS_MAIN(TestCycleModel)
#include "test_cycle_model.moc"
