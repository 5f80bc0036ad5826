// The reminders while the program runs, on the settable clock: announced at
// the time, once, not again after a restart, two at once; and the settings
// window writing the reminders file and the autostart entry.

#include <QtTest>

#include <QAccessible>
#include <QLabel>

#include <cerrno>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "AppFixture.h"
#include "app/ReminderService.h"
#include "store/Errors.h"
#include "app/RemindersWindow.h"
#include "platform/ErrorHandler.h"
#include "store/Clock.h"
#include "store/FileHooks.h"
#include "store/PosixFile.h"
#include "tests/support/BindTestFile.h"
#include "tests/support/PeopleOfFile.h"

namespace {

// Starts each test from three stored people: Ann and Ben share 30 March, so one check can find two
// reminders, and Cat follows on 1 July. The people are on disk before the test body runs, because
// PeopleOfFile() reads them from there. What would be shown to the user lands in announced as
// "title: text". The announcer keeps a pointer to this fixture, so declare the fixture before the
// services and windows that may announce.
struct ReminderFixture : AppFixture {
    QStringList announced;

    ReminderFixture()
    {
        // Sends the autostart entry into the fixture's folder; without it the settings tests would
        // write to the login session of whoever runs them. The variable belongs to the whole
        // process and stays set until the next fixture replaces it.
        qputenv("XDG_CONFIG_HOME", file("xdg").toUtf8());
        std::vector<unsigned char> bytes;
        for (const BirthdayRecord &record :
             {MakeRecord(0, "Ann", Date(1970, 3, 30)), MakeRecord(1, "Ben", Date(1980, 3, 30)),
              MakeRecord(2, "Cat", Date(1990, 7, 1))}) {
            const RecordBytes one = SerializeRecord(record);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        posixfile::ReplaceWholeFile(BirthdayFileName(), bytes);
        ReminderService::setAnnouncerForTesting([this](const QString &title, const QString &text) {
            announced << title + ": " + text;
        });
    }
};

// A day number counts whole days and holds the clock time as its fraction: 09:00 is 540 / 1440 =
// 0.375, and 08:59 is 539 / 1440, just below it.
DayNumber At(int year, int month, int day, int hour, int minute)
{
    return Date(year, month, day) + (hour * 60 + minute) / 1440.0;
}

// A file that cannot be opened gives a text of its own, not an empty array, so a missing file
// cannot pass for an empty one in a comparison.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Put(const QString &path, const QByteArray &content)
{
    posixfile::ReplaceWholeFile(QFile::encodeName(path).toStdString(),
                                std::vector<unsigned char>(content.begin(), content.end()));
}

// A file with Ann's birthday already announced would hide her reminder:
// this one turns reminders on for everyone, so only the damage stops them.
const QByteArray kDamaged("[Reminders]\nEnabled=1\nMinute=540\n\x01\x02 cut h", 38);

}  // namespace

class TestRemindersWindow : public QObject {
    Q_OBJECT

private slots:
    // Nothing writes a reminders file beforehand, so the default settings apply: reminders on, at
    // 09:00. The second service shares only the file with the first, so its silence at 18:00 shows
    // that the marks of what was announced were stored and read back.
    void announcedOnceAcrossARestart()
    {
        ReminderFixture f;
        // Makes sure the service works on the fixture's folder before anything is written.
        QCOMPARE(BoundReminderFile(), f.file("reminders.ini"));
        {
            ReminderService service(BoundReminderFile(), PeopleOfFile());
            SetNowForTesting(At(2026, 3, 30, 8, 59));
            QCOMPARE(service.check(), 0);
            SetNowForTesting(At(2026, 3, 30, 9, 0));
            QCOMPARE(service.check(), 2);  // two at once
            QCOMPARE(f.announced, (QStringList{"Birthday: Ann turns 56 today", "Birthday: Ben turns 46 today"}));
            QCOMPARE(service.check(), 0);
        }
        // The next start, later the same day, and the day after.
        ReminderService again(BoundReminderFile(), PeopleOfFile());
        SetNowForTesting(At(2026, 3, 30, 18, 0));
        QCOMPARE(again.check(), 0);
        // The birthdays are a day old by now, and a past day is not announced late.
        SetNowForTesting(At(2026, 3, 31, 9, 0));
        QCOMPARE(again.check(), 0);
        QCOMPARE(f.announced.size(), 2);
    }

