#pragma once
// The year planner of the whole list: a year, everyone or the people checked
// in a list, and its pages previewed, printed (the program's printer, else a
// PDF file) or saved as a PDF file, for the people handed over.

#include <QDialog>
#include <vector>

#include "platform/ShowOnce.h"
#include "store/People.h"

class PlannerPages;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmYearPlanner : public QDialog {
    Q_OBJECT
public:
    explicit TfrmYearPlanner(SharedPeople people, QWidget *owner = nullptr);
    ~TfrmYearPlanner() override;

    static constexpr int kHelpContext = 1014;

    // Handlers, public so that tests drive them as the user would. They
    // throw on a file error; the connected controls report it.
    void FormShow();
    void btnPreviewClick();
    void btnPrintClick();
    void btnSavePdfClick();
    void btnCloseClick();

    int year() const;
    // The slots checked in the list; empty while "Everyone" is chosen.
    std::vector<std::int16_t> chosenSlots() const;
    // The pages the controls ask for now.
    PlannerPages pages() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void updateChoice();

    QLabel *lblYear_ = nullptr;
    QSpinBox *spnYear_ = nullptr;
    QRadioButton *rbtEveryone_ = nullptr;
    QRadioButton *rbtChosen_ = nullptr;
    QListWidget *lstPeople_ = nullptr;
    QPushButton *btnPreview_ = nullptr;
    QPushButton *btnPrint_ = nullptr;
    QPushButton *btnSavePdf_ = nullptr;
    QPushButton *btnClose_ = nullptr;
    SharedPeople people_;
    ShowOnce showOnce_;
};
