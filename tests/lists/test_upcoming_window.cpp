// The upcoming birthdays window: its rows over each range (a 29 February
// birth on the 28th), today's marked, Enter and a double click opening the
// person's editor from the main menu, F1, placement, names.

#include <QtTest>

#include <QAccessible>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "tests/editor/EditorFixture.h"
#include "lists/UpcomingBirthdaysWindow.h"
#include "platform/ErrorHandler.h"
#include "tests/support/PeopleOfFile.h"
#include "tests/support/HelpKey.h"
#include "tests/support/BindTestFile.h"

namespace {

// Today is 1 January 2001 (EditorFixture). Ann turns 31 today; slot 3 is deleted.
std::vector<BirthdayRecord> Everyone()
{
    // Ghost's birthday, 2 January, falls within all three ranges, so a deleted record that was not
    // passed over would show in every row of the test data. Cleo's, 31 December, is the last day
    // of the longest range.
    return {MakeRecord(0, "Ann", Date(1970, 1, 1)), MakeRecord(1, "Leap Lee", Date(1996, 2, 29)),
            MakeRecord(2, "Bob", Date(1980, 3, 15)), MakeRecord(kDeletedSlot, "Ghost", Date(1975, 1, 2)),
            MakeRecord(4, "Cleo", Date(1990, 12, 31))};
}

QTableWidget *Table(QWidget *window)
{
    return Child<QTableWidget>(window, "tblUpcoming");
}

// Each table row becomes one string with its cells joined by "|", so a whole table is compared at
// once and a failure shows the row that differs. Every cell must have an item.
QStringList Rows(QWidget *window)
{
    QStringList rows;
    QTableWidget *table = Table(window);
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join('|');
    }
    return rows;
}

}  // namespace

