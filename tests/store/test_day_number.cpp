// Day numbers: the anchors the stored dates depend on, the limits, weekdays.

#include <QtTest>

#include <cmath>
#include <limits>

#include "store/DayNumber.h"

// A day number counts days from 0001-01-01, which is day 1. Stored dates depend on it, so a shift
// by even one day would move every one of them; the anchors are checked in both directions.
class TestDayNumber : public QObject {
    Q_OBJECT

private slots:
    void anchors_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("dayNumber");
        QTest::addColumn<int>("weekday");
        // Weekdays run from 1 for Sunday to 7 for Saturday. The expected values fit the remainder
        // by 7 plus one: 730120 leaves 6, which gives 7, a Saturday.
        QTest::newRow("first day 0001-01-01, a Monday") << 1 << 1 << 1 << 1.0 << 2;
        QTest::newRow("1970-01-01, a Thursday") << 1970 << 1 << 1 << 719163.0 << 5;
        QTest::newRow("2000-01-01, a Saturday") << 2000 << 1 << 1 << 730120.0 << 7;
        QTest::newRow("2000-02-29 leap day") << 2000 << 2 << 29 << 730179.0 << 3;
        QTest::newRow("1964-07-21, a Tuesday") << 1964 << 7 << 21 << 717173.0 << 3;
        QTest::newRow("last day 9999-12-31, a Friday") << 9999 << 12 << 31 << 3652059.0 << 6;
    }

    void anchors()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, dayNumber);
        QFETCH(int, weekday);
        QCOMPARE(EncodeDate(year, month, day), std::optional<DayNumber>(dayNumber));
        QCOMPARE(DecodeDate(dayNumber), std::optional<DateParts>(DateParts{year, month, day}));
        // A fraction is dropped, not rounded: 3652059.75 is still 9999-12-31, although 3652060 is
        // no date.
        QCOMPARE(DecodeDate(dayNumber + 0.75), std::optional<DateParts>(DateParts{year, month, day}));
        QCOMPARE(DayOfWeek(dayNumber), weekday);
    }

    void datesThatCannotBeFormed_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("year 0") << 0 << 12 << 31;
        QTest::newRow("year 10000") << 10000 << 1 << 1;
        // 1900 can be divided by 100 but not by 400, so it has no leap day, while 2000 has one.
        QTest::newRow("1900-02-29, no leap year") << 1900 << 2 << 29;
        QTest::newRow("month 13") << 2000 << 13 << 1;
        QTest::newRow("day 0") << 2000 << 1 << 0;
    }

    void datesThatCannotBeFormed()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(EncodeDate(year, month, day), std::nullopt);
    }

    void dayNumbersThatAreNoDate_data()
    {
        QTest::addColumn<double>("dayNumber");
        QTest::newRow("0, before year 1") << 0.0;
        QTest::newRow("0.5, still day 0") << 0.5;
        QTest::newRow("one past 9999-12-31") << 3652060.0;
        // NaN compares false with every number, so a check that only rejects values below or above
        // the limits would let it through.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }

    void dayNumbersThatAreNoDate()
    {
        QFETCH(double, dayNumber);
        QCOMPARE(DecodeDate(dayNumber), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestDayNumber)
#include "test_day_number.moc"
