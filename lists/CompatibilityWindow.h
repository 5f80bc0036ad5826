#pragma once
// How far two people's rhythms agree: the two chosen from the list, the
// three figures and their mean, and a chart of both people's curves of one
// rhythm over the next month. Shows the people it is handed; writes nothing.

#include <QDialog>
#include <vector>

#include "chart/ChartProperties.h"
#include "platform/ShowOnce.h"
#include "store/BirthdayRecord.h"
#include "store/CurrentState.h"
#include "store/People.h"

class ChartControl;
class QComboBox;
class QLabel;
class QPushButton;

class TfrmCompatibility : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCompatibility(SharedPeople people, QWidget *owner = nullptr);

    static constexpr int kHelpContext = 1012;
    static constexpr int kChartDays = 31;

    // Handlers, public so that tests drive them as the user would.
    void FormShow();
    void cboChoiceChange();
    void btnCloseClick();

    // What the chart shows: one rhythm of both people from today on.
    static ChartContent BuildContent(const BirthdayRecord &first, const BirthdayRecord &second, Rhythm rhythm,
                                     DayNumber today);

    ChartControl *chart() const { return chtCompatibility_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void LoadPeople();
    void showFigures();

    QLabel *lblFirst_ = nullptr;
    QComboBox *cboFirst_ = nullptr;
    QLabel *lblSecond_ = nullptr;
    QComboBox *cboSecond_ = nullptr;
    QLabel *lblRhythm_ = nullptr;
    QComboBox *cboRhythm_ = nullptr;
    QLabel *lblPhysical_ = nullptr;
    QLabel *lblEmotional_ = nullptr;
    QLabel *lblIntellectual_ = nullptr;
    QLabel *lblMean_ = nullptr;
    ChartControl *chtCompatibility_ = nullptr;
    QPushButton *btnClose_ = nullptr;
    SharedPeople people_;
    std::vector<BirthdayRecord> choices_;  // live records with a date, in the list's order
    ShowOnce showOnce_;
};
