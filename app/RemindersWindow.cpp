/*
 * Lets the user edit the reminder settings and saves them on OK. The constructor builds the
 * controls, reads the reminders file and fills them from it; OK takes the opposite path,
 * collecting the controls into settings, writing the file and then bringing the login entry into
 * line. Nothing is written before OK, so Cancel only closes the window. People are matched by the
 * slot stored in each row, and one method keeps the enabled state of dependent controls in step
 * with the switches.
 */
#include "app/RemindersWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "app/ReminderService.h"
#include "platform/DateFormat.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "platform/ItemViewSpeech.h"

TfrmReminders::TfrmReminders(const QString &file, const QString &program, SharedPeople people, QWidget *owner)
    : QDialog(owner), file_(file), program_(program), people_(std::move(people))
{
    setObjectName("frmReminders");
    SetUpDialog(this, "Reminders", kHelpContext);
    setWindowTitle(tr("Reminders"));
    buildControls();
    // Comes after buildControls, because the problem label and the fields it fills must exist.
    const ReminderFile state = ReadReminderFile(QFile::encodeName(file_).toStdString());
    lblProblem_->setVisible(!state.Problem.empty());
    if (!state.Problem.empty())
        lblProblem_->setText(UnusableReminderFileText(file_, state.Problem));
    showSettings(state.Settings);
}

