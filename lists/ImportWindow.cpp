/*
 * Shows the people found in an address-book file as rows with check boxes and appends the checked
 * ones to the birthday file. JudgeContacts gives each contact a verdict in the constructor, and
 * buildControls turns the verdicts into one row per candidate, in the same order. That order is
 * shared state: a row number is also an index into candidates_, so neither may be sorted or
 * filtered alone. Each row change runs lstPeopleChange, which counts chosen() and relabels the
 * import button. btnImportClick hands the same chosen() to AppendCandidates, then closes the
 * dialog or, after a failure, marks the rows already written and stays open.
 */
#include "lists/ImportWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "contacts/TextCoding.h"
#include "platform/DateFormat.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "platform/ItemViewSpeech.h"
#include "store/Errors.h"

namespace {

// The order matches the header labels and the texts each row is built from in buildControls;
// change all three together.
enum Column { NameColumn, BirthdayColumn, NoteColumn };

// The rest are kept out whatever the user says: the file could not hold them.
bool MayBeChecked(ImportVerdict verdict)
{
    // Add rows start checked. Rows that MayBeOverruled accepts start unchecked, but the user may
    // check them.
    return verdict == ImportVerdict::Add || MayBeOverruled(verdict);
}

// "\"Vorname\" (first name), \"Geburtsjahr\" (birth year)".
QString ColumnsText(const std::vector<ReadColumn> &columns)
{
    QStringList texts;
    // The header is text from the file, so it goes through WithoutControlCharacters before it
    // reaches a label.
    for (const ReadColumn &column : columns)
        texts << TfrmImportBirthdays::tr("\"%1\" (%2)")
                     .arg(QString::fromStdString(WithoutControlCharacters(column.header)),
                          QString::fromStdString(ColumnKindText(column.kind)));
    return texts.join(TfrmImportBirthdays::tr(", "));
}

// The tests run from least to most known, because EncodeDate needs year, month and day. Text that
// could not be read is shown as it stood, month 0 means no birthday, and year 0 a birthday without
// its year: month 3, day 7 gives --03-07.
QString BirthdayText(const FoundContact &contact)
{
    if (!contact.unreadBirthday.empty())
        return QString::fromStdString(contact.unreadBirthday);
    if (contact.month == 0)
        return TfrmImportBirthdays::tr("none");
    if (contact.year == 0)
        return QString("--%1-%2").arg(contact.month, 2, 10, QChar('0')).arg(contact.day, 2, 10, QChar('0'));
    // EncodeDate may return nothing; value_or then formats day number 0 instead of reading an
    // empty optional.
    return FormatShortDate(EncodeDate(contact.year, contact.month, contact.day).value_or(0));
}

}  // namespace

// The order of calls matters: candidates_ is filled before buildControls makes rows from it,
// defaultWidth measures those rows, and lstPeopleChange gives the import button the text that
// buildControls leaves blank.
TfrmImportBirthdays::TfrmImportBirthdays(const QString &fileName, const ContactFile &found,
                                         const std::vector<BirthdayRecord> &records, QWidget *owner)
    : QDialog(owner), candidates_(JudgeContacts(found.contacts, records))
{
    setObjectName("frmImportBirthdays");
    SetUpDialog(this, "Import Birthdays", kHelpContext, DialogSize::Resizable);
    setWindowTitle(tr("Import Birthdays"));
    buildControls(fileName, found);
    resize(defaultWidth(), 460);
    lstPeopleChange();
}

