#pragma once
// The age-in-days and day-of-birth report: when the person was born, how many
// days old they are or on which weekday they were born, and their sun sign.

#include <QDialog>
#include <cstdint>

#include "platform/PicClip.h"
#include "platform/ShowOnce.h"
#include "store/DayNumber.h"

class QLabel;
class QPushButton;
class ShadowLabel;

class TfrmAgeDay : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAgeDay(QWidget *owner = nullptr);

    // Shows the sign's cell of the sign picture; runs when the window is
    // shown and again when the meanings window opened from it closes.
    void FormActivate();
    void imgZodiacClick();
    void btnExitClick();
    // Once the labels are filled: the whole report as the dialog's
    // accessible description.
    void tellReport();

    ShadowLabel *lblName = nullptr;
    ShadowLabel *lblWhoseBirth = nullptr;
    ShadowLabel *lblBirthDay = nullptr;
    ShadowLabel *lblWhichWas = nullptr;
    ShadowLabel *lblDays = nullptr;
    ShadowLabel *lblZodiac = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ShadowLabel *addLabel(const char *name, const char *designText, const QRect &box, bool bold);

    QLabel *imgBackground_ = nullptr;
    QLabel *imgZodiac_ = nullptr;
    QPushButton *btnExit_ = nullptr;
    PicClip picZodiac_;
    ShowOnce showOnce_;
};

// Fills the report of the given kind (AgeReport or DayOfBirthReport) for
// CurrentPerson born on birthDate and shows it modally over owner. The
// editor saves the birthday first, so a failing save opens no report.
void ShowAgeDayReport(QWidget *owner, int16_t kind, DayNumber birthDate);
