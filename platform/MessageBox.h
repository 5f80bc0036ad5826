#pragma once
// The program's message boxes. Tests queue answers with setNextAnswer and
// read what was shown with lastShown(), so no box blocks a test.

#include <QMessageBox>
#include <QString>

// The application title: the caption of error boxes. (Not set as Qt's
// display name, which some platforms append to every window title.)
QString ApplicationTitle();

namespace MessageBox {

// Information box: caption "Information", information icon, button "&OK".
void information(QWidget *parent, const QString &text);

// Warning box: caption "Warning", buttons "&Yes" and "&No". True only for
// Yes; closing the box counts as No.
bool warningYesNo(QWidget *parent, const QString &text);

// Error box captioned with the application title ("Lumora").
void error(QWidget *parent, const QString &text);
// The same with a short summary shown and a long list in a scrollable
// details area, so that the box fits on the screen whatever the list's length.
void error(QWidget *parent, const QString &summary, const QString &details);

// For tests: the next box is not shown but answered with this button
// (QMessageBox::Yes, No, Ok, or Cancel for "closed without an answer").
// Answers queue up in order.
void setNextAnswer(QMessageBox::StandardButton answer);
// For tests: every box is answered at once with its default (No / OK).
void setAutoAnswer(bool on);

struct Shown {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString details;
};
// The last box shown (or answered for a test), and how many since reset.
Shown lastShown();
int shownCount();
void resetForTesting();

}  // namespace MessageBox
