/*
 * Scrolls text by keeping one pixel offset, which step() advances and paintEvent turns into the
 * lines to draw and their positions. The timer calls step() while the panel is active, and new
 * lines restart the round at 0.
 */
#include "platform/ScrollingPanel.h"

#include <QFontMetrics>
#include <QPainter>

ScrollingPanel::ScrollingPanel(QWidget *parent) : Panel(parent)  // a panel, not a see-through label
{
    timer_.setInterval(150);
    connect(&timer_, &QTimer::timeout, this, &ScrollingPanel::step);
}

void ScrollingPanel::setLines(const QStringList &lines)
{
    lines_ = lines;
    offset_ = 0;
    update();
}

void ScrollingPanel::setInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
}

void ScrollingPanel::setActive(bool active)
{
    if (active)
        timer_.start();
    else
        timer_.stop();
}

void ScrollingPanel::step()
{
    // A round ends with the last line standing at the top; the next tick
    // shows the first line there again.
    const int lastLineTop = (static_cast<int>(lines_.size()) - 1) * lineHeight();
    offset_ = offset_ >= lastLineTop ? 0 : offset_ + 1;
    update();
}

int ScrollingPanel::lineHeight() const
{
    return QFontMetrics(font()).height();
}

void ScrollingPanel::paintEvent(QPaintEvent *event)
{
    Panel::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const int height = lineHeight();
    // At offset 20 and height 16 the first line drawn is 1, with its top at -4, partly cut off by
    // the panel's upper edge.
    const int first = offset_ / height;
    for (int i = first; i < lines_.size(); ++i) {
        const int top = i * height - offset_;
        if (top >= this->height())
            break;
        painter.drawText(QRect(0, top, width(), height), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         lines_.at(i));
    }
}