    // Two rules in one check: a reminder is due the day before as well, and one whose hour went by
    // before the start is still given. Cat, born 1 July 1990, turns 36 on 1 July 2026, a
    // Wednesday, and the text names the weekday because the day is not today.
    void aheadAndMissedAtStart()
    {
        ReminderFixture f;
        // The day before (one day ahead by default), the program started at 15:00.
        SetNowForTesting(At(2026, 6, 30, 15, 0));
        ReminderService service(BoundReminderFile(), PeopleOfFile());
        QCOMPARE(service.check(), 1);
        QVERIFY2(f.announced.value(0).startsWith("Birthday: Cat turns 36 on Wednesday"),
                 qPrintable(f.announced.value(0)));
    }

    // The reminders come from the people handed over: a check reads no
    // birthday file, and a new value takes the old one's place.
    void remindsOfThePeopleItIsHanded()
    {
        ReminderFixture f;
        const SharedPeople people = PeopleOfFile();
        ReminderService service(BoundReminderFile(), people);
        // With the file gone, a service that read it again at the check would find nobody, and the
        // count of 2 below would fail.
        QVERIFY(QFile::remove(QString::fromStdString(BirthdayFileName())));
        SetNowForTesting(At(2026, 3, 30, 9, 0));
        QCOMPARE(service.check(), 2);
        // Cat's birthday: nobody to remind of in an empty value, then Cat again.
        SetNowForTesting(At(2026, 7, 1, 9, 0));
        // The check on the empty value must leave no mark for Cat. If it did, handing the same
        // people back would give 0 instead of 1.
        service.setPeople(std::make_shared<const People>());
        QCOMPARE(service.check(), 0);
        service.setPeople(people);
        QCOMPARE(service.check(), 1);
        QVERIFY2(f.announced.value(2).startsWith("Birthday: Cat turns 36 today"), qPrintable(f.announced.value(2)));
    }