// The tests put a window over the fixture's people and drive it by its controls' object names.
// Those on their own check what the window shows and which signal it sends; the one from the main
// menu checks that the editor really opens and that its change is saved.
class TestUpcomingWindow : public QObject {
    Q_OBJECT

private slots:
    void rowsOfEachRange_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("summary");
        // Today counts as the first day, so 30 days from 1 January end on the 30th, not the 31st.
        // The summary says "birthday" for one and "birthdays" for more.
        QTest::newRow("30 days") << 0 << QStringList{"01/01/2001|Monday (today)|Ann|31"}
                                 << "1 birthday from 01/01/2001 to 30/01/2001; 1 today";
        // January, February and March of 2001 have 31 + 28 + 31 = 90 days, so the range ends on 31
        // March. Leap Lee turns 2001 - 1996 = 5, and 2001 has no 29 February.
        QTest::newRow("90 days") << 1
                                 << QStringList{"01/01/2001|Monday (today)|Ann|31", "28/02/2001|Wednesday|Leap Lee|5",
                                                "15/03/2001|Thursday|Bob|21"}
                                 << "3 birthdays from 01/01/2001 to 31/03/2001; 1 today";
        // 2001 is not a leap year, so day 365 is 31 December and Cleo, who turns 11, is just
        // inside. Ann's next birthday, on 1 January 2002, is just outside, so she is listed once.
        QTest::newRow("365 days") << 2
                                  << QStringList{"01/01/2001|Monday (today)|Ann|31", "28/02/2001|Wednesday|Leap Lee|5",
                                                 "15/03/2001|Thursday|Bob|21", "31/12/2001|Monday|Cleo|11"}
                                  << "4 birthdays from 01/01/2001 to 31/12/2001; 1 today";
    }
    void rowsOfEachRange()
    {
        QFETCH(int, range);
        QFETCH(QStringList, rows);
        QFETCH(QString, summary);
        EditorFixture fixture(Everyone());
        TfrmUpcomingBirthdays window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Checked before the combo box is touched: the window opens on 30 days whichever range is
        // tested next.
        QCOMPARE(window.rangeDays(), 30);
        Child<QComboBox>(&window, "cboRange")->setCurrentIndex(range);
        QCOMPARE(Rows(&window), rows);
        QCOMPARE(Child<QLabel>(&window, "lblSummary")->text(), summary);
        // Today's row stands out; the others do not.
        QVERIFY(Table(&window)->item(0, 2)->font().bold());
        // The 30 day range has one row only, so there is no second row to look at.
        if (Table(&window)->rowCount() > 1)
            QVERIFY(!Table(&window)->item(1, 2)->font().bold());
    }

    void enterAndDoubleClickAskForTheEditor()
    {
        EditorFixture fixture(Everyone());
        TfrmUpcomingBirthdays window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The 90 day range lists three people, enough for rows 1 and 2 used below; the opening
        // range would list Ann alone.
        Child<QComboBox>(&window, "cboRange")->setCurrentIndex(1);
        QSignalSpy asked(&window, &TfrmUpcomingBirthdays::editRequested);
        QTableWidget *table = Table(&window);
        table->setFocus();
        // The key acts on the current row: row 1 is Leap Lee, in slot 1.
        table->setCurrentCell(1, 0);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        // The signal carries the person's record, and its slot tells which person was asked for.
        QCOMPARE(asked[0][0].value<BirthdayRecord>().Slot, int16_t(1));
        // visualItemRect gives viewport coordinates, so the mouse events below go to the viewport,
        // not to the table.
        const QRect cell = table->visualItemRect(table->item(2, 2));
        // The press of a double click comes first, as from a real mouse.
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[1][0].value<BirthdayRecord>().Slot, int16_t(2));
        // Asking for the editor must leave the window open.
        QVERIFY(window.isVisible());
    }

    // From the main menu: the editor opens on the person, over the window,
    // and a change made there shows when it closes.
    void menuOpensTheEditorOnThePerson()
    {
        EditorFixture fixture(Everyone());
        QAction *item = fixture.main->findChild<QAction *>("mniUpcomingBirthdays");
        QVERIFY(item);
        QString nameShown;
        QStringList rowsAfter;
        // The trigger does not return while the window is modal, so the second function works on
        // the window from within that call. The editor is handled the same way one level deeper.
        const bool opened = WhileModal<TfrmUpcomingBirthdays>(
            [&] { item->trigger(); },
            [&](TfrmUpcomingBirthdays *window) {
                // A failed check inside these functions leaves only the function it stands in, so
                // what they saw is kept in variables and compared after both windows have closed.
                QCOMPARE(window->parentWidget(), fixture.main.get());
                Table(window)->setCurrentCell(0, 0);
                // Key_Enter is the keypad's key; the test above presses Key_Return, the main one,
                // so both are covered.
                const bool edited = WhileModal<TfrmBioName>([&] { QTest::keyClick(Table(window), Qt::Key_Enter); },
                                                            [&](TfrmBioName *editor) {
                                                                QCOMPARE(editor->parentWidget(), window);
                                                                nameShown = NameField(editor)->text();
                                                                NameField(editor)->setText("Ann Renamed");
                                                                editor->btnSaveClick();
                                                            });
                QVERIFY(edited);
                // Read after the editor has closed and while this window is still open, so the new
                // name must have reached the table without reopening it.
                rowsAfter = Rows(window);
            });
        QVERIFY(opened);
        QCOMPARE(nameShown, QString("Ann"));
        QCOMPARE(rowsAfter, QStringList{"01/01/2001|Monday (today)|Ann Renamed|31"});
        // The change must be in the fixture's records as well, not just in the table.
        QCOMPARE(fixture.records()[0].Name, std::string("Ann Renamed"));
    }

    void f1OpensItsTopic()
    {
        EditorFixture fixture(Everyone());
        TfrmUpcomingBirthdays window(PeopleOfFile());
        CheckF1OpensTopic(&window, TfrmUpcomingBirthdays::kHelpContext);
    }

    void placementIsKept()
    {
        EditorFixture fixture(Everyone());
        {
            // The first window is closed and destroyed at the end of this block, before the
            // settings are read and a second window is made from them.
            TfrmUpcomingBirthdays window(PeopleOfFile());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(60, 70, 600, 480);
            window.close();
        }
        QFile settings(fixture.dir.filePath("lumora.ini"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("[Upcoming Birthdays]"));
        TfrmUpcomingBirthdays window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The second window is given no geometry here, so this size can only come from what was
        // kept. The position is not compared.
        QCOMPARE(window.size(), QSize(600, 480));
    }

    void controlsHaveNames()
    {
        EditorFixture fixture(Everyone());
        TfrmUpcomingBirthdays window(PeopleOfFile());
        // The control's object name is also the failure message, which tells which one has no
        // accessible name.
        for (const char *name : {"cboRange", "tblUpcoming"})
            QVERIFY2(!QAccessible::queryAccessibleInterface(Child<QWidget>(&window, name))
                          ->text(QAccessible::Name)
                          .isEmpty(),
                     name);
        // The buddy link sends the label's shortcut to the combo box.
        QCOMPARE(Child<QLabel>(&window, "lblRange")->buddy(), Child<QWidget>(&window, "cboRange"));
    }
};

LUMORA_TEST_MAIN(TestUpcomingWindow)
#include "test_upcoming_window.moc"
