// ISO dates in and out, CSV fields and rows, trimming and digit checks.

#include <QtTest>

#include "store/TextFormat.h"

// Pins down the exact results of the store's text functions, mostly through tables. Qt Test calls
// the slot ending in _data first, then runs the slot of the same name once per row, where QFETCH
// looks up each column by name and type, so both halves must change together. Declaring
// std::string as a metatype lets it be a column type, which the CSV table needs.
Q_DECLARE_METATYPE(std::string)

class TestTextFormat : public QObject {
    Q_OBJECT

private slots:
    void isoDatesBothWays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("first day") << 1 << 1 << 1 << "0001-01-01";
        QTest::newRow("year 999") << 999 << 12 << 31 << "0999-12-31";
        QTest::newRow("year 87") << 87 << 6 << 5 << "0087-06-05";
        QTest::newRow("leap day") << 2000 << 2 << 29 << "2000-02-29";
        QTest::newRow("last day") << 9999 << 12 << 31 << "9999-12-31";
    }
    void isoDatesBothWays()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, text);
        const DayNumber date = EncodeDate(year, month, day).value();
        QCOMPARE(QString::fromStdString(IsoDate(date)), text);
        // The fraction is the time of day: the same date.
        QCOMPARE(QString::fromStdString(IsoDate(date + 0.75)), text);
        QCOMPARE(ParseIsoDate(text.toStdString()), std::optional<DayNumber>(date));
        // Exactly year, month and day without dashes, with no room for a terminator. The returned
        // pointer marks the end, so the subtraction gives the length; year 87 yields 00870605.
        char basic[8];
        QCOMPARE(QString::fromLatin1(basic, int(PutBasicDate(basic, {year, month, day}) - basic)),
                 QString(text).remove('-'));
    }

    void notADateIsSaid()
    {
        QCOMPARE(IsoDate(0), std::string("?\?\?\?-?\?-?\?"));
        QCOMPARE(IsoDate(kLastDayNumber + 1), std::string("?\?\?\?-?\?-?\?"));
    }

    void isoShapesRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("short year") << "999-12-31";
        QTest::newRow("one-digit month") << "2024-1-05";
        QTest::newRow("slashes") << "2024/01/05";
        // Ten characters with both dashes in place, so a check of length and dashes alone would
        // let it through.
        QTest::newRow("sign") << "+024-01-05";
        QTest::newRow("blank") << "2024-01- 5";
        QTest::newRow("trailing") << "2024-01-050";
        QTest::newRow("no such day") << "2023-02-29";
        QTest::newRow("month 13") << "2024-13-01";
        QTest::newRow("year 0") << "0000-01-01";
    }
    void isoShapesRefused()
    {
        QFETCH(QString, text);
        QCOMPARE(ParseIsoDate(text.toStdString()), std::nullopt);
    }

    void csvFields_data()
    {
        QTest::addColumn<std::string>("field");
        QTest::addColumn<std::string>("written");
        QTest::newRow("plain") << std::string("Marie Curie") << std::string("Marie Curie");
        QTest::newRow("empty") << std::string() << std::string();
        QTest::newRow("comma") << std::string("Lee, Zoë") << std::string("\"Lee, Zoë\"");
        // The inner quotes are doubled and one pair wraps the field, so the text ends in three:
        // the doubled last one and the closing one.
        QTest::newRow("quote") << std::string("Bob \"Bo\"") << std::string("\"Bob \"\"Bo\"\"\"");
        QTest::newRow("line feed") << std::string("a\nb") << std::string("\"a\nb\"");
        QTest::newRow("carriage return") << std::string("a\rb") << std::string("\"a\rb\"");
        QTest::newRow("semicolon stays") << std::string("a;b") << std::string("a;b");
    }
    void csvFields()
    {
        QFETCH(std::string, field);
        QFETCH(std::string, written);
        QCOMPARE(CsvField(field), written);
        std::string appended = "x,";
        AppendCsvField(appended, field);
        QCOMPARE(appended, "x," + written);
    }

    void csvRowEndsWithCrLf()
    {
        QCOMPARE(CsvRow({"date", "a,b", ""}), std::string("date,\"a,b\",\r\n"));
        QCOMPARE(CsvRow({}), std::string("\r\n"));
    }

    void trimmedAndDigits()
    {
        QCOMPARE(Trimmed(" \t a b \t"), std::string_view("a b"));
        QCOMPARE(Trimmed(" \t "), std::string_view());
        // Line ends go only when the caller names them; the default set leaves them, as the next
        // check shows.
        QCOMPARE(Trimmed("\r\nx\v", " \t\n\v\f\r"), std::string_view("x"));
        QCOMPARE(Trimmed("\nx\n"), std::string_view("\nx\n"));
        QVERIFY(AllDigits("0123456789"));
        QVERIFY(!AllDigits(""));
        QVERIFY(!AllDigits("12a"));
        QVERIFY(!AllDigits("-1"));
        // The ASCII neighbours of 0 and 9, which catch a range check that is off by one.
        QVERIFY(!AllDigits("/:"));
    }
};

QTEST_APPLESS_MAIN(TestTextFormat)
#include "test_text_format.moc"
