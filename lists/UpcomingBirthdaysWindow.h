#pragma once
// The birthdays of everyone on the list over the next 30, 90 or 365 days:
// date, weekday, name and the age turned, today's marked. Enter or a double
// click on a row asks the owner to open that person's editor
// (editRequested). Shows the people it is handed; writes nothing.

#include <QDialog>
#include <vector>

#include "platform/ShowOnce.h"
#include "store/People.h"
#include "cycles/UpcomingBirthdays.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TfrmUpcomingBirthdays : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUpcomingBirthdays(SharedPeople people, QWidget *owner = nullptr);

    static constexpr int kRanges[] = {30, 90, 365};
    static constexpr int kHelpContext = 1010;

    // Handlers, public so that tests drive them as the user would. They
    // throw on a file error; the connected controls report it.
    void FormShow();
    void cboRangeChange();
    void tblUpcomingDblClick();
    void btnCloseClick();

    // Shows `people` (read again after the editor changed the file), keeping the range.
    void reload(SharedPeople people);

    int rangeDays() const;
    const std::vector<UpcomingBirthday> &birthdays() const { return birthdays_; }

signals:
    void editRequested(const BirthdayRecord &record);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void LoadBirthdays();

    QLabel *lblRange_ = nullptr;
    QComboBox *cboRange_ = nullptr;
    QTableWidget *tblUpcoming_ = nullptr;
    QLabel *lblSummary_ = nullptr;
    QPushButton *btnEdit_ = nullptr;
    QPushButton *btnClose_ = nullptr;
    SharedPeople people_;
    std::vector<UpcomingBirthday> birthdays_;
    ShowOnce showOnce_;
};
