/*
 * Builds a small fixed window with a heading bar above a read-only text box, and fills the box at
 * each showing. The constructor lays out the widgets with placeholder text; showEvent calls
 * FormShow, which reads the language and rhythm from CurrentPerson and loads the strings. The
 * opener has to set both, and the text of lblInterp, before the window is shown, for a later
 * change is not picked up until the next showing.
 */
#include "chart/InterpretationsWindow.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include "lang/Languages.h"
#include "lang/StringIds.h"
#include "platform/Picture.h"
#include "platform/ProgramLook.h"
#include "platform/DialogSetup.h"
#include "platform/ErrorHandler.h"
#include "platform/ShadowLabel.h"
#include "platform/SpeedBar.h"
#include "platform/StringTable.h"
#include "store/CurrentState.h"

namespace {

constexpr int kBarHeight = 52;
constexpr int kChartHelpContext = 1002;

}  // namespace

TfrmBioInterpretations::TfrmBioInterpretations(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmBioInterpretations");
    // The interpretations are a topic of the chart's help.
    SetUpDialog(this, "Bio Interpretations", kChartHelpContext);
    setWindowTitle(tr("Interpretations"));
    QFont comic("Comic Sans MS");
    comic.setPixelSize(12);
    setFont(comic);
    KeepLightLook(this);  // its picture and memo were made for it
    // Taken after KeepLightLook, so that the black is laid over whatever palette the window has by
    // then.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Text, Qt::black);
    setPalette(black);
    setFixedSize(248, 263);

    barAMean_ = new SpeedBar(this);
    barAMean_->setObjectName("barAMean");
    barAMean_->setProperty("section", "Form Close");
    barAMean_->setGeometry(0, 0, width(), kBarHeight);
    barAMean_->setWallpaper(LoadPicture(":/pictures/stipple.png"));
    barAMean_->setButtonSize(QSize(44, 44));
    barAMean_->setButtonOffsets(2, 4);

    lblInterp = new ShadowLabel(barAMean_);
    lblInterp->setObjectName("lblInterp");
    lblInterp->setGeometry(4, 12, 193, 29);
    lblInterp->setAlignment(Qt::AlignCenter);
    lblInterp->setShadowSize(2);
    lblInterp->setAttribute(Qt::WA_TranslucentBackground);
    QFont arial("Arial");
    arial.setPixelSize(19);
    arial.setBold(true);
    lblInterp->setFont(arial);

    btnClose_ = barAMean_->addButton("btnClose", tr("Close"), tr("Close Cyclarion Interpretations"),
                                     tr("Close Cyclarion Interpretations"), LoadPicture(":/pictures/close.png"),
                                     LoadPicture(":/pictures/close_disabled.png"), 200);
    connect(btnClose_, &QToolButton::clicked, this, [this] { Guarded([this] { btnCloseClick(); }); });

    mmoBioInterpretations_ = new QPlainTextEdit(this);
    mmoBioInterpretations_->setObjectName("mmoBioInterpretations");
    // Takes what the bar leaves: 263 - 52 = 211 pixels in height.
    mmoBioInterpretations_->setGeometry(0, kBarHeight, width(), height() - kBarHeight);
    mmoBioInterpretations_->setReadOnly(true);
    // Read-only text is still walked with the arrow keys, for keyboard and screen-reader users.
    mmoBioInterpretations_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mmoBioInterpretations_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmoBioInterpretations_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmoBioInterpretations_->setPlainText("mmoBioInterpretations");
    // The text comes first in the tab order, although the button was made before it.
    setTabOrder(mmoBioInterpretations_, btnClose_);
}

void TfrmBioInterpretations::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Guarded([this] { FormShow(); });
}

void TfrmBioInterpretations::FormShow()
{
    mmoBioInterpretations_->clear();
    // The box has no label of its own, so a screen reader is given the heading.
    mmoBioInterpretations_->setAccessibleName(lblInterp->text());
    const int language = CurrentPerson.Language;
    const int rhythm = CurrentPerson.InterpretationRhythm;
    // Both values index the string tables below, so they are checked first; outside the range the
    // box stays empty as cleared above.
    if (LanguageRowOf(language) && rhythm >= 0 && rhythm < StringId::kRhythms) {
        // High, low, critical: header and text, an empty line between phases.
        QStringList lines;
        // Two entries for each of the three phases and an empty one before the second and third: 3
        // * 2 + 2 = 8.
        for (int phase = 0; phase < StringId::kPhases; ++phase) {
            if (phase > 0)
                lines << QString();
            lines << LoadStr(StringId::kInterpretationHeader[language][phase])
                  << LoadStr(StringId::kInterpretationText[language][rhythm][phase]);
        }
        mmoBioInterpretations_->setPlainText(lines.join(u'\n'));
    }
    // Caret and scroll bar go to the top, where the first phase is, whatever the last showing
    // left.
    mmoBioInterpretations_->moveCursor(QTextCursor::Start);
    mmoBioInterpretations_->verticalScrollBar()->setValue(0);
    mmoBioInterpretations_->setFocus();
}

void TfrmBioInterpretations::btnCloseClick()
{
    close();
}
