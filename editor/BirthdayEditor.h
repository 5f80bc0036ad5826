#pragma once
// The window in which one birthday is entered, changed, saved or deleted,
// and from which the chart and the two reports are opened.

#include <QDialog>

#include "platform/ShowOnce.h"

class QLabel;
class QLineEdit;
class QToolButton;
class DateEdit;
class NameLengthValidator;
class RadioGroup;
class SpeedBar;

class TfrmBioName : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBioName(QWidget *owner = nullptr);

    // Handlers, public so that tests drive them as the user would. They
    // throw on a bad date, a name the file cannot hold, or a file error;
    // the connected controls report that through the central handler.
    void FormActivate();
    void edtNameChange();
    void rgpBioLengthClick();
    void rgpLanguageClick();
    void edtDateChange();
    void SaveBirthday();
    void btnSaveClick();
    void btnCancelClick();
    void btnBioRhythmClick();
    void btnAgeDaysClick();
    void btnDayofBirthClick();
    void btnDeleteClick();

    bool changedMark() const { return changed_; }

signals:
    // The birthday file changed (a save of a new or changed birthday, or a
    // delete): whoever lists the birthdays reloads them.
    void birthdaysChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildButtonBar();
    void fitToTexts();
    // place: 0 for the leftmost button.
    QToolButton *addBarButton(int place, const char *name, const char *text, const char *caption, const char *picture,
                              void (TfrmBioName::*handler)());
    int16_t slotInIndexLabel() const;

    QLabel *lblName_ = nullptr;
    QLabel *lblBirthday_ = nullptr;
    QLabel *lblIndex_ = nullptr;
    QLineEdit *edtName_ = nullptr;
    NameLengthValidator *nameLength_ = nullptr;
    DateEdit *edtDate_ = nullptr;
    RadioGroup *rgpBioLength_ = nullptr;
    RadioGroup *rgpLanguage_ = nullptr;
    SpeedBar *barEdit_ = nullptr;
    QToolButton *btnBioRhythm_ = nullptr;
    QToolButton *btnDayofBirth_ = nullptr;
    QToolButton *btnAgeDays_ = nullptr;
    QToolButton *btnDelete_ = nullptr;
    QToolButton *btnCancel_ = nullptr;
    QToolButton *btnSave_ = nullptr;
    bool changed_ = false;
    ShowOnce showOnce_;
};
