#pragma once
// The program's file dialogs. Tests queue answers with setNextAnswer, so no
// dialog blocks a test.

#include <QString>

class QWidget;

namespace FileDialog {

// The file to save to, or empty when the user cancels; a file that exists
// is confirmed by the dialog first.
QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter);

// An existing file to read, or empty when the user cancels.
QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

// For tests: the next dialog is not shown but answered with path (empty:
// cancelled). Answers queue up in order.
void setNextAnswer(const QString &path);
// The queued answers no dialog has taken yet.
int pendingAnswers();
void resetForTesting();

}  // namespace FileDialog
