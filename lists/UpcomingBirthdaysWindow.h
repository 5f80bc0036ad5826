#pragma once
// The birthdays of everyone on the list over the next 30, 90 or 365 days:
// date, weekday, name and the age turned, today's marked. Enter or a double
// click on a row asks the owner to open that person's editor
// (editRequested). Reads the birthday file; writes nothing to it.

#include <QDialog>
#include <vector>

#include "platform/ShowOnce.h"
#include "store/BirthdayRecord.h"
#include "cycles/UpcomingBirthdays.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TfrmUpcomingBirthdays : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUpcomingBirthdays(QWidget *owner = nullptr);

    static constexpr int kRanges[] = {30, 90, 365};
    static constexpr int kHelpContext = 1010;

    // Handlers, public so that tests drive them as the user would. They
    // throw on a file error; the connected controls report it.
    void FormShow();
    void cboRangeChange();
    void tblUpcomingDblClick();
    void btnCloseClick();

    // Reads the file again (after the editor changed it), keeping the range.
    void reload();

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
    std::vector<BirthdayRecord> records_;
    std::vector<UpcomingBirthday> birthdays_;
    ShowOnce showOnce_;
};
