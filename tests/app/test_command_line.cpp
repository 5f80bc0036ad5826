// The command words, run in-process on a small fixture: exact output, exact
// messages and exit codes. Today is 2026-12-22.

#include <QtTest>

#include <sstream>

#include "app/CommandLine.h"

namespace {

const QString kFixture = QStringLiteral(LUMORA_TEST_DATA "/store/commands.dat");
const DayNumber kToday = 739972;  // 2026-12-22

const char *const kZoe = "\"Zoë \"\"Zed\"\" O'Neil, Jr.\"";  // as a CSV field

QString Rows(std::initializer_list<const char *> rows)
{
    QString text;
    for (const char *row : rows)
        text += QString::fromUtf8(row) + "\r\n";
    return text;
}

QString Critical(std::initializer_list<QString> rows)
{
    QString text = "date,slot,name,rhythms\r\n";
    for (const QString &row : rows)
        text += row + "\r\n";
    return text;
}

QString Z(const char *date, const char *rhythms)
{
    return QString::fromUtf8(date) + ",1," + QString::fromUtf8(kZoe) + "," + rhythms;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(kFixture));
        QCOMPARE(EncodeDate(2026, 12, 22).value(), kToday);
    }

    void commands_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("code");

        const QString values = "date,physical,emotional,intellectual\r\n";

        QTest::newRow("list: the list's order, the deleted record left out")
            << QStringList{"list"}
            << QString::fromUtf8("0\t1867-11-07\tMarie Curie\ten\t31\n"
                                 "3\t1980-05-05\tAnn Twin\tes\t186\n"
                                 "4\t1985-08-08\tAnn Twin\ten\t31\n"
                                 "1\t2000-02-29\tZoë \"Zed\" O'Neil, Jr.\tfr\t93\n"
                                 "5\t2030-06-15\tFuture Fay\ten\t31\n")
            << "" << 0;
        QTest::newRow("values: the day before, on and after a 29 February birth")
            << QStringList{"values", "--slot", "1", "--from", "2000-02-28", "--days", "3"}
            << values + Rows({"2000-02-28,50,50,50", "2000-02-29,50,50,50", "2000-03-01,58,57,57"}) << "" << 0;
        QTest::newRow("values: over a leap day, by name, --days=")
            << QStringList{"values", "--name", "Marie Curie", "--from=2024-02-28", "--days=3"}
            << values + Rows({"2024-02-28,90,43,57", "2024-02-29,100,50,63", "2024-03-01,90,57,70"}) << "" << 0;
        QTest::newRow("values: born in the future, from today")
            << QStringList{"values", "--name", "Future Fay", "--days", "2"}
            << values + Rows({"2026-12-22,50,50,50", "2026-12-23,50,50,50"}) << "" << 0;
        QTest::newRow("values: 31 days by default")
            << QStringList{"values", "--slot", "5"} << values + QString("2026-12-22,50,50,50\r\n").repeated(1)
                                                          + [] {
                                                                QString rest;
                                                                for (int d = 23; d <= 31; ++d)
                                                                    rest += QString("2026-12-%1,50,50,50\r\n").arg(d);
                                                                for (int d = 1; d <= 21; ++d)
                                                                    rest += QString("2027-01-%1,50,50,50\r\n").arg(d, 2, 10, QChar('0'));
                                                                return rest;
                                                            }()
            << "" << 0;

        QTest::newRow("critical: everyone over the birth day of a 29 February birth")
            << QStringList{"critical", "--from", "2000-02-28", "--days", "3"}
            << Critical({"2000-02-28,3,Ann Twin,emotional", Z("2000-02-29", "physical+emotional+intellectual")}) << ""
            << 0;
        QTest::newRow("critical: one person by slot")
            << QStringList{"critical", "--slot", "1", "--from", "2000-02-28", "--days", "20"}
            << Critical({Z("2000-02-29", "physical+emotional+intellectual"), Z("2000-03-12", "physical"),
                         Z("2000-03-14", "emotional"), Z("2000-03-16", "intellectual"), Z("2000-03-17", "intellectual")})
            << "" << 0;
        QTest::newRow("critical: born in the future, the day before and on the birth day")
            << QStringList{"critical", "--name", "Future Fay", "--from", "2030-06-14", "--days", "2"}
            << Critical({"2030-06-15,5,Future Fay,physical+emotional+intellectual"}) << "" << 0;
        QTest::newRow("critical: everyone from today, 31 days, by date then slot")
            << QStringList{"critical"}
            << Critical({"2026-12-22,3,Ann Twin,physical", "2026-12-22,4,Ann Twin,physical",
                         "2026-12-24,0,Marie Curie,physical", "2026-12-25,4,Ann Twin,intellectual",
                         Z("2026-12-27", "physical"), "2026-12-28,3,Ann Twin,emotional", Z("2026-12-29", "emotional"),
                         Z("2026-12-30", "intellectual"), "2026-12-31,0,Marie Curie,emotional",
                         "2026-12-31,4,Ann Twin,emotional", "2027-01-01,0,Marie Curie,intellectual",
                         "2027-01-02,0,Marie Curie,intellectual", "2027-01-02,3,Ann Twin,physical",
                         "2027-01-03,3,Ann Twin,intellectual", "2027-01-03,4,Ann Twin,physical",
                         "2027-01-04,3,Ann Twin,intellectual", "2027-01-05,0,Marie Curie,physical",
                         Z("2027-01-08", "physical"), "2027-01-10,4,Ann Twin,intellectual",
                         "2027-01-11,3,Ann Twin,emotional", "2027-01-11,4,Ann Twin,intellectual",
                         Z("2027-01-12", "emotional"), "2027-01-14,0,Marie Curie,emotional",
                         "2027-01-14,3,Ann Twin,physical", "2027-01-14,4,Ann Twin,physical+emotional",
                         Z("2027-01-15", "intellectual"), "2027-01-16,0,Marie Curie,physical",
                         Z("2027-01-16", "intellectual"), "2027-01-18,0,Marie Curie,intellectual",
                         Z("2027-01-19", "physical"), "2027-01-20,3,Ann Twin,intellectual"})
            << "" << 0;
        QTest::newRow("critical: a day without any")
            << QStringList{"critical", "--from", "2026-12-23", "--days", "1"} << Critical({}) << "" << 0;

        // Faults in what was asked: exit 2, nothing on standard output.
        QTest::newRow("unknown command") << QStringList{"frobnicate", "--slot", "1"} << ""
            << "lumora: unknown command \"frobnicate\"; the commands are list, values, critical, export-ics "
               "(see lumora --help)\n" << 2;
        QTest::newRow("a name several records have")
            << QStringList{"values", "--name", "Ann Twin"} << ""
            << "lumora values: 2 birthdays have the name \"Ann Twin\" (slots 3, 4); choose one with --slot\n" << 2;
        QTest::newRow("an unknown name") << QStringList{"critical", "--name", "Nobody"} << ""
            << "lumora critical: no birthday has the name \"Nobody\"\n" << 2;
        QTest::newRow("the deleted record's slot") << QStringList{"values", "--slot", "2"} << ""
            << "lumora values: no birthday has slot 2\n" << 2;
        QTest::newRow("a slot past the end") << QStringList{"critical", "--slot", "99"} << ""
            << "lumora critical: no birthday has slot 99\n" << 2;
        QTest::newRow("a slot that is no number") << QStringList{"values", "--slot", "one"} << ""
            << "lumora values: --slot needs a whole number, not 'one'\n" << 2;
        QTest::newRow("no person for values") << QStringList{"values", "--days", "3"} << ""
            << "lumora values: give --slot N or --name NAME\n" << 2;
        QTest::newRow("slot and name") << QStringList{"values", "--slot", "0", "--name", "Marie Curie"} << ""
            << "lumora values: give --slot or --name, not both\n" << 2;
        QTest::newRow("30 February") << QStringList{"values", "--slot", "0", "--from", "2026-02-30"} << ""
            << "lumora values: '2026-02-30' is not a valid date (yyyy-mm-dd)\n" << 2;
        QTest::newRow("29 February of a common year") << QStringList{"critical", "--from", "2023-02-29"} << ""
            << "lumora critical: '2023-02-29' is not a valid date (yyyy-mm-dd)\n" << 2;
        QTest::newRow("a date in another form") << QStringList{"critical", "--from", "22/12/2026"} << ""
            << "lumora critical: '22/12/2026' is not a valid date (yyyy-mm-dd)\n" << 2;
        QTest::newRow("no days") << QStringList{"critical", "--days", "0"} << ""
            << "lumora critical: --days needs a whole number from 1 to 3660, not '0'\n" << 2;
        QTest::newRow("too many days") << QStringList{"values", "--slot", "0", "--days", "3661"} << ""
            << "lumora values: --days needs a whole number from 1 to 3660, not '3661'\n" << 2;
        QTest::newRow("past the last date") << QStringList{"critical", "--from", "9999-12-30", "--days", "3"} << ""
            << "lumora critical: the range goes past 9999-12-31\n" << 2;
        QTest::newRow("an option the word does not take") << QStringList{"list", "--days", "3"} << ""
            << "lumora list: unknown option \"--days\"\n" << 2;
        QTest::newRow("an option without its value") << QStringList{"values", "--slot"} << ""
            << "lumora values: --slot needs a value\n" << 2;
        QTest::newRow("the data folder after the word") << QStringList{"list", "--data-dir", "/tmp"} << ""
            << "lumora list: --data-dir goes before the command word\n" << 2;
        QTest::newRow("an argument too many") << QStringList{"list", "extra"} << ""
            << "lumora list: unexpected argument \"extra\"\n" << 2;
        QTest::newRow("export without its file") << QStringList{"export-ics", "--days", "3"} << ""
            << "lumora export-ics: give the calendar file to write (FILE)\n" << 2;
    }
    void commands()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, code);
        std::vector<std::string> arguments;
        for (const QString &word : words)
            arguments.push_back(word.toStdString());
        std::ostringstream output, errors;
        const int result = RunCommandWord(arguments, {kFixture.toStdString(), kToday + 0.4}, output, errors);
        QCOMPARE(QString::fromStdString(errors.str()), err);
        QCOMPARE(QString::fromStdString(output.str()), out);
        QCOMPARE(result, code);
    }

    // A file fault: the program's message for it, exit 1.
    void fileErrors_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("birthdayFile");
        QTest::addColumn<QString>("err");
        QTest::newRow("no birthday file") << QStringList{"list"} << "/nonexistent/birthday.dat"
                                          << "lumora list: /nonexistent/birthday.dat: File not found.\n";
        QTest::newRow("a calendar in a folder that is not there")
            << QStringList{"export-ics", "/nonexistent/folder/x.ics"} << kFixture
            << "lumora export-ics: /nonexistent/folder/x.ics: File not found.\n";
    }
    void fileErrors()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, birthdayFile);
        QFETCH(QString, err);
        std::vector<std::string> arguments;
        for (const QString &word : words)
            arguments.push_back(word.toStdString());
        std::ostringstream output, errors;
        QCOMPARE(RunCommandWord(arguments, {birthdayFile.toStdString(), kToday}, output, errors), 1);
        QCOMPARE(QString::fromStdString(errors.str()), err);
        QCOMPARE(QString::fromStdString(output.str()), QString());
    }

    // A damaged file: a warning on standard error, the readable records used.
    void damagedFileWarns()
    {
        std::ostringstream output, errors;
        const std::string partial = LUMORA_TEST_DATA "/store/partial.dat";
        QCOMPARE(RunCommandWord({"list"}, {partial, kToday}, output, errors), 0);
        QCOMPARE(QString::fromStdString(output.str()),
                 "0\t1960-01-01\tAnn\ten\t31\n1\t1961-01-01\tBen\ten\t31\n2\t1962-01-01\tCat\ten\t31\n");
        QCOMPARE(QString::fromStdString(errors.str()),
                 "lumora list: warning: partial.dat: the last 20 bytes are not a whole record (size 191 is not a "
                 "multiple of 57)\n");
    }

    // The calendar is written where asked, and only there.
    void exportWritesTheCalendar()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("critical.ics");
        std::ostringstream output, errors;
        QCOMPARE(RunCommandWord({"export-ics", path.toStdString(), "--from", "2000-02-28", "--days", "3"},
                                {kFixture.toStdString(), kToday + 0.5}, output, errors),
                 0);
        QCOMPARE(QString::fromStdString(errors.str()), QString());
        QCOMPARE(QString::fromStdString(output.str()), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll()).replace("\r\n ", "");  // long lines unfolded
        QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(text.count("BEGIN:VEVENT"), 5 + 2);  // five birthdays, two critical days
        QVERIFY(text.contains(QString::fromUtf8("SUMMARY:Zoë \"Zed\" O'Neil\\, Jr.: triple critical day (physical + "
                                                "emotional + intellectual)")));
        QVERIFY(!text.contains("Ghost"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"critical.ics"});
    }

    // --help lists every word with one line each.
    void helpListsEveryWord()
    {
        const QStringList lines = QString::fromStdString(CommandHelp()).split('\n', Qt::SkipEmptyParts);
        for (const CommandWord &word : CommandWords()) {
            const QString name = QString::fromUtf8(word.name.data(), qsizetype(word.name.size()));
            QCOMPARE(lines.filter(QRegularExpression("^  " + QRegularExpression::escape(name) + "( |$)")).size(), 1);
        }
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
