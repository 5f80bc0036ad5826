/*
 * Asks for a year and for everyone or chosen people, then previews, prints or saves the planner
 * for them. The first show fills the list, with each row carrying its person's slot. Each of the
 * three output buttons calls pages(), which reads the controls at that moment and builds a fresh
 * PlannerPages, or throws if people are to be chosen and none is checked. The handlers let errors
 * out, and the button connections catch them through Guarded.
 */
#include "lists/PlannerWindow.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "lists/PlannerPages.h"
#include "platform/DateFormat.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialog.h"
#include "platform/Printer.h"
#include "store/Clock.h"
#include "store/Errors.h"
#include "store/PosixFile.h"

TfrmYearPlanner::TfrmYearPlanner(SharedPeople people, QWidget *owner) : QDialog(owner), people_(std::move(people))
{
    setObjectName("frmYearPlanner");
    SetUpDialog(this, "Year Planner", kHelpContext, DialogSize::Resizable);
    setWindowTitle(tr("Year Planner"));
    buildControls();
    resize(460, 420);
}

TfrmYearPlanner::~TfrmYearPlanner() = default;

void TfrmYearPlanner::buildControls()
{
    lblYear_ = new QLabel(tr("&Year:"), this);
    lblYear_->setObjectName("lblYear");
    spnYear_ = new QSpinBox(this);
    spnYear_->setObjectName("spnYear");
    spnYear_->setRange(kFirstYear, kLastYear);
    spnYear_->setAccessibleName(tr("Year"));
    lblYear_->setBuddy(spnYear_);
    // If today's date cannot be decoded, the spin box keeps the value it has.
    if (const std::optional<DateParts> today = DecodeDate(Today()))
        spnYear_->setValue(today->year);

    auto *people = new QGroupBox(tr("People"), this);
    people->setObjectName("grpPeople");
    rbtEveryone_ = new QRadioButton(tr("&Everyone"), people);
    rbtEveryone_->setObjectName("rbtEveryone");
    rbtChosen_ = new QRadioButton(tr("&Chosen people:"), people);
    rbtChosen_->setObjectName("rbtChosen");
    auto *choice = new QButtonGroup(this);
    choice->addButton(rbtEveryone_);
    choice->addButton(rbtChosen_);
    rbtEveryone_->setChecked(true);
    lstPeople_ = new QListWidget(people);
    lstPeople_->setObjectName("lstPeople");
    lstPeople_->setAccessibleName(tr("Chosen people"));
    auto *peopleLayout = new QVBoxLayout(people);
    peopleLayout->addWidget(rbtEveryone_);
    peopleLayout->addWidget(rbtChosen_);
    peopleLayout->addWidget(lstPeople_);
    // Watching one button is enough: the two exclude each other, so each switch between them
    // toggles this one.
    connect(rbtChosen_, &QRadioButton::toggled, this, [this] { updateChoice(); });

    btnPreview_ = new QPushButton(tr("Pre&view..."), this);
    btnPreview_->setObjectName("btnPreview");
    btnPrint_ = new QPushButton(tr("&Print..."), this);
    btnPrint_->setObjectName("btnPrint");
    btnSavePdf_ = new QPushButton(tr("Save as P&DF..."), this);
    btnSavePdf_->setObjectName("btnSavePdf");
    btnClose_ = new QPushButton(tr("Close"), this);
    btnClose_->setObjectName("btnClose");
    // Push buttons in a QDialog are auto-default, so Enter in the year box would otherwise press
    // one of them.
    for (QPushButton *button : {btnPreview_, btnPrint_, btnSavePdf_, btnClose_})
        button->setAutoDefault(false);
    // pages() throws when nobody is checked, and an exception must not pass through Qt's signal
    // dispatch, so each handler runs inside Guarded.
    connect(btnPreview_, &QPushButton::clicked, this, [this] { Guarded([this] { btnPreviewClick(); }); });
    connect(btnPrint_, &QPushButton::clicked, this, [this] { Guarded([this] { btnPrintClick(); }); });
    connect(btnSavePdf_, &QPushButton::clicked, this, [this] { Guarded([this] { btnSavePdfClick(); }); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { Guarded([this] { btnCloseClick(); }); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblYear_, 0, 0);
    layout->addWidget(spnYear_, 0, 1);
    layout->setColumnStretch(2, 1);
    layout->addWidget(people, 1, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnPreview_);
    buttons->addWidget(btnPrint_);
    buttons->addWidget(btnSavePdf_);
    buttons->addStretch();
    buttons->addWidget(btnClose_);
    layout->addLayout(buttons, 2, 0, 1, 3);

    setTabOrder(spnYear_, rbtEveryone_);
    setTabOrder(rbtEveryone_, rbtChosen_);
    setTabOrder(rbtChosen_, lstPeople_);
    setTabOrder(lstPeople_, btnPreview_);
    setTabOrder(btnPreview_, btnPrint_);
    setTabOrder(btnPrint_, btnSavePdf_);
    setTabOrder(btnSavePdf_, btnClose_);
    // Everyone was checked before the connection was made, so the list's starting state, disabled,
    // is set here.
    updateChoice();
}

void TfrmYearPlanner::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow rebuilds the list with every row unchecked; running it at each show would lose the
    // user's choice.
    showOnce_([this] { FormShow(); });
}

void TfrmYearPlanner::FormShow()
{
    spnYear_->setFocus();
    spnYear_->selectAll();
    // Emptied first, so that a repeated call does not list people twice.
    lstPeople_->clear();
    for (const std::int16_t slot : people_->listOrder()) {
        const std::string_view name = people_->name(slot);
        // Passing the list as parent both adds the item and hands over its ownership.
        auto *item = new QListWidgetItem(tr("%1 (born %2)")
                                             .arg(QString::fromUtf8(name.data(), qsizetype(name.size())),
                                                  FormatShortDate(people_->person(slot)->BirthDate)),
                                         lstPeople_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Needed although the row is unchecked: Qt draws no check box until a check state has been
        // set.
        item->setCheckState(Qt::Unchecked);
        // Rows follow listOrder, not slot numbers, so the slot is kept with the row for
        // chosenSlots to read.
        item->setData(Qt::UserRole, int(slot));
    }
    if (lstPeople_->count() > 0)
        lstPeople_->setCurrentRow(0);
}

void TfrmYearPlanner::updateChoice()
{
    // Disabling keeps the check marks, so they are still there when the user switches back to
    // chosen people.
    lstPeople_->setEnabled(rbtChosen_->isChecked());
}

int TfrmYearPlanner::year() const
{
    return spnYear_->value();
}

// Empty in two cases, Everyone selected or nobody checked; pages() tells them apart.
std::vector<std::int16_t> TfrmYearPlanner::chosenSlots() const
{
    std::vector<std::int16_t> chosen;
    if (!rbtChosen_->isChecked())
        return chosen;
    for (int row = 0; row < lstPeople_->count(); ++row)
        if (lstPeople_->item(row)->checkState() == Qt::Checked)
            chosen.push_back(std::int16_t(lstPeople_->item(row)->data(Qt::UserRole).toInt()));
    return chosen;
}

PlannerPages TfrmYearPlanner::pages() const
{
    const std::vector<std::int16_t> chosen = chosenSlots();
    // PlannerPages takes an empty list as everyone, so without this test a choice of nobody would
    // print the whole list.
    if (rbtChosen_->isChecked() && chosen.empty())
        throw LumoraError(tr("Check the people the planner is for, or choose Everyone").toStdString());
    return PlannerPages(people_, year(), chosen);
}

void TfrmYearPlanner::btnPreviewClick()
{
    // Built first, so that a missing choice is reported before the printer's layout is changed or
    // a dialog opens.
    const PlannerPages planner = pages();
    QPrinter &printer = ApplicationPrinter();
    printer.setPageLayout(PlannerPages::PageLayoutFor(QLocale()));
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Preview"));
    // The preview may ask for the pages again, for instance after a change of paper. The reference
    // to planner stays valid because exec() blocks until the dialog closes. Guarded is needed
    // inside as well, since this runs from a Qt signal, beneath the button's own guard.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&planner](QPrinter *target) { Guarded([&] { planner.print(*target); }); });
    OpenPreviewLarge(dialog);
    dialog.exec();
}

void TfrmYearPlanner::btnPrintClick()
{
    const PlannerPages planner = pages();
    // The layout goes along with the drawing, so print finds the same landscape paper as in the
    // preview.
    PrintOrSavePdf(this, planner.title(), PlannerPages::PageLayoutFor(QLocale()),
                   [&planner](QPagedPaintDevice &device) { planner.print(device); });
}

void TfrmYearPlanner::btnSavePdfClick()
{
    const PlannerPages planner = pages();
    // Suggests a name with the planner's year, such as planner-2025.pdf.
    const QString path = AskPdfFileName(this, tr("Save Year Planner as PDF"), tr("planner-%1.pdf").arg(planner.year()));
    // An empty path means that no file was chosen; nothing is drawn or written.
    if (path.isEmpty())
        return;
    // The whole PDF is made in memory before the file is touched, so an error while drawing leaves
    // an existing file as it was.
    const QByteArray bytes = planner.pdf();
    posixfile::ReplaceWholeFile(QFile::encodeName(path).toStdString(),
                                std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

void TfrmYearPlanner::btnCloseClick()
{
    accept();
}
