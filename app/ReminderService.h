#pragma once
// The reminders while the program runs: every half minute the reminders due
// at the local time of the clock are announced (a desktop notification over
// D-Bus, else the tray icon's message, else a window) and remembered in the reminders file,
// so that none is announced twice, across restarts too. The people are the
// main window's (setPeople after each read), never read here. The tray icon, where
// the desktop has a tray, opens the main window or the settings.

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <set>
#include <string>

#include "store/People.h"

class QSystemTrayIcon;
class QTimer;

// Reminders due at once beyond this many are announced as one line.
constexpr std::size_t kRemindersOneByOne = 5;

class ReminderService : public QObject {
    Q_OBJECT
public:
    // file: the reminders file of the config folder; people: whom to remind of.
    ReminderService(const QString &file, SharedPeople people, QObject *parent = nullptr);
    ~ReminderService() override;

    // Announces what is due now and remembers it; returns how many.
    int check();
    void setPeople(SharedPeople people) { people_ = std::move(people); }
    void setTrayVisible(bool visible);
    QSystemTrayIcon *tray() const { return tray_; }
    const QString &file() const { return file_; }

    // How an announcement reaches the user; tests catch them here.
    using Announcer = std::function<void(const QString &title, const QString &text)>;
    static void setAnnouncerForTesting(Announcer announcer);

signals:
    void openRequested();
    void settingsRequested();
    void quitRequested();

private:
    void announce(const QString &title, const QString &text);
    void tellOnce(bool &told, const QString &text);

    QString file_;
    // Announced in this run though the file could not record them: not again.
    std::set<std::string> shownThisRun_;
    bool unusableFileTold_ = false;
    bool recordFailureTold_ = false;
    SharedPeople people_;
    QTimer *timer_ = nullptr;
    QSystemTrayIcon *tray_ = nullptr;
};

// Why the reminders file is kept and reminders are off, for the user.
QString UnusableReminderFileText(const QString &file, const std::string &problem);

// The reminders file beside the settings file, bound once at start-up
// (store/ProgramFiles.h).
QString ReminderFileBeside(const QString &settingsFile);
QString BoundReminderFile();

// The XDG autostart entry that starts the program in the tray after login:
// $XDG_CONFIG_HOME/autostart (~/.config/autostart), written or removed.
QString AutostartFile();
// The entry starts program with the folders of the bound birthday and
// settings files (--data-dir, --config-dir), those bound in one.
void SetAutostart(bool on, const QString &program);
// One argument of a desktop entry's Exec key: quoted, with ", `, $ and backslash
// escaped inside the quotes, then escaped again as the key's string value
// is, and % doubled.
QString DesktopExecArgument(const QString &argument);
