/*
 * Pins down two pieces of report formatting: the birth date line, whose word order depends on the
 * language, and the plain text form of a number. Both are called directly with their inputs and
 * compared as exact strings, so the tests need no shared state and no order of calls.
 */
#include <QtTest>

#include "lang/ReportText.h"

class TestReportText : public QObject {
    Q_OBJECT

private slots:
    void dateLine_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("line");
        QTest::newRow("english") << 0 << 5 << "March" << 1970 << "March 5, 1970";
        QTest::newRow("french") << 1 << 5 << "mars" << 1970 << "5 mars 1970";
        // The month arrives as a finished word; the line only adds order and joining words, here
        // "de" twice.
        QTest::newRow("spanish") << 2 << 5 << "marzo" << 1970 << "5 de marzo de 1970";
        QTest::newRow("english two-digit day") << 0 << 31 << "December" << 1999 << "December 31, 1999";
        QTest::newRow("year 1, no leading zeros") << 1 << 1 << "janvier" << 1 << "1 janvier 1";
        QTest::newRow("year 9999") << 2 << 31 << "diciembre" << 9999 << "31 de diciembre de 9999";
    }
    void dateLine()
    {
        QFETCH(int, language);
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, year);
        QFETCH(QString, line);
        const auto text = BirthDateLine(static_cast<int16_t>(language), day, month.toStdString(), year);
        QVERIFY(text.has_value());
        QCOMPARE(QString::fromStdString(*text), line);
    }

    void dateLineOtherLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }
    void dateLineOtherLanguage()
    {
        QFETCH(int, language);
        // Day, month and year are valid, so only the language can make the result empty.
        QVERIFY(!BirthDateLine(static_cast<int16_t>(language), 5, "March", 1970).has_value());
    }

    void generalNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero equals zero but carries a sign bit, which must not show up as "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("366") << 366.0 << "366";
        QTest::newRow("no thousands separator") << 3652058.0 << "3652058";
        QTest::newRow("negative") << -10.0 << "-10";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("fraction") << 0.5 << "0.5";
        // A third has no exact double; seventeen digits would show 0.33333333333333331, so the
        // text must stop at fifteen.
        QTest::newRow("fifteen significant digits") << 1.0 / 3.0 << "0.333333333333333";
        // Too long for fifteen digits, so it turns to an exponent, written without a plus sign or
        // padding zeros.
        QTest::newRow("large") << 1e20 << "1E20";
        QTest::newRow("tiny") << -1.5e-7 << "-1.5E-7";
    }
    void generalNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(GeneralNumberText(value)), text);
    }
};

QTEST_APPLESS_MAIN(TestReportText)
#include "test_report_text.moc"
