/*
 * Drives the critical days window through its widgets and compares what the table shows with
 * ListCriticalDays run on the same records from the same day. WindowFixture writes those records
 * to a birthday file, PeopleOfFile reads them back for the window, and small helpers read cells
 * through the table's own model, so they see rows as sorted and filtered. Further cases cover the
 * calendar export with its failures, the chart opened from a row, and the placement kept between
 * openings. The current person, the prepared file dialog answers and the file hooks are shared by
 * the whole program, so cases set them first and clear them afterwards.
 */
#include <QtTest>

#include <QAccessible>

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <cerrno>

#include "chart/ChartWindow.h"
#include "cycles/CriticalDays.h"
#include "lists/CriticalDaysModel.h"
#include "lists/CriticalDaysWindow.h"
#include "platform/ErrorHandler.h"
#include "tests/support/PeopleOfFile.h"
#include "platform/FileDialog.h"
#include "tests/support/HelpKey.h"
#include "store/BirthdayFile.h"
#include "store/Cp1252.h"
#include "store/Errors.h"
#include "store/FileHooks.h"
#include "tests/chart/PersonOfRecord.h"
#include "store/PosixFile.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/BindTestFile.h"

namespace {

// Today is 1 January 2001 (ChartFixture). Bea is born today (a triple);
// Cleo and Carl share a birth date; slot 3 is deleted.
std::vector<BirthdayRecord> Everyone()
{
    // The lower-case cleo is there for the name sort: ordered by character code she would come
    // after Zoë, ordered without case she comes before. The accented name checks the way from the
    // stored bytes to the shown text.
    return {Person(0, "Ann", Date(1970, 3, 5)),  Person(1, "Bea Nouveau", Date(2001, 1, 1)),
            Person(2, "cleo", Date(1980, 6, 1)), Person(kDeletedSlot, "Ghost", Date(1975, 1, 1)),
            Person(4, "Carl", Date(1980, 6, 1)), Person(5, "Zoë Müller", Date(1999, 12, 31))};
}

struct WindowFixture : ChartFixture {
    // Kept as a member so that a case can hand the very records written to the file to
    // ListCriticalDays and get the expected rows.
    std::vector<BirthdayRecord> records = Everyone();

