// The command words, run in-process on a small fixture: exact output, exact
// messages and exit codes. Today is 2026-12-22.

#include <QtTest>

#include <cstring>
#include <sstream>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "tests/support/TestSupport.h"

namespace {

// Slots 0 to 5, with the record at position 2 deleted. The rest are picked for their edge cases:
// slot 1 is born on 29 February with quotes, a comma and a non-ASCII letter in the name, slots 3
// and 4 share one name, and slot 5 is born after kToday. Tests whose import gets as far as the
// birthday file work on a copy; fileErrors() hands this path to import directly and relies on the
// command stopping before it writes.
const QString kFixture = QStringLiteral(LUMORA_TEST_DATA "/store/commands.dat");
// Day 1 is 0001-01-01 in this count, so 2000-01-01 is 730120. From there 26 years with 7 leap days
// make 9497 days and 22 December adds 355 more: 730120 + 9497 + 355 = 739972. Expected dates and
// ages below are worked out from this day, so moving it means redoing every row that takes its
// default start.
const DayNumber kToday = 739972;  // 2026-12-22

// The comma and the quotes in the name force the field into quotes, with each inner quote doubled.
// The list word separates with tabs and shows the same name unquoted. The text is UTF-8, so it has
// to be decoded as such when it joins a QString.
const char *const kZoe = "\"Zoë \"\"Zed\"\" O'Neil, Jr.\"";  // as a CSV field

// Ends each row with CR LF, the last one too, as the CSV output does; list output uses a bare LF
// and is therefore written out by hand.
QString Rows(std::initializer_list<const char *> rows)
{
    QString text;
    for (const char *row : rows)
        text += QString::fromUtf8(row) + "\r\n";
    return text;
}

// Takes QString rows, unlike Rows(), so that results of Z() can be mixed with plain literals. An
// empty list gives the header alone, which is what the command prints for a range without critical
// days.
QString Critical(std::initializer_list<QString> rows)
{
    QString text = "date,slot,name,rhythms\r\n";
    for (const QString &row : rows)
        text += row + "\r\n";
    return text;
}

// A critical-day row for slot 1, whose quoted name would otherwise have to be repeated in each
// expectation. `rhythms` is the last column, names joined by '+' when several fall on one day.
QString Z(const char *date, const char *rhythms)
{
    return QString::fromUtf8(date) + ",1," + QString::fromUtf8(kZoe) + "," + rhythms;
}

}  // namespace