void TfrmReminders::buildControls()
{
    lblProblem_ = new QLabel(this);
    lblProblem_->setObjectName("lblProblem");
    lblProblem_->setWordWrap(true);
    lblProblem_->setTextFormat(Qt::PlainText);
    lblProblem_->setFocusPolicy(Qt::TabFocus);  // reached, and so read, by keyboard
    chkEnabled_ = new QCheckBox(tr("&Remind me of birthdays and critical days"), this);
    chkEnabled_->setObjectName("chkEnabled");

    lblTime_ = new QLabel(tr("At the &time of day:"), this);
    tmeTime_ = new QTimeEdit(this);
    tmeTime_->setObjectName("tmeTime");
    tmeTime_->setDisplayFormat("HH:mm");
    // Fields are named by their labels: a name of their own is said beside
    // the label, and hides a combo box's value.
    lblTime_->setBuddy(tmeTime_);

    chkBirthdays_ = new QCheckBox(tr("&Birthdays, on the day"), this);
    chkBirthdays_->setObjectName("chkBirthdays");
    lblAhead_ = new QLabel(tr("and &days ahead (0 for none):"), this);
    spnAhead_ = new QSpinBox(this);
    spnAhead_->setObjectName("spnAhead");
    spnAhead_->setRange(0, kMostDaysAhead);
    lblAhead_->setBuddy(spnAhead_);

    lblCritical_ = new QLabel(tr("&Critical days:"), this);
    cboCritical_ = new QComboBox(this);
    cboCritical_->setObjectName("cboCritical");
    // The order must match the numeric values of CriticalChoice: showSettings and shownSettings
    // cast straight between index and value, so a new or moved entry here needs the same change in
    // the enum.
    cboCritical_->addItems({tr("None"), tr("Double and triple only"), tr("All")});
    lblCritical_->setBuddy(cboCritical_);

    radEveryone_ = new QRadioButton(tr("For &everyone on the list"), this);
    radEveryone_->setObjectName("radEveryone");
    radChosen_ = new QRadioButton(tr("For the c&hosen people:"), this);
    radChosen_->setObjectName("radChosen");
    lstPeople_ = new QListWidget(this);
    lstPeople_->setObjectName("lstPeople");
    lstPeople_->setAccessibleName(tr("Chosen people"));
    for (const BirthdayRecord &record : people_->records()) {
        // Records with a negative slot get no row and so cannot be chosen.
        if (record.Slot < 0)
            continue;
        auto *item = new QListWidgetItem(QString("%1 (%2)").arg(QString::fromUtf8(people_->name(record.Slot)),
                                                                FormatShortDate(record.BirthDate)),
                                         lstPeople_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The slot travels with the row because the row number cannot stand in for it: skipped
        // records and gaps between slots make the two differ.
        item->setData(Qt::UserRole, int(record.Slot));
        item->setCheckState(Qt::Unchecked);
    }
    TellCurrentRowOnFocus(lstPeople_);
    TellCheckStates(lstPeople_);
    lstPeople_->setMinimumHeight(120);

    chkAutostart_ = new QCheckBox(tr("Start in the tray after &login"), this);
    chkAutostart_->setObjectName("chkAutostart");

    btnOK_ = new QPushButton(tr("OK"), this);
    btnOK_->setObjectName("btnOK");
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton(tr("Cancel"), this);
    btnCancel_->setObjectName("btnCancel");
    // btnOKClick can throw while writing the settings or the login entry, and an exception must
    // not escape from a slot into Qt's event loop.
    connect(btnOK_, &QPushButton::clicked, this, [this] { Guarded([this] { btnOKClick(); }); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    for (QCheckBox *box : {chkEnabled_, chkBirthdays_})
        connect(box, &QCheckBox::toggled, this, [this] { controlsChange(); });
    // The two radio buttons share a parent and exclude each other, so choosing either one toggles
    // this one, and a single connection covers both.
    connect(radChosen_, &QRadioButton::toggled, this, [this] { controlsChange(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblProblem_);
    layout->addWidget(chkEnabled_);
    auto *form = new QFormLayout;
    form->addRow(lblTime_, tmeTime_);
    form->addRow(chkBirthdays_);
    form->addRow(lblAhead_, spnAhead_);
    form->addRow(lblCritical_, cboCritical_);
    layout->addLayout(form);
    layout->addWidget(radEveryone_);
    layout->addWidget(radChosen_);
    layout->addWidget(lstPeople_, 1);
    layout->addWidget(chkAutostart_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK_);
    buttons->addWidget(btnCancel_);
    layout->addLayout(buttons);
    resize(420, 480);
}

void TfrmReminders::showSettings(const ReminderSettings &settings)
{
    chkEnabled_->setChecked(settings.Enabled);
    // Minute counts from midnight: 570 shows as 09:30, and shownSettings turns it back as 9 * 60 +
    // 30.
    tmeTime_->setTime(QTime(settings.Minute / 60, settings.Minute % 60));
    chkBirthdays_->setChecked(settings.Birthdays);
    spnAhead_->setValue(settings.DaysAhead);
    cboCritical_->setCurrentIndex(int(settings.Critical));
    (settings.Everyone ? radEveryone_ : radChosen_)->setChecked(true);
    // Every row is set, not just the chosen ones, so earlier ticks do not linger. A stored slot
    // that has no row matches nothing here.
    for (int row = 0; row < lstPeople_->count(); ++row) {
        QListWidgetItem *item = lstPeople_->item(row);
        const auto slot = static_cast<std::int16_t>(item->data(Qt::UserRole).toInt());
        const bool chosen = std::find(settings.People.begin(), settings.People.end(), slot) != settings.People.end();
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    chkAutostart_->setChecked(settings.Autostart);
    // Needed although the toggles are connected: setChecked emits nothing when the value stays the
    // same, and then the dependent controls would keep the enabled state they were built with.
    controlsChange();
}

// Disabled controls are read as well, so switching reminders off keeps the time, the days ahead
// and the ticked people for later. The list of people is rebuilt from the rows alone, so a stored
// slot without a row drops out on OK.
ReminderSettings TfrmReminders::shownSettings() const
{
    ReminderSettings settings;
    settings.Enabled = chkEnabled_->isChecked();
    settings.Minute = tmeTime_->time().hour() * 60 + tmeTime_->time().minute();
    settings.Birthdays = chkBirthdays_->isChecked();
    settings.DaysAhead = spnAhead_->value();
    settings.Critical = static_cast<CriticalChoice>(cboCritical_->currentIndex());
    settings.Everyone = radEveryone_->isChecked();
    for (int row = 0; row < lstPeople_->count(); ++row)
        if (lstPeople_->item(row)->checkState() == Qt::Checked)
            settings.People.push_back(static_cast<std::int16_t>(lstPeople_->item(row)->data(Qt::UserRole).toInt()));
    settings.Autostart = chkAutostart_->isChecked();
    return settings;
}

// Changes only what can be operated, never a value. The days ahead need both reminders and
// birthdays switched on; the list of people needs reminders on and the second radio button chosen.
// The autostart box is left out, as it can be set with reminders off.
void TfrmReminders::controlsChange()
{
    const bool on = chkEnabled_->isChecked();
    for (QWidget *control :
         std::initializer_list<QWidget *>{tmeTime_, chkBirthdays_, cboCritical_, radEveryone_, radChosen_})
        control->setEnabled(on);
    spnAhead_->setEnabled(on && chkBirthdays_->isChecked());
    lstPeople_->setEnabled(on && radChosen_->isChecked());
}

void TfrmReminders::btnOKClick()
{
    const std::string path = QFile::encodeName(file_).toStdString();
    // Read again instead of kept from the constructor: a check may have recorded shown keys while
    // the window was open, and writing back an older copy would lose them and let those reminders
    // come again.
    ReminderFile state = ReadReminderFile(path);
    if (!state.Problem.empty())
        state = {};  // the user replaces the unusable file, as the window says
    state.Settings = shownSettings();
    // The settings are saved first and accept comes last, so an exception from either step leaves
    // the window open with its input. If only the login entry fails, the settings are already in
    // the file.
    WriteReminderFile(path, state);
    // Runs at every OK, even with the box unchanged, so an existing entry picks up the present
    // program path and folders.
    SetAutostart(state.Settings.Autostart, program_);
    accept();
}

void TfrmReminders::btnCancelClick()
{
    reject();
}
