#include "platform/SpeedBar.h"

#include <QIcon>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

#include "platform/Hint.h"

namespace {
constexpr int kButtonGap = 2;
constexpr int kButtonPadding = 6;  // what the style keeps around picture and text
constexpr int kTextFrame = 2;      // nearer the edge than this, a caption is shortened with "…"
}  // namespace

SpeedBar::SpeedBar(QWidget *parent) : QWidget(parent)
{
    // The style's disabled text is as light as a light wallpaper; a mid grey
    // keeps greyed captions readable on it.
    QPalette greyed = palette();
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    setPalette(greyed);
}

void SpeedBar::setWallpaper(const QPixmap &tile)
{
    wallpaper_ = tile;
    update();
}

void SpeedBar::setButtonSize(const QSize &size)
{
    buttonSize_ = size;
}

void SpeedBar::setButtonOffsets(int across, int down)
{
    offsetAcross_ = across;
    offsetDown_ = down;
}

void SpeedBar::setOuterBevel(bool on)
{
    outerBevel_ = on;
    update();
}

QToolButton *SpeedBar::addButton(const QString &objectName, const QString &text, const QString &caption,
                                 const QString &hint, const QPixmap &normal, const QPixmap &disabled, int x)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    button->setProperty("caption", caption);
    SetHint(button, hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Without a disabled picture QIcon greys the normal one.
    QIcon icon(normal);
    if (!disabled.isNull())
        icon.addPixmap(disabled, QIcon::Disabled);
    button->setIcon(icon);
    const QSize room(buttonSize_.width() - kButtonPadding,
                     buttonSize_.height() - button->fontMetrics().height() - kButtonPadding);
    QSize iconSize = normal.deviceIndependentSize().toSize();
    if (iconSize.width() > room.width() || iconSize.height() > room.height())
        iconSize.scale(room, Qt::KeepAspectRatio);
    button->setIconSize(iconSize);

    // A caption longer than the button (a translation) widens it rather than
    // being shortened; a button at the bar's far end stays inside the bar.
    QSize size = buttonSize_;
    size.setWidth(std::max(size.width(), button->fontMetrics().horizontalAdvance(text) + kTextFrame));
    int left = x >= 0 ? x : (nextX_ >= 0 ? nextX_ : offsetAcross_);
    if (size.width() > buttonSize_.width() && left + size.width() > width())
        left = std::max(0, left - (size.width() - buttonSize_.width()));
    button->setGeometry(QRect(QPoint(left, offsetDown_), size));
    nextX_ = left + size.width() + kButtonGap;
    button->show();
    return button;
}

void SpeedBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!wallpaper_.isNull())
        painter.drawTiledPixmap(rect(), wallpaper_);
    if (outerBevel_)
        qDrawShadePanel(&painter, rect(), palette(), false, 1);
}
