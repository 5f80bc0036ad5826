/*
 * Checks on which days a rhythm stands at 50, first for a single day count, then for one person
 * over a range and for a whole list of records. Small cases carry results written by hand, while
 * the longer ranges are compared with ByCycleDays, which finds the days by plain remainders. A
 * range is a start day and a number of days, and each CriticalDay found in it holds the date, the
 * slot and a bit set of rhythms.
 */
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cycles/CriticalDays.h"
#include "tests/support/TestSupport.h"

namespace {

// One bit per rhythm, so the crossings of a day combine with |: physical and intellectual together
// are 1 | 4 = 5.
constexpr RhythmSet P = 1, E = 2, I = 4;

// The name is derived from the slot, so records in a test differ by slot and birth date alone. A
// NaN date makes a record without a birth date.
BirthdayRecord Person(int16_t slot, DayNumber birthDate)
{
    return MakeRecord(slot, "Person " + std::to_string(slot), birthDate);
}

// Worked out from the days of the cycles on which a rhythm stands at 50:
// physical 0 and 12, emotional 0 and 14, intellectual 0, 16 and 17.
RhythmSet ByCycleDays(long count)
{
    // Remainders alone would mark days before birth: -644 % 23 and -644 % 28 are both 0 in C++,
    // yet no rhythm runs before day 0.
    if (count < 0)
        return 0;
    RhythmSet set = 0;
    const long p = count % 23, e = count % 28, i = count % 33;
    if (p == 0 || p == 12)
        set |= P;
    if (e == 0 || e == 14)
        set |= E;
    if (i == 0 || i == 16 || i == 17)
        set |= I;
    return set;
}

// "date slot rhythms" per day, so that a failure shows where the lists part.
QStringList Described(const std::vector<CriticalDay> &days)
{
    QStringList texts;
    for (const CriticalDay &day : days)
        texts << QString("%1 %2 %3").arg(day.Date).arg(day.Slot).arg(day.Rhythms);
    return texts;
}

}  // namespace

class TestCriticalDays : public QObject {
    Q_OBJECT

private slots:
    void rhythmsOnADay_data()
    {
        QTest::addColumn<double>("dayCount");
        QTest::addColumn<int>("rhythms");
        QTest::newRow("the day before birth") << -1.0 << 0;
        // -644 is a whole number of physical and emotional cycles, so it catches a remainder taken
        // without looking at the sign.
        QTest::newRow("long before birth") << -644.0 << 0;
        QTest::newRow("birth day: triple") << 0.0 << int(P | E | I);
        QTest::newRow("day 1") << 1.0 << 0;
        QTest::newRow("physical middle") << 12.0 << int(P);
        QTest::newRow("emotional middle") << 14.0 << int(E);
        QTest::newRow("intellectual 16") << 16.0 << int(I);
        QTest::newRow("intellectual 17") << 17.0 << int(I);
        QTest::newRow("intellectual 18") << 18.0 << 0;
        QTest::newRow("physical second cycle") << 23.0 << int(P);
        QTest::newRow("emotional second cycle") << 28.0 << int(E);
        QTest::newRow("intellectual second cycle") << 33.0 << int(I);
        QTest::newRow("emotional 14 of the fifth cycle") << 126.0 << int(E);
        // 644 % 33 = 17, so the second intellectual middle day meets the start of the other two
        // cycles.
        QTest::newRow("23*28: physical + emotional + intellectual 17") << 644.0 << int(P | E | I);
        // 1162 = 50 * 23 + 12 = 41 * 28 + 14, while 1162 % 33 = 7 keeps the intellectual rhythm
        // out.
        QTest::newRow("double: physical 12 and emotional 14") << 1162.0 << int(P | E);
        QTest::newRow("half a day is the same day") << 12.5 << int(P);
    }
    void rhythmsOnADay()
    {
        QFETCH(double, dayCount);
        QFETCH(int, rhythms);
        QCOMPARE(int(CriticalRhythms(dayCount)), rhythms);
    }

