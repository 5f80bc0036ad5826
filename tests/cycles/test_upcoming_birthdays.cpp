// Birthdays to come: 29 February in common years, ranges over year ends and
// longer than a year, records that give no birthday.

#include <QtTest>

#include "tests/store/StoreTestSupport.h"
#include "cycles/UpcomingBirthdays.h"

// Checks BirthdayInYear, which gives the date a birthday falls on in a year, and
// UpcomingBirthdays, which lists birthdays over a span of days. The lists are ordered by date and
// then by slot, and a person appears again for each further birthday in the span. The number of
// days includes the starting day, so 1 means that day alone.
class TestUpcomingBirthdays : public QObject {
    Q_OBJECT

private slots:
    void birthdayInYear_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("birthday");
        QTest::newRow("29 February, common year") << 2 << 29 << 2027 << "2027-02-28";
        QTest::newRow("29 February, leap year") << 2 << 29 << 2028 << "2028-02-29";
        // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 in the next row
        // has one.
        QTest::newRow("29 February, 1900 is common") << 2 << 29 << 1900 << "1900-02-28";
        QTest::newRow("29 February, 2000 is leap") << 2 << 29 << 2000 << "2000-02-29";
        QTest::newRow("28 February stays") << 2 << 28 << 2028 << "2028-02-28";
        QTest::newRow("31 December") << 12 << 31 << 2026 << "2026-12-31";
    }
    void birthdayInYear()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(QString, birthday);
        // The birth year is fixed at 1996, a leap year, so that 29 February is a valid birth date
        // in the rows that use it.
        const DayNumber date = BirthdayInYear({1996, month, day}, year).value();
        const DateParts parts = DecodeDate(date).value();
        QCOMPARE(QString::asprintf("%04d-%02d-%02d", parts.year, parts.month, parts.day), birthday);
    }

    void listsTheRange()
    {
        std::vector<BirthdayRecord> records = {
            MakeRecord(0, "Leap", Date(1996, 2, 29)), MakeRecord(1, "New Year", Date(2000, 1, 1)),
            MakeRecord(2, "Gone", Date(2000, 1, 1)), MakeRecord(3, "Eve", Date(1999, 12, 31)),
            MakeRecord(4, "Damaged", Date(2000, 1, 1))};
        records[2].Slot = kDeletedSlot;
        records[4].BirthDate = -5;  // not a date
        // 2027-12-31 .. 2029-01-01: two new years, a leap year's 29 February.
        const std::vector<UpcomingBirthday> found = UpcomingBirthdays(records, Date(2027, 12, 31) + 0.75, 368);
        // Each row is date, slot and age, for example 2028 - 1996 = 32 for slot 0. Slots 3 and 1
        // come twice because the span is longer than a year.
        const std::vector<UpcomingBirthday> expected = {{int32_t(Date(2027, 12, 31)), 3, 28},
                                                        {int32_t(Date(2028, 1, 1)), 1, 28},
                                                        {int32_t(Date(2028, 2, 29)), 0, 32},
                                                        {int32_t(Date(2028, 12, 31)), 3, 29},
                                                        {int32_t(Date(2029, 1, 1)), 1, 29}};
        // Compared first, because the loop indexes found by the length of expected.
        QCOMPARE(found.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k)
            QVERIFY2(found[k] == expected[k], qPrintable(QString("row %1").arg(k)));
    }

    void sameDayBySlotAndNotBeforeBirth()
    {
        const std::vector<BirthdayRecord> records = {MakeRecord(5, "B", Date(1990, 6, 1)),
                                                     MakeRecord(2, "A", Date(1980, 6, 1)),
                                                     MakeRecord(1, "Unborn", Date(2030, 6, 1))};
        const std::vector<UpcomingBirthday> found = UpcomingBirthdays(records, Date(2026, 6, 1), 1);
        QCOMPARE(found.size(), std::size_t(2));
        QCOMPARE(found[0].Slot, int16_t(2));
        QCOMPARE(found[1].Slot, int16_t(5));
        // The two older people are listed; the third is born that very day and has no birthday
        // yet.
        QVERIFY(UpcomingBirthdays(records, Date(2030, 6, 1), 1).size() == 2);  // not the birth itself
        // 364 days from 2 June 2026 end on 31 May 2027, one day short of the next birthday.
        QVERIFY(UpcomingBirthdays(records, Date(2026, 6, 2), 364).empty());
        // Starts on the last day of the calendar, where the search must end without a following
        // year to look into.
        QVERIFY(UpcomingBirthdays(records, Date(9999, 12, 31), 1).empty());
    }
};

QTEST_GUILESS_MAIN(TestUpcomingBirthdays)
#include "test_upcoming_birthdays.moc"
