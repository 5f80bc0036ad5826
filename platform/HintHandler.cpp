#include "platform/HintHandler.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QStatusTipEvent>
#include <QWidget>

#include "platform/Hint.h"

namespace {

// The long hint of the widget or of its nearest ancestor that has a hint.
QString LongHintAt(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant hint = w->property("hint");
        if (hint.isValid())
            return LongHint(hint.toString());
        if (!w->statusTip().isEmpty())
            return w->statusTip();
        if (w->isWindow())
            break;
    }
    return {};
}

}  // namespace

HintHandler::HintHandler(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

HintHandler::~HintHandler()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool HintHandler::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && !qobject_cast<QMenu *>(widget))
            setCurrent(LongHintAt(widget));
        break;
    case QEvent::StatusTip:
        // An open menu sends its highlighted item's hint this way (to the
        // widget that opened the menu); widgets' own tips come from Enter.
        if (QApplication::activePopupWidget() || qobject_cast<QMenu *>(watched))
            setCurrent(static_cast<QStatusTipEvent *>(event)->tip());
        break;
    case QEvent::Hide:
        // A closed menu's item hint must not linger under the window it opened.
        if (qobject_cast<QMenu *>(watched))
            setCurrent({});
        break;
    default: break;
    }
    return false;
}

void HintHandler::setCurrent(const QString &hint)
{
    if (hint == current_)
        return;
    current_ = hint;
    emit hintChanged(hint);
}
