// Preloaded into a program the start-up benchmark starts (LD_PRELOAD): once
// the first paint event of a top-level window has been handled, and with it
// the whole repaint and its flush, writes the CLOCK_MONOTONIC time in
// nanoseconds to stdout and ends the process at once, skipping its teardown.

#include <QApplication>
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
            static_cast<QWidget *>(watched)->isWindow()) {
            fired_ = true;
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::string line = std::to_string(int64_t{now.tv_sec} * 1000000000 + now.tv_nsec) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
        _exit(0);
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
