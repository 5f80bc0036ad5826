/*
 * Lists the critical days from today on over a chosen range, and filters, charts and exports them.
 * FormShow and a change of range both run LoadCriticalDays, which sets from_ and refills the
 * model, while a change of the filter only narrows the rows the model already holds. After either,
 * the first row is made current again and the summary is rewritten from the model's counts. The
 * export uses the same from_ and range but works from the people's records, not from the rows in
 * the table.
 */
#include "lists/CriticalDaysWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "cycles/CalendarFile.h"
#include "lists/CriticalDaysModel.h"
#include "chart/ChartModule.h"
#include "platform/Accessibility.h"
#include "platform/DateFormat.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialog.h"
#include "platform/ItemViewSpeech.h"
#include "platform/RowTable.h"
#include "store/Clock.h"

namespace {

// A position in kRanges, not a number of days.
constexpr int kDefaultRange = 1;  // 30 days

}  // namespace

TfrmCriticalDays::TfrmCriticalDays(SharedPeople people, QWidget *owner) : QDialog(owner), people_(std::move(people))
{
    setObjectName("frmCriticalDays");
    SetUpDialog(this, "Critical Days", kHelpContext, DialogSize::Resizable);
    setWindowTitle(tr("Critical Days"));
    buildControls();
    resize(780, 440);
}

void TfrmCriticalDays::buildControls()
{
    cboRange_ = NewRangeChooser(this, lblRange_, kRanges, kDefaultRange);

    lblFilter_ = new QLabel(tr("&Name contains:"), this);
    lblFilter_->setObjectName("lblFilter");
    edtFilter_ = new QLineEdit(this);
    edtFilter_->setObjectName("edtFilter");
    EnableClearButton(edtFilter_);
    lblFilter_->setBuddy(edtFilter_);

    model_ = new CriticalDaysModel(this);

    tblCritical_ = new QTableView(this);
    tblCritical_->setObjectName("tblCritical");
    tblCritical_->setAccessibleName(tr("Critical days"));
    TellCurrentRowOnFocus(tblCritical_);
    tblCritical_->setModel(model_);
    // Every column as wide as its texts; the last takes what room is left.
    SetUpRowTable(tblCritical_);
    tblCritical_->setSortingEnabled(true);
    // Turning sorting on sorts at once by whatever the header indicator holds, so the wanted order
    // is set straight after. The model is still empty, so neither sort has rows to move.
    tblCritical_->sortByColumn(CriticalDaysModel::DateColumn, Qt::AscendingOrder);
    // Enter and a double click both activate a row.
    connect(tblCritical_, &QAbstractItemView::activated, this, [this] { Guarded([this] { tblCriticalDblClick(); }); });

    lblSummary_ = new QLabel(this);
    lblSummary_->setObjectName("lblSummary");

    btnExport_ = new QPushButton(tr("&Export Calendar..."), this);
    btnExport_->setObjectName("btnExport");
    btnClose_ = new QPushButton(tr("&Close"), this);
    btnClose_->setObjectName("btnClose");
    // Enter in the table opens a chart, never a button.
    for (QPushButton *button : {btnExport_, btnClose_})
        button->setAutoDefault(false);

    // Connected after the chooser has its default, so building the window does not already load
    // the list.
    connect(cboRange_, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { cboRangeChange(); }); });
    connect(edtFilter_, &QLineEdit::textChanged, this, [this] { Guarded([this] { edtFilterChange(); }); });
    connect(btnExport_, &QPushButton::clicked, this, [this] { Guarded([this] { btnExportClick(); }); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { Guarded([this] { btnCloseClick(); }); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblRange_, 0, 0);
    layout->addWidget(cboRange_, 0, 1);
    layout->addWidget(lblFilter_, 0, 3);
    layout->addWidget(edtFilter_, 0, 4);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(4, 2);
    layout->addWidget(tblCritical_, 1, 0, 1, 5);
    layout->addWidget(lblSummary_, 2, 0, 1, 5);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnExport_);
    buttons->addStretch();
    buttons->addWidget(btnClose_);
    layout->addLayout(buttons, 3, 0, 1, 5);

    setTabOrder(cboRange_, edtFilter_);
    setTabOrder(edtFilter_, tblCritical_);
    setTabOrder(tblCritical_, btnExport_);
    setTabOrder(btnExport_, btnClose_);
}

void TfrmCriticalDays::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showOnce_([this] { FormShow(); });
}

int TfrmCriticalDays::rangeDays() const
{
    return RangeDays(cboRange_);
}

void TfrmCriticalDays::FormShow()
{
    tblCritical_->setFocus();
    LoadCriticalDays();
}

void TfrmCriticalDays::LoadCriticalDays()
{
    // Kept in a member, so that the summary and a later export start on the same day as the rows,
    // even if midnight passes while the window is open.
    from_ = Today();
    // No records and 0 days empty the table, so the first summary counts 0 for the new range; the
    // second one below counts the real rows.
    model_->setDays({}, from_, 0);
    showSummary();
    // The model keeps its sort order and name filter across this call, so a new range appears
    // sorted and filtered as before.
    model_->setDays(people_->records(), from_, rangeDays());
    // Resetting the model drops the view's current row, so it is set again; an empty list has no
    // row to choose.
    if (model_->rowCount() > 0)
        SetCurrentRowQuietly(tblCritical_, 0);
    showSummary();
}

void TfrmCriticalDays::showSummary()
{
    // Both days count, hence the - 1: 30 days from 1 March end on 30 March. %n also picks the
    // plural form in a translation.
    lblSummary_->setText(tr("%n critical days (%1 double, %2 triple) from %3 to %4", nullptr, model_->rowCount())
                             .arg(model_->doubles())
                             .arg(model_->triples())
                             .arg(FormatShortDate(from_), FormatShortDate(from_ + rangeDays() - 1)));
}

void TfrmCriticalDays::cboRangeChange()
{
    LoadCriticalDays();
}

void TfrmCriticalDays::edtFilterChange()
{
    // Resets the model as well, so the current row has to be set again below.
    model_->setNameFilter(edtFilter_->text());
    if (model_->rowCount() > 0)
        SetCurrentRowQuietly(tblCritical_, 0);
    showSummary();
}

void TfrmCriticalDays::tblCriticalDblClick()
{
    const QModelIndex current = tblCritical_->currentIndex();
    // There is no current row when the list is empty.
    if (!current.isValid())
        return;
    // The view shows the model directly, with no proxy between, so its row numbers are the model's
    // own.
    ChartModule::openPersonChart(this, model_->person(current.row()));
}

void TfrmCriticalDays::btnExportClick()
{
    const QString path = FileDialog::saveFileName(this, tr("Export Calendar"),
                                                  QDir::home().filePath("critical-days.ics"),
                                                  tr("iCalendar files (*.ics);;All files (*)"));
    // An empty path means that the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // A full list takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each one set needs its own restore. The guard does it on every
    // way out, also when writing throws.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Gets all the records, so the name filter does not narrow the file; from_ and the range are
    // those of the list.
    WriteCalendarFile(path.toStdString(), people_->records(), from_, rangeDays(), Now());
    // Rewrites the plain summary first, so that a second export replaces the note about the
    // earlier file instead of adding another. Reached only when the writing has not thrown.
    showSummary();
    lblSummary_->setText(lblSummary_->text() + tr("; calendar written to %1").arg(QDir::toNativeSeparators(path)));
}

void TfrmCriticalDays::btnCloseClick()
{
    accept();
}