    // Follows the settings through a full circle: a window changes them, the file and the
    // autostart entry are read directly, then a second window must show what the first stored.
    // Each window sits in its own block so that it is gone before the files are looked at.
    void settingsWindowWritesTheFileAndAutostart()
    {
        ReminderFixture f;
        // Something already announced stays remembered through a change of settings.
        SetNowForTesting(At(2026, 3, 30, 9, 0));
        // A service made for this one check leaves two marks in the file, for Ann and Ben. They
        // must still be there after OK, which the count of state.Shown below confirms; losing them
        // would repeat both announcements.
        ReminderService(BoundReminderFile(), PeopleOfFile()).check();
        {
            TfrmReminders window(BoundReminderFile(), "/usr/bin/lumora", PeopleOfFile());
            QVERIFY(Child<QCheckBox>(&window, "chkEnabled")->isChecked());
            QCOMPARE(Child<QTimeEdit>(&window, "tmeTime")->time(), QTime(9, 0));
            // The list of people matters only when reminders are for chosen people, so it is
            // disabled until radChosen is checked.
            QVERIFY(!Child<QListWidget>(&window, "lstPeople")->isEnabled());
            Child<QTimeEdit>(&window, "tmeTime")->setTime(QTime(7, 45));
            Child<QSpinBox>(&window, "spnAhead")->setValue(3);
            Child<QComboBox>(&window, "cboCritical")->setCurrentIndex(2);
            Child<QRadioButton>(&window, "radChosen")->setChecked(true);
            QVERIFY(Child<QListWidget>(&window, "lstPeople")->isEnabled());
            // Row 1 is Ben, whose record is in slot 1; the file must then hold exactly the slot
            // number 1 as its list of people.
            Child<QListWidget>(&window, "lstPeople")->item(1)->setCheckState(Qt::Checked);
            Child<QCheckBox>(&window, "chkAutostart")->setChecked(true);
            window.btnOKClick();
        }
        const ReminderFile state = ReadReminderFile(f.file("reminders.ini").toStdString());
        // The time is stored as minutes after midnight: 07:45 is 7 * 60 + 45 = 465.
        QCOMPARE(state.Settings.Minute, 7 * 60 + 45);
        QCOMPARE(state.Settings.DaysAhead, 3);
        QVERIFY(state.Settings.Critical == CriticalChoice::All);
        QVERIFY(!state.Settings.Everyone);
        QVERIFY(state.Settings.People == std::vector<int16_t>{1});
        QCOMPARE(state.Shown.size(), std::size_t(2));
        QFile entry(AutostartFile());
        QVERIFY(AutostartFile().startsWith(f.file("xdg")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        // The folders the fixture bound: the program after login reads the same files.
        const QByteArray folder = QDir(f.file("")).absolutePath().toUtf8();
        QVERIFY2(text.contains("Exec=\"/usr/bin/lumora\" --data-dir \"" + folder + "\" --config-dir \"" + folder +
                               "\" --tray\n"),
                 text.constData());
        QVERIFY(text.startsWith("[Desktop Entry]\nType=Application\n"));
        entry.close();
        {
            TfrmReminders window(BoundReminderFile(), "/usr/bin/lumora", PeopleOfFile());
            QCOMPARE(Child<QTimeEdit>(&window, "tmeTime")->time(), QTime(7, 45));
            QCOMPARE(Child<QListWidget>(&window, "lstPeople")->item(1)->checkState(), Qt::Checked);
            Child<QCheckBox>(&window, "chkAutostart")->setChecked(false);
            window.btnOKClick();
        }
        // Clearing the box removes the whole entry file; an entry that was merely emptied would
        // fail here.
        QVERIFY(!QFile::exists(AutostartFile()));
    }

    // The entry starts the program on the folders it runs with now, each
    // quoted as a desktop entry's Exec key wants it.
    void autostartEntryKeepsTheFolders_data()
    {
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<QString>("configDir");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("plain") << "/home/ann/biorhythms"
                               << "/home/ann/.config/lumora"
                               << QByteArray(R"(Exec="/usr/bin/lumora" --data-dir "/home/ann/biorhythms" )"
                                             R"(--config-dir "/home/ann/.config/lumora" --tray)");
        // Two layers of escaping meet here. The quoting of Exec puts a backslash before a quote, a
        // dollar and a backslash, and the string value of a desktop entry then doubles each
        // backslash. So a quote ends up behind two backslashes, and one backslash becomes four. A
        // percent sign is doubled instead, since a single one would begin a field code.
        QTest::newRow("blanks, quotes, dollar, backslash, percent")
            << R"(/home/ann/my "bio" $HOME\x 100%)"
            << "/c"
            << QByteArray(R"(Exec="/usr/bin/lumora" --data-dir "/home/ann/my \\"bio\\" \\$HOME\\\\x 100%%" )"
                          R"(--config-dir "/c" --tray)");
        // With bare file names there is no folder to pass on, so both options are left out
        // altogether instead of being written with empty values.
        QTest::newRow("files bound without folders") << ""
                                                     << "" << QByteArray(R"(Exec="/usr/bin/lumora" --tray)");
    }
    void autostartEntryKeepsTheFolders()
    {
        QFETCH(QString, dataDir);
        QFETCH(QString, configDir);
        QFETCH(QByteArray, exec);
        ReminderFixture f;
        auto inFolder = [](const QString &folder, const QString &name) {
            return folder.isEmpty() ? name : folder + "/" + name;
        };
        // Replaces the paths the fixture bound. The folders in the table need not exist, because
        // only their names go into the entry, which is itself written below the fixture's folder.
        BindTestFile(&ProgramFiles::birthdayFile, inFolder(dataDir, "birthday.dat"));
        BindTestFile(&ProgramFiles::settingsFile, inFolder(configDir, "lumora.ini"));
        QString error;
        // An error is turned into text, so a failure shows its message in the comparison below
        // instead of ending the test with an exception.
        try {
            SetAutostart(true, "/usr/bin/lumora");
        } catch (const LumoraError &e) {
            error = QString::fromStdString(e.what());
        }
        QCOMPARE(error, QString());
        QFile entry(AutostartFile());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // Collects every Exec line, not just the first, so an entry with two of them fails as
        // well.
        QByteArrayList execLines;
        for (const QByteArray &line : entry.readAll().split('\n'))
            if (line.startsWith("Exec="))
                execLines << line;
        QCOMPARE(execLines, QByteArrayList{exec});
    }

    // A file that cannot be used is kept byte for byte, reminders stay off,
    // and why is said once in the run however often the check comes.
    void unusableFileIsKeptAndToldOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("failOpenWith");
        QTest::newRow("damaged") << kDamaged << 0;
        // The first two lines are sound and switch reminders on, so it is the size alone, a little
        // over 1048576 bytes, that makes this file unusable.
        QTest::newRow("oversized") << QByteArray("[Reminders]\nEnabled=1\n") + QByteArray(1 << 20, '#') << 0;
        QTest::newRow("unreadable") << QByteArray("[Reminders]\nEnabled=1\n") << EACCES;
    }
    void unusableFileIsKeptAndToldOnce()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, failOpenWith);
        ReminderFixture f;
        Put(BoundReminderFile(), content);
        ReminderService service(BoundReminderFile(), PeopleOfFile());
        SetNowForTesting(At(2026, 3, 30, 9, 0));  // Ann's and Ben's birthday
        for (int check = 0; check < 3; ++check) {
            // The failure is armed anew for each check, because the Reset at the end of the round
            // clears it. The rows with 0 run without an injected failure: their content is the
            // trouble.
            if (failOpenWith)
                filehooks::FailCallNumber(2, failOpenWith);
            // The notice about the file is not counted as a reminder, so the result stays 0 even
            // in the round that gives it.
            QCOMPARE(service.check(), 0);
            filehooks::Reset();
        }
        QCOMPARE(f.announced.size(), 1);
        QVERIFY2(f.announced[0].startsWith("Reminders: ") && f.announced[0].contains("reminders.ini") &&
                     f.announced[0].contains("kept"),
                 qPrintable(f.announced[0]));
        QVERIFY(Bytes(BoundReminderFile()) == content);
    }

