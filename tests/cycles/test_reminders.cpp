// Reminders on local calendar dates: the time of day, days ahead, a
// 29 February birth, two due at once, once only across a restart, a missed
// one the same day and never later, days around daylight saving changes
// from real instants, and the settings file.

#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "cycles/Reminders.h"
#include "store/Clock.h"
#include "store/FileHooks.h"
#include "store/PosixFile.h"
#include "tests/support/TestSupport.h"

namespace {

// Checks which reminders DueReminders gives for a moment, which of them the stored keys hold back,
// and how the reminder file is read and written. A moment is a day number whose fraction is the
// time of day, so 09:00 is 540 / 1440 = 0.375 past midnight. Most tests take their records from
// People and their settings from BirthdaysOnly, and compare the wording through Texts. The
// daylight saving tests start from a UTC instant instead and turn it into such a moment while
// InZone holds the time zone.
DayNumber At(int year, int month, int day, int hour, int minute)
{
    return Date(year, month, day) + (hour * 60 + minute) / 1440.0;
}

// The deleted record shares its birthday with the twins, so if it leaked through it would show as
// a third text on 1 June. The last name holds ë as the single byte EB, while the expected texts
// are UTF-8, so its rows cover that conversion too. Ann must stay first: the daylight saving test
// takes element 0.
std::vector<BirthdayRecord> People()
{
    return {MakeRecord(0, "Ann", Date(1970, 3, 30)),
            MakeRecord(1, "Leap", Date(1996, 2, 29)),
            MakeRecord(2, "Twin A", Date(1990, 6, 1)),
            MakeRecord(3, "Twin B", Date(1990, 6, 1)),
            MakeRecord(kDeletedSlot, "Ghost", Date(1990, 6, 1)),
            MakeRecord(5, "Zo\xEB", Date(2000, 1, 1))};
}

// Keeps the order of the reminders, so comparing the lists also checks the sorting. The fixed
// words "the day" stand in for the date in reminders given ahead, which keeps the expected texts
// free of any date format.
QStringList Texts(const std::vector<Reminder> &due)
{
    QStringList texts;
    for (const Reminder &reminder : due)
        texts << QString::fromStdString(reminder.Text("the day"));
    return texts;
}

// Critical days are switched off because the default choice would add doubles and triples to the
// expected birthday texts. The time of day keeps its default, which the rows of due_data take to
// be 09:00.
ReminderSettings BirthdaysOnly(int daysAhead = 0)
{
    ReminderSettings settings;
    settings.DaysAhead = daysAhead;
    settings.Critical = CriticalChoice::None;
    return settings;
}

// Local time of a real instant in a time zone, as the program's clock reads it.
class InZone {
public:
    explicit InZone(const char *zone)
    {
        const char *old = std::getenv("TZ");
        // Copied into a string, since the pointer from getenv may no longer be valid once setenv
        // has changed the variable.
        old_ = old ? old : "";
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ. The setting holds for the whole process, not
        // just for this object.
        tzset();
    }
    // Undoing the zone in the destructor covers a failed QCOMPARE as well, because that returns
    // early from the test.
    ~InZone()
    {
        setenv("TZ", old_.c_str(), 1);
        tzset();
    }

private:
    std::string old_;
};

// Builds an instant independent of TZ: timegm reads the fields as UTC, where mktime would apply
// the local zone. Years count from 1900 and months from 0 in std::tm, and the fields not set here
// stay zero.
std::time_t Utc(int year, int month, int day, int hour, int minute)
{
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    return timegm(&utc);
}

}  // namespace

