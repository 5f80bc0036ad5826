/*
 * Fills the background, ending that painter before QFrame opens its own.
 */
#include "platform/Panel.h"

#include <QPainter>

void Panel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(QPalette::Window));
    }
    QFrame::paintEvent(event);
}
