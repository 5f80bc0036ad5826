#pragma once
// The reminders' settings: on or off, the time of day, birthdays on the day
// and days ahead, which critical days, for everyone or chosen people, and
// the autostart entry. OK writes the reminders file (what was already
// announced stays remembered) and the autostart entry.

#include <QDialog>
#include <vector>

#include "cycles/Reminders.h"
#include "store/People.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

class TfrmReminders : public QDialog {
    Q_OBJECT
public:
    // file: the reminders file; program: what the autostart entry starts;
    // people: whom the reminders may be chosen for.
    TfrmReminders(const QString &file, const QString &program, SharedPeople people, QWidget *owner = nullptr);

    static constexpr int kHelpContext = 1013;

    // Handlers, public so that tests drive them as the user would.
    void btnOKClick();
    void btnCancelClick();
    void controlsChange();

    ReminderSettings shownSettings() const;

private:
    void buildControls();
    void showSettings(const ReminderSettings &settings);

    QString file_;
    QString program_;
    SharedPeople people_;
    QLabel *lblProblem_ = nullptr;  // why the file is kept; hidden when there is none
    QCheckBox *chkEnabled_ = nullptr;
    QLabel *lblTime_ = nullptr;
    QTimeEdit *tmeTime_ = nullptr;
    QCheckBox *chkBirthdays_ = nullptr;
    QLabel *lblAhead_ = nullptr;
    QSpinBox *spnAhead_ = nullptr;
    QLabel *lblCritical_ = nullptr;
    QComboBox *cboCritical_ = nullptr;
    QRadioButton *radEveryone_ = nullptr;
    QRadioButton *radChosen_ = nullptr;
    QListWidget *lstPeople_ = nullptr;
    QCheckBox *chkAutostart_ = nullptr;
    QPushButton *btnOK_ = nullptr;
    QPushButton *btnCancel_ = nullptr;
};
