/*
 * Lays out a fixed-size dialog once, in the constructor, and leaves its labels empty. Each show
 * event runs FormShow, which loads the texts, measures the free resources again and sizes the
 * labels to fit, and then centres the window on its screen. Positions are pixel coordinates inside
 * client_, which is inset so that the line drawn by paintEvent shows around it. The close button
 * ends the dialog through btnOKClick.
 */
#include "app/AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include "platform/Picture.h"
#include "platform/Accessibility.h"
#include "platform/SpeedBar.h"
#include "platform/StringTable.h"
#include "platform/SystemResources.h"

namespace {

// The strip left around client_. The pen in paintEvent is one pixel wide whatever this says, so a
// wider border needs a change there too.
constexpr int kBorder = 1;

}  // namespace

// No title bar, so the window manager draws no frame: the thin border is the
// window's own, around a client area of 298 x 349.
TfrmAbout::TfrmAbout(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("frmAbout");
    setFixedSize(298 + 2 * kBorder, 349 + 2 * kBorder);
    // Set in pixels, not points, so the text keeps its proportion to the fixed coordinates below
    // whatever the font DPI.
    QFont font("Arial");
    font.setPixelSize(13);
    setFont(font);
    client_ = new QWidget(this);
    client_->setObjectName("frmAboutClient");
    client_->setGeometry(kBorder, kBorder, 298, 349);

    // Siblings stack in the order they are made. This panel covers the whole client area, so it
    // has to come first or it would lie over the picture and the labels.
    auto *pnlAbout = new QFrame(client_);
    pnlAbout->setObjectName("pnlAbout");
    pnlAbout->setGeometry(client_->rect());
    pnlAbout->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlAbout->setLineWidth(2);

    auto *imgAbout = new QLabel(client_);
    imgAbout->setObjectName("imgAbout");
    MarkDecorative(imgAbout);  // the name stands beside it in words
    imgAbout->setGeometry(36, 28, 37, 41);
    imgAbout->setPixmap(LoadPicture(":/pictures/lumora.png"));
    imgAbout->setScaledContents(true);

    lblName_ = addLabel("lblName", 0, 16);
    QFont nameFont("Arial Narrow");
    nameFont.setPixelSize(29);
    nameFont.setBold(true);
    lblName_->setFont(nameFont);
    lblVersion_ = addLabel("lblVersion", 0, 52);
    lblCopyright_ = addLabel("lblCopyright", 0, 72);

    auto *bvlAbout = new QFrame(client_);
    bvlAbout->setObjectName("bvlAbout");
    bvlAbout->setGeometry(12, 100, 277, 193);
    bvlAbout->setFrameStyle(QFrame::Box | QFrame::Sunken);

    lblResources_ = addLabel("lblResources", 20, 160);
    lblGDI_ = addLabel("lblGDI", 40, 184);
    lblSystem_ = addLabel("lblSystem", 40, 208);
    lblUser_ = addLabel("lblUser", 40, 232);
    lblFreeGDI_ = addLabel("lblFreeGDI", 152, 184);
    lblFreeSystem_ = addLabel("lblFreeSystem", 152, 208);
    lblFreeUser_ = addLabel("lblFreeUser", 152, 232);

    auto *barAbout = new SpeedBar(client_);
    barAbout->setObjectName("barAbout");
    barAbout->setGeometry(2, client_->height() - 52 - 2, 294, 52);
    QFont barFont("Arial");
    barFont.setPixelSize(11);
    barAbout->setFont(barFont);
    barAbout->setButtonSize({44, 44});
    barAbout->setButtonOffsets(2, 4);
    barAbout->setProperty("section", "About Menu");
    QToolButton *close = barAbout->addButton("btnClose", tr("Close"), tr("Close About Box"), tr("Close About Box|"),
                                             LoadPicture(":/pictures/close.png"),
                                             LoadPicture(":/pictures/close_disabled.png"));
    connect(close, &QToolButton::clicked, this, &TfrmAbout::btnOKClick);
}

QLabel *TfrmAbout::addLabel(const char *name, int x, int y)
{
    auto *label = new QLabel(client_);
    label->setObjectName(name);
    label->move(x, y);
    return label;
}

// Sizes the label before moving it, since the left edge depends on the width: a label 100 wide
// with rightEdge 285 starts at x = 185. Call it after setText, or the old text's width counts.
void TfrmAbout::placeRightAligned(QLabel *label, int rightEdge, int top)
{
    label->adjustSize();
    label->move(rightEdge - label->width(), top);
}

// QString::number writes a point in every locale, which is then swapped for the system's decimal
// sign: 76 becomes "76,0 %" where that sign is a comma.
QString TfrmAbout::FormatPercent(int percent)
{
    const QString number = QString::number(static_cast<double>(percent), 'f', 1);
    return QString(number).replace('.', QLocale::system().decimalPoint()) + " %";
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    // Filled first, so the new texts are there before the window appears. On a 1920 x 1080 screen
    // at the origin the centre is (959, 539) and the 300 x 351 window's own is (149, 175), so it
    // moves to (810, 364).
    FormShow();
    if (QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmAbout::FormShow()
{
    // The string table's texts that are translated, for lupdate.
    [[maybe_unused]] static const char *const translated[] = {QT_TR_NOOP("Version 1.04.00 for Win 3.x"),
                                                              QT_TR_NOOP("Resources:"),
                                                              QT_TR_NOOP("Free GDI:"),
                                                              QT_TR_NOOP("Free System:"),
                                                              QT_TR_NOOP("Free User:"),
                                                              QT_TR_NOOP("© 2026 The Lumora developers")};
    lblName_->setText(LoadStr(StringId::kAboutName));
    // tr uses the loaded text as its key, so a string is translated only if it matches its entry
    // in the list above letter for letter. The name is shown as loaded.
    lblVersion_->setText(tr(LoadStr(StringId::kAboutVersion).toUtf8()));
    lblCopyright_->setText(tr(LoadStr(StringId::kAboutCopyright).toUtf8()));
    placeRightAligned(lblName_, 285, 16);
    placeRightAligned(lblVersion_, 285, 52);
    placeRightAligned(lblCopyright_, 285, 72);

    const std::pair<QLabel *, int> captions[] = {{lblResources_, StringId::kAboutResources},
                                                 {lblGDI_, StringId::kAboutFreeGdi},
                                                 {lblSystem_, StringId::kAboutFreeSystem},
                                                 {lblUser_, StringId::kAboutFreeUser}};
    for (const auto &[label, id] : captions) {
        label->setText(tr(LoadStr(id).toUtf8()));
        label->adjustSize();
    }

    // Measured at each showing, in this order: GDI, system, user.
    const std::pair<QLabel *, ResourceKind> figures[] = {{lblFreeGDI_, ResourceKind::Gdi},
                                                         {lblFreeSystem_, ResourceKind::System},
                                                         {lblFreeUser_, ResourceKind::User}};
    for (const auto &[label, kind] : figures) {
        label->setText(FormatPercent(FreeResourcePercent(kind)));
        label->adjustSize();
    }
}

void TfrmAbout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // With a one-pixel pen drawRect covers one pixel more than the given width and height, so 299
    // x 350 keeps the right and bottom lines inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TfrmAbout::btnOKClick()
{
    close();
}
