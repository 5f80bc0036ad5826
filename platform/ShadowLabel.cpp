#include "platform/ShadowLabel.h"

#include <QPainter>
#include <QStyle>

ShadowLabel::ShadowLabel(QWidget *parent) : ShadowLabel(QString(), parent) {}

ShadowLabel::ShadowLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent), shadowColor_(128, 128, 128)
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
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    painter.setFont(font());
    painter.setPen(shadowColor_);
    painter.drawText(box.translated(shadowSize_, shadowSize_), flags, text());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(box, flags, text());
}

// Room for the shadow beside and below the text.
QSize ShadowLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(shadowSize_, shadowSize_);
}

QSize ShadowLabel::minimumSizeHint() const
{
    return QLabel::minimumSizeHint() + QSize(shadowSize_, shadowSize_);
}