    void namesAndCounts_data()
    {
        QTest::addColumn<int>("rhythms");
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("count");
        QTest::newRow("physical") << int(P) << "physical" << 1;
        QTest::newRow("intellectual") << int(I) << "intellectual" << 1;
        // A bit set keeps no order, so I | P must still be named physical first.
        QTest::newRow("physical + intellectual") << int(I | P) << "physical+intellectual" << 2;
        QTest::newRow("emotional + intellectual") << int(E | I) << "emotional+intellectual" << 2;
        QTest::newRow("all three") << int(P | E | I) << "physical+emotional+intellectual" << 3;
    }
    void namesAndCounts()
    {
        QFETCH(int, rhythms);
        QFETCH(QString, names);
        QFETCH(int, count);
        QCOMPARE(QString::fromStdString(RhythmNames(RhythmSet(rhythms), "+")), names);
        QCOMPARE(RhythmCount(RhythmSet(rhythms)), count);
    }

    // A person born inside the range: nothing before the birth day, a triple
    // on it, then the crossings.
    void personBornInsideTheRange()
    {
        const DayNumber birth = Date(2024, 2, 29);
        // Twenty days from birth - 3 end on birth + 16. The last crossing expected is therefore on
        // the last day of the range, and intellectual day 17 falls just outside it.
        const auto days = PersonCriticalDays(4, birth, birth - 3, 20);
        const std::vector<CriticalDay> expected = {
            {int(birth), 4, RhythmSet(P | E | I)},
            {int(birth + 12), 4, P},
            {int(birth + 14), 4, E},
            {int(birth + 16), 4, I},
        };
        QCOMPARE(days.size(), expected.size());
        QVERIFY(days == expected);
    }

