/*
 * Edits one birthday, saves it to the birthday file and opens the chart and the two reports on it.
 * FormActivate loads the fields from CurrentRecord and CurrentPerson, or starts a new entry with
 * today's date and no name. Name, span and language go to CurrentPerson as they change, while the
 * date stays in its field until a save or a report parses it. SaveBirthday checks and writes the
 * entry and turns a new one into an edited one. The chart and report buttons save first, then call
 * FormActivate once their window has closed.
 */
#include "editor/BirthdayEditor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <memory>

#include "chart/ChartModule.h"
#include "editor/AgeDayReport.h"
#include "platform/Accessibility.h"
#include "platform/Picture.h"
#include "platform/ProgramLook.h"
#include "platform/RadioGroup.h"
#include "store/Clock.h"
#include "lang/Vocabulary.h"
#include "platform/DateEdit.h"
#include "platform/DateFormat.h"
#include "platform/ErrorHandler.h"
#include "platform/DialogSetup.h"
#include "platform/MessageBox.h"
#include "platform/SpeedBar.h"
#include "store/BirthdayFile.h"
#include "store/Cp1252.h"
#include "store/CurrentState.h"
#include "store/Errors.h"
#include "store/PersonRecord.h"

namespace {

constexpr int kHelpContext = 1006;
constexpr int kBarHeight = 50;
constexpr int kBarButton = 40;
constexpr int kBarButtons = 6;
constexpr int kBarGap = 2;
constexpr int kBarTextFrame = 2;  // a button's text is shortened when it comes nearer its edge
constexpr int kLabelGap = 6;

// Where the button at place stands when the bar is width wide.
int BarButtonLeft(int width, int buttonWidth, int place)
{
    // In the 254 pixel window with 40 pixel buttons, (254 - 240 - 10) / 2 = 2 is the left edge of
    // the first, and the others follow 42 apart.
    const int first = (width - kBarButtons * buttonWidth - (kBarButtons - 1) * kBarGap) / 2;
    return first + place * (buttonWidth + kBarGap);
}

}  // namespace

// Typing may not make the name longer than 30 characters, yet a longer name
// loaded from the file stays whole: the text never grows past the larger of
// 30 and its present length. Characters over the limit are dropped from
// just before the cursor, so a paste is cut rather than refused.
class NameLengthValidator : public QValidator {
public:
    explicit NameLengthValidator(QLineEdit *edit) : QValidator(edit)
    {
        // The limit follows the text down as well as up: a stored name of 40 characters shortened
        // to 35 cannot grow past 35 again.
        connect(edit, &QLineEdit::textChanged, this, &NameLengthValidator::admit);
    }

    // Lets text stand whole; to be called before the field is given a stored name.
    void admit(const QString &text) { limit_ = std::max<qsizetype>(kTypedNameLimit, text.size()); }

    // The answer is Acceptable in every case, because a text that is too long is shortened in
    // place through input and pos. The field then takes what is left.
    State validate(QString &input, int &pos) const override
    {
        const qsizetype excess = input.size() - limit_;
        if (excess <= 0)
            return Acceptable;
        // With a limit of 30, 33 characters and the cursor at 20, the characters at 17 to 19 go
        // and the cursor moves to 17.
        if (pos >= excess) {
            input.remove(pos - excess, excess);
            pos -= static_cast<int>(excess);
        } else {
            // Fewer characters stand before the cursor than have to go, so the end of the text is
            // cut instead and the cursor is kept within it.
            input.truncate(limit_);
            pos = std::min(pos, static_cast<int>(limit_));
        }
        return Acceptable;
    }

private:
    qsizetype limit_ = kTypedNameLimit;
};

