// Preloaded into a program the start-up benchmark starts (LD_PRELOAD): once
// the first paint event of the main window (the top-level widget named
// frmMain, as the peers name theirs) has been handled, and with it the whole
// repaint and its flush, writes the CLOCK_MONOTONIC time in nanoseconds to
// stdout and ends the process at once, skipping its teardown. Any other
// window painted first (a message box at start) is not what is timed.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow() && watched->objectName() == QLatin1String("frmMain")) {
            fired_ = true;
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // With LUMORA_PROBE_STAY_MS the program runs on that long after the
    // paint (for the peak memory of its first seconds) before it ends.
    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::string line = std::to_string(int64_t{now.tv_sec} * 1000000000 + now.tv_nsec) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
        const int stay = qEnvironmentVariableIntValue("LUMORA_PROBE_STAY_MS");
        if (stay <= 0)
            _exit(0);
        QTimer::singleShot(stay, [] { _exit(0); });
    }
    bool fired_ = false;
};

// Runs for every application object; a program may first make a plain
// QCoreApplication (for its command line), which paints nothing.
void InstallProbe()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

}  // namespace
