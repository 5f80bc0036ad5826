/*
 * Shows Qt's save or open dialog, or, if answers are queued, returns the oldest one without a
 * dialog. Both functions take from one queue, so answers must be queued in the order the dialogs
 * come up, whichever kind each is.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace {

QQueue<QString> &answers()
{
    static QQueue<QString> queue;
    return queue;
}

}  // namespace

namespace FileDialog {

QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter)
{
    if (!answers().isEmpty())
        return answers().dequeue();
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (!answers().isEmpty())
        return answers().dequeue();
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setNextAnswer(const QString &path)
{
    answers().enqueue(path);
}

int pendingAnswers()
{
    return int(answers().size());
}

void resetForTesting()
{
    answers().clear();
}

}  // namespace FileDialog