void TfrmImportBirthdays::buildControls(const QString &fileName, const ContactFile &file)
{
    const std::vector<std::string> &problems = file.problems;
    int addable = 0;
    // A true comparison adds 1, so this counts the Add verdicts alone; rows the user may overrule
    // are not promised in the label.
    for (const ImportCandidate &candidate : candidates_)
        addable += candidate.verdict == ImportVerdict::Add;
    const int found = static_cast<int>(candidates_.size());
    lblFound_ = new QLabel((found == 1
                                ? tr("%n person found in %1; %2 can be added. &Check the ones to import:", nullptr,
                                     found)
                                : tr("%n people found in %1; %2 can be added. &Check the ones to import:", nullptr,
                                     found))
                               .arg(QString(fileName).replace('&', "&&"))  // no Alt key from a file's name
                               .arg(addable),
                           this);
    lblFound_->setObjectName("lblFound");
    lblFound_->setWordWrap(true);
    lblColumns_ = new QLabel(tr("Columns read: %1").arg(ColumnsText(file.columns)), this);
    lblColumns_->setObjectName("lblColumns");
    lblColumns_->setWordWrap(true);
    // With no columns reported the label would end after its colon, so it is hidden.
    lblColumns_->setVisible(!file.columns.empty());

    lstPeople_ = new QTreeWidget(this);
    lstPeople_->setObjectName("lstPeople");
    lstPeople_->setAccessibleName(tr("People found"));
    lstPeople_->setColumnCount(3);
    lstPeople_->setHeaderLabels({tr("Name"), tr("Birthday"), tr("Note")});
    lstPeople_->setRootIsDecorated(false);
    lstPeople_->setUniformRowHeights(true);
    // A long name gives way (its tip shows it whole); the reason never does.
    lstPeople_->header()->setStretchLastSection(false);
    lstPeople_->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    lstPeople_->header()->setSectionResizeMode(BirthdayColumn, QHeaderView::ResizeToContents);
    lstPeople_->header()->setSectionResizeMode(NoteColumn, QHeaderView::ResizeToContents);
    // One row for each candidate, none skipped, or chosen() would pick the wrong people.
    for (const ImportCandidate &candidate : candidates_) {
        // Every cell says something, for screen readers too.
        const QString note = candidate.verdict == ImportVerdict::Add
                                 ? tr("new")
                                 : QCoreApplication::translate("ImportVerdict", VerdictText(candidate.verdict).c_str());
        const QString name = candidate.contact.name.empty()
                                 ? tr("(no name)")
                                 : QString::fromStdString(WithoutControlCharacters(candidate.contact.name));
        auto *item = new QTreeWidgetItem(lstPeople_, {name, BirthdayText(candidate.contact), note});
        item->setToolTip(NameColumn, name);
        // A row kept out whatever the user says is unavailable.
        Qt::ItemFlags flags = Qt::ItemIsSelectable;
        // Without ItemIsEnabled and ItemIsUserCheckable the row can neither be checked by the
        // mouse nor by the keyboard.
        if (MayBeChecked(candidate.verdict))
            flags |= Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        item->setFlags(flags);
        // Set for the unavailable rows too: chosen() reads the check state of each row and does
        // not look at the verdict again.
        item->setCheckState(NameColumn, candidate.verdict == ImportVerdict::Add ? Qt::Checked : Qt::Unchecked);
        if (!MayBeChecked(candidate.verdict)) {
            item->setForeground(NoteColumn, palette().color(QPalette::Disabled, QPalette::Text));
            // Qt 6.4 does not tell a reader that a tree's item is disabled.
            item->setData(NameColumn, Qt::AccessibleTextRole, tr("%1 unavailable").arg(name));
        }
    }
    if (lstPeople_->topLevelItemCount() > 0)
        lstPeople_->setCurrentItem(lstPeople_->topLevelItem(0));
    // Alt+C, from the label's mnemonic, moves the focus to the list.
    lblFound_->setBuddy(lstPeople_);
    // The instruction is the label, which the list's own name would hide.
    lstPeople_->setAccessibleDescription(lblFound_->text().remove(QLatin1Char('&')));
    // Also the window's, said as it opens: Orca gives a list's own only on request.
    setAccessibleDescription(lstPeople_->accessibleDescription());
    TellCurrentRowOnFocus(lstPeople_);
    TellCheckStates(lstPeople_, NameColumn);
    // Connected after the rows are filled, since filling them emits itemChanged and
    // lstPeopleChange uses btnImport_, which does not exist yet at this point.
    connect(lstPeople_, &QTreeWidget::itemChanged, this, [this] { lstPeopleChange(); });

    lblProblems_ = new QLabel(tr("Lines of the file that could not be &read (%1):").arg(problems.size()), this);
    lblProblems_->setObjectName("lblProblems");
    lstProblems_ = new QListWidget(this);
    lstProblems_->setObjectName("lstProblems");
    lstProblems_->setAccessibleName(tr("Lines that could not be read"));
    for (const std::string &problem : problems)
        lstProblems_->addItem(QString::fromStdString(problem));
    lblProblems_->setBuddy(lstProblems_);
    lblProblems_->setVisible(!problems.empty());
    lstProblems_->setVisible(!problems.empty());
    // The cap leaves the spare height to the list of people, however many lines failed.
    lstProblems_->setMaximumHeight(110);

    // Made without a text; lstPeopleChange sets it from the number of checked rows.
    btnImport_ = new QPushButton(this);
    btnImport_->setObjectName("btnImport");
    btnCancel_ = new QPushButton(tr("Cancel"), this);
    btnCancel_->setObjectName("btnCancel");
    btnImport_->setDefault(true);
    // btnImportClick throws when an append fails. Guarded catches that here, because an exception
    // must not pass through Qt's signal dispatch.
    connect(btnImport_, &QPushButton::clicked, this, [this] { Guarded([this] { btnImportClick(); }); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFound_);
    layout->addWidget(lblColumns_);
    layout->addWidget(lstPeople_, 1);
    layout->addWidget(lblProblems_);
    layout->addWidget(lstProblems_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImport_);
    buttons->addWidget(btnCancel_);
    layout->addLayout(buttons);
    setTabOrder(lstPeople_, lstProblems_);
    setTabOrder(lstProblems_, btnImport_);
    setTabOrder(btnImport_, btnCancel_);
    lstPeople_->setFocus();
}

int TfrmImportBirthdays::defaultWidth() const
{
    // Wide enough for every column as filled, within the screen.
    QHeaderView *header = lstPeople_->header();
    // Sizes the sections to their contents so that they can be added up, including the name
    // column, which otherwise stretches to the space it is given.
    header->resizeSections(QHeaderView::ResizeToContents);
    int columns = 0;
    for (int column = 0; column < lstPeople_->columnCount(); ++column)
        columns += header->sectionSize(column);
    const int frame = lstPeople_->frameWidth() * 2 + lstPeople_->verticalScrollBar()->sizeHint().width();
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const QRect screen = this->screen()->availableGeometry();
    // At least 620, at most nine tenths of the screen: on a screen 1000 wide, a need of 540 gives
    // 620 and a need of 1100 gives 900. The inner max keeps the upper bound from falling below the
    // lower one on a small screen, which std::clamp does not allow.
    return std::clamp(columns + frame + margins, 620, std::max(620, screen.width() * 9 / 10));
}

// The pointers lead into candidates_, so they hold only while that vector is left unchanged.
// btnImportClick also relies on this to get from a pointer back to its row.
std::vector<const ImportCandidate *> TfrmImportBirthdays::chosen() const
{
    std::vector<const ImportCandidate *> checked;
    for (int row = 0; row < lstPeople_->topLevelItemCount(); ++row)
        if (lstPeople_->topLevelItem(row)->checkState(NameColumn) == Qt::Checked)
            checked.push_back(&candidates_[static_cast<std::size_t>(row)]);
    return checked;
}

// Runs on any change of an item, not just of its check box, so it counts afresh instead of keeping
// a running total. With nothing checked the button is disabled.
void TfrmImportBirthdays::lstPeopleChange()
{
    const std::size_t count = chosen().size();
    btnImport_->setText(count == 1 ? tr("&Import 1 Birthday")
                                   : tr("&Import %n Birthdays", nullptr, static_cast<int>(count)));
    btnImport_->setEnabled(count > 0);
}

void TfrmImportBirthdays::btnImportClick()
{
    const std::vector<const ImportCandidate *> checked = chosen();
    int appended = 0;
    try {
        // The count comes back through the pointer so that it is known even when the call throws.
        // The handler below takes the first `appended` entries of checked as written.
        AppendCandidates(checked, &appended);
    } catch (const LumoraError &e) {
        // Those already in the file cannot be imported twice by a second try.
        for (int k = 0; k < appended; ++k) {
            // The distance from the start of candidates_ is the row: a pointer to candidates_[4]
            // gives row 4.
            QTreeWidgetItem *item = lstPeople_->topLevelItem(static_cast<int>(checked[k] - candidates_.data()));
            // Unchecking takes the row out of chosen() and, through itemChanged, lowers the count
            // on the button; dropping the flag then stops the user from checking it again.
            item->setCheckState(NameColumn, Qt::Unchecked);
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setText(NoteColumn, tr("imported"));
        }
        // The owner must hear of the records that did get in, although the import as a whole
        // failed.
        if (appended > 0)
            emit birthdaysChanged();
        // Keeps the first message and adds how far it got, such as 3 of 5. The throw skips
        // accept(), so the dialog stays open for another try with the rest.
        throw LumoraError(std::string(e.what()) + tr("; %n of %1 birthdays were imported before it", nullptr, appended)
                                                      .arg(checked.size())
                                                      .toStdString());
    }
    emit birthdaysChanged();
    accept();
}

void TfrmImportBirthdays::btnCancelClick()
{
    reject();
}
