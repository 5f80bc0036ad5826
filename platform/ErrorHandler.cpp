#include "platform/ErrorHandler.h"

#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "store/Errors.h"

LumoraApplication::LumoraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName("lumora");
    setApplicationVersion(LUMORA_VERSION);
    // Task bars match the windows to the installed desktop file and its icon.
    setDesktopFileName(LUMORA_APP_ID);
}

bool LumoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ReportError(e);
    } catch (...) {
        ReportError(std::runtime_error(tr("Unexpected error").toStdString()));
    }
    return true;
}

void ReportError(const std::exception &e)
{
    // The one message with a number in it: grouped as the system groups.
    const auto *full = dynamic_cast<const FileFullError *>(&e);
    const QString text = QString::fromStdString(full ? full->message(ThousandsSeparator()) : e.what()) + ".";
    qWarning("%s", qUtf8Printable(text));  // also in the session's log
    MessageBox::error(QApplication::activeWindow(), text);
}
