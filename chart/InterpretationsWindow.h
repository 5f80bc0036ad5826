#pragma once
// What the high, low and critical phases of one rhythm mean, in the current
// person's language (CurrentPerson.Language, CurrentPerson.InterpretationRhythm).
// The opener sets the heading before showing the window.

#include <QDialog>

class QPlainTextEdit;
class QToolButton;
class ShadowLabel;
class SpeedBar;

class TfrmBioInterpretations : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBioInterpretations(QWidget *owner = nullptr);

    // Fills the text box: eight lines, or none for a language or rhythm
    // outside 0..2; the caret at the start.
    void FormShow();
    void btnCloseClick();

    ShadowLabel *lblInterp = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    SpeedBar *barAMean_ = nullptr;
    QToolButton *btnClose_ = nullptr;
    QPlainTextEdit *mmoBioInterpretations_ = nullptr;
};