    // The window shows why, starts with reminders off and leaves the file
    // alone on Cancel; OK replaces it with what the window shows.
    void windowReplacesAnUnusableFileOnlyOnOk()
    {
        ReminderFixture f;
        Put(BoundReminderFile(), kDamaged);
        {
            TfrmReminders window(BoundReminderFile(), "/usr/bin/lumora", PeopleOfFile());
            // isHidden() tells whether the label itself was hidden. isVisible() would be false in
            // any case, because the window is not shown in this test.
            QVERIFY(!Child<QLabel>(&window, "lblProblem")->isHidden());
            QVERIFY(Child<QLabel>(&window, "lblProblem")->text().contains("damaged"));
            // The damaged file says Enabled=1, yet the window starts with the box cleared: nothing
            // is taken over from a file that could not be read whole.
            QVERIFY(!Child<QCheckBox>(&window, "chkEnabled")->isChecked());
            window.btnCancelClick();
        }
        QVERIFY(Bytes(BoundReminderFile()) == kDamaged);
        {
            TfrmReminders window(BoundReminderFile(), "/usr/bin/lumora", PeopleOfFile());
            Child<QCheckBox>(&window, "chkEnabled")->setChecked(true);
            window.btnOKClick();
        }
        const ReminderFile state = ReadReminderFile(f.file("reminders.ini").toStdString());
        QCOMPARE(QString::fromStdString(state.Problem), QString());
        QVERIFY(state.Settings.Enabled);
        TfrmReminders sound(BoundReminderFile(), "/usr/bin/lumora", PeopleOfFile());
        QVERIFY(Child<QLabel>(&sound, "lblProblem")->isHidden());
    }

