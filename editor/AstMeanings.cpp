/*
 * Shows the meanings of the current person's sun sign in a modal dialog. The constructor builds
 * only what is the same for everyone; each showing then fills in the heading, the text and the
 * picture from CurrentPerson, so its sign, sign name, language and report kind must be set before
 * the window opens. The functions after the class read the same shared state, and the age and
 * day-of-birth report uses them too, which keeps the picture and the spoken sign alike in both
 * windows.
 */
#include "editor/AstMeanings.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include "lang/MeaningsText.h"
#include "lang/ZodiacSign.h"
#include "platform/Picture.h"
#include "platform/ProgramLook.h"
#include "platform/DialogSetup.h"
#include "platform/ShadowLabel.h"
#include "platform/SpeedBar.h"
#include "platform/StringTable.h"
#include "store/CurrentState.h"

namespace {

constexpr int kHelpContext = 2007;  // the help file's topic on this window
constexpr int kBarHeight = 52;
constexpr int kBarButton = 44;
constexpr int kBarOffset = 4;

}  // namespace

TfrmAstMeanings::TfrmAstMeanings(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmAstMeanings");
    SetUpDialog(this, "Astrology Meanings", kHelpContext);
    setWindowTitle(tr("Astrological Meanings"));
    KeepLightLook(this);  // words over its pictures
    QFont sansSerif("MS Sans Serif");
    sansSerif.setPixelSize(11);
    setFont(sansSerif);
    setFixedSize(339, 262);

    mmoAstMeaning_ = new QPlainTextEdit(this);
    mmoAstMeaning_->setObjectName("mmoAstMeaning");
    mmoAstMeaning_->setGeometry(0, kBarHeight, width(), height() - kBarHeight);
    mmoAstMeaning_->setReadOnly(true);
    // A caret the arrow keys move, so the text can be read line by line.
    mmoAstMeaning_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mmoAstMeaning_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than a line is broken, since there is no horizontal scroll bar to reach its
    // end.
    mmoAstMeaning_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Being there for short texts too, the bar leaves the same width for the lines whatever the
    // length.
    mmoAstMeaning_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmoAstMeaning_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmoAstMeaning_->setTabChangesFocus(true);
    QPalette memoColours = mmoAstMeaning_->palette();
    memoColours.setColor(QPalette::Base, QColor(0, 255, 255));
    memoColours.setColor(QPalette::Text, Qt::black);
    mmoAstMeaning_->setPalette(memoColours);
    QFont comic("Comic Sans MS");
    comic.setPixelSize(13);
    mmoAstMeaning_->setFont(comic);
    mmoAstMeaning_->setAccessibleName(tr("Astrological Meanings"));

    barAMean_ = new SpeedBar(this);
    barAMean_->setObjectName("barAMean");
    barAMean_->setProperty("section", "Form Close");
    barAMean_->setGeometry(0, 0, width(), kBarHeight);
    barAMean_->setWallpaper(LoadPicture(":/pictures/stipple.png"));
    barAMean_->setOuterBevel(false);
    barAMean_->setButtonSize(QSize(kBarButton, kBarButton));
    barAMean_->setButtonOffsets(kBarOffset, kBarOffset);

    lblSunSign_ = new ShadowLabel(barAMean_);
    lblSunSign_->setObjectName("lblSunSign");
    // The label ends at 68 + 213 = 281, and the close button starts at 339 - 4 - 44 = 291.
    lblSunSign_->setGeometry(68, 16, 213, 29);
    lblSunSign_->setAlignment(Qt::AlignCenter);
    lblSunSign_->setShadowSize(2);
    QFont arial("Arial");
    arial.setPixelSize(19);
    arial.setBold(true);
    lblSunSign_->setFont(arial);
    QPalette black = lblSunSign_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblSunSign_->setPalette(black);

    imgAMean_ = new QLabel(barAMean_);
    imgAMean_->setObjectName("imgAMean");
    imgAMean_->setGeometry(8, 8, 45, 41);
    imgAMean_->setScaledContents(true);
    picZodiac_ = PicClip(LoadPicture(":/pictures/signs.png"), 4, 3);

    // At the far end of the bar, clear of the label.
    btnClose_ = barAMean_->addButton("btnClose", tr("Close"), tr("Close Astrological Meanings"),
                                     tr("Close Astrological Meanings|"), LoadPicture(":/pictures/close.png"),
                                     LoadPicture(":/pictures/close_disabled.png"), width() - kBarOffset - kBarButton);
    btnClose_->setAccessibleName(tr("Close Astrological Meanings"));
    connect(btnClose_, &QToolButton::clicked, this, &TfrmAstMeanings::btnCloseClick);

    setTabOrder(mmoAstMeaning_, btnClose_);
    mmoAstMeaning_->setFocus();
}

// The heading and the text are in place before the base class handles the event. Nothing is kept
// from an earlier showing.
void TfrmAstMeanings::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
    FormActivate();
}

// A window can become active many times while it is open. Only the picture is renewed then, so the
// reader keeps their place in the text.
bool TfrmAstMeanings::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TfrmAstMeanings::FormShow()
{
    lblSunSign_->setText(QString::fromStdString(CurrentPerson.SignName));
    lblSunSign_->setAccessibleName(SignWord());
    mmoAstMeaning_->clear();
    // The builder asks for its strings by number through the callback, which hands them over as
    // UTF-8.
    const std::string text = BuildMeaningsText(CurrentPerson.Sign, CurrentPerson.Language, CurrentPerson.ReportKind,
                                               [](int id) { return LoadStr(id).toStdString(); });
    mmoAstMeaning_->setPlainText(QString::fromStdString(text));
    mmoAstMeaning_->verticalScrollBar()->setValue(0);
}

void TfrmAstMeanings::FormActivate()
{
    ShowSignPicture(imgAMean_, picZodiac_);
}

void TfrmAstMeanings::btnCloseClick()
{
    close();
}

// A null cell clears the label, so that no earlier sign stays in view. The accessible name is set
// in both cases.
void ShowSignPicture(QLabel *picture, const PicClip &signs)
{
    const QPixmap cell = signs.cell(SignPictureCell(CurrentPerson.Sign));
    if (cell.isNull())
        picture->clear();
    else
        picture->setPixmap(cell);
    picture->setAccessibleName(SignWord());
}

// "L E O" loses its spaces, becomes "leo" and then "Leo". The empty test comes first because
// front() needs at least one character.
QString SignWord()
{
    const QString word = QString::fromStdString(CurrentPerson.SignName).remove(u' ').toLower();
    return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
}

void OpenMeaningsWindow(QWidget *owner)
{
    TfrmAstMeanings meanings(owner);
    meanings.exec();
}
