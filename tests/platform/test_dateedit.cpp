/*
 * Drives a DateEdit in a shown window with simulated keys and clicks, and checks that its text,
 * its textChanged signal and its pop-up calendar agree. The date format is fixed once for the
 * whole run, while the clock, the window and the field are set up afresh before a test and undone
 * after it. Text typed or set by a test is compared with what the field, the calendar and the
 * signal then report. The helpers reach into the grid of QCalendarWidget, so that a test can click
 * a day as a user would.
 */
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "store/Clock.h"
#include "platform/DateEdit.h"
#include "platform/DateFormat.h"
#include "platform/ErrorHandler.h"

namespace {

// The result of EncodeDate is dereferenced unchecked, so pass only dates that exist. With the
// format set in initTestCase, shown(1970, 3, 5) gives 05/03/1970.
QString shown(int year, int month, int day)
{
    return FormatShortDate(*EncodeDate(year, month, day));
}

// Finds the day grid by the object name Qt gives it internally. That name is not public API:
// should Qt change it, the result is null, and callers use it unchecked.
QTableView *daysOf(QCalendarWidget *calendar)
{
    return calendar->findChild<QTableView *>("qt_calendar_calendarview");
}

// The cell of a day of the page shown. Days 8 to 21 appear only once on a
// page, so they need no check of the month.
QModelIndex cellOfDay(QTableView *days, int day)
{
    const QAbstractItemModel *model = days->model();
    // Row 0 holds the weekday names, so the search starts below it. The scan takes the first
    // match, which is why the day must lie between 8 and 21.
    for (int row = 1; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->index(row, column).data().toInt() == day)
                return model->index(row, column);
    // An invalid index tells the caller that the day is not on the page.
    return {};
}

}  // namespace

// Qt Test runs the private slots. A slot ending in _data supplies rows to the test of the same
// name, and init and cleanup bracket each row, so no row sees the field another one changed.
class TestDateEdit : public QObject {
    Q_OBJECT

private slots:
    // Fixed here so that the expected texts do not depend on the date format of the machine.
    void initTestCase() { SetShortDateFormatForTesting("dd/MM/yyyy"); }
    void cleanupTestCase() { SetShortDateFormatForTesting({}); }
    void init();
    void cleanup();
    void keepsWhateverIsTyped_data();
    void keepsWhateverIsTyped();
    void calendarWeeksStartOnSundayWithRedWeekends();
    void calendarShowsTheFieldsDate_data();
    void calendarShowsTheFieldsDate();
    void pickingADayWritesIt();
    void escapeClosesWithoutChange();
    void altDownOpensTheCalendar();
    void dropDownButtonOpensTheCalendar();
    void fillsItsBoxAndShowsTheWantedFormat();
    void isNamedByItsLabel();

private:
    // Owns edit_, which is its child.
    QWidget *window_ = nullptr;
    DateEdit *edit_ = nullptr;
};

void TestDateEdit::init()
{
    // Day numbers carry the time as a fraction, so 0.5 makes it noon on 1 January 2001, the
    // "today" that the calendar tests expect.
    SetNowForTesting(*EncodeDate(2001, 1, 1) + 0.5);
    window_ = new QWidget;
    window_->resize(254, 262);
    edit_ = new DateEdit(window_);
    edit_->setGeometry(92, 52, 141, 25);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TestDateEdit::cleanup()
{
    // Deletes the field along with the window. Both pointers dangle until init sets them again.
    delete window_;
    SetNowForTesting(std::nullopt);
}

void TestDateEdit::keepsWhateverIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("words") << "my birthday";
    // April has 30 days, so this row shows that typing a date that does not exist is neither
    // refused nor corrected.
    QTest::newRow("31 April") << "31/04/2001";
    QTest::newRow("two-digit year") << "5/3/70";
}

void TestDateEdit::keepsWhateverIsTyped()
{
    QFETCH(QString, typed);
    // Watches from before the first key, so that the count can equal the length of the text: 11
    // signals for "my birthday".
    QSignalSpy changes(edit_, &DateEdit::textChanged);
    edit_->lineEdit()->setFocus();
    QTest::keyClicks(edit_->lineEdit(), typed);
    QCOMPARE(edit_->text(), typed);
    QCOMPARE(changes.count(), typed.size());  // one per key
    QCOMPARE(changes.last().at(0).toString(), typed);
}

void TestDateEdit::calendarWeeksStartOnSundayWithRedWeekends()
{
    QCalendarWidget *calendar = edit_->calendar();
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);

    // What the page shows: the heading row and the colour of each column.
    const QAbstractItemModel *model = daysOf(calendar)->model();
    QCOMPARE(model->index(0, 0).data().toString(), QLocale().dayName(Qt::Sunday, QLocale::ShortFormat));
    QCOMPARE(model->index(0, 6).data().toString(), QLocale().dayName(Qt::Saturday, QLocale::ShortFormat));
    for (int column = 0; column < 7; ++column) {
        const QColor colour = model->index(0, column).data(Qt::ForegroundRole).value<QBrush>().color();
        const bool weekend = column == 0 || column == 6;
        // Compares two truth values, so a red weekday fails as well as a weekend column that is
        // not red.
        QCOMPARE(colour == QColor(Qt::red), weekend);
    }
}

