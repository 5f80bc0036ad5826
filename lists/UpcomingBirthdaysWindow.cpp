/*
 * Lists the birthdays that fall within a chosen number of days from today in a table, one row
 * each, with a summary line below. Showing the dialog, picking another range and being handed a
 * new list of people all end in LoadBirthdays, which rebuilds the rows and the vector behind them
 * together. Row number and vector index are the same, and that is how an activated row or the Edit
 * button finds the person to name in editRequested. The dialog itself changes no record.
 */
#include "lists/UpcomingBirthdaysWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "platform/DateFormat.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "platform/ItemViewSpeech.h"
#include "platform/RowTable.h"
#include "store/Clock.h"

namespace {

// The order here must match the header labels and the texts put in each row. ColumnCount stays
// last, as it sizes both the table and the array of texts.
enum Column { DateColumn, WeekdayColumn, NameColumn, AgeColumn, ColumnCount };

}  // namespace

TfrmUpcomingBirthdays::TfrmUpcomingBirthdays(SharedPeople people, QWidget *owner)
    : QDialog(owner), people_(std::move(people))
{
    setObjectName("frmUpcomingBirthdays");
    SetUpDialog(this, "Upcoming Birthdays", kHelpContext, DialogSize::Resizable);
    setWindowTitle(tr("Upcoming Birthdays"));
    buildControls();
    resize(520, 420);
}

void TfrmUpcomingBirthdays::buildControls()
{
    // Also sets lblRange_, which the layout below needs.
    cboRange_ = NewRangeChooser(this, lblRange_, kRanges);

    tblUpcoming_ = new QTableWidget(0, ColumnCount, this);
    tblUpcoming_->setObjectName("tblUpcoming");
    tblUpcoming_->setAccessibleName(tr("Upcoming birthdays"));
    TellCurrentRowOnFocus(tblUpcoming_);
    tblUpcoming_->setHorizontalHeaderLabels({tr("Date"), tr("Weekday"), tr("Name"), tr("Age")});
    SetUpRowTable(tblUpcoming_, NameColumn);
    // Enter and a double click both activate a row.
    connect(tblUpcoming_, &QAbstractItemView::activated, this, [this] { Guarded([this] { tblUpcomingDblClick(); }); });

    lblSummary_ = new QLabel(this);
    lblSummary_->setObjectName("lblSummary");

    btnEdit_ = new QPushButton(tr("&Edit..."), this);
    btnEdit_->setObjectName("btnEdit");
    btnClose_ = new QPushButton(tr("&Close"), this);
    btnClose_->setObjectName("btnClose");
    // Enter in the table opens the editor, never a button.
    for (QPushButton *button : {btnEdit_, btnClose_})
        button->setAutoDefault(false);

    // Connected only now, when the table, summary and buttons that a reload touches exist.
    connect(cboRange_, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { cboRangeChange(); }); });
    connect(btnEdit_, &QPushButton::clicked, this, [this] { Guarded([this] { tblUpcomingDblClick(); }); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { Guarded([this] { btnCloseClick(); }); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblRange_, 0, 0);
    layout->addWidget(cboRange_, 0, 1);
    // The empty third column takes the spare width, so the range box keeps its size while the
    // table, spanning all three, grows with the window.
    layout->setColumnStretch(2, 1);
    layout->addWidget(tblUpcoming_, 1, 0, 1, 3);
    layout->addWidget(lblSummary_, 2, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnEdit_);
    buttons->addStretch();
    buttons->addWidget(btnClose_);
    layout->addLayout(buttons, 3, 0, 1, 3);

    setTabOrder(cboRange_, tblUpcoming_);
    setTabOrder(tblUpcoming_, btnEdit_);
    setTabOrder(btnEdit_, btnClose_);
}

void TfrmUpcomingBirthdays::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showOnce_([this] { FormShow(); });
}

int TfrmUpcomingBirthdays::rangeDays() const
{
    return RangeDays(cboRange_);
}

void TfrmUpcomingBirthdays::FormShow()
{
    tblUpcoming_->setFocus();
    LoadBirthdays();
}

// Called by the owner rather than by a connected control, so it guards the load itself.
void TfrmUpcomingBirthdays::reload(SharedPeople people)
{
    people_ = std::move(people);
    Guarded([this] { LoadBirthdays(); });
}

void TfrmUpcomingBirthdays::LoadBirthdays()
{
    const DayNumber today = Today();
    // Rows and vector are emptied before the search, so if that throws, no row is left with a slot
    // of the earlier list.
    tblUpcoming_->setRowCount(0);
    birthdays_.clear();
    birthdays_ = UpcomingBirthdays(people_->records(), today, rangeDays());
    tblUpcoming_->setRowCount(static_cast<int>(birthdays_.size()));
    QFont bold = tblUpcoming_->font();
    bold.setBold(true);
    int todays = 0;
    for (int row = 0; row < static_cast<int>(birthdays_.size()); ++row) {
        const UpcomingBirthday &birthday = birthdays_[static_cast<std::size_t>(row)];
        const bool isToday = birthday.Date == static_cast<std::int32_t>(today);
        todays += isToday;
        QString weekday = WeekdayName(birthday.Date);
        if (isToday)
            weekday += tr(" (today)");
        const QString texts[ColumnCount] = {FormatShortDate(birthday.Date), weekday,
                                            QString::fromUtf8(people_->name(birthday.Slot)),
                                            QString::number(birthday.Age)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (column == AgeColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (isToday) {
                item->setFont(bold);
                // The background is a fixed light colour, so the text is fixed to black too and
                // stays readable under a dark theme.
                item->setBackground(QColor(255, 236, 179));
                item->setForeground(Qt::black);
            }
            tblUpcoming_->setItem(row, column, item);
        }
    }
    // Emptying the table also dropped its current row; with the first one current, Edit has a
    // person to act on at once.
    if (!birthdays_.empty())
        SetCurrentRowQuietly(tblUpcoming_, 0);
    btnEdit_->setEnabled(!birthdays_.empty());
    // Two texts, so that English reads right without a translation loaded.
    const int count = static_cast<int>(birthdays_.size());
    // Today counts as the first day, hence the minus one: a range of 30 days from 1 March ends on
    // 30 March.
    QString summary = (count == 1 ? tr("%n birthday from %1 to %2", nullptr, count)
                                  : tr("%n birthdays from %1 to %2", nullptr, count))
                          .arg(FormatShortDate(today), FormatShortDate(today + rangeDays() - 1));
    if (todays > 0)
        summary += tr("; %n today", nullptr, todays);
    lblSummary_->setText(summary);
}

void TfrmUpcomingBirthdays::cboRangeChange()
{
    LoadBirthdays();
}

// Serves the table and the Edit button alike. In an empty table the current row is -1, which the
// range check turns away; a slot without a person emits nothing.
void TfrmUpcomingBirthdays::tblUpcomingDblClick()
{
    const int row = tblUpcoming_->currentRow();
    if (row < 0 || row >= static_cast<int>(birthdays_.size()))
        return;
    if (const BirthdayRecord *person = people_->person(birthdays_[static_cast<std::size_t>(row)].Slot))
        emit editRequested(*person);
}

void TfrmUpcomingBirthdays::btnCloseClick()
{
    accept();
}