    void emptyRanges_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("days");
        // This must stay the same date as the one written out in emptyRanges(), since only the
        // start and the length travel in the columns.
        const DayNumber birth = Date(2030, 6, 15);
        // Ten days from birth - 10 end on birth - 1, so the triple on the birth day must not show
        // up.
        QTest::newRow("born after the range") << birth - 10 << 10;
        QTest::newRow("no days") << birth << 0;
        QTest::newRow("a day with no crossing") << birth + 1 << 1;
    }
    void emptyRanges()
    {
        QFETCH(double, from);
        QFETCH(int, days);
        QVERIFY(PersonCriticalDays(0, Date(2030, 6, 15), from, days).empty());
        QVERIFY(ListCriticalDays({Person(0, Date(2030, 6, 15))}, from, days).empty());
    }

    // The whole list: by date, then slot, whatever the order of the records;
    // deleted records and records without a date are left out; each day
    // agrees with the cycle days.
    void wholeList()
    {
        std::vector<BirthdayRecord> records = {
            Person(5, Date(1990, 1, 1)),  Person(2, Date(1867, 11, 7)), Person(0, Date(2000, 2, 29)),
            Person(3, Date(2027, 1, 10)), Person(1, Date(1990, 1, 1)),
        };
        // Neither of these two records may add a day. The deleted one has the birth date of slots
        // 1 and 5, so it would produce entries if it were let through.
        records.push_back(Person(kDeletedSlot, Date(1990, 1, 1)));
        records.push_back(Person(7, std::nan("")));
        const DayNumber from = Date(2026, 12, 22);
        const int span = 90;
        const auto days = ListCriticalDays(records, from, span);

        std::vector<CriticalDay> expected;
        // Slot 7 is left out before its date is used, because converting NaN to long is undefined
        // behaviour. The deleted record drops out through the test for a negative slot.
        for (int k = 0; k < span; ++k)
            for (const BirthdayRecord &record : records)
                if (record.Slot >= 0 && record.Slot != 7)
                    if (RhythmSet set = ByCycleDays(long(from + k - record.BirthDate)))
                        expected.push_back({int(from + k), record.Slot, set});
        // The loops yield the dates in order, but the slots of one date in record order (5, 2, 0,
        // 3, 1). A slot occurs at most once per date, so date and slot together fix the order
        // completely.
        std::sort(expected.begin(), expected.end(), [](const CriticalDay &a, const CriticalDay &b) {
            return std::tie(a.Date, a.Slot) < std::tie(b.Date, b.Slot);
        });
        QCOMPARE(days.size(), expected.size());
        QVERIFY(days == expected);
        // Slots 1 and 5 share a birth date, so every day of one is a day of the other.
        QVERIFY(std::count_if(days.begin(), days.end(), [](const CriticalDay &d) { return d.Slot == 1; }) > 0);
        // Equal counts would also hold for two empty sets, which is why the check above comes
        // first.
        QCOMPARE(std::count_if(days.begin(), days.end(), [](const CriticalDay &d) { return d.Slot == 1; }),
                 std::count_if(days.begin(), days.end(), [](const CriticalDay &d) { return d.Slot == 5; }));
        // The one born in the range starts with a triple on the birth day.
        const auto born = std::find_if(days.begin(), days.end(), [](const CriticalDay &d) { return d.Slot == 3; });
        // The list runs by date, so the first entry found for slot 3 is its earliest. QVERIFY
        // leaves the test on failure, so the end iterator is not dereferenced below.
        QVERIFY(born != days.end());
        QCOMPARE(born->Date, int(Date(2027, 1, 10)));
        QCOMPARE(int(born->Rhythms), int(P | E | I));
    }

    // The days count between the calendar days of birth and of the start,
    // whatever the time of day either holds.
    void timesOfDayLeftOut_data()
    {
        QTest::addColumn<double>("birth");
        QTest::addColumn<double>("from");
        QTest::newRow("born in the range in the evening, from a morning")
            << Date(2024, 2, 29) + 0.75 << Date(2024, 2, 26) + 0.25;
        QTest::newRow("born long before at noon, from midnight") << Date(1964, 7, 21) + 0.5 << Date(2026, 1, 1) + 0.0;
        QTest::newRow("born at midnight, from late in the day") << Date(1964, 7, 21) + 0.0 << Date(2026, 1, 1) + 0.99;
    }
    void timesOfDayLeftOut()
    {
        QFETCH(double, birth);
        QFETCH(double, from);
        const int span = 40;
        std::vector<CriticalDay> expected;
        // Each date is floored before subtracting. In the first row the raw difference is -3.5,
        // and truncating -0.5 and 0.5 would both give day 0, a triple on two days; floored, the
        // difference is -3 and only k = 3 is the birth day.
        for (int k = 0; k < span; ++k)
            if (const RhythmSet set = ByCycleDays(long(std::floor(from) - std::floor(birth)) + k))
                expected.push_back({int(std::floor(from)) + k, 3, set});
        // Two empty lists would compare equal, so the row must have something to compare.
        QVERIFY(!expected.empty());
        QCOMPARE(Described(PersonCriticalDays(3, birth, from, span)), Described(expected));
        QCOMPARE(Described(ListCriticalDays({Person(3, birth)}, from, span)), Described(expected));
    }

    // Each day of a long range agrees with the cycle days, for one person.
    void aYearAgreesWithTheCycleDays()
    {
        const DayNumber birth = Date(1964, 7, 21);
        const DayNumber from = Date(2026, 1, 1);
        const auto days = PersonCriticalDays(9, birth, from, 365);
        // Index of the next entry not yet matched; it moves on only for days that have a crossing.
        std::size_t next = 0;
        for (int k = 0; k < 365; ++k) {
            const RhythmSet set = ByCycleDays(long(from + k - birth));
            QCOMPARE(int(CriticalRhythms(from + k - birth)), int(set));
            if (!set)
                continue;
            // Guards the index below if the list is too short.
            QVERIFY(next < days.size());
            QCOMPARE(days[next].Date, int(from + k));
            QCOMPARE(int(days[next].Rhythms), int(set));
            ++next;
        }
        // Catches surplus entries at the end of the list, which the loop would never reach.
        QCOMPARE(next, days.size());
    }
};

// No application object is created, so tests here cannot rely on one, for example for an event
// loop.
QTEST_APPLESS_MAIN(TestCriticalDays)
#include "test_critical_days.moc"
