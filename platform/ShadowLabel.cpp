/*
 * Draws a label's text twice, shadow first so that the text covers it where they overlap. The
 * shadow's offset is reserved in the size hints, in the shortening of the text and in isElided(),
 * which have to agree.
 */
#include "platform/ShadowLabel.h"

#include <QPainter>
#include <QStyle>

ShadowLabel::ShadowLabel(QWidget *parent) : ShadowLabel(QString(), parent) {}

ShadowLabel::ShadowLabel(const QString &text, QWidget *parent) : QLabel(text, parent), shadowColor_(128, 128, 128)
{
    setAutoFillBackground(false);
    setWordWrap(false);
}

void ShadowLabel::setShadowSize(int pixels)
{
    shadowSize_ = pixels;
    update();
}

void ShadowLabel::setShadowColor(const QColor &color)
{
    shadowColor_ = color;
    update();
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    // Swaps left and right alignment in a right-to-left layout, which drawText is not told about
    // otherwise.
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    // Too wide for the box (shadow included): cut with an ellipsis, not mid-letter.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, box.width() - shadowSize_);
    painter.setFont(font());
    painter.setPen(shadowColor_);
    painter.drawText(box.translated(shadowSize_, shadowSize_), flags, shown);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(box, flags, shown);
}

bool ShadowLabel::isElided() const
{
    const QRect box = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    // Must match the width used in paintEvent: with a box of 100 and a shadow of 2, a text 98 wide
    // is whole and one of 99 is cut.
    return fontMetrics().horizontalAdvance(text()) > box.width() - shadowSize_;
}

// Room for the shadow beside and below the text.
QSize ShadowLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(shadowSize_, shadowSize_);
}

QSize ShadowLabel::minimumSizeHint() const
{
    // Without the extra room a layout could shrink the label to the bare text, and the shadow
    // would force an ellipsis.
    return QLabel::minimumSizeHint() + QSize(shadowSize_, shadowSize_);
}
