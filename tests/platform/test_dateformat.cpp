/*
 * Checks the conversion between day numbers and short date texts in both directions, and the text
 * for a date with a time. The tests first override the system's short date format, then call the
 * formatting and parsing functions, which pick up that override. Formats with a two-digit year are
 * expected to come back with four digits, so that a text shown can be read back without guessing
 * the century. Reading is strict: whatever is not a whole date in the format, or in year-month-day
 * form with dashes, must raise a ConvertError that quotes the text.
 */
#include <QtTest>

#include "platform/DateFormat.h"
#include "platform/ErrorHandler.h"
#include "store/Errors.h"

class TestDateFormat : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test row and drops the override, so that one format does not leak into the
    // next test.
    void cleanup() { SetShortDateFormatForTesting({}); }

    void roundTripsEveryDay_data();
    void roundTripsEveryDay();
    void widensTwoDigitYears_data();
    void widensTwoDigitYears();
    void readsVariants_data();
    void readsVariants();
    void rejectsWhatIsNotADate_data();
    void rejectsWhatIsNotADate();
    void namedMonthFormatAlsoReadsYearMonthDay();
    void formatsNothingForADayOutOfRange();
    void dateTimeTextShowsTimeFromOneSecond_data();
    void dateTimeTextShowsTimeFromOneSecond();
};

void TestDateFormat::roundTripsEveryDay_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fifthOfMarch1970");
    QTest::newRow("day-month-year") << "dd/MM/yyyy"
                                    << "05/03/1970";
    // The year is expected as 1970 and not 70, because yy is widened to yyyy before use.
    QTest::newRow("month-day-year, short fields") << "M/d/yy"
                                                  << "3/5/1970";
    QTest::newRow("year-month-day") << "yyyy-MM-dd"
                                    << "1970-03-05";
    // The month name is taken from the system locale, as the expected text would otherwise hold on
    // some machines only.
    QTest::newRow("month name") << "d MMM yyyy"
                                << "5 " + QLocale::system().monthName(3, QLocale::ShortFormat) + " 1970";
    // The dot after the day belongs to the format, so reading has to accept it at the end of the
    // text.
    QTest::newRow("closing literal") << "yyyy. MM. dd."
                                     << "1970. 03. 05.";
}

void TestDateFormat::roundTripsEveryDay()
{
    QFETCH(QString, format);
    QFETCH(QString, fifthOfMarch1970);
    SetShortDateFormatForTesting(format);
    QCOMPARE(FormatShortDate(*EncodeDate(1970, 3, 5)), fifthOfMarch1970);

    // Goes through the whole range day by day, so a fault at a month's end, a leap day or a short
    // year cannot hide between samples.
    for (DayNumber day = kFirstDayNumber; day <= kLastDayNumber; ++day) {
        const QString text = FormatShortDate(day);
        DayNumber back = 0;
        // Turns a refusal into a test failure that carries its message, since the exception must
        // not leave the test function.
        try {
            back = ParseShortDate(text);
        } catch (const ConvertError &e) {
            QFAIL(e.what());
        }
        // A plain comparison keeps this long loop cheap: the message is put together only for a
        // mismatch.
        if (back != day)
            QFAIL(qPrintable(QStringLiteral("day %1 shown as '%2' reads back as day %3").arg(day).arg(text).arg(back)));
    }
}