    // The language is that of the program, passed on to ChartFixture; the chart case takes French
    // to tell the program's words from a person's own.
    explicit WindowFixture(int16_t language = English) : ChartFixture(language)
    {
        const std::string path = dir.filePath("birthday.dat").toStdString();
        BindTestFile(&ProgramFiles::birthdayFile, path);
        BindTestFile(&ProgramFiles::backupFile, dir.filePath("Birthday.bak"));
        std::vector<unsigned char> bytes;
        for (const BirthdayRecord &record : records) {
            const RecordBytes one = SerializeRecord(record);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        posixfile::ReplaceWholeFile(path, bytes);
    }
    // A failed QVERIFY or QCOMPARE returns from the test at once, so a hook still armed is cleared
    // here and cannot make a file call of the next test fail.
    ~WindowFixture() { filehooks::Reset(); }
};

QTableView *Table(QWidget *window)
{
    return Child<QTableView>(window, "tblCritical");
}

// Asks the table for its model at each call and reads the display text, so the row is the one
// shown at that moment. A row remembered from before a sort may mean another day.
QString Cell(QWidget *window, int row, int column)
{
    const QAbstractItemModel *model = Table(window)->model();
    return model->data(model->index(row, column)).toString();
}

// The cells run from the top row down, so an index found in the list is also a row number of the
// table.
QStringList Column(QWidget *window, int column)
{
    QStringList cells;
    for (int row = 0; row < Table(window)->model()->rowCount(); ++row)
        cells << Cell(window, row, column);
    return cells;
}

void ChooseRange(QWidget *window, int index)
{
    // Qt emits the index change only when the index differs, so choosing index 1 in a newly opened
    // window does nothing.
    Child<QComboBox>(window, "cboRange")->setCurrentIndex(index);
}

}  // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name.
class TestCriticalDaysWindow : public QObject {
    Q_OBJECT

private slots:
    // Each range shows exactly the core's critical days, from today on, in
    // the core's order; 30 days at first.
    void rangesShowTheCoresDays_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("days");
        QTest::newRow("7 days") << 0 << 7;
        QTest::newRow("30 days") << 1 << 30;
        QTest::newRow("90 days") << 2 << 90;
        QTest::newRow("365 days") << 3 << 365;
    }
    void rangesShowTheCoresDays()
    {
        QFETCH(int, index);
        QFETCH(int, days);
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        // The default is checked before a range is chosen, because afterwards the box no longer
        // tells what it opened with.
        QCOMPARE(Child<QComboBox>(&window, "cboRange")->currentIndex(), 1);
        QCOMPARE(window.rangeDays(), 30);
        ChooseRange(&window, index);
        QCOMPARE(window.rangeDays(), days);

        // The expected days come from the records in memory and the window's from the file, so an
        // error in writing or reading the people shows up here too.
        const auto expected = ListCriticalDays(fixture.records, Date(2001, 1, 1), days);
        QCOMPARE(Table(&window)->model()->rowCount(), int(expected.size()));
        // Keyed by slot, since a critical day carries a slot and no name. A slot outside this map
        // gives an empty string, which matches no shown name.
        const QMap<int, QString> names{{0, "Ann"},
                                       {1, "Bea Nouveau"},
                                       {2, "cleo"},
                                       {4, "Carl"},
                                       {5, QString::fromUtf8("Zoë Müller")}};
        for (int row = 0; row < int(expected.size()); ++row) {
            QCOMPARE(Cell(&window, row, CriticalDaysModel::DateColumn), FormatShortDate(expected[row].Date));
            QCOMPARE(Cell(&window, row, CriticalDaysModel::NameColumn), names.value(expected[row].Slot));
        }
        QVERIFY(!Column(&window, CriticalDaysModel::NameColumn).contains("Ghost"));
        // The summary opens with the number of rows, so it must follow the chosen range as the
        // table does.
        QVERIFY(Child<QLabel>(&window, "lblSummary")->text().startsWith(QString("%1 critical days").arg(expected.size())));
    }