class TestReminders : public QObject {
    Q_OBJECT

private slots:
    void due_data()
    {
        QTest::addColumn<ReminderSettings>("settings");
        QTest::addColumn<DayNumber>("now");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("a minute before the time") << BirthdaysOnly() << At(2026, 3, 30, 8, 59) << QStringList{};
        QTest::newRow("at the time") << BirthdaysOnly() << At(2026, 3, 30, 9, 0) << QStringList{"Ann turns 56 today"};
        // The time of day is a lower bound only: from 09:00 the reminder stays due until the date
        // changes.
        QTest::newRow("missed, later the same day")
            << BirthdaysOnly() << At(2026, 3, 30, 23, 59) << QStringList{"Ann turns 56 today"};
        QTest::newRow("never on the next day") << BirthdaysOnly() << At(2026, 3, 31, 9, 0) << QStringList{};
        // 28 March plus 2 days is 30 March. The next row, one day later, shows that the lead must
        // match exactly.
        QTest::newRow("two days ahead") << BirthdaysOnly(2) << At(2026, 3, 28, 9, 0)
                                        << QStringList{"Ann turns 56 on the day"};
        QTest::newRow("not one day ahead when two are asked")
            << BirthdaysOnly(2) << At(2026, 3, 29, 9, 0) << QStringList{};
        QTest::newRow("29 February in a common year: the 28th")
            << BirthdaysOnly() << At(2027, 2, 28, 9, 0) << QStringList{"Leap turns 31 today"};
        QTest::newRow("29 February in a common year: not 1 March")
            << BirthdaysOnly() << At(2027, 3, 1, 9, 0) << QStringList{};
        QTest::newRow("29 February in a leap year: not the 28th")
            << BirthdaysOnly() << At(2028, 2, 28, 9, 0) << QStringList{};
        QTest::newRow("29 February in a leap year: the 29th")
            << BirthdaysOnly() << At(2028, 2, 29, 9, 0) << QStringList{"Leap turns 32 today"};
        // The lead counts from the day the birthday is kept: 27 February plus 1 is the 28th, in a
        // year without a 29th.
        QTest::newRow("a day ahead of a 29 February birthday in a common year")
            << BirthdaysOnly(1) << At(2027, 2, 27, 9, 0) << QStringList{"Leap turns 31 on the day"};
        QTest::newRow("two at once, by slot, the deleted record left out")
            << BirthdaysOnly() << At(2026, 6, 1, 9, 0) << QStringList{"Twin A turns 36 today", "Twin B turns 36 today"};
        ReminderSettings chosen = BirthdaysOnly();
        // The list of people counts only while Everyone is false.
        chosen.Everyone = false;
        chosen.People = {3};
        QTest::newRow("only the chosen people")
            << chosen << At(2026, 6, 1, 9, 0) << QStringList{"Twin B turns 36 today"};
        ReminderSettings off = BirthdaysOnly();
        off.Enabled = false;
        QTest::newRow("turned off") << off << At(2026, 6, 1, 9, 0) << QStringList{};
        ReminderSettings early = BirthdaysOnly();
        // Zero is a real time, the first minute of the day, and not a sign for "unset". The row
        // also shows that the exact minute is already due.
        early.Minute = 0;
        QTest::newRow("at midnight") << early << At(2026, 6, 1, 0, 0)
                                     << QStringList{"Twin A turns 36 today", "Twin B turns 36 today"};

        // Zoë alone, born 2000-01-01: her birth day is critical for all three,
        // 13 January (day 12) for the physical rhythm only, 8 March 2003
        // (day 1162) for the physical and the emotional ones.
        ReminderSettings doubles;  // doubles and triples are the default choice
        doubles.Birthdays = false;
        doubles.Everyone = false;
        doubles.People = {5};
        QTest::newRow("the birth day is a triple critical day")
            << doubles << At(2000, 1, 1, 9, 0)
            << QStringList{"Zoë has a triple critical day today (physical, emotional, intellectual)"};
        QTest::newRow("a double critical day")
            << doubles << At(2003, 3, 8, 9, 0)
            << QStringList{"Zoë has a double critical day today (physical, emotional)"};
        QTest::newRow("a single critical day is left out of doubles and triples")
            << doubles << At(2000, 1, 13, 9, 0) << QStringList{};
        ReminderSettings all = doubles;
        all.Critical = CriticalChoice::All;
        QTest::newRow("and shown when all are asked")
            << all << At(2000, 1, 13, 9, 0) << QStringList{"Zoë has a critical day today (physical)"};
    }
    void due()
    {
        QFETCH(ReminderSettings, settings);
        QFETCH(DayNumber, now);
        QFETCH(QStringList, texts);
        // The empty last argument means nothing has been shown yet, so each row depends only on
        // its settings and moment.
        QCOMPARE(Texts(DueReminders(People(), settings, now, {})), texts);
    }