void TestDateFormat::widensTwoDigitYears_data()
{
    QTest::addColumn<QString>("systemFormat");
    QTest::addColumn<QString>("shownFormat");
    QTest::addColumn<QChar>("separator");
    // Year 5 shows the padding: four digits make it 0005.
    QTest::addColumn<QString>("secondOfJanuaryYear5");
    QTest::addColumn<QString>("readable");
    QTest::newRow("dd/MM/yy") << "dd/MM/yy"
                              << "dd/MM/yyyy" << QChar('/') << "02/01/0005"
                              << "dd/mm/yyyy";
    QTest::newRow("d.M.yy") << "d.M.yy"
                            << "d.M.yyyy" << QChar('.') << "2.1.0005"
                            << "d.m.yyyy";
    QTest::newRow("yy-MM-dd") << "yy-MM-dd"
                              << "yyyy-MM-dd" << QChar('-') << "0005-01-02"
                              << "yyyy-mm-dd";
    // The first character between the fields is a blank, which does not count as a separator, so
    // the slash is expected instead.
    QTest::newRow("blank is no separator")
        << "d MMM yy"
        << "d MMM yyyy" << QChar('/') << "2 " + QLocale::system().monthName(1, QLocale::ShortFormat) + " 0005"
        << "d mmm yyyy";
    // U+200F is the invisible right-to-left mark. It stands between the day and the slash, so the
    // search for the separator has to pass over it, while the formatted text keeps it.
    QTest::newRow("right-to-left marks skipped")
        << QString::fromUtf16(u"d\u200F/M\u200F/yy") << QString::fromUtf16(u"d\u200F/M\u200F/yyyy") << QChar('/')
        << QString::fromUtf16(u"2\u200F/1\u200F/0005") << QString::fromUtf16(u"d\u200F/m\u200F/yyyy");
    // The quotes mark literal text in a Qt format. The readable form and the formatted date both
    // drop the quotes and keep the r.
    QTest::newRow("quoted text kept") << "d.MM.yy 'r'."
                                      << "d.MM.yyyy 'r'." << QChar('.') << "2.01.0005 r."
                                      << "d.mm.yyyy r.";
}

void TestDateFormat::widensTwoDigitYears()
{
    QFETCH(QString, systemFormat);
    QFETCH(QString, shownFormat);
    QFETCH(QChar, separator);
    QFETCH(QString, secondOfJanuaryYear5);
    QFETCH(QString, readable);
    SetShortDateFormatForTesting(systemFormat);
    QCOMPARE(ShortDateFormat(), shownFormat);
    QCOMPARE(ReadableShortDateFormat(), readable);
    QCOMPARE(DateSeparator(), separator);
    QCOMPARE(FormatShortDate(*EncodeDate(5, 1, 2)), secondOfJanuaryYear5);
}

void TestDateFormat::readsVariants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("as shown") << "05/03/1970" << 1970 << 3 << 5;
    QTest::newRow("one-digit day and month") << "5/3/1970" << 1970 << 3 << 5;
    // Blanks and tabs around the date are ignored, unlike text after it, which the rejection rows
    // refuse.
    QTest::newRow("surrounding blanks") << " \t05/03/1970  " << 1970 << 3 << 5;
    QTest::newRow("first day") << "01/01/0001" << 1 << 1 << 1;
    QTest::newRow("last day") << "31/12/9999" << 9999 << 12 << 31;
    // 2000 is divisible by 400 and so a leap year. 1900 is not, and its 29 February is among the
    // rejected texts.
    QTest::newRow("leap day") << "29/02/2000" << 2000 << 2 << 29;
    // Year-month-day with dashes is read although the format in force puts the day first and uses
    // slashes.
    QTest::newRow("year-month-day") << "1970-03-05" << 1970 << 3 << 5;
    QTest::newRow("year-month-day, one-digit fields") << "1970-3-5" << 1970 << 3 << 5;
}

void TestDateFormat::readsVariants()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    // Set with a two-digit year on purpose: the texts have four-digit years and must still be
    // read, which works because the format is widened.
    SetShortDateFormatForTesting("dd/MM/yy");
    QCOMPARE(ParseShortDate(text), *EncodeDate(year, month, day));
}

