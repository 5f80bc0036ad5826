/*
 * Drives the program's main window over real files in a folder given by AppFixture, and checks the
 * list, labels, menus, message boxes and files it leaves. A typical test makes the fixture first,
 * then prepares and fills the birthday file, and only then builds TfrmMain, because by default the
 * constructor itself imports old files and reads the birthday file. The fixture is declared before
 * the window so that it outlives it. Results come back partly through shared globals,
 * CurrentRecord, CurrentPerson and the last message box, so their checks must follow the action
 * directly. Tests that open menus or dialogs queue their checks on a timer beforehand, since the
 * opening call may block.
 */
#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "AppFixture.h"
#include "app/AboutBox.h"
#include "tests/support/WhileModal.h"
#include "app/MainWindow.h"
#include "chart/ChartWindow.h"
#include "lists/CriticalDaysWindow.h"
#include "tests/support/WhileModal.h"
#include "platform/ColourScheme.h"
#include "platform/DateFormat.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/Placement.h"
#include "app/ReminderService.h"
#include "store/LegacyImport.h"
#include "platform/PickList.h"
#include "store/BirthdayRecord.h"

namespace {

// The main window's tests keep three-month charts.
BirthdayRecord Person(const char *name, int y, int m, int d, int16_t language = English)
{
    // The record starts with slot 0 whatever its later place in the file; the slot that counts is
    // the one it gets by being appended.
    return MakeRecord(0, name, Date(y, m, d), ThreeMonths, language);
}

// Slots are given in order of appending, from 0, and the tests rely on that when they name a slot.
// The local copy lets callers pass a temporary and keeps their record untouched.
void Append(const BirthdayRecord &person)
{
    BirthdayRecord copy = person;
    AppendBirthday(copy);
}

// The name must belong to a QLabel under the window: the result of the search is used at once, so
// a renamed label crashes the test instead of failing a comparison.
QString Label(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(name)->text();
}

// Gives null when no action has that name; callers here use the result directly, so the names must
// match the window's own.
QAction *Item(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(name);
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:

    void firstStartCreatesAnEmptyFile()
    {
        AppFixture f;
        TfrmMain window;
        QCOMPARE(QFileInfo(f.file("birthday.dat")).size(), 0);
        QCOMPARE(window.list()->count(), 0);
        QCOMPARE(Label(&window, "pnlNumber"), QString("0 Bio Records"));
        QCOMPARE(window.windowTitle(), QString("Cyclarions"));
        QCOMPARE(window.size(), QSize(670, 415));
        QCOMPARE(TfrmBioChart::templateFile(), f.file("USERLAST.CHT"));
    }

    // Start-up binds every file of the program in the folders it is given,
    // all at once: binding other folders moves each of them.
    void everyFileLivesInTheBoundFolders()
    {
        AppFixture f;
        for (const QString folder : {"first", "second"}) {
            const QString data = f.file(folder + "/data");
            const QString config = f.file(folder + "/config");
            BindProgramFiles({data, config + "/lumora.ini", config + "/LumoHelp.hlp"});
            QCOMPARE(QString::fromStdString(BirthdayFileName()), data + "/birthday.dat");
            QCOMPARE(QString::fromStdString(BackupFileName()), data + "/Birthday.bak");
            QCOMPARE(TfrmBioChart::templateFile(), data + "/USERLAST.CHT");
            QCOMPARE(Placement::settingsFile(), config + "/lumora.ini");
            // The reminder file is not among the three values bound above; it has to follow from
            // the config folder, just as the two birthday files and the chart template follow from
            // the data folder.
            QCOMPARE(BoundReminderFile(), config + "/reminders.ini");
            QCOMPARE(Help::helpFile(), config + "/LumoHelp.hlp");
        }
    }

    // Four slots are used and three are listed: slot 2 is deleted, and the later append takes slot
    // 3 instead of filling the gap.
    void listsLiveRecordsInDateOrder()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        Append(Person("March fifty", 1950, 3, 5));
        Append(Person("December", 1949, 12, 12));
        Append(Person("Gone", 1900, 1, 1));
        MarkBirthdayDeleted(2, CurrentRecord);  // CurrentRecord is empty: the slot is overwritten whole
        Append(Person("bea", 1949, 12, 12));
        TfrmMain window;
        QCOMPARE(window.list()->count(), 3);
        const QString blanks(40, ' ');
        // Two people share this date, so the name decides, without regard to case: "bea" comes
        // before "December", though a plain byte comparison would put the capital D first. The
        // number after the 40 blanks is the record's slot, which ties a row to its place in the
        // file.
        QCOMPARE(window.list()->entryText(0), "1949/12/12\tbea" + blanks + "3");
        QCOMPARE(window.list()->entryText(1), "1949/12/12\tDecember" + blanks + "1");
        QCOMPARE(window.list()->entryText(2), "1950/03/05\tMarch fifty" + blanks + "0");
        QCOMPARE(Label(&window, "pnlNumber"), QString("3 Bio Records"));
    }