namespace {

// A character the file cannot hold stops the save rather than being altered.
LumoraError UnstorableName(const QString &text)
{
    QString offending;
    // Goes by whole code points, so a character that takes two units in a QString, such as an
    // emoji, is tested and named as one. A character that occurs twice is listed twice.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!Utf8ToCp1252(one.toStdString()))
            offending += one;
    }
    return LumoraError(QCoreApplication::translate("TfrmBioName",
                                                   "The name '%1' cannot be stored: the birthday file cannot hold '%2'")
                           .arg(text, offending)
                           .toStdString());
}

}  // namespace

TfrmBioName::TfrmBioName(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmBioName");
    SetUpDialog(this, "Edit Form", kHelpContext);
    setWindowTitle(tr("New/Edit Cyclarions"));
    KeepLightLook(this);  // words over its button bar's picture
    setFont(QFont("Arial", 9));
    setFixedSize(254, 262);
    buildControls();
    buildButtonBar();
    // Comes last because it measures the labels, groups and buttons made by the two calls before
    // it.
    fitToTexts();
}

void TfrmBioName::buildControls()
{
    QFont bold = font();
    bold.setBold(true);

    lblName_ = new QLabel(tr("Name:"), this);
    lblName_->setObjectName("lblName");
    lblName_->setFont(bold);
    lblName_->move(24, 16);
    lblName_->adjustSize();

    lblBirthday_ = new QLabel(tr("Birthday:"), this);
    lblBirthday_->setObjectName("lblBirthday");
    lblBirthday_->setFont(bold);
    lblBirthday_->move(24, 60);
    lblBirthday_->adjustSize();

    // Carries the record's slot as text. FormActivate fills it for an existing record and
    // SaveBirthday for one just added; slotInIndexLabel reads it back for writing and deleting.
    lblIndex_ = new QLabel(this);
    lblIndex_->setObjectName("lblIndex");
    lblIndex_->hide();
    MarkDecorative(lblIndex_);  // the record's index, kept for the code: a reader heard a bare "1"

    edtName_ = new QLineEdit(this);
    edtName_->setObjectName("edtName");
    edtName_->setGeometry(92, 12, 141, 22);
    nameLength_ = new NameLengthValidator(edtName_);
    edtName_->setValidator(nameLength_);
    connect(edtName_, &QLineEdit::textChanged, this, [this] { Guarded([this] { edtNameChange(); }); });

    edtDate_ = new DateEdit(this);
    edtDate_->setObjectName("edtDate");
    edtDate_->setGeometry(92, 52, 141, 25);
    connect(edtDate_, &DateEdit::textChanged, this, [this] { Guarded([this] { edtDateChange(); }); });
    lblName_->setBuddy(edtName_);
    lblBirthday_->setBuddy(edtDate_);

    rgpBioLength_ = new RadioGroup(tr("Bio Length"), {tr("1 month"), tr("3 month"), tr("6 month")}, this);
    rgpBioLength_->setObjectName("rgpBioLength");
    rgpBioLength_->setGeometry(20, 92, 97, 117);
    rgpBioLength_->setItemIndex(0);
    connect(rgpBioLength_, &RadioGroup::itemClicked, this, [this] { Guarded([this] { rgpBioLengthClick(); }); });

    rgpLanguage_ = new RadioGroup(tr("Language"), {tr("English"), tr("French"), tr("Spanish")}, this);
    rgpLanguage_->setObjectName("rgpLanguage");
    rgpLanguage_->setGeometry(136, 92, 97, 117);
    rgpLanguage_->setItemIndex(0);
    connect(rgpLanguage_, &RadioGroup::itemClicked, this, [this] { Guarded([this] { rgpLanguageClick(); }); });

    // Tab order: name, date, span, language.
    QWidget *chain[] = {edtName_,
                        edtDate_->lineEdit(),
                        rgpBioLength_->button(0),
                        rgpBioLength_->button(1),
                        rgpBioLength_->button(2),
                        rgpLanguage_->button(0),
                        rgpLanguage_->button(1),
                        rgpLanguage_->button(2)};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// The callers only mark text and caption for translation with QT_TR_NOOP; the lookup happens here
// through tr. The picture name stands for two files: "bio" loads bio.png and bio_disabled.png.
// Each handler runs inside Guarded, so it may throw.
QToolButton *TfrmBioName::addBarButton(int place, const char *name, const char *text, const char *caption,
                                       const char *picture, void (TfrmBioName::*handler)())
{
    // The six buttons side by side, centred in the bar.
    const int x = BarButtonLeft(width(), kBarButton, place);
    const QString path = QStringLiteral(":/pictures/%1").arg(QLatin1String(picture));
    QToolButton *button = barEdit_->addButton(name, tr(text), tr(caption), tr(caption) + "|",
                                              LoadPicture(path + ".png"), LoadPicture(path + "_disabled.png"), x);
    connect(button, &QToolButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    return button;
}

void TfrmBioName::buildButtonBar()
{
    barEdit_ = new SpeedBar(this);
    barEdit_->setObjectName("barEdit");
    barEdit_->setProperty("section", "Edit Menu");
    barEdit_->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    barEdit_->setWallpaper(LoadPicture(":/pictures/stipple.png"));
    barEdit_->setButtonSize(QSize(kBarButton, kBarButton));
    barEdit_->setButtonOffsets(0, (kBarHeight - kBarButton) / 2);

    // The places 0 to 5 must keep the order of the buttons array in fitToTexts, which sets the
    // buttons out again by index. Another button also needs a higher kBarButtons, or the row is no
    // longer centred.
    btnBioRhythm_ = addBarButton(0, "btnBioRhythm", QT_TR_NOOP("Bio"), QT_TR_NOOP("Display your cyclarions"), "bio",
                                 &TfrmBioName::btnBioRhythmClick);
    btnDayofBirth_ = addBarButton(1, "btnDayofBirth", QT_TR_NOOP("Day"), QT_TR_NOOP("Show your day of birth"), "day",
                                  &TfrmBioName::btnDayofBirthClick);
    btnAgeDays_ = addBarButton(2, "btnAgeDays", QT_TR_NOOP("Age"), QT_TR_NOOP("Show your age in days"), "age",
                               &TfrmBioName::btnAgeDaysClick);
    btnDelete_ = addBarButton(3, "btnDelete", QT_TR_NOOP("Delete"), QT_TR_NOOP("Delete current birthday"), "delete",
                              &TfrmBioName::btnDeleteClick);
    btnCancel_ = addBarButton(4, "btnCancel", QT_TR_NOOP("Cancel"), QT_TR_NOOP("Cancel birthday"), "cancel",
                              &TfrmBioName::btnCancelClick);
    btnSave_ = addBarButton(5, "btnSave", QT_TR_NOOP("Save"), QT_TR_NOOP("Save current birthday"), "save",
                            &TfrmBioName::btnSaveClick);
}

// A translation longer than the old layout allows widens the window, and with
// it the fields, the groups and the bar's buttons, rather than being cut.
void TfrmBioName::fitToTexts()
{
    QToolButton *const buttons[kBarButtons] = {btnBioRhythm_, btnDayofBirth_, btnAgeDays_,
                                               btnDelete_,    btnCancel_,     btnSave_};
    int buttonWidth = kBarButton;
    for (QToolButton *button : buttons)
        buttonWidth = std::max(buttonWidth, button->fontMetrics().horizontalAdvance(button->text()) + kBarTextFrame);
    const int labelsRight = lblName_->x() + std::max(lblName_->width(), lblBirthday_->width()) + kLabelGap;
    // Labels that end at 94, with the gap of 6, reach 100, so fields that start at 92 move 8 to
    // the right.
    const int fieldShift = std::max(0, labelsRight - edtName_->x());
    int groupGrowth = 0;
    for (RadioGroup *group : {rgpBioLength_, rgpLanguage_})
        groupGrowth = std::max(groupGrowth, group->sizeHint().width() - group->width());
    // The window grows by the largest of the three needs, not by their sum. A shift of 8, groups
    // short by 10 and buttons of 45 instead of 40 ask for 8, 20 and 30, so it grows by 30. The
    // growth of a group counts twice because the two stand side by side and share the extra width.
    const int extra = std::max({fieldShift, 2 * groupGrowth, kBarButtons * (buttonWidth - kBarButton)});
    if (extra <= 0)
        return;
    setFixedSize(width() + extra, height());
    // The fields give up the shift from the extra width, so their right edge moves exactly as far
    // as the window's.
    for (QWidget *field : {static_cast<QWidget *>(edtName_), static_cast<QWidget *>(edtDate_)})
        field->setGeometry(field->x() + fieldShift, field->y(), field->width() + extra - fieldShift, field->height());
    rgpBioLength_->resize(rgpBioLength_->width() + extra / 2, rgpBioLength_->height());
    // Moving by what the first group gained keeps the gap between the two. An odd extra loses no
    // pixel: of 31, the first group gets 15 and this one 16.
    rgpLanguage_->setGeometry(rgpLanguage_->x() + extra / 2, rgpLanguage_->y(),
                              rgpLanguage_->width() + extra - extra / 2, rgpLanguage_->height());
    barEdit_->resize(width(), barEdit_->height());
    barEdit_->setButtonSize(QSize(buttonWidth, kBarButton));
    // Needs the new window width set above: with 284 and buttons of 45, the first again stands at
    // (284 - 270 - 10) / 2 = 2.
    for (int place = 0; place < kBarButtons; ++place)
        buttons[place]->setGeometry(BarButtonLeft(width(), buttonWidth, place), buttons[place]->y(), buttonWidth,
                                    buttons[place]->height());
}

void TfrmBioName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later activations come from the windows this one opens, each of which
    // calls FormActivate when it closes.
    showOnce_([this] { FormActivate(); });
}

// Text that is no number, an empty label included, gives 0, so the label has to be filled before
// the slot is used.
int16_t TfrmBioName::slotInIndexLabel() const
{
    return static_cast<int16_t>(lblIndex_->text().toInt());
}

// Runs at the first showing, after the chart or a report has closed, and after the delete
// question. The branch for a new entry empties the name, which is harmless after a save because
// SaveBirthday has set the mode to Edit by then.
void TfrmBioName::FormActivate()
{
    if (EditorMode == EditorModeKind::New) {
        edtDate_->setText(FormatShortDate(Today()));
        edtName_->clear();
        // A new entry has no slot in the file yet, so there is nothing to delete.
        btnDelete_->setEnabled(false);
    } else {
        btnDelete_->setEnabled(true);
        edtDate_->setText(FormatShortDate(CurrentRecord.BirthDate));
        const QString name = QString::fromStdString(CurrentPerson.Name);
        // The validator also runs on setText, and without the raised limit it would cut a stored
        // name of 40 characters to 30.
        nameLength_->admit(name);
        edtName_->setText(name);
        edtName_->setCursorPosition(0);  // a long name is seen from its start
        rgpBioLength_->setItemIndex(CurrentPerson.Span);
        rgpLanguage_->setItemIndex(CurrentPerson.Language);
        lblIndex_->setText(QString::number(CurrentRecord.Slot));
    }
    // Called outright because a field given the text it already holds sends no textChanged:
    // clearing a name that is already empty would not reach the buttons and the title. For a new
    // entry the calls also put the chosen span and language into CurrentPerson in place of the
    // last person's.
    rgpBioLengthClick();
    rgpLanguageClick();
    edtNameChange();
}

// The four buttons that save need a name, so they are off while the field is empty; Cancel stays
// usable. One space is enough to count as a name.
void TfrmBioName::edtNameChange()
{
    const QString name = edtName_->text();
    for (QToolButton *button : {btnAgeDays_, btnBioRhythm_, btnDayofBirth_, btnSave_})
        button->setEnabled(!name.isEmpty());
    setWindowTitle((EditorMode == EditorModeKind::New ? tr("New - %1") : tr("Edit - %1")).arg(name));
    CurrentPerson.Name = name.toStdString();
    changed_ = true;
}

void TfrmBioName::rgpBioLengthClick()
{
    const int index = rgpBioLength_->itemIndex();
    // A result of 0 leaves SpanDays as it was, while Span takes the index in any case.
    if (const int16_t days = SpanDaysOf(index))
        CurrentPerson.SpanDays = days;
    CurrentPerson.Span = static_cast<int16_t>(index);
    changed_ = true;
}

void TfrmBioName::rgpLanguageClick()
{
    CurrentPerson.Language = static_cast<int16_t>(rgpLanguage_->itemIndex());
    changed_ = true;
}

// The date is not parsed here, since a half-typed one need not be a date; SaveBirthday does it.
void TfrmBioName::edtDateChange()
{
    changed_ = true;
}

void TfrmBioName::SaveBirthday()
{
    // Everything that can be refused is checked before anything is written.
    const DayNumber birthDate = ParseShortDate(edtDate_->text());
    // The check works on a copy with the name as it stands in the field, so a refused entry leaves
    // CurrentRecord and the file untouched.
    PersonState person = CurrentPerson;
    person.Name = edtName_->text().toStdString();
    const std::optional<BirthdayRecord> record = RecordFromPerson(person, CurrentRecord.Slot, birthDate);
    if (!record)
        throw UnstorableName(edtName_->text());

    CurrentRecord = *record;
    if (EditorMode == EditorModeKind::New) {
        const int16_t slot = AppendBirthday(CurrentRecord);
        // Later saves and Delete find the new record through this label.
        lblIndex_->setText(QString::number(slot));
    } else {
        WriteBirthday(slotInIndexLabel(), CurrentRecord);
    }
    if (EditorMode == EditorModeKind::New || changed_)
        emit birthdaysChanged();
    // Reached only when the write did not throw. A second save, for instance after a report was
    // opened, then overwrites the record instead of adding it again; after a failed write a new
    // entry is still new.
    EditorMode = EditorModeKind::Edit;
    changed_ = false;
}

void TfrmBioName::btnSaveClick()
{
    // If this throws, accept is not reached and the dialog stays open with what was typed.
    SaveBirthday();
    accept();
}

void TfrmBioName::btnCancelClick()
{
    reject();
}

void TfrmBioName::btnBioRhythmClick()
{
    SaveBirthday();
    // SaveBirthday has just parsed the same text, so it gives the same date here. The chart needs
    // the date and the words set before it opens, whereas ShowAgeDayReport is handed the date and
    // fills the words itself.
    CurrentPerson.BirthDate = ParseShortDate(edtDate_->text());
    FillReportWords(CurrentPerson.Language);
    ChartModule::openBioChart(this);
    FormActivate();
}

void TfrmBioName::btnAgeDaysClick()
{
    SaveBirthday();
    // Returns only when the report is closed, so the fields are loaded again after it and not
    // behind it.
    ShowAgeDayReport(this, AgeReport, ParseShortDate(edtDate_->text()));
    FormActivate();
}

void TfrmBioName::btnDayofBirthClick()
{
    SaveBirthday();
    ShowAgeDayReport(this, DayOfBirthReport, ParseShortDate(edtDate_->text()));
    FormActivate();
}

void TfrmBioName::btnDeleteClick()
{
    const QString question = "Cyclarions\r------------------\r" +
                             tr("Are you sure you wish to delete %1's birthday?").arg(edtName_->text());
    const bool yes = MessageBox::warningYesNo(this, question);
    // Closing the question makes this window active again.
    FormActivate();
    if (!yes)
        return;
    // Stands before accept and the signal: if it throws, the dialog stays open and nobody is told
    // of a change.
    MarkBirthdayDeleted(slotInIndexLabel(), CurrentRecord);
    // Hides the dialog and sets its result but does not destroy it here, so the signal can still
    // be sent.
    accept();
    emit birthdaysChanged();
}