void TestDateFormat::rejectsWhatIsNotADate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "'' is not a valid date";
    // The message quotes the text as it was given, with its blanks untrimmed.
    QTest::newRow("blanks") << "   "
                            << "'   ' is not a valid date";
    QTest::newRow("words") << "next Tuesday"
                           << "'next Tuesday' is not a valid date";
    QTest::newRow("31 April") << "31/04/2001"
                              << "'31/04/2001' is not a valid date";
    QTest::newRow("29 February of a common year") << "29/02/1900"
                                                  << "'29/02/1900' is not a valid date";
    QTest::newRow("month 13") << "01/13/2000"
                              << "'01/13/2000' is not a valid date";
    QTest::newRow("day 0") << "00/01/2000"
                           << "'00/01/2000' is not a valid date";
    QTest::newRow("year 0") << "01/01/0000"
                            << "'01/01/0000' is not a valid date";
    QTest::newRow("year 10000") << "01/01/10000"
                                << "'01/01/10000' is not a valid date";
    // Refused, as 70 does not say which century is meant.
    QTest::newRow("two-digit year") << "05/03/70"
                                    << "'05/03/70' is not a valid date";
    // Dashes are accepted only with the year in front, so this day-first text matches neither
    // form.
    QTest::newRow("other separator") << "05-03-1970"
                                     << "'05-03-1970' is not a valid date";
    QTest::newRow("three-digit day") << "005/03/1970"
                                     << "'005/03/1970' is not a valid date";
    QTest::newRow("text after the date") << "05/03/1970 12:00"
                                         << "'05/03/1970 12:00' is not a valid date";
    QTest::newRow("missing year") << "05/03"
                                  << "'05/03' is not a valid date";
    QTest::newRow("not ASCII") << "05/03/1970é"
                               << "'05/03/1970é' is not a valid date";
    QTest::newRow("year-month-day, 31 April") << "2001-04-31"
                                              << "'2001-04-31' is not a valid date";
    QTest::newRow("year-month-day, two-digit year") << "70-03-05"
                                                    << "'70-03-05' is not a valid date";
    // The reverse case: the year comes first, but with the separator of the format in force.
    QTest::newRow("year-month-day with slashes") << "1970/03/05"
                                                 << "'1970/03/05' is not a valid date";
    QTest::newRow("year-month-day, then more") << "1970-03-05-01"
                                               << "'1970-03-05-01' is not a valid date";
}

// Under a format with month names, numbers with slashes are no date, while
// year-month-day still is.
void TestDateFormat::namedMonthFormatAlsoReadsYearMonthDay()
{
    SetShortDateFormatForTesting("d MMM yyyy");
    const QString march = QLocale::system().monthName(3, QLocale::ShortFormat);
    // Uses the month's name in the system locale, the same source the format's MMM draws on.
    QCOMPARE(ParseShortDate("5 " + march + " 1970"), *EncodeDate(1970, 3, 5));
    QCOMPARE(ParseShortDate("1970-03-05"), *EncodeDate(1970, 3, 5));
    QVERIFY_THROWS_EXCEPTION(ConvertError, ParseShortDate("5/3/1970"));
}

void TestDateFormat::rejectsWhatIsNotADate()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    SetShortDateFormatForTesting("dd/MM/yyyy");
    try {
        ParseShortDate(text);
        // Reached only if the text was accepted. QFAIL records the failure and leaves the
        // function.
        QFAIL("no error raised");
    } catch (const ConvertError &e) {
        QCOMPARE(QString::fromStdString(e.what()), message);
    }
}

void TestDateFormat::formatsNothingForADayOutOfRange()
{
    QCOMPARE(FormatShortDate(0), QString());
    QCOMPARE(FormatShortDate(kLastDayNumber + 1), QString());
    // NaN compares false with any bound, so a check that asks only whether the day is too small or
    // too large would let it through.
    QCOMPARE(FormatShortDate(std::numeric_limits<double>::quiet_NaN()), QString());
}

// The tests run in the C locale, whose long time format is "HH:mm:ss t":
// the time-zone name is left out.
void TestDateFormat::dateTimeTextShowsTimeFromOneSecond_data()
{
    // A fraction of a day: 1.0 / 86400 is one second.
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << 0.0 << "05/03/1970";
    // Less than a whole second after midnight counts as a date without a time.
    QTest::newRow("half a second") << 0.5 / 86400 << "05/03/1970";
    QTest::newRow("one second") << 1.0 / 86400 << "05/03/1970 00:00:01";
    // 0.4 of 24 hours is 9.6 hours, which is 09:36.
    QTest::newRow("09:36") << 0.4 << "05/03/1970 09:36:00";
    // Guards against rounding up into the next day.
    QTest::newRow("a second before midnight") << 86399.0 / 86400 << "05/03/1970 23:59:59";
}

void TestDateFormat::dateTimeTextShowsTimeFromOneSecond()
{
    QFETCH(double, fraction);
    QFETCH(QString, text);
    SetShortDateFormatForTesting("dd/MM/yyyy");
    // The sum of a day number and a fraction is seldom exact in binary, so the seconds must come
    // out right despite a tiny error.
    QCOMPARE(DateTimeText(*EncodeDate(1970, 3, 5) + fraction), text);
}

LUMORA_TEST_MAIN(TestDateFormat)
#include "test_dateformat.moc"