    // The first rows of the default range, every column as shown.
    void rowsAsShown()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        // Bea is born today: a triple. 1 January 2001 is a Monday.
        const int bea = Column(&window, CriticalDaysModel::NameColumn).indexOf("Bea Nouveau");
        // indexOf gives -1 when the name is missing; stopping here keeps that from being used as a
        // row.
        QVERIFY(bea >= 0);
        QCOMPARE(Cell(&window, bea, CriticalDaysModel::DateColumn), QString("01/01/2001"));
        QCOMPARE(Cell(&window, bea, CriticalDaysModel::WeekdayColumn), QString("Monday"));
        QCOMPARE(Cell(&window, bea, CriticalDaysModel::RhythmsColumn), QString("Physical + Emotional + Intellectual"));
        QCOMPARE(Cell(&window, bea, CriticalDaysModel::KindColumn), QString("Triple"));
        const QAbstractItemModel *model = Table(&window)->model();
        // The marking comes from the model through the font and background roles, so it is read
        // there and not from pixels.
        QVERIFY(model->data(model->index(bea, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(model->data(model->index(bea, 0), Qt::BackgroundRole).isValid());
        // A single day is plain.
        const int single = Column(&window, CriticalDaysModel::KindColumn).indexOf("");
        // A day with one rhythm has an empty kind. The list's indexOf compares whole cells, so the
        // empty text finds just such a cell and not the first row of all.
        QVERIFY(single >= 0);
        // An invalid value leaves the view to its default font and background.
        QVERIFY(!model->data(model->index(single, 0), Qt::FontRole).isValid());
        QVERIFY(!model->data(model->index(single, 0), Qt::BackgroundRole).isValid());
    }

    void textsOfRhythms_data()
    {
        QTest::addColumn<int>("rhythms");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        // The number is a set of bits: 1 is physical, 2 emotional and 4 intellectual. So 5 = 1 + 4
        // names two rhythms and is a double, and 7 names all three.
        QTest::newRow("single") << 2 << "Emotional"
                                << "";
        QTest::newRow("double") << 5 << "Physical + Intellectual"
                                << "Double";
        QTest::newRow("triple") << 7 << "Physical + Emotional + Intellectual"
                                << "Triple";
    }
    void textsOfRhythms()
    {
        QFETCH(int, rhythms);
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QCOMPARE(RhythmsText(RhythmSet(rhythms)), text);
        QCOMPARE(KindText(RhythmSet(rhythms)), kind);
    }

    // A click on a heading sorts by that column; ties keep the date order.
    void sortsByEachColumn()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        // Over 90 days each person has several critical days, which gives the name sort ties to
        // keep in order.
        ChooseRange(&window, 2);
        QTableView *table = Table(&window);

        table->sortByColumn(CriticalDaysModel::NameColumn, Qt::AscendingOrder);
        const QStringList names = Column(&window, CriticalDaysModel::NameColumn);
        QStringList sorted = names;
        // The shown names are sorted again and compared with themselves, which holds only if the
        // table had them in order already. The comparison folds case as the table is expected to.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString &a, const QString &b) { return a.toCaseFolded() < b.toCaseFolded(); });
        QCOMPARE(names, sorted);
        QCOMPARE(names.first(), QString("Ann"));
        QCOMPARE(names.last(), QString::fromUtf8("Zoë Müller"));
        QVERIFY(names.indexOf("Carl") < names.indexOf("cleo"));  // case does not count
        // Within one name, by date.
        QStringList annDates;
        for (int row = 0; row < names.size(); ++row)
            if (names[row] == "Ann")
                annDates << Cell(&window, row, CriticalDaysModel::DateColumn);
        QStringList annSorted = annDates;
        // The dates are parsed because their text begins with the day: as text 05/03/2001 would
        // come before 10/01/2001.
        std::sort(annSorted.begin(), annSorted.end(),
                  [](const QString &a, const QString &b) { return ParseShortDate(a) < ParseShortDate(b); });
        QCOMPARE(annDates, annSorted);

        // Kinds sort by the number of rhythms, so descending order puts Bea's triple on top.
        table->sortByColumn(CriticalDaysModel::KindColumn, Qt::DescendingOrder);
        QCOMPARE(Cell(&window, 0, CriticalDaysModel::KindColumn), QString("Triple"));
        // Weekdays sort by their place in a week from Monday to Sunday; sorted as text, Friday
        // would come first.
        table->sortByColumn(CriticalDaysModel::WeekdayColumn, Qt::AscendingOrder);
        QCOMPARE(Cell(&window, 0, CriticalDaysModel::WeekdayColumn), QString("Monday"));
        const QStringList weekdays = Column(&window, CriticalDaysModel::WeekdayColumn);
        QCOMPARE(weekdays.last(), QString("Sunday"));

        table->sortByColumn(CriticalDaysModel::DateColumn, Qt::DescendingOrder);
        // Two neighbouring rows are enough to tell the direction; the case below checks the whole
        // order.
        QVERIFY(ParseShortDate(Cell(&window, 0, 0)) >= ParseShortDate(Cell(&window, 1, 0)));
    }

    // Each column in each order, reached from another sort, gives the core's
    // days stably sorted by that column: ties keep the date order.
    void sortsLikeAStableSortOfTheCoresDays_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        // Indexed by column number, so the names must stand in the order of the model's columns,
        // and a new column needs a name here. Five columns in two directions make ten rows.
        const char *names[] = {"date", "weekday", "name", "rhythms", "kind"};
        for (int column = 0; column < CriticalDaysModel::ColumnCount; ++column)
            for (bool descending : {false, true})
                QTest::addRow("%s %s", names[column], descending ? "descending" : "ascending") << column << descending;
    }
    void sortsLikeAStableSortOfTheCoresDays()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        ChooseRange(&window, 3);
        QTableView *table = Table(&window);
        // Two other sorts come first so that the rows are out of date order. A sort that only kept
        // ties in their present order would pass from a new window but fail here.
        table->sortByColumn(CriticalDaysModel::RhythmsColumn, Qt::DescendingOrder);
        table->sortByColumn(CriticalDaysModel::NameColumn, Qt::AscendingOrder);
        table->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);

        // Names are stored as code page 1252 bytes, so they are decoded before folding. This is
        // done once per person because the sort compares the same few names many times.
        QMap<int, QString> folded;
        for (const BirthdayRecord &record : fixture.records)
            folded[record.Slot] = QString::fromStdString(Cp1252ToUtf8(record.Name)).toCaseFolded();
        // States the meaning of each column's order apart from the model's own code. Only the
        // chosen column is compared; ties are left to the stable sort.
        const auto less = [&](const CriticalDay &a, const CriticalDay &b) {
            switch (column) {
            // Moves the start of the week to Monday: with Sunday as 1, Monday gives (2 + 5) % 7 =
            // 0 and Sunday (1 + 5) % 7 = 6.
            case CriticalDaysModel::WeekdayColumn: return (DayOfWeek(a.Date) + 5) % 7 < (DayOfWeek(b.Date) + 5) % 7;
            case CriticalDaysModel::NameColumn: return QString::localeAwareCompare(folded[a.Slot], folded[b.Slot]) < 0;
            // Compares the sets as numbers, not as shown text: Emotional alone (2) comes before
            // Physical + Intellectual (5), though after it by number comes nothing alphabetical.
            case CriticalDaysModel::RhythmsColumn: return a.Rhythms < b.Rhythms;
            // Counts the rhythms only, so all single days are equal here whichever rhythm they
            // have.
            case CriticalDaysModel::KindColumn: return RhythmCount(a.Rhythms) < RhythmCount(b.Rhythms);
            }
            return a.Date < b.Date;
        };
        std::vector<CriticalDay> expected = ListCriticalDays(fixture.records, Date(2001, 1, 1), 365);
        // The list arrives in date order, and a stable sort leaves equal days in it.
        std::stable_sort(expected.begin(), expected.end(), [&](const CriticalDay &a, const CriticalDay &b) {
            // Descending swaps the two arguments and does not reverse the finished list. Reversing
            // would also turn the ties round and put later dates first within one name or kind.
            return descending ? less(b, a) : less(a, b);
        });
        // The cast needs the table to show CriticalDaysModel directly; with a proxy model between
        // them it would be wrong.
        const auto *model = static_cast<const CriticalDaysModel *>(table->model());
        QCOMPARE(model->rowCount(), int(expected.size()));
        // Compares whole days, not cell texts, so Cleo's and Carl's days on one date are told
        // apart by slot. The message gives the row that differs.
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY2(model->day(row) == expected[static_cast<std::size_t>(row)], qPrintable(QString::number(row)));
    }

    // Sorting keeps the chosen row chosen.
    void sortKeepsTheCurrentRow()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        ChooseRange(&window, 2);
        QTableView *table = Table(&window);
        // Takes Carl's last day, so that a selection falling back to his first row after the sort
        // would show a different date.
        const int carl = Column(&window, CriticalDaysModel::NameColumn).lastIndexOf("Carl");
        QVERIFY(carl > 0);
        table->setCurrentIndex(table->model()->index(carl, 0));
        // The date is noted beforehand because the name alone does not say which of Carl's rows
        // was chosen.
        const QString date = Cell(&window, carl, CriticalDaysModel::DateColumn);
        table->sortByColumn(CriticalDaysModel::NameColumn, Qt::DescendingOrder);
        const int row = table->currentIndex().row();
        // Makes sure the sort really moved the row; otherwise an unchanged row number would prove
        // nothing.
        QVERIFY(row != carl);
        QCOMPARE(Cell(&window, row, CriticalDaysModel::NameColumn), QString("Carl"));
        QCOMPARE(Cell(&window, row, CriticalDaysModel::DateColumn), date);
    }

    void filtersByName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // In any case CL is found in cleo but not in Carl, whose second letter is an a.
        QTest::newRow("any case") << "CL" << QStringList{"cleo"};
        QTest::newRow("inside the name") << "ar" << QStringList{"Carl"};
        QTest::newRow("accented") << QString::fromUtf8("ü") << QStringList{QString::fromUtf8("Zoë Müller")};
        QTest::newRow("nobody") << "xyz" << QStringList{};
    }
    void filtersByName()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        ChooseRange(&window, 2);
        Child<QLineEdit>(&window, "edtFilter")->setText(text);  // keyClicks types Latin-1 only
        QStringList shown = Column(&window, CriticalDaysModel::NameColumn);
        // One person has many rows within 90 days, so repeated names are dropped before comparing.
        shown.removeDuplicates();
        QCOMPARE(shown, names);
        // The count in the summary is that of the filtered rows, down to 0 when nobody matches.
        QVERIFY(Child<QLabel>(&window, "lblSummary")
                    ->text()
                    .startsWith(QString("%1 critical days").arg(Table(&window)->model()->rowCount())));
    }

    // Export writes the range shown for everyone, whatever the filter.
    void exportWritesTheRange()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        ChooseRange(&window, 0);
        // The filter leaves only Ann in the table, so an export taken from the shown rows would
        // have too few events.
        QTest::keyClicks(Child<QLineEdit>(&window, "edtFilter"), "Ann");
        const QString path = fixture.dir.filePath("out.ics");
        // The answer has to be waiting before the click, since the click asks for the file name
        // straight away.
        FileDialog::setNextAnswer(path);
        QTest::mouseClick(Child<QPushButton>(&window, "btnExport"), Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const auto expected = ListCriticalDays(fixture.records, Date(2001, 1, 1), 7);
        // One event for each critical day and five more, as many as there are people who are not
        // deleted.
        QCOMPARE(text.count("BEGIN:VEVENT"), int(expected.size()) + 5);
        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(Child<QLabel>(&window, "lblSummary")->text().contains("calendar written to"));
    }

    void cancelledExportWritesNothing()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        // An empty answer stands for a cancelled dialog.
        FileDialog::setNextAnswer({});
        window.btnExportClick();
        QCOMPARE(QDir(fixture.dir.path()).entryList({"*.ics"}), QStringList{});
    }

    // A failing write is reported and the old calendar stays.
    void failingExportKeepsTheOldFile()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        const QString path = fixture.dir.filePath("old.ics");
        {
            // The block closes the old file before the export, so its bytes are on disk and no
            // handle is open when the export starts.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        }
        FileDialog::setNextAnswer(path);
        // The count starts here, so the hook is armed right before the click; a hooked call in
        // between would move the failure to another step.
        filehooks::FailCallNumber(2, ENOSPC);  // the write
        QTest::mouseClick(Child<QPushButton>(&window, "btnExport"), Qt::LeftButton);
        filehooks::Reset();
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastShown().text, QString("Disk full."));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
        // The pattern ends in a star to catch a half-written file with an added ending as well,
        // not only a second calendar.
        QCOMPARE(QDir(fixture.dir.path()).entryList({"*.ics*"}), QStringList{"old.ics"});
    }

    // No birthday file: the read says so, and the window it would have fed
    // gets no people (as the main window hands on after a failed read) and
    // shows an empty table.
    void missingFileIsReported()
    {
        WindowFixture fixture;
        // The fixture has always written the file by now, so it is removed again to get the
        // missing one.
        QFile::remove(fixture.dir.filePath("birthday.dat"));
        try {
            PeopleOfFile();
            QFAIL("a missing file was read");
        } catch (const InOutError &e) {
            QCOMPARE(e.code(), kFileNotFound);
        }
        // The window gets an empty list of people, not a null pointer.
        TfrmCriticalDays window(std::make_shared<const People>());
        window.show();
        QCOMPARE(Table(&window)->model()->rowCount(), 0);
    }

    // Enter or a double click on a row opens that person's chart, as the
    // editor's Bio button does; afterwards the current person is the one
    // chosen before, and this window is still open.
    void rowOpensThePersonsChart_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("double click") << false;
    }
    void rowOpensThePersonsChart()
    {
        QFETCH(bool, byEnter);
        WindowFixture fixture(French);
        // Ann is made current so that the end of the test can tell whether she came back after
        // Zoë's chart.
        CurrentRecord = fixture.records[0];
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView *table = Table(&window);
        const int zoe = Column(&window, CriticalDaysModel::NameColumn).indexOf(QString::fromUtf8("Zoë Müller"));
        QVERIFY(zoe >= 0);
        table->setCurrentIndex(table->model()->index(zoe, CriticalDaysModel::NameColumn));
        // The table must have the focus as soon as the window opens, or Enter would go elsewhere.
        QCOMPARE(QApplication::focusWidget(), table);
        // Enter goes to the table, never to a button of the window.
        FileDialog::setNextAnswer(fixture.dir.filePath("never.ics"));
        // The first function opens the chart, which blocks until it closes; the second runs while
        // it is open. The result tells whether such a window appeared, as otherwise the checks
        // inside would silently not run.
        const bool opened = WhileModal<TfrmBioChart>(
            [&] {
                if (byEnter) {
                    QTest::keyClick(table, Qt::Key_Return);
                } else {
                    // visualRect is in the viewport's coordinates, which is why the clicks go to
                    // the viewport and not to the table.
                    const QRect cell = table->visualRect(table->currentIndex());
                    // As a mouse sends it: a click, then the second press as a double click.
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                }
            },
            [&](TfrmBioChart *chart) {
                QCOMPARE(chart->parentWidget(), &window);
                QCOMPARE(chart->windowTitle(), QString::fromUtf8("Cyclarions - Zoë Müller"));
                QCOMPARE(QString::fromStdString(CurrentPerson.Name), QString::fromUtf8("Zoë Müller"));
                QCOMPARE(CurrentPerson.BirthDate, Date(1999, 12, 31));
                QCOMPARE(CurrentRecord.Slot, int16_t(5));
                // Zoë's report words are English though the program runs in French, so they must
                // be switched for her chart and back again after it.
                QCOMPARE(QString::fromStdString(ReportWords.Physical), QString("Physical"));  // English, hers
            });
        QVERIFY(opened);
        // Had Enter also pressed the export button, the prepared answer would have been used and
        // this file written.
        QVERIFY(!QFile::exists(fixture.dir.filePath("never.ics")));
        // The prepared answer was never asked for, so it is dropped before another test could
        // receive it.
        FileDialog::resetForTesting();
        QCOMPARE(CurrentPerson.Name, std::string("Ann"));
        QCOMPARE(CurrentRecord.Slot, int16_t(0));
        // French again, which shows that the words were restored along with the person.
        QCOMPARE(QString::fromStdString(ReportWords.Physical), QString("Physique"));
        QVERIFY(window.isVisible());
    }

    // F1 opens the window's own help topic.
    void f1OpensItsTopic()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        CheckF1OpensTopic(&window, TfrmCriticalDays::kHelpContext);
    }

    // Position and size come back at the next opening.
    void placementIsKept()
    {
        WindowFixture fixture;
        {
            TfrmCriticalDays window(PeopleOfFile());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(60, 70, 700, 500);
            // The window is closed and destroyed before the settings file is read and before a
            // second window asks for the stored placement.
            window.close();
        }
        QFile settings(fixture.dir.filePath("lumora.ini"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // The section name is what keeps this window's placement apart from that of others in the
        // same file.
        QVERIFY(settings.readAll().contains("[Critical Days]"));
        TfrmCriticalDays window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(700, 500));
    }

    // Every control one can reach has a name a screen reader says.
    void controlsHaveNames()
    {
        WindowFixture fixture;
        TfrmCriticalDays window(PeopleOfFile());
        for (const char *name : {"cboRange", "edtFilter", "tblCritical"}) {
            // The accessible name is what a screen reader reads out; on failure the message names
            // the control without one.
            auto *widget = Child<QWidget>(&window, name);
            QVERIFY2(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(), name);
        }
        // A label's Alt key moves the focus to its buddy, so a wrong buddy would send the user to
        // another control.
        QCOMPARE(Child<QLabel>(&window, "lblRange")->buddy(), Child<QWidget>(&window, "cboRange"));
        QCOMPARE(Child<QLabel>(&window, "lblFilter")->buddy(), Child<QWidget>(&window, "edtFilter"));
    }
};

LUMORA_TEST_MAIN(TestCriticalDaysWindow)
#include "test_critical_days_window.moc"