    // Many due at once: the first few one by one, the rest as one line,
    // and none of them again at the next check.
    void manyDueAreSummed_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("announcements");
        QTest::addColumn<QString>("last");
        QTest::newRow("as many as are shown one by one") << 5 << 5 << "Birthday: P4 turns 56 today";
        // The summary takes one of the five places. Six due give four single reminders and one
        // line for the other 2; 80 due give four and a line for 76. Exactly five due need no
        // summary.
        QTest::newRow("one more") << 6 << 5
                                  << "Reminders: 2 more reminders: Upcoming Birthdays and Critical Days list them all.";
        QTest::newRow("a full day")
            << 80 << 5 << "Reminders: 76 more reminders: Upcoming Birthdays and Critical Days list them all.";
    }

    void manyDueAreSummed()
    {
        QFETCH(int, due);
        QFETCH(int, announcements);
        QFETCH(QString, last);
        ReminderFixture f;
        std::vector<unsigned char> bytes;
        for (int slot = 0; slot < due; ++slot) {
            const RecordBytes one = SerializeRecord(MakeRecord(slot, "P" + std::to_string(slot), Date(1970, 3, 30)));
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        posixfile::ReplaceWholeFile(BirthdayFileName(), bytes);
        ReminderService service(BoundReminderFile(), PeopleOfFile());
        SetNowForTesting(At(2026, 3, 30, 9, 0));
        // The result counts every reminder due, including those told only in the summary line, so
        // it differs from the number of announcements once there are more than five.
        QCOMPARE(service.check(), due);
        QCOMPARE(f.announced.size(), announcements);
        QCOMPARE(f.announced.first(), QString("Birthday: P0 turns 56 today"));
        QCOMPARE(f.announced.last(), last);
        QCOMPARE(service.check(), 0);
        // A new service knows only what the file says, so 0 here means that the summed reminders
        // were marked as shown too.
        QCOMPARE(ReminderService(BoundReminderFile(), PeopleOfFile()).check(), 0);
    }

    // A full config folder: the reminders are shown all the same, once in
    // the run, and the failed record is said once.
    void failedRecordIsToldOnce()
    {
        ReminderFixture f;
        ReminderService service(BoundReminderFile(), PeopleOfFile());
        Put(BoundReminderFile(), "[Reminders]\nEnabled=1\n");
        const QByteArray before = Bytes(BoundReminderFile());
        filehooks::Reset();
        ReadReminderFile(QFile::encodeName(BoundReminderFile()).toStdString());
        // Counts the file calls one reading takes, so that the failures can begin right after it.
        // If reading took 3 calls, the fourth and all later ones would fail: the settings are read
        // normally and only the recording goes wrong.
        const int readCalls = filehooks::CallsMade();
        SetNowForTesting(At(2026, 3, 30, 9, 0));
        filehooks::FailFromCallNumber(readCalls + 1, ENOSPC);  // every write
        QCOMPARE(service.check(), 2);
        filehooks::FailFromCallNumber(readCalls + 1, ENOSPC);
        // The file holds no marks, as the last comparison shows, so it is the running service
        // itself that remembers what it has announced and that it has told of the failure.
        QCOMPARE(service.check(), 0);
        filehooks::Reset();
        QCOMPARE(f.announced.size(), 3);
        QCOMPARE(f.announced.mid(0, 2), (QStringList{"Birthday: Ann turns 56 today", "Birthday: Ben turns 46 today"}));
        QVERIFY2(f.announced[2].startsWith("Reminders: ") && f.announced[2].contains("cannot be recorded"),
                 qPrintable(f.announced[2]));
        QVERIFY(Bytes(BoundReminderFile()) == before);
    }

    void cancelWritesNothing()
    {
        ReminderFixture f;
        TfrmReminders window(BoundReminderFile(), "/usr/bin/lumora", PeopleOfFile());
        Child<QCheckBox>(&window, "chkEnabled")->setChecked(false);
        QVERIFY(!Child<QTimeEdit>(&window, "tmeTime")->isEnabled());
        window.btnCancelClick();
        // The file did not exist before the window opened, so this also shows that merely opening
        // the window does not create it.
        QVERIFY(!QFile::exists(f.file("reminders.ini")));
    }

    void controlsHaveNames()
    {
        ReminderFixture f;
        TfrmReminders window(BoundReminderFile(), "/usr/bin/lumora", PeopleOfFile());
        // These controls have no caption of their own, unlike a check box, so a screen reader
        // depends on a name given to them separately.
        for (const char *name : {"tmeTime", "spnAhead", "cboCritical", "lstPeople"})
            QVERIFY2(!QAccessible::queryAccessibleInterface(Child<QWidget>(&window, name))
                          ->text(QAccessible::Name)
                          .isEmpty(),
                     name);
    }
};

LUMORA_TEST_MAIN(TestRemindersWindow)
#include "test_reminders_window.moc"
