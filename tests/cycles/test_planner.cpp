// The year planner's content: the month grids for weeks starting on any
// weekday, birthdays with the age turned (29 February in common years),
// critical days on the days the cycles cross their middle line, only the
// chosen people.

#include <QtTest>

#include "cycles/Planner.h"
#include "tests/support/TestSupport.h"

namespace {

// Checks PlanMonth and PlanYear against hand-worked calendars, on records built in memory. Both
// return months whose Days vector is indexed from zero and holds one vector of entries per day, so
// day 28 is Days[27]. The tests look entries up with Find, by kind and slot, and then read the age
// or the rhythms from the match. Weekdays are passed as 1 for Sunday up to 7 for Saturday.
constexpr int kSunday = 1, kMonday = 2, kSaturday = 7;

// Returns the first match as a pointer into the caller's vector, so it is usable only while that
// plan is alive. A null result means no such entry; callers check for it before they dereference.
const PlannerEntry *Find(const std::vector<PlannerEntry> &entries, PlannerEntry::Kind kind, std::int16_t slot)
{
    for (const PlannerEntry &entry : entries)
        if (entry.What == kind && entry.Slot == slot)
            return &entry;
    return nullptr;
}

}  // namespace

class TestPlanner : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with monthGrid by the _data suffix and runs that test once for each row.
    // The column names and types must match the QFETCH lines there.
    void monthGrid_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstWeekday");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("weeks");
        // 1 January 2027 is a Friday; 1 February 2026 a Sunday; 1 December 2027 a Wednesday.
        QTest::newRow("January 2027, weeks from Monday") << 2027 << 1 << kMonday << 4 << 5;
        // Friday is the sixth day of a week from Sunday, so 5 blanks and 31 days make 36 cells,
        // one more than five weeks hold: hence 6 weeks.
        QTest::newRow("January 2027, weeks from Sunday") << 2027 << 1 << kSunday << 5 << 6;
        QTest::newRow("January 2027, weeks from Saturday") << 2027 << 1 << kSaturday << 6 << 6;
        // The smallest grid: 28 days starting on the first weekday fill exactly 4 rows with no
        // blanks.
        QTest::newRow("February 2026 fills four weeks") << 2026 << 2 << kSunday << 0 << 4;
        QTest::newRow("February 2026 from Monday") << 2026 << 2 << kMonday << 6 << 5;
        QTest::newRow("December 2027, the year's last week") << 2027 << 12 << kMonday << 2 << 5;
        QTest::newRow("first month of the calendar") << 1 << 1 << kMonday << 0 << 5;
        QTest::newRow("last month of the calendar") << 9999 << 12 << kSunday << 3 << 5;
    }
    void monthGrid()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstWeekday);
        QFETCH(int, blanks);
        QFETCH(int, weeks);
        const PlannerMonth plan = PlanMonth({}, year, month, firstWeekday);
        QCOMPARE(plan.LeadingBlanks, blanks);
        QCOMPARE(plan.Weeks, weeks);
        QCOMPARE(int(plan.Days.size()), DaysInMonth(year, month));
        // Together with the next check this pins Weeks to the smallest number of rows that fits.
        // For 4 blanks and 31 days, 35 cells are at most 5 * 7 and more than 4 * 7.
        QVERIFY(plan.LeadingBlanks + int(plan.Days.size()) <= plan.Weeks * 7);
        QVERIFY(plan.LeadingBlanks + int(plan.Days.size()) > (plan.Weeks - 1) * 7);
    }

    void outOfRangeGivesAnEmptyMonth()
    {
        QVERIFY(PlanMonth({}, 10000, 1, kMonday).Days.empty());
        QVERIFY(PlanMonth({}, 2027, 13, kMonday).Days.empty());
        // Weekdays end at 7, so 8 must yield no days, just as a bad year or month does.
        QVERIFY(PlanMonth({}, 2027, 1, 8).Days.empty());
        QVERIFY(!IsPlannerYear(0) && IsPlannerYear(1) && IsPlannerYear(9999) && !IsPlannerYear(10000));
    }

    void birthdaysWithTheAgeTurned_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("age");
        QTest::newRow("29 February on the 28th in a common year") << 2027 << 2 << 28 << 27;
        QTest::newRow("29 February itself in a leap year") << 2028 << 2 << 29 << 28;
        // Age 0 marks a row that expects no birthday at all; its day is then never compared.
        QTest::newRow("none before the birth") << 1999 << 2 << 28 << 0;
    }
    void birthdaysWithTheAgeTurned()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, age);
        const std::vector<BirthdayRecord> records = {MakeRecord(3, "Leap", Date(2000, 2, 29))};
        const PlannerMonth plan = PlanMonth(records, year, month, kMonday);
        int birthdays = 0;
        for (std::size_t d = 0; d < plan.Days.size(); ++d)
            if (const PlannerEntry *entry = Find(plan.Days[d], PlannerEntry::Birthday, 3)) {
                ++birthdays;
                QCOMPARE(int(d) + 1, day);
                QCOMPARE(entry->Age, age);
            }
        // The checks in the loop run only on a match, so this count is what catches a missing
        // birthday, or a second one in the month.
        QCOMPARE(birthdays, age > 0 ? 1 : 0);
    }

    void criticalDaysWhereTheCyclesCrossTheMiddle()
    {
        // Born 1 March 2027: the birth day is triple; day counts 23, 28 and 33
        // start the next physical, emotional and intellectual cycles.
        const std::vector<BirthdayRecord> records = {MakeRecord(0, "Newborn", Date(2027, 3, 1))};
        // The twelve months are indexed from zero: year[1] is February and year[2] is March.
        const std::array<PlannerMonth, 12> year = PlanYear(records, 2027, kMonday);
        QVERIFY(year[1].Days[27].empty());  // 28 February: not yet born
        const PlannerEntry *birth = Find(year[2].Days[0], PlannerEntry::Critical, 0);
        // A failed QVERIFY returns from the test, which keeps the next line from reading through a
        // null pointer.
        QVERIFY(birth);
        QCOMPARE(RhythmCount(birth->Rhythms), 3);
        QVERIFY(!Find(year[2].Days[0], PlannerEntry::Birthday, 0));  // the day of birth is no birthday
        const struct {
            int month, day;
            // 1 March plus 23 days is 24 March, plus 28 is 29 March and plus 33 is 3 April.
            RhythmSet rhythm;
        } starts[] = {{3, 24, RhythmBit(Physical)}, {3, 29, RhythmBit(Emotional)}, {4, 3, RhythmBit(Intellectual)}};
        for (const auto &start : starts) {
            const PlannerEntry *entry = Find(year[std::size_t(start.month - 1)].Days[std::size_t(start.day - 1)],
                                             PlannerEntry::Critical, 0);
            QVERIFY2(entry, qPrintable(QString("no critical day on %1/%2").arg(start.day).arg(start.month)));
            // Tests only the bit of the cycle that starts, so another rhythm crossing on the same
            // day would not fail the row.
            QVERIFY(entry->Rhythms & start.rhythm);
        }
    }

    void birthdaysComeBeforeCriticalDaysEachInSlotOrder()
    {
        // Both born on 1 March: in 2029 their birthday, and for slot 7 (born
        // 2029-02-06, 23 days before) a physical critical day on the same day.
        const std::vector<BirthdayRecord> records = {MakeRecord(7, "Seven", Date(2029, 2, 6)),
                                                     MakeRecord(2, "Two", Date(1990, 3, 1)),
                                                     MakeRecord(5, "Five", Date(2000, 3, 1))};
        const PlannerMonth march = PlanMonth(records, 2029, 3, kMonday);
        const std::vector<PlannerEntry> &first = march.Days[0];
        // Guards the fixed indexes below: two birthdays and at least one critical day are needed.
        QVERIFY(first.size() >= 3);
        QCOMPARE(first[0].What, PlannerEntry::Birthday);
        QCOMPARE(first[0].Slot, std::int16_t(2));
        QCOMPARE(first[1].What, PlannerEntry::Birthday);
        QCOMPARE(first[1].Slot, std::int16_t(5));
        for (std::size_t i = 2; i < first.size(); ++i)
            QCOMPARE(first[i].What, PlannerEntry::Critical);
        QVERIFY(Find(first, PlannerEntry::Critical, 7));
    }

    void onlyTheChosenPeople()
    {
        const std::vector<BirthdayRecord> records = {MakeRecord(0, "Ann", Date(1980, 5, 4)),
                                                     MakeRecord(1, "Ben", Date(1981, 5, 4))};
        const PlannerMonth everyone = PlanMonth(records, 2027, 5, kMonday);
        // The last argument lists the slots to keep. Left out, as in the call above, it means
        // everyone.
        const PlannerMonth chosen = PlanMonth(records, 2027, 5, kMonday, {1});
        QVERIFY(Find(everyone.Days[3], PlannerEntry::Birthday, 0));
        QVERIFY(Find(everyone.Days[3], PlannerEntry::Birthday, 1));
        QVERIFY(!Find(chosen.Days[3], PlannerEntry::Birthday, 0));
        QVERIFY(Find(chosen.Days[3], PlannerEntry::Birthday, 1));
        // Goes through the whole month, because the choice must hold for critical days as well as
        // for birthdays.
        for (const std::vector<PlannerEntry> &day : chosen.Days)
            for (const PlannerEntry &entry : day)
                QCOMPARE(entry.Slot, std::int16_t(1));
    }
};

QTEST_GUILESS_MAIN(TestPlanner)
#include "test_planner.moc"
