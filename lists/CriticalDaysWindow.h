#pragma once
// The critical days of everyone on the list over the next 7, 30, 90 or 365
// days: a table sortable by each column and filtered by name; double and
// triple days stand out. Enter or a double click on a row opens that
// person's chart; "Export Calendar..." writes the range as a calendar file.
// Shows the people it is handed; writes nothing to the birthday file.

#include <QDialog>
#include <vector>

#include "platform/ShowOnce.h"
#include "store/People.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class CriticalDaysModel;

class TfrmCriticalDays : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCriticalDays(SharedPeople people, QWidget *owner = nullptr);

    static constexpr int kRanges[] = {7, 30, 90, 365};
    static constexpr int kHelpContext = 1007;

    // Handlers, public so that tests drive them as the user would. They
    // throw on a file error; the connected controls report it.
    void FormShow();
    void cboRangeChange();
    void edtFilterChange();
    void tblCriticalDblClick();
    void btnExportClick();
    void btnCloseClick();

    int rangeDays() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void LoadCriticalDays();
    void showSummary();

    QLabel *lblRange_ = nullptr;
    QComboBox *cboRange_ = nullptr;
    QLabel *lblFilter_ = nullptr;
    QLineEdit *edtFilter_ = nullptr;
    QTableView *tblCritical_ = nullptr;
    QLabel *lblSummary_ = nullptr;
    QPushButton *btnExport_ = nullptr;
    QPushButton *btnClose_ = nullptr;
    CriticalDaysModel *model_ = nullptr;
    SharedPeople people_;
    DayNumber from_ = 0;
    ShowOnce showOnce_;
};