    // What was shown is not shown again after a restart; the other one still is.
    void onceOnlyAcrossARestart()
    {
        const std::vector<Reminder> first = DueReminders(People(), BirthdaysOnly(), At(2026, 6, 1, 9, 0), {});
        QCOMPARE(first.size(), std::size_t(2));
        QTemporaryDir dir;
        const std::string path = dir.filePath("reminders.ini").toStdString();
        ReminderFile file;
        // Only the first twin is marked as shown; the second must survive the round trip through
        // the file as still due.
        file.Shown.insert(first[0].Key);
        WriteReminderFile(path, file);
        const ReminderFile again = ReadReminderFile(path);  // the next start
        // Five hours later on the same day, so the missing first twin can be due only to its
        // stored key.
        QCOMPARE(Texts(DueReminders(People(), BirthdaysOnly(), At(2026, 6, 1, 14, 0), again.Shown)),
                 QStringList{"Twin B turns 36 today"});
        file.Shown.insert(first[1].Key);
        QVERIFY(DueReminders(People(), BirthdaysOnly(), At(2026, 6, 1, 14, 0), file.Shown).empty());
        // A reminder ahead and the one on the day are two announcements.
        const std::vector<Reminder> ahead = DueReminders(People(), BirthdaysOnly(1), At(2026, 5, 31, 9, 0), {});
        QCOMPARE(ahead.size(), std::size_t(2));
        // Both are for the same twin and the same birthday, so a key has to hold more than person
        // and date. Otherwise the early reminder would silence the one on the day.
        QVERIFY(ahead[0].Key != first[0].Key);
    }

    // Real instants read as local dates: the days before and after a change
    // of daylight saving time, in both directions.
    void daylightSavingChanges_data()
    {
        QTest::addColumn<std::time_t>("instant");
        QTest::addColumn<QStringList>("texts");
        // Europe/Berlin goes to summer time on 2026-03-29 at 02:00, back on 2026-10-25 at 03:00.
        // Ann's birthday is 30 March: a reminder one day ahead comes on the 29th at 09:00 local.
        QTest::newRow("the day before the change: nothing yet") << Utc(2026, 3, 28, 8, 0) << QStringList{};
        QTest::newRow("change day 08:59 summer time") << Utc(2026, 3, 29, 6, 59) << QStringList{};
        // 07:00 UTC is 09:00 only with the summer offset of two hours; with the winter offset it
        // would be 08:00 and nothing would be due.
        QTest::newRow("change day 09:00 summer time")
            << Utc(2026, 3, 29, 7, 0) << QStringList{"Ann turns 56 on the day"};
        // A day ahead is asked for, yet the birthday itself is announced too: the early reminder
        // comes in addition.
        QTest::newRow("the day after the change, 09:00 summer time")
            << Utc(2026, 3, 30, 7, 0) << QStringList{"Ann turns 56 today"};
        QTest::newRow("the day after the change, 23:30 local, 21:30 UTC")
            << Utc(2026, 3, 30, 21, 30) << QStringList{"Ann turns 56 today"};
        // 22:30 UTC is 00:30 on 31 March in Berlin. Taking the date from UTC would announce a
        // birthday that is already over.
        QTest::newRow("past local midnight, still the 30th in UTC") << Utc(2026, 3, 30, 22, 30) << QStringList{};
    }
    void daylightSavingChanges()
    {
        QFETCH(std::time_t, instant);
        QFETCH(QStringList, texts);
        // Has to exist before LocalDayNumber runs, which reads the instant in the zone set here.
        InZone berlin("Europe/Berlin");
        const DayNumber now = LocalDayNumber(instant);
        QCOMPARE(Texts(DueReminders({People()[0]}, BirthdaysOnly(1), now, {})), texts);
    }

    void autumnChangeKeepsTheDay()
    {
        InZone berlin("Europe/Berlin");
        // 25 October 2026: 09:00 local is 08:00 UTC after the change, 07:00 UTC the day before.
        const std::vector<BirthdayRecord> october = {MakeRecord(0, "Oct", Date(1980, 10, 25)),
                                                     MakeRecord(1, "Eve", Date(1980, 10, 24))};
        QCOMPARE(Texts(DueReminders(october, BirthdaysOnly(), LocalDayNumber(Utc(2026, 10, 24, 7, 0)), {})),
                 QStringList{"Eve turns 46 today"});
        // 07:59 UTC is 08:59 in winter time. If the summer offset were still used it would read
        // 09:59 and the reminder would come an hour early.
        QVERIFY(DueReminders(october, BirthdaysOnly(), LocalDayNumber(Utc(2026, 10, 25, 7, 59)), {}).empty());
        QCOMPARE(Texts(DueReminders(october, BirthdaysOnly(), LocalDayNumber(Utc(2026, 10, 25, 8, 0)), {})),
                 QStringList{"Oct turns 46 today"});
    }

    // Keys dated on or after the given day are kept, whatever follows the date. The one from the
    // day before goes, and so do the two without a readable date, which could otherwise never
    // expire.
    void oldAnnouncementsAreForgotten()
    {
        const std::set<std::string> shown = {"b:0:2026-03-30:0", "b:0:2026-03-30:1", "c:5:2026-03-29",
                                             "b:2:2026-06-01:0", "damaged",          "b:1"};
        QCOMPARE(KeysStillNeeded(shown, Date(2026, 3, 30)),
                 (std::set<std::string>{"b:0:2026-03-30:0", "b:0:2026-03-30:1", "b:2:2026-06-01:0"}));
    }

