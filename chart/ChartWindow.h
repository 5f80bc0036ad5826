#pragma once
// The biorhythm chart of the current person: hands the points, legends,
// axis words and title to the chart control by numbered calls, and opens
// the interpretations of one rhythm, prints, or closes. Reads
// CurrentPerson.Name, BirthDate, SpanDays and ReportWords, which the opener
// fills; closing by any means makes the control write the template.

#include <QDialog>
#include <QString>

#include "platform/ShowOnce.h"

class ChartCalls;
class QToolButton;
class SpeedBar;

class TfrmBioChart : public QDialog {
    Q_OBJECT
public:
    // Every call goes to calls when given (tests), else to the window's own
    // chart control chtBio.
    explicit TfrmBioChart(QWidget *owner = nullptr, ChartCalls *calls = nullptr);

    void FormShow();
    void FormClose();
    void btnPhysicalClick();
    void btnIntellectualClick();
    void btnEmotionalClick();
    void mniPrintChartClick();
    void mniCloseChartClick();

    // The template file USERLAST.CHT of the data folder (store/ProgramFiles.h).
    static QString templateFile();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *addItem(const char *name, const char *text, const char *hint, const char *picture, int x,
                         void (TfrmBioChart::*handler)());
    void openInterpretations(const std::string &word, int16_t rhythm);

    QWidget *chtBio_ = nullptr;
    ChartCalls *calls_ = nullptr;
    SpeedBar *barBioChart_ = nullptr;
    QToolButton *btnPhysical_ = nullptr;
    QToolButton *btnIntellectual_ = nullptr;
    QToolButton *btnEmotional_ = nullptr;
    QToolButton *btnPrint_ = nullptr;
    QToolButton *btnClose_ = nullptr;
    ShowOnce showOnce_;
    bool closing_ = false;
};
