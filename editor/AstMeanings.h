#pragma once
// The astrological meanings of the current person's sun sign: its glyph and
// spaced name over a read-only text, the sign's profile after the age report
// or its portrait after the day-of-birth report, in the person's language.

#include <QDialog>

#include "platform/PicClip.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;
class ShadowLabel;
class SpeedBar;

class TfrmAstMeanings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAstMeanings(QWidget *owner = nullptr);

    // The label and the text, from CurrentPerson's sign, language and report kind.
    void FormShow();
    // The sign's picture; again each time the window becomes active.
    void FormActivate();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    QPlainTextEdit *mmoAstMeaning_ = nullptr;
    SpeedBar *barAMean_ = nullptr;
    ShadowLabel *lblSunSign_ = nullptr;
    QLabel *imgAMean_ = nullptr;
    QToolButton *btnClose_ = nullptr;
    PicClip picZodiac_;
};

// Opens the meanings window owned by owner, modally; it is gone when this returns.
void OpenMeaningsWindow(QWidget *owner);

// Puts CurrentPerson's sign cell of signs into picture, or clears it for no
// sign. The picture is named by SignWord().
void ShowSignPicture(QLabel *picture, const PicClip &signs);

// CurrentPerson's sign as a word is read ("Pisces"), not as it is shown
// (letter-spaced capitals, which a screen reader spells).
QString SignWord();
