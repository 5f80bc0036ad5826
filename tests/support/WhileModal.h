#pragma once
// Looking into a modal window while the handler that opened it runs.

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs inspect on the first modal dialog of type T that opens while action
// runs, then closes that dialog. Returns whether one opened.
template <typename T>
bool WhileModal(const std::function<void()> &action, const std::function<void(T *)> &inspect)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<T *>(widget); dialog && dialog->isVisible() && !seen) {
                seen = true;
                inspect(dialog);
                dialog->close();
            }
        }
    });
    poll.start();
    action();
    return seen;
}
