/*
 * Replaces the dialog's window flags, binds F1 to its help topic if it has one, and hands the
 * window to a Placement for its position.
 */
#include "platform/DialogSetup.h"

#include <QDialog>
#include <QShortcut>

#include "platform/Accessibility.h"
#include "platform/Help.h"
#include "platform/Placement.h"

void SetUpDialog(QDialog *window, const QString &placementSection, int helpContext, DialogSize size)
{
    InstallAccessibleInterfaces();  // before a reader asks for this window's fields
    const bool fixed = size == DialogSize::Fixed;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    flags |= fixed ? Qt::MSWindowsFixedSizeDialogHint : Qt::WindowMaximizeButtonHint;
    // setWindowFlags replaces the whole set and hides a window already on screen, so this must run
    // before the dialog is shown.
    window->setWindowFlags(flags);
    if (helpContext != kNoHelpContext) {
        auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
        QObject::connect(help, &QShortcut::activated, window, [helpContext] { Help::showContext(helpContext); });
    }
    new Placement(window, placementSection, fixed);
}