// Each test hands RunCommandWord() the words, a birthday file with the current time, and two
// string streams, then compares both streams and the exit code. 0 means done, 1 a fault in a file
// or in writing, 2 a fault in what was asked. Slots ending in _data fill a table, and QtTest runs
// the slot of the same name once for each row, so column names and types must match the QFETCH
// lines there.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots and skips them if it fails, so a wrong data path or
    // a kToday that disagrees with the calendar shows up once, here, instead of as a long run of
    // odd differences.
    void initTestCase()
    {
        // Without this check a wrong path would surface as unexpected command output in nearly all
        // rows of commands().
        QVERIFY(QFile::exists(kFixture));
        QCOMPARE(EncodeDate(2026, 12, 22).value(), kToday);
    }

    // The rows share one table because they need nothing but the fixture and a fixed day. Rows
    // with exit code 0 expect an empty error text, and rows with code 2 an empty output. Row names
    // say which rule is being held.
    void commands_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("code");

        const QString values = "date,physical,emotional,intellectual\r\n";

        // The fixture's rows come out by birth date, not by slot: 0, 3, 4, 1, 5. Slot 2 is absent,
        // and the others keep their numbers rather than closing the gap.
        QTest::newRow("list: the list's order, the deleted record left out")
            << QStringList{"list"}
            << QString::fromUtf8("0\t1867-11-07\tMarie Curie\ten\t31\n"
                                 "3\t1980-05-05\tAnn Twin\tes\t186\n"
                                 "4\t1985-08-08\tAnn Twin\ten\t31\n"
                                 "1\t2000-02-29\tZoë \"Zed\" O'Neil, Jr.\tfr\t93\n"
                                 "5\t2030-06-15\tFuture Fay\ten\t31\n")
            << "" << 0;
        // Before the birth and on the day itself each rhythm stands at 50; the first movement is
        // one day later, on 1 March, since 2000 is a leap year and the range passes from 29
        // February straight to it.
        QTest::newRow("values: the day before, on and after a 29 February birth")
            << QStringList{"values", "--slot", "1", "--from", "2000-02-28", "--days", "3"}
            << values + Rows({"2000-02-28,50,50,50", "2000-02-29,50,50,50", "2000-03-01,58,57,57"}) << "" << 0;
        // Marie Curie's day 57092 falls on 2024-02-29. That is 28 * 2039, so the emotional rhythm
        // passes through 50 there, with 43 and 57 on either side. Leaving out the leap day would
        // shift the third row. Both ways of giving a value, with a space and with '=', are used in
        // one command.
        QTest::newRow("values: over a leap day, by name, --days=")
            << QStringList{"values", "--name", "Marie Curie", "--from=2024-02-28", "--days=3"}
            << values + Rows({"2024-02-28,90,43,57", "2024-02-29,100,50,63", "2024-03-01,90,57,70"}) << "" << 0;
        const QString extraValues = "date,physical,emotional,intellectual,intuitive,aesthetic,awareness,spiritual\r\n";
        // The four extra columns follow the same rule before the birth, 50 throughout, and come
        // after the three usual ones without changing those.
        QTest::newRow("values --extra: before, on and after the birth day")
            << QStringList{"values", "--slot", "1", "--from", "2000-02-28", "--days", "3", "--extra"}
            << extraValues + Rows({"2000-02-28,50,50,50,50,50,50,50", "2000-02-29,50,50,50,50,50,50,50",
                                   "2000-03-01,58,57,57,55,55,54,54"})
            << "" << 0;
        // The first three columns must equal those of the row without --extra for the same dates.
        // The option stands before --name here, so it must not swallow the next word as its value.
        QTest::newRow("values --extra: 57091 days on, the option first")
            << QStringList{"values", "--extra", "--name", "Marie Curie", "--from=2024-02-28", "--days=2"}
            << extraValues + Rows({"2024-02-28,90,43,57,71,10,71,88", "2024-02-29,100,50,63,66,6,67,92"}) << "" << 0;
        // Without --from the range starts at kToday, years before this birth in 2030. Days before
        // a birth are answered with 50, not refused.
        QTest::newRow("values: born in the future, from today")
            << QStringList{"values", "--name", "Future Fay", "--days", "2"}
            << values + Rows({"2026-12-22,50,50,50", "2026-12-23,50,50,50"}) << "" << 0;
        // Neither --from nor --days is given: 22 December to 21 January, both included, is 1 + 9 +
        // 21 = 31 rows. The person is unborn through the whole range, so the dates are what this
        // row really tests.
        QTest::newRow("values: 31 days by default")
            << QStringList{"values", "--slot", "5"}
            << values + QString("2026-12-22,50,50,50\r\n").repeated(1) +
                   [] {
                       QString rest;
                       // The rest of December: 23 to 31, nine rows.
                       for (int d = 23; d <= 31; ++d)
                           rest += QString("2026-12-%1,50,50,50\r\n").arg(d);
                       // January needs the zero padding, width 2 in base 10, to give 2027-01-01
                       // rather than 2027-01-1.
                       for (int d = 1; d <= 21; ++d)
                           rest += QString("2027-01-%1,50,50,50\r\n").arg(d, 2, 10, QChar('0'));
                       return rest;
                   }()
            << "" << 0;

        // On 28 February, slot 3 is 7238 days old, which leaves 14 when divided by 28, half an
        // emotional period. On the 29th slot 1 is born, and the birth day counts as critical in
        // all three rhythms. The day after has no row: days without a critical rhythm are left
        // out.
        QTest::newRow("critical: everyone over the birth day of a 29 February birth")
            << QStringList{"critical", "--from", "2000-02-28", "--days", "3"}
            << Critical({"2000-02-28,3,Ann Twin,emotional", Z("2000-02-29", "physical+emotional+intellectual")}) << ""
            << 0;
        // Half periods that are not whole days are handled by rhythm: the physical 11.5 gives day
        // 12 alone (12 March), while the intellectual 16.5 gives both days 16 and 17 (16 and 17
        // March). The emotional 14 is exact. A change in rounding shows first in this row.
        QTest::newRow("critical: one person by slot")
            << QStringList{"critical", "--slot", "1", "--from", "2000-02-28", "--days", "20"}
            << Critical({Z("2000-02-29", "physical+emotional+intellectual"), Z("2000-03-12", "physical"),
                         Z("2000-03-14", "emotional"), Z("2000-03-16", "intellectual"), Z("2000-03-17", "intellectual")})
            << "" << 0;
        // The day before the birth gives no row, so values resting at 50 before a birth must not
        // be mistaken for crossings.
        QTest::newRow("critical: born in the future, the day before and on the birth day")
            << QStringList{"critical", "--name", "Future Fay", "--from", "2030-06-14", "--days", "2"}
            << Critical({"2030-06-15,5,Future Fay,physical+emotional+intellectual"}) << "" << 0;
        // The order is by date and then by slot, as on 31 December with slots 0 and 4, not person
        // by person. Slot 4 shows a shared day: on 14 January it is 15134 days old, 23 * 658, and
        // also halfway through an emotional period, so one row names both rhythms. The range ends
        // on 21 January, which has no row.
        QTest::newRow("critical: everyone from today, 31 days, by date then slot")
            << QStringList{"critical"}
            << Critical({"2026-12-22,3,Ann Twin,physical",
                         "2026-12-22,4,Ann Twin,physical",
                         "2026-12-24,0,Marie Curie,physical",
                         "2026-12-25,4,Ann Twin,intellectual",
                         Z("2026-12-27", "physical"),
                         "2026-12-28,3,Ann Twin,emotional",
                         Z("2026-12-29", "emotional"),
                         Z("2026-12-30", "intellectual"),
                         "2026-12-31,0,Marie Curie,emotional",
                         "2026-12-31,4,Ann Twin,emotional",
                         "2027-01-01,0,Marie Curie,intellectual",
                         "2027-01-02,0,Marie Curie,intellectual",
                         "2027-01-02,3,Ann Twin,physical",
                         "2027-01-03,3,Ann Twin,intellectual",
                         "2027-01-03,4,Ann Twin,physical",
                         "2027-01-04,3,Ann Twin,intellectual",
                         "2027-01-05,0,Marie Curie,physical",
                         Z("2027-01-08", "physical"),
                         "2027-01-10,4,Ann Twin,intellectual",
                         "2027-01-11,3,Ann Twin,emotional",
                         "2027-01-11,4,Ann Twin,intellectual",
                         Z("2027-01-12", "emotional"),
                         "2027-01-14,0,Marie Curie,emotional",
                         "2027-01-14,3,Ann Twin,physical",
                         "2027-01-14,4,Ann Twin,physical+emotional",
                         Z("2027-01-15", "intellectual"),
                         "2027-01-16,0,Marie Curie,physical",
                         Z("2027-01-16", "intellectual"),
                         "2027-01-18,0,Marie Curie,intellectual",
                         Z("2027-01-19", "physical"),
                         "2027-01-20,3,Ann Twin,intellectual"})
            << "" << 0;
        // An empty result is still a success: the header is printed and the exit code stays 0.
        QTest::newRow("critical: a day without any")
            << QStringList{"critical", "--from", "2026-12-23", "--days", "1"} << Critical({}) << "" << 0;

        // Shared header of the upcoming rows. `age` is the age reached on that date, not the age
        // today.
        const QString upcoming = "date,slot,name,age\r\n";
        // 2027 has no 29 February, so the birthday moves back to the 28th, not on to 1 March. Age:
        // 2027 - 2000 = 27.
        QTest::newRow("upcoming: a 29 February birth on the 28th in a common year")
            << QStringList{"upcoming", "--from", "2027-02-27", "--days", "3"}
            << upcoming + "2027-02-28,1," + kZoe + ",27\r\n"
            << "" << 0;
        // Both dates are in the range, so this also shows that a leap year does not list the
        // person twice.
        QTest::newRow("upcoming: and on the 29th in a leap year, not on the 28th")
            << QStringList{"upcoming", "--from", "2028-02-28", "--days", "2"}
            << upcoming + "2028-02-29,1," + kZoe + ",28\r\n"
            << "" << 0;
        // 365 days from 2026-11-01 end on 2027-10-31, so Marie Curie's birthday of 7 November 2026
        // is in and the one of 2027 is not. Slot 5 is still unborn and has no row.
        QTest::newRow("upcoming: a year ahead over the new year, by date, the deleted record left out")
            << QStringList{"upcoming", "--from", "2026-11-01", "--days", "365"}
            << upcoming + "2026-11-07,0,Marie Curie,159\r\n2027-02-28,1," + kZoe +
                   ",27\r\n2027-05-05,3,Ann Twin,47\r\n2027-08-08,4,Ann Twin,42\r\n"
            << "" << 0;
        // The range starts on the birth day of slot 5, which gets no row as age 0. With 366 days
        // the last date is 2031-06-15, the first birthday, at age 1; 365 days would stop one day
        // short of it.
        QTest::newRow("upcoming: the day of birth is no birthday; the first one is")
            << QStringList{"upcoming", "--from", "2030-06-15", "--days", "366"}
            << upcoming + "2030-08-08,4,Ann Twin,45\r\n2030-11-07,0,Marie Curie,163\r\n2031-02-28,1," + kZoe +
                   ",31\r\n2031-05-05,3,Ann Twin,51\r\n2031-06-15,5,Future Fay,1\r\n"
            << "" << 0;
        // The 30 days from 22 December end on 20 January, and nobody in the fixture has a birthday
        // in between, so the header stands alone.
        QTest::newRow("upcoming: 30 days from today by default") << QStringList{"upcoming"} << upcoming << "" << 0;
        // The first day counts: 6 April plus 29 days is 5 May, the last date inside the default
        // range. The next row starts one day earlier and so loses it.
        QTest::newRow("upcoming: 30 days by default from a date")
            << QStringList{"upcoming", "--from", "2027-04-06"} << upcoming + "2027-05-05,3,Ann Twin,47\r\n"
            << "" << 0;
        QTest::newRow("upcoming: 30 days end the day before the 31st")
            << QStringList{"upcoming", "--from", "2027-04-05"} << upcoming << "" << 0;
        const QString percent = "rhythm,percent\r\n";
        // The two births lie 1921 days apart. Against periods of 23, 28 and 33 days that leaves
        // the phases 11, 11 and 7 days apart by the shorter way round, and 100 * (1 - distance /
        // half period) fits the rows: 1 - 11/11.5 gives 4, 1 - 11/14 gives 21, 1 - 7/16.5 gives
        // 58. Their mean is 27.8, printed as 28.
        QTest::newRow("compatibility: the twins, none on the same phase")
            << QStringList{"compatibility", "--slot", "3", "--slot", "4"}
            << percent + Rows({"physical,4", "emotional,21", "intellectual,58", "mean,28"}) << "" << 0;
        // The sign of the day difference must not matter: the same figures as above with the slots
        // swapped.
        QTest::newRow("compatibility: the same either way round")
            << QStringList{"compatibility", "--slot=4", "--slot=3"}
            << percent + Rows({"physical,4", "emotional,21", "intellectual,58", "mean,28"}) << "" << 0;
        // 48326 days apart: the phase distances are 3, 2 and 14 days, so 73.9, 85.7 and 15.2
        // percent. The mean of these is 58.26, printed as 58.
        QTest::newRow("compatibility: rounding of the mean")
            << QStringList{"compatibility", "--slot", "0", "--slot", "1"}
            << percent + Rows({"physical,74", "emotional,86", "intellectual,15", "mean,58"}) << "" << 0;
        // Giving the same slot twice is accepted: the check is on the number of --slot options,
        // not on two different people. With no distance between the phases, each rhythm is at 100.
        QTest::newRow("compatibility: one with oneself")
            << QStringList{"compatibility", "--slot", "5", "--slot", "5"}
            << percent + Rows({"physical,100", "emotional,100", "intellectual,100", "mean,100"}) << "" << 0;

        // Faults in what was asked: exit 2, nothing on standard output.
        QTest::newRow("compatibility of one person")
            << QStringList{"compatibility", "--slot", "3"} << ""
            << "lumora compatibility: give --slot twice, once for each of the two people\n"
            << 2;
        // --slot may be repeated for this word, unlike other options, but exactly two are wanted;
        // a third is an error rather than ignored.
        QTest::newRow("compatibility of three")
            << QStringList{"compatibility", "--slot", "3", "--slot", "4", "--slot", "0"} << ""
            << "lumora compatibility: give --slot twice, once for each of the two people\n"
            << 2;
        // Position 2 exists in the file, but a deleted record must not be reachable by its number.
        QTest::newRow("compatibility with the deleted record")
            << QStringList{"compatibility", "--slot", "3", "--slot", "2"} << ""
            << "lumora compatibility: no birthday has slot 2\n"
            << 2;
        // A repeated option is refused even though both values are valid, instead of letting the
        // first or the last one win.
        QTest::newRow("an option given twice") << QStringList{"upcoming", "--days", "3", "--days", "4"} << ""
                                               << "lumora upcoming: --days is given twice\n"
                                               << 2;
        // --dry-run takes no value and must not be counted as the FILE argument.
        QTest::newRow("import without its file") << QStringList{"import", "--dry-run"} << ""
                                                 << "lumora import: give the address book file to read (FILE)\n"
                                                 << 2;
        // The message spells out all the command words in their order, so adding, renaming or
        // moving a word means changing this text as well. The unknown word is reported before its
        // options are looked at.
        QTest::newRow("unknown command")
            << QStringList{"frobnicate", "--slot", "1"} << ""
            << "lumora: unknown command \"frobnicate\"; the commands are list, values, critical, export-ics, "
               "upcoming, compatibility, import, planner (see lumora --help)\n"
            << 2;
        // A name must pick out one record. The message lists the slots in question so that the
        // user can go on with --slot.
        QTest::newRow("a name several records have")
            << QStringList{"values", "--name", "Ann Twin"} << ""
            << "lumora values: 2 birthdays have the name \"Ann Twin\" (slots 3, 4); choose one with --slot\n"
            << 2;
        QTest::newRow("an unknown name") << QStringList{"critical", "--name", "Nobody"} << ""
                                         << "lumora critical: no birthday has the name \"Nobody\"\n"
                                         << 2;
        QTest::newRow("the deleted record's name") << QStringList{"critical", "--name", "Ghost"} << ""
                                                   << "lumora critical: no birthday has the name \"Ghost\"\n"
                                                   << 2;
        QTest::newRow("the deleted record's slot") << QStringList{"values", "--slot", "2"} << ""
                                                   << "lumora values: no birthday has slot 2\n"
                                                   << 2;
        // Deleted records carry slot -1 in the file. Looking the number up without leaving those
        // out would find one of them here, so the answer has to be the same as for an unused slot.
        QTest::newRow("the slot deleted records carry") << QStringList{"values", "--slot", "-1"} << ""
                                                        << "lumora values: no birthday has slot -1\n"
                                                        << 2;
        QTest::newRow("a slot past the end") << QStringList{"critical", "--slot", "99"} << ""
                                             << "lumora critical: no birthday has slot 99\n"
                                             << 2;
        // Text that is not a number is told apart from a number nobody has: it gets its own
        // message, and must not turn into slot 0, which exists.
        QTest::newRow("a slot that is no number") << QStringList{"values", "--slot", "one"} << ""
                                                  << "lumora values: --slot needs a whole number, not 'one'\n"
                                                  << 2;
        // values is about one person and has no default, unlike critical, which covers everyone
        // when neither option is given.
        QTest::newRow("no person for values") << QStringList{"values", "--days", "3"} << ""
                                              << "lumora values: give --slot N or --name NAME\n"
                                              << 2;
        // Refused although both options point to the same person; the two are not compared.
        QTest::newRow("slot and name") << QStringList{"values", "--slot", "0", "--name", "Marie Curie"} << ""
                                       << "lumora values: give --slot or --name, not both\n"
                                       << 2;
        // A day past the month's end is an error and does not roll over into March.
        QTest::newRow("30 February") << QStringList{"values", "--slot", "0", "--from", "2026-02-30"} << ""
                                     << "lumora values: '2026-02-30' is not a valid date (yyyy-mm-dd)\n"
                                     << 2;
        QTest::newRow("29 February of a common year")
            << QStringList{"critical", "--from", "2023-02-29"} << ""
            << "lumora critical: '2023-02-29' is not a valid date (yyyy-mm-dd)\n"
            << 2;
        QTest::newRow("a date in another form") << QStringList{"critical", "--from", "22/12/2026"} << ""
                                                << "lumora critical: '22/12/2026' is not a valid date (yyyy-mm-dd)\n"
                                                << 2;
        // This row and the next stand just outside the two ends of the accepted range, 1 and 3660.
        QTest::newRow("no days") << QStringList{"critical", "--days", "0"} << ""
                                 << "lumora critical: --days needs a whole number from 1 to 3660, not '0'\n"
                                 << 2;
        QTest::newRow("too many days") << QStringList{"values", "--slot", "0", "--days", "3661"} << ""
                                       << "lumora values: --days needs a whole number from 1 to 3660, not '3661'\n"
                                       << 2;
        // The third day of this range would be 10000-01-01, beyond the last date that fits four
        // digits. Two days would still end on 9999-12-31. The whole range is refused, not cut
        // short.
        QTest::newRow("past the last date") << QStringList{"critical", "--from", "9999-12-30", "--days", "3"} << ""
                                            << "lumora critical: the range goes past 9999-12-31\n"
                                            << 2;
        // --days is known to other words but not to list, so options are checked against the word
        // they are given to.
        QTest::newRow("an option the word does not take") << QStringList{"list", "--days", "3"} << ""
                                                          << "lumora list: unknown option \"--days\"\n"
                                                          << 2;
        QTest::newRow("an option without its value") << QStringList{"values", "--slot"} << ""
                                                     << "lumora values: --slot needs a value\n"
                                                     << 2;
        // The launcher reads --data-dir before the word, as launchOfACommandLine() shows. After
        // the word it gets a message saying where it belongs instead of the one for an unknown
        // option.
        QTest::newRow("the data folder after the word") << QStringList{"list", "--data-dir", "/tmp"} << ""
                                                        << "lumora list: --data-dir goes before the command word\n"
                                                        << 2;
        QTest::newRow("an argument too many") << QStringList{"list", "extra"} << ""
                                              << "lumora list: unexpected argument \"extra\"\n"
                                              << 2;
        // --days is valid for this word, so the absent FILE is the one fault left to report.
        QTest::newRow("export without its file") << QStringList{"export-ics", "--days", "3"} << ""
                                                 << "lumora export-ics: give the calendar file to write (FILE)\n"
                                                 << 2;
    }
    // Runs one row of the table. `out` and `err` are compared in full, line ends included.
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
        // The current time carries a part of a day here, 0.4, as a real clock would. Defaults must
        // still start on kToday and dates must come out whole.
        const int result = RunCommandWord(arguments, {kFixture.toStdString(), kToday + 0.4}, output, errors);
        // The error text is compared first because a failing QCOMPARE leaves the function: if a
        // command fails unexpectedly, the report then shows its message and not just an empty
        // output.
        QCOMPARE(QString::fromStdString(errors.str()), err);
        QCOMPARE(QString::fromStdString(output.str()), out);
        QCOMPARE(result, code);
    }

    // Births before the year 1000 keep four digits in every date column; a
    // name holding a carriage return is quoted in CSV like any line break.
    // A control character in a stored name is never written raw: a '?' stands
    // in its place (a CR's quoting in CSV is the text format's own test).
    void earlyYearsAndCarriageReturns_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("out");
        QTest::newRow("list") << QStringList{"list"}
                              << QString("0\t0476-09-04\tEarly Bird\ten\t31\n1\t0900-03-01\tLine?Break\ten\t31\n");
        // The years need padding to four digits on input and output alike; 476 without the zero
        // would break both the yyyy-mm-dd form and sorting by text.
        QTest::newRow("values") << QStringList{"values", "--slot", "0", "--from", "0476-09-04", "--days", "2"}
                                << "date,physical,emotional,intellectual\r\n" +
                                       Rows({"0476-09-04,50,50,50", "0476-09-05,58,57,57"});
        QTest::newRow("critical") << QStringList{"critical", "--from", "0900-03-01", "--days", "1"}
                                  << Critical({"0900-03-01,0,Early Bird,physical",  // day 154675 = 23 * 6725
                                               "0900-03-01,1,Line?Break,physical+emotional+intellectual"});
        // 901 is a common year, so three days from 27 February reach 1 March, one year after the
        // second birth.
        QTest::newRow("upcoming") << QStringList{"upcoming", "--from", "0901-02-27", "--days", "3"}
                                  << "date,slot,name,age\r\n" + Rows({"0901-03-01,1,Line?Break,1"});
    }
    // The file is written record by record with SerializeRecord(), because a name with a carriage
    // return cannot be brought in by import, which skips names holding control characters.
    void earlyYearsAndCarriageReturns()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, out);
        QTemporaryDir dir;
        const QString data = dir.filePath("birthday.dat");
        QFile file(data);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Slots 0 and 1 match the positions in the file.
        for (const BirthdayRecord &record :
             {MakeRecord(0, "Early Bird", Date(476, 9, 4)), MakeRecord(1, "Line\rBreak", Date(900, 3, 1))}) {
            const RecordBytes bytes = SerializeRecord(record);
            file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        }
        // Closing flushes the buffered records; the command opens the file by path and would
        // otherwise find it short or empty.
        file.close();
        std::vector<std::string> arguments;
        for (const QString &word : words)
            arguments.push_back(word.toStdString());
        std::ostringstream output, errors;
        QCOMPARE(RunCommandWord(arguments, {data.toStdString(), kToday}, output, errors), 0);
        QCOMPARE(QString::fromStdString(errors.str()), QString());
        QCOMPARE(QString::fromStdString(output.str()), out);
    }

    // A file fault: the program's message for it, exit 1.
    void fileErrors_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("birthdayFile");
        QTest::addColumn<QString>("err");
        // The message gives the full path and then the last part of it, "data", so this row
        // depends on the test data folder bearing that name.
        QTest::newRow("a folder in the birthday file's place")
            << QStringList{"list"} << LUMORA_TEST_DATA
            << "lumora list: " LUMORA_TEST_DATA ": data is a folder, not a file.\n";
        // Here the birthday file is fine and the fault is in the other one; the message has to
        // name the address book.
        QTest::newRow("an address book that is not there")
            << QStringList{"import", "/nonexistent/people.vcf"} << kFixture
            << "lumora import: /nonexistent/people.vcf: File not found.\n";
        // Two messages are expected in order: a warning about the header, then the error that ends
        // the command. The file exists and can be read, so the exit code 1 comes from finding no
        // people in it.
        const QString noColumns = QStringLiteral(LUMORA_TEST_DATA "/contacts/no_columns.csv");
        QTest::newRow("an address book with no one in it")
            << QStringList{"import", noColumns} << kFixture
            << "lumora import: warning: " + noColumns +
                   ", line 1: the header names no name column and no birthday column; none of its columns is "
                   "known\nlumora import: " +
                   noColumns + ": no people found.\n";
        QTest::newRow("the same in a dry run") << QStringList{"import", noColumns, "--dry-run"} << kFixture
                                               << "lumora import: warning: " + noColumns +
                                                      ", line 1: the header names no name column and no birthday "
                                                      "column; none of its columns is known\nlumora import: " +
                                                      noColumns + ": no people found.\n";
        QTest::newRow("a calendar in a folder that is not there")
            << QStringList{"export-ics", "/nonexistent/folder/x.ics"} << kFixture
            << "lumora export-ics: /nonexistent/folder/x.ics: File not found.\n";
    }
    // As in commands(), but with the birthday file taken from the row and the exit code fixed at
    // 1. Nothing may reach standard output when a file fault stops the command.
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

    // Output that cannot be written (a full disk) is an error, not success.
    void failingOutputIsReported()
    {
        // A stream buffer without a buffer of its own passes each character to overflow(), and eof
        // there marks the ostream as failed. The command therefore has to look at the stream's
        // state after writing; the rows themselves are correct.
        struct FullDisk : std::streambuf {
            int overflow(int) override { return traits_type::eof(); }
        } full;
        std::ostream output(&full);
        std::ostringstream errors;
        QCOMPARE(RunCommandWord({"list"}, {kFixture.toStdString(), kToday}, output, errors), 1);
        QCOMPARE(QString::fromStdString(errors.str()), QString("lumora list: the output could not be written.\n"));
    }

    // A damaged file: a warning on standard error, the readable records used.
    void damagedFileWarns()
    {
        std::ostringstream output, errors;
        // 191 bytes are 3 * 57 + 20: three whole records and a cut-off one. The three are listed
        // and the exit code stays 0, as the damage is a warning and not an error.
        const std::string partial = LUMORA_TEST_DATA "/store/partial.dat";
        QCOMPARE(RunCommandWord({"list"}, {partial, kToday}, output, errors), 0);
        QCOMPARE(QString::fromStdString(output.str()),
                 "0\t1960-01-01\tAnn\ten\t31\n1\t1961-01-01\tBen\ten\t31\n2\t1962-01-01\tCat\ten\t31\n");
        QCOMPARE(QString::fromStdString(errors.str()),
                 "lumora list: warning: partial.dat: the last 20 bytes are not a whole record (size 191 is not a "
                 "multiple of 57)\n");
    }

    // Records whose birth date is no date: listed with question marks,
    // left out of the critical days, an error when asked for by slot.
    void birthDatesThatAreNoDates()
    {
        const std::string file = LUMORA_TEST_DATA "/store/bad-dates.dat";
        // A pair of streams for each of the three commands, so that the warnings of one run do not
        // mix with the next one's.
        std::ostringstream list, listErrors, critical, criticalErrors, values, valuesErrors;
        QCOMPARE(RunCommandWord({"list"}, {file, kToday}, list, listErrors), 0);
        // The record with a real date comes first although its slot is 2; those without a date
        // must not sort ahead of it.
        QCOMPARE(QString::fromStdString(list.str()).split('\n').first(), QString("2\t1950-03-05\tGood\ten\t31"));
        QVERIFY(QString::fromStdString(list.str()).contains("1\t?\?\?\?-?\?-?\?\tInf\ten\t31\n"));
        QCOMPARE(QString::fromStdString(listErrors.str()).count("warning"), 4);
        // This day is the birth day of the good record, so a row is certain to be there. The
        // undated records are passed over without making the command fail.
        QCOMPARE(RunCommandWord({"critical", "--from", "1950-03-05", "--days", "1"}, {file, kToday}, critical,
                                criticalErrors),
                 0);
        QCOMPARE(QString::fromStdString(critical.str()),
                 QString("date,slot,name,rhythms\r\n1950-03-05,2,Good,physical+emotional+intellectual\r\n"));
        // Exit 1 and not 2: the slot exists and the request was proper, but the stored data cannot
        // answer it.
        QCOMPARE(RunCommandWord({"values", "--slot", "0"}, {file, kToday}, values, valuesErrors), 1);
        // Compares the end of the text only, since warnings about the file may stand before the
        // error.
        QVERIFY(QString::fromStdString(valuesErrors.str())
                    .endsWith("lumora values: the birth date of slot 0 is not a date.\n"));
        QCOMPARE(QString::fromStdString(values.str()), QString());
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
        // iCalendar breaks long lines with CR LF and a space. Undoing that first lets the search
        // below match a summary wherever the folding fell.
        const QString text = QString::fromUtf8(file.readAll()).replace("\r\n ", "");  // long lines unfolded
        QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
        // The birthdays are those of the five records not deleted, whether or not they fall in the
        // three days asked for. The range limits the critical days: slot 3 on 28 February and slot
        // 1 on the 29th.
        QCOMPARE(text.count("BEGIN:VEVENT"), 5 + 2);  // five birthdays, two critical days
        // iCalendar text needs the comma escaped with a backslash but leaves quotes as they are,
        // unlike the CSV form in kZoe. Three rhythms on one day make one event, not three.
        QVERIFY(text.contains(QString::fromUtf8("SUMMARY:Zoë \"Zed\" O'Neil\\, Jr.: triple critical day (physical + "
                                                "emotional + intellectual)")));
        QVERIFY(!text.contains("Ghost"));
        // Also shows that no temporary or partial file is left beside the calendar.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"critical.ics"});
    }

    // "-" is standard output: the calendar a file would get, and no file named "-".
    void exportToStandardOutput()
    {
        // Writes the calendar to a file and then to standard output, and compares the bytes. Both
        // runs get the same range and the same time, so whatever is derived from these agrees.
        QTemporaryDir dir;
        const QString path = dir.filePath("critical.ics");
        const std::vector<std::string> range = {"--from", "2000-02-28", "--days", "3"};
        // Shared by both runs on purpose: if the first, which writes to a file, printed anything,
        // it would end up in front of the calendar and break the comparison below.
        std::ostringstream output, errors;
        std::vector<std::string> toFile = {"export-ics", path.toStdString()};
        toFile.insert(toFile.end(), range.begin(), range.end());
        QCOMPARE(RunCommandWord(toFile, {kFixture.toStdString(), kToday + 0.5}, output, errors), 0);
        std::vector<std::string> toOutput = {"export-ics", "-"};
        toOutput.insert(toOutput.end(), range.begin(), range.end());
        const QString current = QDir::currentPath();
        // Makes the temporary folder the current one, so that a file mistakenly named "-" would be
        // created there and show in the listing at the end. The fixture is opened from here too,
        // which needs LUMORA_TEST_DATA to be an absolute path.
        QVERIFY(QDir::setCurrent(dir.path()));
        // The result is kept and checked after the folder is restored: a failing QCOMPARE returns
        // at once and would leave later tests inside a folder that is being deleted.
        const int code = RunCommandWord(toOutput, {kFixture.toStdString(), kToday + 0.5}, output, errors);
        QVERIFY(QDir::setCurrent(current));
        QCOMPARE(code, 0);
        QCOMPARE(QString::fromStdString(errors.str()), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QByteArray::fromStdString(output.str()), file.readAll());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"critical.ics"});
    }

    // import: one line per person; without --dry-run the added ones are
    // appended, and a dry run leaves the file as it was.
    void importAppendsOrOnlyTells_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("import") << false;
        QTest::newRow("dry run") << true;
    }
    void importAppendsOrOnlyTells()
    {
        // Both rows expect the same report and warnings; `dryRun` changes only what is in the file
        // afterwards.
        QFETCH(bool, dryRun);
        QTemporaryDir dir;
        const QString data = dir.filePath("birthday.dat");
        QVERIFY(QFile::copy(kFixture, data));
        // A copy takes over the permissions of its source, and the fixture may be read-only, while
        // import has to write to this file.
        QFile(data).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The bytes before the import, kept to show at the end that existing records were not
        // rewritten.
        const QByteArray before = [&] {
            QFile f(data);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const QString vcf = dir.filePath("people.vcf");
        QFile file(vcf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Marie Curie\r\nBDAY:1867-11-07\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada Lovelace\r\nBDAY:18151210\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:--0704\r\nEND:VCARD\r\n"
                   "stray line\r\n"
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Grace Hopper\r\nBDAY:1906-12-09\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;QUOTED-PRINTABLE:Eve=1B[31mRed\r\nBDAY:1990-01-01\r\nEND:VCARD\r\n");
        file.close();
        std::vector<std::string> words = {"import", vcf.toStdString()};
        if (dryRun)
            words.push_back("--dry-run");
        std::ostringstream output, errors;
        QCOMPARE(RunCommandWord(words, {data.toStdString(), kToday}, output, errors), 0);
        // One line for each card in the order of the file, skipped ones included, and skipping
        // does not change the exit code. The control character is printed as '?'.
        QCOMPARE(QString::fromStdString(output.str()),
                 QString("skipped: already in the list\t1867-11-07\tMarie Curie\n"
                         "added\t1815-12-10\tAda Lovelace\n"
                         "skipped: no year of birth\t--07-04\tBob\n"
                         "added\t1906-12-09\tGrace Hopper\n"
                         "skipped: a control character in the name\t1990-01-01\tEve?[31mRed\n"));
        QCOMPARE(QString::fromStdString(errors.str()), "lumora import: warning: " + vcf +
                                                           ", line 16: outside any card (BEGIN:VCARD ... END:VCARD): "
                                                           "\"stray line\"\n");
        std::ostringstream listed, listErrors;
        QCOMPARE(RunCommandWord({"list"}, {data.toStdString(), kToday}, listed, listErrors), 0);
        const QString list = QString::fromStdString(listed.str());
        // The fixture has six records, the deleted one among them, so new ones get slots 6 and 7.
        // The deleted record's place is not filled again.
        QCOMPARE(list.contains("6\t1815-12-10\tAda Lovelace\ten\t31\n"), !dryRun);
        QCOMPARE(list.contains("7\t1906-12-09\tGrace Hopper\ten\t31\n"), !dryRun);
        QFile after(data);
        QVERIFY(after.open(QIODevice::ReadOnly));
        const QByteArray bytes = after.readAll();
        // Two new records of 57 bytes each. With the next check this shows that import appends and
        // leaves the earlier bytes alone.
        QCOMPARE(bytes.size(), before.size() + (dryRun ? 0 : 2 * 57));
        QCOMPARE(bytes.left(before.size()), before);
    }

    // A full birthday file takes no more: those before stay, exit 1; a dry
    // run says the same and leaves the file as it was.
    void importIntoAFullFile_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("import") << false;
        QTest::newRow("dry run") << true;
    }
    void importIntoAFullFile()
    {
        // Room is left for one record, so the first person is added and the second is refused. A
        // dry run must count the places in the same way and give the same messages.
        QFETCH(bool, dryRun);
        QTemporaryDir dir;
        const QString data = dir.filePath("birthday.dat");
        QFile full(data);
        QVERIFY(full.open(QIODevice::WriteOnly));
        // A record is put together by hand: the slot in bytes 0 and 1, low byte first, and the
        // birth day as an 8-byte double at offset 49, which ends at 57. The name is left as zeros.
        QByteArray record(57, '\0');
        record[2] = 31;
        const double born = 730120;  // 2000-01-01
        // Copies the double in the machine's own byte order, so the test expects a little-endian
        // host, as with the slot bytes below.
        std::memcpy(record.data() + 49, &born, sizeof born);
        // Slots 0 to 32766. The next one, 32767, is the largest number a signed 16-bit slot can
        // hold, and it goes to the first person imported.
        for (int slot = 0; slot < 32767; ++slot) {
            record[0] = char(slot & 0xFF);
            record[1] = char(slot >> 8);
            full.write(record);
        }
        full.close();
        const QString csv = dir.filePath("people.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name,Birthday\nOne,1990-01-01\nTwo,1990-01-02\n");
        file.close();
        std::ostringstream output, errors;
        std::vector<std::string> words = {"import", csv.toStdString()};
        if (dryRun)
            words.push_back("--dry-run");
        QCOMPARE(RunCommandWord(words, {data.toStdString(), kToday}, output, errors), 1);
        QCOMPARE(QString::fromStdString(output.str()), QString("added\t1990-01-01\tOne\n"));
        const QStringList messages = QString::fromStdString(errors.str()).split('\n', Qt::SkipEmptyParts);
        // A CSV import tells on standard error which columns it took, even when nothing is wrong
        // with them, so that line comes before the error.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0], "lumora import: " + csv + ": columns read: \"Name\" (name), \"Birthday\" (birthday)");
        QVERIFY2(messages[1].startsWith("lumora import: " + data + ": "), errors.str().c_str());
        // The error counts those added before the file was full, so the user knows that the import
        // was partly done.
        QVERIFY2(messages[1].endsWith(" (1 added before)."), errors.str().c_str());
        // 32767 * 57 bytes as written above, and one record more after a real import.
        QCOMPARE(QFileInfo(data).size(), qint64(dryRun ? 32767 : 32768) * 57);
    }

    // --help lists every word with one line each.
    // A data folder not used yet: the reading words find nobody; import
    // makes the folder and the file (after the old *.bio files), a dry run
    // makes nothing.
    void freshDataFolder_data()
    {
        // The word PEOPLE in a row stands for the path of the vCard file, which is not known until
        // the temporary folder exists. Entries of `listed` are the beginnings of lines, not whole
        // ones.
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("legacyFiles");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QStringList>("listed");  // by list afterwards; none: no file made
        const QString ada = "added\t1815-12-10\tAda Lovelace\n";
        QTest::newRow("list") << QStringList{"list"} << QStringList{} << ""
                              << "" << QStringList{};
        QTest::newRow("upcoming") << QStringList{"upcoming"} << QStringList{} << "date,slot,name,age\r\n"
                                  << "" << QStringList{};
        QTest::newRow("import") << QStringList{"import", "PEOPLE"} << QStringList{} << ada << ""
                                << QStringList{"0\t1815-12-10\tAda Lovelace\ten\t31"};
        // The two old files become slots 0 and 1 and the new person follows as slot 2, so the old
        // files are taken in before the address book is. Their names do not matter here, hence the
        // bare "0\t" and "1\t".
        QTest::newRow("import after the old files")
            << QStringList{"import", "PEOPLE"} << QStringList{"adam.bio", "mia.bio"} << ada
            << "lumora import: old birthday files imported into the new birthday.dat: 2\n"
            << QStringList{"2\t1815-12-10\tAda Lovelace\ten\t31", "0\t", "1\t"};
        QTest::newRow("import, dry run")
            << QStringList{"import", "PEOPLE", "--dry-run"} << QStringList{} << ada << "" << QStringList{};
    }
    void freshDataFolder()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, legacyFiles);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        // Without old files the data folder is two levels that do not exist yet, both of which
        // import must create. Old files have to lie in the data folder itself, so with them the
        // temporary folder is used directly.
        const QString folder = legacyFiles.isEmpty() ? dir.filePath("new/data") : dir.path();
        for (const QString &legacy : legacyFiles)
            QVERIFY(QFile::copy(LUMORA_TEST_DATA "/store/" + legacy, dir.filePath(legacy)));
        const QString people = dir.filePath("people.vcf");
        QFile file(people);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada Lovelace\r\nBDAY:1815-12-10\r\nEND:VCARD\r\n");
        file.close();
        std::vector<std::string> arguments;
        for (const QString &word : words)
            arguments.push_back(word == "PEOPLE" ? people.toStdString() : word.toStdString());
        const std::string birthdayFile = (folder + "/birthday.dat").toStdString();
        std::ostringstream output, errors;
        QCOMPARE(RunCommandWord(arguments, {birthdayFile, kToday}, output, errors), 0);
        QCOMPARE(QString::fromStdString(errors.str()), err);
        QCOMPARE(QString::fromStdString(output.str()), out);
        QCOMPARE(QFile::exists(folder + "/birthday.dat"), !listed.isEmpty());
        // A reading word or a dry run must not leave an empty folder behind either. With old files
        // the folder is there from the start.
        QCOMPARE(QFileInfo::exists(folder), !listed.isEmpty() || !legacyFiles.isEmpty());
        // No file was made in these rows, so there is nothing to list.
        if (listed.isEmpty())
            return;
        std::ostringstream list, listErrors;
        QCOMPARE(RunCommandWord({"list"}, {birthdayFile, kToday}, list, listErrors), 0);
        const QStringList lines = QString::fromStdString(list.str()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), listed.size());
        // Each expected beginning must match exactly one line. The anchor keeps "1\t" from
        // matching further along a line, and escaping makes the text literal.
        for (const QString &line : listed)
            QCOMPARE(lines.filter(QRegularExpression("^" + QRegularExpression::escape(line))).size(), 1);
        for (const QString &legacy : legacyFiles)
            QVERIFY(!QFile::exists(dir.filePath(legacy)));  // imported once, and gone
    }

    // WORD --help: that word's usage on standard output, exit 0, nothing else
    // done (not even with arguments missing or wrong).
    void wordHelp_data()
    {
        QTest::addColumn<QStringList>("words");
        // The rows come from CommandWords(), so a new command word is covered without a change
        // here.
        for (const CommandWord &word : CommandWords()) {
            const std::string name(word.name);
            QTest::addRow("%s", name.c_str()) << QStringList{QString::fromStdString(name), "--help"};
        }
        // --days 0 is refused in a normal run; --help has to win before the values of other
        // options are checked.
        QTest::newRow("after other options") << QStringList{"values", "--days", "0", "--help"};
        QTest::newRow("import, no file given") << QStringList{"import", "--help"};
    }
    void wordHelp()
    {
        QFETCH(QStringList, words);
        std::vector<std::string> arguments;
        for (const QString &word : words)
            arguments.push_back(word.toStdString());
        std::ostringstream output, errors;
        // The birthday file lies in a folder that does not exist, yet the exit code is 0 and no
        // message appears: help must be answered before the file is looked at.
        QCOMPARE(RunCommandWord(arguments, {"/nonexistent/birthday.dat", kToday}, output, errors), 0);
        QCOMPARE(QString::fromStdString(errors.str()), QString());
        const QStringList lines = QString::fromStdString(output.str()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 2);
        QVERIFY2(lines[0].startsWith("Usage: lumora [--data-dir DIR] " + words[0]), qPrintable(lines[0]));
        // Words that take a date range have a third line explaining DATE; the others have two. The
        // usage line itself tells which kind this is, so the table needs no column for it.
        const bool takesRange = lines[0].contains("--days");
        QCOMPARE(lines.size(), takesRange ? 3 : 2);
        QCOMPARE(lines.last().startsWith("DATE is yyyy-mm-dd"), takesRange);
    }

    // A file with neither a card nor a CSV header: nobody to import, exit 1.
    void importOfNoPeople_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("warned");  // that the header names no columns it knows
        QTest::newRow("plain text") << QByteArray("just some words\nand more\n") << true;
        // An empty file has no header line to complain about, so the warning is absent and the
        // error stands alone.
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void importOfNoPeople()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, warned);
        QTemporaryDir dir;
        const QString data = dir.filePath("birthday.dat");
        QVERIFY(QFile::copy(kFixture, data));
        // As in the import test: the copy must be writable, so that an unchanged file is the
        // command's doing and not that of the permissions.
        QFile(data).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const QString notes = dir.filePath("notes.txt");
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        std::ostringstream output, errors;
        QCOMPARE(RunCommandWord({"import", notes.toStdString()}, {data.toStdString(), kToday}, output, errors), 1);
        const QStringList lines = QString::fromStdString(errors.str()).split('\n', Qt::SkipEmptyParts);
        // The error is the last line in both rows; the warning, if there is one, comes before it.
        QCOMPARE(lines.size(), warned ? 2 : 1);
        if (warned)
            QVERIFY2(lines.first().startsWith("lumora import: warning: " + notes + ", line 1: "),
                     qPrintable(lines.first()));
        QCOMPARE(lines.last(), "lumora import: " + notes + ": no people found.");
        QCOMPARE(QString::fromStdString(output.str()), QString());
        // The fixture serves as the picture of the file before the import, as the copy was made
        // from it.
        QFile after(kFixture);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QFile now(data);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QCOMPARE(now.readAll(), after.readAll());
    }

    // Holds CommandHelp() against CommandWords(), so a word added to one and not the other fails
    // here.
    void helpListsEveryWord()
    {
        const QStringList lines = QString::fromStdString(CommandHelp()).split('\n', Qt::SkipEmptyParts);
        for (const CommandWord &word : CommandWords()) {
            const QString name = QString::fromUtf8(word.name.data(), qsizetype(word.name.size()));
            // The two spaces mark the start of an entry, and the space or line end after the name
            // keeps one word from matching a longer one that begins with it.
            QCOMPARE(lines.filter(QRegularExpression("^  " + QRegularExpression::escape(name) + "( |$)")).size(), 1);
        }
    }

    // Which command lines the launcher runs as a command word itself, and
    // with which data folder; the rest go to the window program's parser.
    void launchOfACommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("word");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<QStringList>("words");
        // A row with `word` true means that a command word was found and the launcher runs it. For
        // false rows the last two columns are filler and are not compared.
        QTest::newRow("a word") << QStringList{"list"} << true << "" << QStringList{"list"};
        // Options before the word are taken off, --data-dir being the one whose value is handed
        // on; those after it stay with the word untouched.
        QTest::newRow("options before it")
            << QStringList{"--data-dir", "d", "--config-dir=c", "--tray", "critical", "--days", "2"} << true << "d"
            << QStringList{"critical", "--days", "2"};
        QTest::newRow("one dash, with =")
            << QStringList{"-data-dir=x", "-show-help", "list"} << true << "x" << QStringList{"list"};
        // The launcher has to know which of Qt's options take a value: "offscreen" belongs to
        // -platform and must not be taken for the command word, while --reverse takes none.
        QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "--reverse", "-style=fusion", "list"}
                                      << true << "" << QStringList{"list"};
        // "list" is the value of --data-dir here, so no command word is left.
        QTest::newRow("a value like a word") << QStringList{"--data-dir", "list"} << false << "" << QStringList{};
        // The position decides: after the word --help belongs to the word, while in front of it,
        // further down, it goes to the window program.
        QTest::newRow("after the word, the word's")
            << QStringList{"list", "--help"} << true << "" << QStringList{"list", "--help"};
        QTest::newRow("no word") << QStringList{"--data-dir", "d"} << false << "" << QStringList{};
        QTest::newRow("nothing") << QStringList{} << false << "" << QStringList{};
        QTest::newRow("--help first") << QStringList{"--help", "list"} << false << "" << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << false << "" << QStringList{};
        // An unknown option stops the search for a word, as it cannot be told whether "list" is
        // its value.
        QTest::newRow("unknown option") << QStringList{"--bogus", "list"} << false << "" << QStringList{};
        QTest::newRow("value for a switch") << QStringList{"--tray=1", "list"} << false << "" << QStringList{};
        // An argument of a single dash is not an option. It is passed on as a word, even though no
        // command has that name.
        QTest::newRow("lone dash is a word") << QStringList{"-"} << true << "" << QStringList{"-"};
    }
    void launchOfACommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, word);
        QFETCH(QString, dataDir);
        QFETCH(QStringList, words);
        // The program's own name comes first, as in argv, and must not be taken for the command
        // word.
        std::vector<std::string> given{"lumora"};
        for (const QString &argument : arguments)
            given.push_back(argument.toStdString());
        const std::optional<CommandLaunch> launch = CommandLaunchOf(given);
        QCOMPARE(launch.has_value(), word);
        // The value is empty in the rows without a word, so reading it below would be undefined.
        if (!launch)
            return;
        QCOMPARE(QString::fromStdString(launch->dataDirOption), dataDir);
        QStringList found;
        for (const std::string &text : launch->words)
            found << QString::fromStdString(text);
        QCOMPARE(found, words);
    }

    void pathsMadeAbsoluteAndClean_data()
    {
        // The paths need not exist: dots, doubled slashes and ".." are worked out on the text
        // alone. Relative ones are joined to the current folder, which is why
        // exportToStandardOutput() puts that back.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("clean");
        QTest::newRow("clean") << "/a/b"
                               << "/a/b";
        QTest::newRow("slashes and dots") << "//a/./b//c/"
                                          << "/a/b/c";
        QTest::newRow("up") << "/a/b/../../c/.."
                            << "/";
        // Going up from the root stays at the root instead of being an error.
        QTest::newRow("past the root") << "/../a"
                                       << "/a";
        QTest::newRow("relative") << "x/../y" << QDir::currentPath() + "/y";
        QTest::newRow("dot") << "." << QDir::currentPath();
    }
    void pathsMadeAbsoluteAndClean()
    {
        QFETCH(QString, path);
        QFETCH(QString, clean);
        QCOMPARE(QString::fromStdString(CleanAbsolutePath(path.toStdString())), clean);
    }

    // The data folder: the option, else the variables, as the window program
    // chooses it.
    void dataFolderChosen()
    {
        // Saved because the variables belong to the whole process. A null array stands for a
        // variable that was not set, which differs from one set to nothing.
        const QByteArray home = qgetenv("HOME"), data = qgetenv("LUMORA_DATA_DIR"), xdg = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", "/home/ann");
        // Each step below sets the next stronger source and leaves the weaker ones in place, so
        // every check also shows which one wins: HOME, then XDG_DATA_HOME, then LUMORA_DATA_DIR,
        // then the option.
        qunsetenv("LUMORA_DATA_DIR");
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(ProgramDataFolder(""), std::string("/home/ann/.local/share/lumora"));
        // A relative XDG_DATA_HOME is passed over, and the choice falls back to the folder under
        // HOME.
        qputenv("XDG_DATA_HOME", "relative/share");
        QCOMPARE(ProgramDataFolder(""), std::string("/home/ann/.local/share/lumora"));
        qputenv("XDG_DATA_HOME", "/xdg/");
        QCOMPARE(ProgramDataFolder(""), std::string("/xdg/lumora"));
        // This variable names the data folder itself, so no "lumora" is added as it is under
        // XDG_DATA_HOME. The path is cleaned on the way.
        qputenv("LUMORA_DATA_DIR", "/chosen/./here/");
        QCOMPARE(ProgramDataFolder(""), std::string("/chosen/here"));
        QCOMPARE(ProgramDataFolder("/given"), std::string("/given"));
        // A variable that was unset before is removed again rather than set to an empty text, so
        // the environment ends as it was found.
        for (const auto &[name, value] : {std::pair{"HOME", home}, {"LUMORA_DATA_DIR", data}, {"XDG_DATA_HOME", xdg}})
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