    void clickReadsTheEntrysSlot()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        // Birth years run down from 2000 to 1993, so list order is the reverse of slot order and
        // row 0 holds slot 7. Only that record has its own name and language 2, so a click that
        // mistook the row for the slot would read slot 0 and show "Someone".
        for (int i = 0; i < 8; ++i)
            Append(Person(i == 7 ? "Seventh" : "Someone", 2000 - i, 1, 1, i == 7 ? 2 : 0));
        TfrmMain window;
        window.list()->setCurrentRow(0);  // the oldest: slot 7
        window.lstBirthdayClick();
        QCOMPARE(CurrentRecord.Slot, int16_t(7));
        QCOMPARE(window.windowTitle(), QString("Cyclarions - Seventh"));
        QCOMPARE(CurrentPerson.Name, std::string("Seventh"));
        QCOMPARE(CurrentPerson.Language, int16_t(2));
        // The three-month span given by Person reads back as 93 days.
        QCOMPARE(CurrentPerson.SpanDays, int16_t(93));
        QCOMPARE(CurrentPerson.BirthDate, *EncodeDate(1993, 1, 1));
        QCOMPARE(Label(&window, "lblIndex").trimmed(), QString("7"));
    }

    void clickOnAVanishedSlotReportsAndKeepsTheCurrentPerson()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        Append(Person("First", 1980, 5, 5));
        Append(Person("Second", 1990, 5, 5));
        TfrmMain window;
        window.list()->setCurrentRow(0);
        window.lstBirthdayClick();
        // The file shrinks behind the list's back.
        QFile::resize(f.file("birthday.dat"), kBirthdayRecordSize);
        // Row 1 still stands in the list, but its slot 1 now lies past the end of a file holding
        // one record, so the read has to fail.
        window.list()->setCurrentRow(1);
        // Guarded returns false when the call inside it failed, and the error ends up in a message
        // box. The title and CurrentPerson must still be those of the earlier click, so neither
        // may be changed before the read has succeeded.
        QVERIFY(!Guarded([&] { window.lstBirthdayClick(); }));
        QCOMPARE(MessageBox::lastShown().text, QString("Read beyond end of file."));
        QCOMPARE(MessageBox::lastShown().caption, QString("Lumora"));
        QCOMPARE(window.windowTitle(), QString("Cyclarions - First"));
        QCOMPARE(CurrentPerson.Name, std::string("First"));
    }

    // Each read of the file makes one new people value, handed on once; the
    // value read before stays as it was; a read that fails leaves none.
    void everyReadHandsOnItsPeople()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        Append(Person("Ann", 1980, 5, 5));
        Append(Person("Bob", 1970, 1, 1));
        TfrmMain window;
        // The spy is attached after the constructor has done its own read, so that read is not
        // counted and the first count below is 1.
        QSignalSpy changed(&window, &TfrmMain::peopleChanged);
        const SharedPeople first = window.people();
        // The order lists slots by birth date: Bob of 1970 in slot 1 comes before Ann of 1980 in
        // slot 0.
        QVERIFY(first->listOrder() == (std::vector<int16_t>{1, 0}));
        Append(Person("Cy", 1990, 1, 1));
        window.LoadBirthdayList();
        QCOMPARE(changed.count(), 1);
        QVERIFY(window.people() != first);
        QVERIFY(window.people()->listOrder() == (std::vector<int16_t>{1, 0, 2}));
        QCOMPARE(std::string(window.people()->name(2)), std::string("Cy"));
        // The value held since before the reload still has two entries while the window's new one
        // has three: a reload replaces the shared value and does not alter it, so holders may keep
        // reading theirs.
        QCOMPARE(first->listOrder().size(), std::size_t(2));
        QFile::remove(f.file("birthday.dat"));
        QVERIFY(!Guarded([&] { window.LoadBirthdayList(); }));
        // The failed read is announced as well, with an empty value, so that listeners drop the
        // old people just as the list does.
        QCOMPARE(changed.count(), 2);
        QVERIFY(window.people()->records().empty());
        QCOMPARE(window.list()->count(), 0);
    }

    // A start reads the file once its window has been painted, or, when
    // the window stays hidden, when told; either way once.
    void firstReadPutOffUntilPainted_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden, then told") << false;
    }
    void firstReadPutOffUntilPainted()
    {
        QFETCH(bool, shown);
        AppFixture f;
        PrepareBirthdayFileCore();
        Append(Person("Ann", 1980, 5, 5));
        Append(Person("Bob", 1970, 1, 1));
        // With this argument the constructor leaves the file alone, so the spy below can see the
        // first read, which the default construction would finish before a spy could be attached.
        TfrmMain window(nullptr, TfrmMain::FirstRead::AfterFirstPaint);
        QSignalSpy changed(&window, &TfrmMain::peopleChanged);
        QCOMPARE(window.list()->count(), 0);
        QVERIFY(window.people()->records().empty());
        // The count label is blank, not "0 Bio Records": before the read the number is not yet
        // known.
        QCOMPARE(Label(&window, "pnlNumber"), QString());
        if (shown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The read follows the paint and may come after the window is exposed, so the count is
            // polled, not compared once.
            QTRY_COMPARE(window.list()->count(), 2);
        } else {
            // Running the event loop alone must not start the read while the window is hidden;
            // only finishFirstRead does.
            QCoreApplication::processEvents();
            QCOMPARE(window.list()->count(), 0);
            window.finishFirstRead();
            QCOMPARE(window.list()->count(), 2);
        }
        QCOMPARE(Label(&window, "pnlNumber"), QString("2 Bio Records"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(window.people()->listOrder() == (std::vector<int16_t>{1, 0}));
        // Later paints and calls read nothing more.
        Append(Person("Cy", 1990, 1, 1));
        // The third record just appended makes a second read visible: the list would show 3
        // entries and the signal count would rise to 2.
        window.finishFirstRead();
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(window.list()->count(), 2);
        QCOMPARE(changed.count(), 1);
    }

    void restoreIsEnabledOnlyWhileABackupExists()
    {
        AppFixture f;
        TfrmMain window;
        // The enabled state is worked out when the menu button is clicked, so the click is
        // repeated after the backup file appears.
        window.btnBioClick();
        QVERIFY(!Item(&window, "mniRestore")->isEnabled());
        QFile backup(f.file("Birthday.bak"));
        QVERIFY(backup.open(QIODevice::WriteOnly));
        // The file is left empty on purpose: its existence is enough to enable Restore, whatever
        // its size.
        backup.close();
        window.btnBioClick();
        QVERIFY(Item(&window, "mniRestore")->isEnabled());
    }

    // The look's three choices, one checked: what the owner says is chosen;
    // picking one tells the owner.
    void lookMenu()
    {
        AppFixture f;
        TfrmMain window;
        auto *look = window.findChild<QMenu *>("mniLook");
        QVERIFY(look);
        QStringList names;
        for (QAction *action : look->actions())
            names << action->objectName();
        QCOMPARE(names, (QStringList{"mniLookFollow", "mniLookLight", "mniLookDark"}));
        QVERIFY(Item(&window, "mniLookFollow")->isChecked());
        window.showLookChoice(LookChoice::Dark);
        QVERIFY(Item(&window, "mniLookDark")->isChecked());
        QVERIFY(!Item(&window, "mniLookFollow")->isChecked());
        // The type is registered before the spy is made, so that the spy can record the signal's
        // argument as a value to be read back below.
        qRegisterMetaType<LookChoice>();
        QSignalSpy chosen(&window, &TfrmMain::lookChosen);
        Item(&window, "mniLookLight")->trigger();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().value<LookChoice>(), LookChoice::Light);
        QVERIFY(Item(&window, "mniLookLight")->isChecked());
        QVERIFY(!Item(&window, "mniLookDark")->isChecked());
    }

    // The Cyclarions menu: the critical days in a group of their own after
    // Restore, the rest in its order.
    void cyclarionsMenuOrder()
    {
        AppFixture f;
        TfrmMain window;
        QStringList names, captions;
        for (QAction *action : window.findChild<QMenu *>("pumBio")->actions()) {
            names << action->objectName();
            captions << action->text();
        }
        // Separators are named too, so this list pins the grouping as well as the order. The
        // caption checks below index into it, for example 6 for mniCriticalDays; inserting an item
        // means moving those numbers.
        QCOMPARE(names, (QStringList{"mniNew", "mniImportBirthdays", "mniBar3", "mniBackup", "mniRestore", "mniBar4",
                                     "mniCriticalDays", "mniUpcomingBirthdays", "mniCompatibility", "mniYearPlanner",
                                     "mniReminders", "mniLook", "mniBar2", "mniSetupPrinter", "mniBar1", "mniExit"}));
        QCOMPARE(captions[1], QString("&Import Birthdays..."));
        QCOMPARE(captions[6], QString("Critical Days..."));
        QCOMPARE(captions[7], QString("&Upcoming Birthdays..."));
        QCOMPARE(captions[8], QString("C&ompatibility..."));
        QCOMPARE(captions[9], QString("&Year Planner..."));
        QCOMPARE(Item(&window, "mniCriticalDays")->statusTip(), QString("Critical days of all Cyclarions..."));
    }

    void criticalDaysOpensItsWindow()
    {
        AppFixture f;
        TfrmMain window;
        // Triggering the item blocks while the dialog is open, so the second function does the
        // checks during that time. A failed QCOMPARE there is recorded but leaves only that
        // function; the returned flag shows whether the dialog came up at all.
        const bool opened = WhileModal<TfrmCriticalDays>([&] { Item(&window, "mniCriticalDays")->trigger(); },
                                                         [&](TfrmCriticalDays *days) {
                                                             QCOMPARE(days->parentWidget(), &window);
                                                             QCOMPARE(days->rangeDays(), 30);
                                                         });
        QVERIFY(opened);
    }

    void backupPurgesAndRestoreReloads()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        for (int i = 0; i < 10; ++i)
            Append(Person("Person", 1960 + i, 2, 2));
        for (int16_t slot : {1, 4, 8}) {
            // The slot is read first because marking writes back the record it is given; this way
            // the deleted record keeps its other fields.
            CurrentRecord = ReadBirthday(slot);
            MarkBirthdayDeleted(slot, CurrentRecord);
        }
        TfrmMain window;
        window.mniBackupClick();
        const QString rule(64, '-');
        QCOMPARE(MessageBox::lastShown().text, "Cyclarions\r" + rule +
                                                   "\rBirthdays processed:\t\t10\rBirthdays purged:\t\t3\r"
                                                   "Birthdays backed up:\t\t7");
        QCOMPARE(MessageBox::lastShown().caption, QString("Information"));
        // A record takes 57 bytes. The backup holds the 7 live ones, 7 x 57 = 399, while the
        // birthday file keeps all 10 slots, 570 bytes: backing up does not shrink it.
        QCOMPARE(QFileInfo(f.file("Birthday.bak")).size(), 399);
        QCOMPARE(QFileInfo(f.file("birthday.dat")).size(), 570);

        window.mniRestoreClick();
        QCOMPARE(MessageBox::lastShown().text, "Cyclarions\r" + rule + "\rBirthdays restored:\t\t7");
        // Restoring replaces the file with the purged backup. The seven records now fill slots 0
        // to 6, so the next append must be given slot 7.
        QCOMPARE(QFileInfo(f.file("birthday.dat")).size(), 399);
        QCOMPARE(Label(&window, "pnlNumber"), QString("7 Bio Records"));
        BirthdayRecord added = Person("Newcomer", 2001, 1, 1);
        QCOMPARE(AppendBirthday(added), int16_t(7));
    }

    void emptyBackupAndRestoreShowNoMessage()
    {
        AppFixture f;
        TfrmMain window;
        window.mniBackupClick();
        QCOMPARE(MessageBox::shownCount(), 0);
        // A backup of no records still writes its file, so the restore below works on an existing,
        // empty backup and stays silent as well.
        QVERIFY(QFileInfo::exists(f.file("Birthday.bak")));
        window.mniRestoreClick();
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(Label(&window, "pnlNumber"), QString("0 Bio Records"));
    }

    void damagedFileIsReportedAndTheRestListed()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        Append(Person("Whole", 1970, 1, 1));
        QFile file(f.file("birthday.dat"));
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(20, '\x07'));  // a torn last record
        file.close();
        TfrmMain window;
        // The file is 57 + 20 = 77 bytes long: one whole record, which is listed, and a rest too
        // short to be a second one, which is reported.
        QCOMPARE(window.list()->count(), 1);
        QCOMPARE(MessageBox::lastShown().caption, QString("Lumora"));
        QVERIFY(MessageBox::lastShown()
                    .text.startsWith("The birthday file is damaged: 1 torn last record among its 1 record."));
        QVERIFY(MessageBox::lastShown().details.contains("the last 20 bytes are not a whole record"));
        QCOMPARE(MessageBox::shownCount(), 1);

        // Reloads (after each save and restore) say nothing new...
        window.LoadBirthdayList();
        window.LoadBirthdayList();
        QCOMPARE(MessageBox::shownCount(), 1);
        // ...until the damage changes.
        QVERIFY(file.open(QIODevice::Append));
        // The torn rest grows from 20 to 27 bytes. That is still less than a record, so the list
        // is the same, but the damage differs from what was last told and is reported again.
        file.write(QByteArray(7, '\x07'));
        file.close();
        window.LoadBirthdayList();
        QCOMPARE(MessageBox::shownCount(), 2);
        QVERIFY(MessageBox::lastShown().details.contains("the last 27 bytes"));
        // Mended, then damaged as before: told again.
        QVERIFY(QFile::resize(f.file("birthday.dat"), kBirthdayRecordSize));
        // A read that finds the file whole shows nothing but clears what was last told; without
        // that, the same 27 torn bytes below would pass as already known.
        window.LoadBirthdayList();
        QCOMPARE(MessageBox::shownCount(), 2);
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(27, '\x07'));
        file.close();
        window.LoadBirthdayList();
        QCOMPARE(MessageBox::shownCount(), 3);
    }

    void oldFilesImportedWithARepairAreNotSaidToBeLeft()
    {
        AppFixture f;
        QFile fixture(QString(LUMORA_TEST_DATA) + "/store/adam.bio");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray bytes = fixture.readAll();
        // A length of 99 is more than the name can hold; the import takes it as 40 and goes on,
        // which makes this a repair and not a failure.
        bytes[6] = static_cast<char>(99);  // the name's length byte
        QFile odd(f.file("odd.bio"));
        QVERIFY(odd.open(QIODevice::WriteOnly));
        odd.write(bytes);
        // Closing writes the bytes out before the window's constructor looks for old files.
        odd.close();
        QVERIFY(QFile::copy(QString(LUMORA_TEST_DATA) + "/store/short.bio", f.file("short.bio")));
        TfrmMain window;
        QCOMPARE(window.list()->count(), 1);
        // One message covers both outcomes in separate parts, so the repaired file is not counted
        // among those left. The checks below confirm it: odd.bio is gone once imported, short.bio
        // stays.
        QCOMPARE(MessageBox::lastShown().text,
                 QString("1 old birthday file could not be imported and was left in place:\n"
                         "short.bio: Read beyond end of file\n\n"
                         "1 old birthday file was imported with a repair:\n"
                         "odd.bio: name length 99 read as 40"));
        QVERIFY(!QFileInfo::exists(f.file("odd.bio")));
        QVERIFY(QFileInfo::exists(f.file("short.bio")));
    }

    void highlightedMenuItemShowsItsHint()
    {
        AppFixture f;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *menu = window.findChild<QMenu *>("pumBio");
        // popup returns at once, unlike exec, so the test can go on to choose an item while the
        // menu is open.
        menu->popup(window.mapToGlobal(QPoint(4, 29)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(Item(&window, "mniSetupPrinter"));
        QTRY_COMPARE(Label(&window, "pnlHint"), QString(" Setup Windows printer..."));
        QCOMPARE(window.findChild<QLabel *>("pnlHint")->alignment() & Qt::AlignRight, Qt::AlignRight);
        menu->close();
    }

    void chosenMenuItemsHintIsGoneUnderTheWindowItOpens()
    {
        AppFixture f;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Opened by its button, as the user does; the menu then tells its
        // hints to the button.
        auto *menu = window.findChild<QMenu *>("pumHelp");
        auto *button = window.findChild<QToolButton *>("btnHelp");
        QString hintOnTheItem, hintUnderTheBox;
        bool opened = false;
        // showMenu does not return until the menu is closed, so these steps are queued first and
        // run inside the menu's own event loop. Each early exit closes the menu; otherwise
        // showMenu would never return and the test would hang.
        QTimer::singleShot(0, [&] {
            // The pointer reaches the item only once the menu is on the screen
            // (a busy X server maps it late).
            QAction *about = Item(&window, "mniAbout");
            const QPoint onAbout = menu->actionGeometry(about).center();
            if (!QTest::qWaitForWindowExposed(menu)) {
                menu->close();
                return;
            }
            QTest::mouseMove(menu, onAbout);
            if (!QTest::qWaitFor([&] { return menu->activeAction() == about; })) {
                menu->close();
                return;
            }
            // Read before the click, because choosing the item closes the menu and clears the
            // hint.
            hintOnTheItem = Label(&window, "pnlHint");
            opened = WhileModal<TfrmAbout>([&] { QTest::mouseClick(menu, Qt::LeftButton, {}, onAbout); },
                                           [&](TfrmAbout *) { hintUnderTheBox = Label(&window, "pnlHint"); });
        });
        button->showMenu();
        QVERIFY(opened);
        QCOMPARE(hintOnTheItem, QString(" About Cyclarions..."));
        // A cleared hint is a single blank, not an empty string.
        QCOMPARE(hintUnderTheBox, QString(" "));
        QCOMPARE(Label(&window, "pnlHint"), QString(" "));
    }

    void menuButtonsOpenByKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << "pumBio"
                               << " New Cyclarion...";
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "pumBio"
                             << " New Cyclarion...";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << "pumHelp"
                               << " Help Contents...";
    }

    void menuButtonsOpenByKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, menu);
        QFETCH(QString, firstItem);
        AppFixture f;
        TfrmMain window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The buttons take no focus: none keeps a focus frame after a command.
        QCOMPARE(window.findChild<QToolButton *>("btnBio")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(window.findChild<QToolButton *>("btnHelp")->focusPolicy(), Qt::NoFocus);
        auto *dropDown = window.findChild<QMenu *>(menu);
        bool shown = false;
        QString hint;
        // Queued before the key is sent, since opening the menu may block inside keyClick. If the
        // menu never opens, QTRY_VERIFY leaves only this function, and shown stays false for the
        // check below.
        QTimer::singleShot(0, [&] {
            // Being visible is not enough: opening by key must also highlight an item, as the hint
            // compared below is that of the first one.
            QTRY_VERIFY(dropDown->isVisible() && dropDown->activeAction());
            shown = true;
            hint = Label(&window, "pnlHint");
            dropDown->close();
        });
        QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(shown);
        QCOMPARE(hint, firstItem);
    }

    void shortcutsAreShownAndAct()
    {
        AppFixture f;
        TfrmMain window;
        QCOMPARE(Item(&window, "mniNew")->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(Item(&window, "mniContents")->shortcut(), QKeySequence("F1"));
        // An action's shortcut works through the widgets it is added to; having it on the window
        // itself lets Ctrl+N act while the menu is closed.
        QVERIFY(window.actions().contains(Item(&window, "mniNew")));
    }

    void doubleClickBeforeAnyChoiceOpensNothing()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        Append(Person("Someone", 1980, 1, 1));
        TfrmMain window;
        bool dialogSeen = false;
        // A dialog opened by the double click would block the call below, so this queued step
        // notes it and closes it, turning a hang into a failed check.
        QTimer::singleShot(0, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                dialogSeen = true;
                modal->close();
            }
        });
        window.lstBirthdayDblClick();
        // With no dialog the timer has not fired yet. It is run here, while dialogSeen, which it
        // holds by reference, still exists.
        QCoreApplication::processEvents();
        QVERIFY(!dialogSeen);
    }

    void unreadableOldFileIsNamedAndKept()
    {
        AppFixture f;
        for (const char *name : {"adam.bio", "short.bio", "zoe.bio"})
            QVERIFY(QFile::copy(QString(LUMORA_TEST_DATA) + "/store/" + name, f.file(name)));
        TfrmMain window;
        // The two readable files are imported and removed; the short one neither stops the others
        // nor is lost.
        QCOMPARE(window.list()->count(), 2);
        QCOMPARE(MessageBox::lastShown().caption, QString("Lumora"));
        QVERIFY(MessageBox::lastShown().text.contains("short.bio"));
        QVERIFY(QFileInfo::exists(f.file("short.bio")));
        QVERIFY(!QFileInfo::exists(f.file("adam.bio")));
        QVERIFY(!QFileInfo::exists(f.file("zoe.bio")));
    }

    void closingTheProgramClosesHelp()
    {
        AppFixture f;
        TfrmMain window;
        window.show();
        window.mniContentsClick();
        QVERIFY(Help::viewer());
        window.close();
        QTRY_VERIFY(!Help::viewer());
    }

    // The background is drawn from its 16-colour picture as it is kept, not
    // from a pixmap: what shows is the picture, pixel for pixel.
    void backgroundShowsItsPicture()
    {
        AppFixture f;
        TfrmMain window;
        QWidget *background = window.findChild<QWidget *>("imgMain");
        QVERIFY(background);
        // Both images are brought to the same format, so the comparison is about pixels and not
        // storage. It needs a scale factor of 1, as grab gives device pixels.
        const QImage drawn = background->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = QImage(":/pictures/main_background.bmp").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(670, 390));
        QCOMPARE(drawn, picture);
    }

    void placementIsWrittenOnClose()
    {
        AppFixture f;
        {
            TfrmMain window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        QFile ini(f.file("lumora.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(ini.readAll());
        QVERIFY(text.contains("[Main Form]"));
        QVERIFY(text.contains("NormPos="));
    }
};

LUMORA_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