void TestDateEdit::calendarShowsTheFieldsDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("selected");
    QTest::newRow("a date") << shown(1970, 3, 5) << QDate(1970, 3, 5);
    QTest::newRow("year 1") << shown(1, 2, 3) << QDate(1, 2, 3);
    // No date can be read from this text, so the calendar falls back on the clock pinned in init.
    QTest::newRow("not a date: today") << "31/04/2001" << QDate(2001, 1, 1);
    QTest::newRow("empty: today") << "" << QDate(2001, 1, 1);
}

void TestDateEdit::calendarShowsTheFieldsDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, selected);
    edit_->setText(text);
    edit_->showCalendar();
    QCalendarWidget *calendar = edit_->calendar();
    QVERIFY(calendar->isVisible());
    // The calendar may sit inside another widget, so the flag is looked up on its top-level
    // window.
    QVERIFY(calendar->window()->windowFlags().testFlag(Qt::Popup));
    QCOMPARE(calendar->selectedDate(), selected);
    // The page shown is separate from the selected date in QCalendarWidget, so both are checked.
    QCOMPARE(calendar->yearShown(), selected.year());
    QCOMPARE(calendar->monthShown(), selected.month());
}

void TestDateEdit::pickingADayWritesIt()
{
    edit_->setText(shown(1970, 3, 5));
    edit_->showCalendar();
    QTableView *days = daysOf(edit_->calendar());
    const QModelIndex fifteenth = cellOfDay(days, 15);
    QVERIFY(fifteenth.isValid());

    // Created after setText, so that only the change made by the click is counted.
    QSignalSpy changes(edit_, &DateEdit::textChanged);
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
    QCOMPARE(edit_->text(), shown(1970, 3, 15));
    QCOMPARE(ParseShortDate(edit_->text()), *EncodeDate(1970, 3, 15));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), shown(1970, 3, 15));
    QVERIFY(!edit_->calendar()->isVisible());
}

void TestDateEdit::escapeClosesWithoutChange()
{
    edit_->setText(shown(1970, 3, 5));
    edit_->showCalendar();
    QTableView *days = daysOf(edit_->calendar());
    QSignalSpy changes(edit_, &DateEdit::textChanged);
    QTest::keyClick(days, Qt::Key_Right);  // moves the selection to the 6th
    QTest::keyClick(days, Qt::Key_Escape);
    QVERIFY(!edit_->calendar()->isVisible());
    QCOMPARE(edit_->text(), shown(1970, 3, 5));
    QCOMPARE(changes.count(), 0);
}

void TestDateEdit::altDownOpensTheCalendar()
{
    edit_->setText(shown(1999, 12, 31));
    QTest::keyClick(edit_->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(edit_->calendar()->isVisible());
    QCOMPARE(edit_->calendar()->selectedDate(), QDate(1999, 12, 31));
    // Opening the calendar must leave the text as it was.
    QCOMPARE(edit_->text(), shown(1999, 12, 31));
}

void TestDateEdit::dropDownButtonOpensTheCalendar()
{
    QToolButton *button = edit_->dropDownButton();
    // Inside the field at its right end, clear of the text.
    const QRect inField = QRect(button->mapTo(edit_, QPoint(0, 0)), button->size());
    QVERIFY(edit_->rect().contains(inField));
    // The field is 141 wide, so its last pixel is 140 and the button must reach at least pixel
    // 137.
    QVERIFY(inField.right() >= edit_->width() - 4);
    QVERIFY(edit_->lineEdit()->textMargins().right() >= button->width());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(edit_->calendar()->isVisible());
    // A second click closes it rather than opening it again. It goes through
    // the window, as the window system's would, so the pop-up sees it first.
    const QPoint onButton = button->mapTo(window_, button->rect().center());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, onButton);
    QVERIFY(!edit_->calendar()->isVisible());
}

void TestDateEdit::fillsItsBoxAndShowsTheWantedFormat()
{
    QCOMPARE(edit_->lineEdit()->geometry(), QRect(0, 0, 141, 25));
    QCOMPARE(edit_->lineEdit()->placeholderText(), QString("dd/mm/yyyy"));
    QCOMPARE(edit_->toolTip(), QString("dd/mm/yyyy"));
    QCOMPARE(edit_->statusTip(), QString("Date as dd/mm/yyyy (for example 05/03/1970), or as yyyy-mm-dd"));
}

void TestDateEdit::isNamedByItsLabel()
{
    auto *label = new QLabel("Birthday:", window_);
    auto *tied = new DateEdit(window_);
    label->setBuddy(tied);
    // A child added to a window that is already visible stays hidden until it is shown.
    tied->show();
    QCOMPARE(tied->lineEdit()->accessibleName(), QString("Birthday:"));
    QCOMPARE(tied->dropDownButton()->accessibleName(), QString("Calendar"));
}

LUMORA_TEST_MAIN(TestDateEdit)
#include "test_dateedit.moc"