    void settingsFile()
    {
        ReminderFile file;
        file.Settings.Minute = 7 * 60 + 30;
        file.Settings.DaysAhead = 3;
        file.Settings.Critical = CriticalChoice::All;
        file.Settings.Everyone = false;
        // Deliberately unsorted: the vectors are compared element by element, so the file must
        // keep the order.
        file.Settings.People = {4, 0, 17};
        file.Settings.Autostart = true;
        file.Shown = {"b:0:2026-03-30:0", "c:5:2026-03-29"};
        const ReminderFile back = ParseReminderFile(FormatReminderFile(file));
        QVERIFY(back.Settings == file.Settings);
        QVERIFY(back.Shown == file.Shown);
        // Damage falls back value by value; a missing file gives the defaults.
        const ReminderFile damaged = ParseReminderFile(
            "[Reminders]\nMinute=1440\nDaysAhead=-1\nCritical=7\nEnabled=yes\nPeople=3,x,99999,5\n");
        QVERIFY(damaged.Settings.Minute == ReminderSettings{}.Minute);
        QCOMPARE(damaged.Settings.DaysAhead, ReminderSettings{}.DaysAhead);
        QVERIFY(damaged.Settings.Critical == ReminderSettings{}.Critical);
        // Reminders are on by default, so a value other than 0 or 1 must not switch them off.
        QCOMPARE(damaged.Settings.Enabled, true);
        QVERIFY(damaged.Settings.People == (std::vector<int16_t>{3, 5}));
        QVERIFY(ReadReminderFile("/nonexistent/reminders.ini").Settings == ReminderSettings{});
    }

    // A file that is there but cannot be used turns reminders off and says
    // why; only a missing one gives the defaults.
    void unusableFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("failOpenWith");  // errno of the open, 0: none
        QTest::addColumn<QString>("problem");
        QTest::newRow("binary") << QByteArray("[Reminders]\nEnabled=1\n\0\x01\xff", 17) << 0 << "damaged";
        // One line without an equals sign spoils the whole file, unlike a bad value, which only
        // falls back to its default.
        QTest::newRow("not key=value") << QByteArray("[Reminders]\nEnabled=1\nMinute 540\n") << 0 << "damaged";
        QTest::newRow("cut section") << QByteArray("[Remind") << 0 << "damaged";
        // The filler is one long comment line, harmless in itself, so the size of over a megabyte
        // is the only reason to refuse it.
        QTest::newRow("oversized") << QByteArray("[Shown]\n") + QByteArray(1 << 20, ';') << 0 << "larger";
        QTest::newRow("unreadable") << QByteArray("[Reminders]\nEnabled=1\n") << EACCES << "denied";
        // Comments, blank lines and mixed line endings are all accepted, so none of them may count
        // as damage.
        QTest::newRow("sound") << QByteArray("; kept\n\n[Reminders]\r\nEnabled=1\r\n[Shown]\nb:0:2026-03-30:0=1\n")
                               << 0 << "";
    }
    void unusableFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, failOpenWith);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const std::string path = dir.filePath("reminders.ini").toStdString();
        // Written before the failure is armed, so that the file calls made here are not counted.
        posixfile::ReplaceWholeFile(path, std::vector<unsigned char>(content.begin(), content.end()));
        if (failOpenWith)
            filehooks::FailCallNumber(2, failOpenWith);  // the stat passes, the open fails
        const ReminderFile file = ReadReminderFile(path);
        // Disarmed before the checks, since a failing one returns at once and would leave the hook
        // set for the next row.
        filehooks::Reset();
        const QString said = QString::fromStdString(file.Problem);
        if (problem.isEmpty()) {
            QCOMPARE(said, QString());
            QVERIFY(file.Settings.Enabled);
            QCOMPARE(file.Shown.size(), std::size_t(1));
        } else {
            QVERIFY2(said.contains(problem), qPrintable(said));
            // Settings that cannot be read may have said "off", so reminders stay off instead of
            // falling back to the default "on".
            QVERIFY(!file.Settings.Enabled);
            QVERIFY(file.Shown.empty());
        }
        QVERIFY(ReadReminderFile(dir.filePath("missing.ini").toStdString()).Problem.empty());
    }
};

QTEST_GUILESS_MAIN(TestReminders)
#include "test_reminders.moc"
