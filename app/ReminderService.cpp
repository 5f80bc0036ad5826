/*
 * Checks on a timer which reminders are due, announces them and keeps the keys of those shown in a
 * file. Each check reads that file afresh, so settings saved elsewhere take effect at the next
 * tick without a signal, and keys held in memory back it up when it cannot be written. An
 * announcement goes to the first channel that takes it, from the test hook down to a plain window.
 * The free functions find the reminders file and write or remove the login entry, which starts the
 * program again with its present folders.
 */
#include "app/ReminderService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

#include "cycles/Reminders.h"
#include "platform/DateFormat.h"
#include "store/Clock.h"
#include "store/ProgramFiles.h"
#include "store/Errors.h"
#include "store/PosixFile.h"

namespace {

constexpr int kCheckMilliseconds = 30 * 1000;

// Built at first use and empty unless a test sets it; while empty, announce goes on to the real
// channels.
ReminderService::Announcer &TestAnnouncer()
{
    static ReminderService::Announcer announcer;
    return announcer;
}

// The freedesktop notification service; false when the session has none.
bool Notify(const QString &title, const QString &text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface service("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                           "org.freedesktop.Notifications", bus);
    if (!service.isValid())
        return false;
    // Id 0 asks for a new notification instead of replacing one, and -1 leaves the display time to
    // the notification server. The call waits for the reply, because an error reply has to send
    // the announcement on to the next channel.
    const QDBusReply<uint> reply = service.call("Notify", QString("Lumora"), uint(0), QString("org.lumora.Lumora"),
                                                title, text, QStringList(), QVariantMap(), int(-1));
    return reply.isValid();
}

}  // namespace

// The first check comes one full interval after construction, unless the owner calls check()
// sooner.
ReminderService::ReminderService(const QString &file, SharedPeople people, QObject *parent)
    : QObject(parent), file_(file), people_(std::move(people))
{
    timer_ = new QTimer(this);
    timer_->setInterval(kCheckMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] { check(); });
    timer_->start();
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(QIcon(":/pictures/lumora.png"), this);
        tray_->setToolTip(tr("Lumora reminders"));
        // The tray icon does not take ownership of its menu, and a QMenu cannot have this plain
        // QObject as parent, so the destructor deletes it by hand.
        auto *menu = new QMenu;
        menu->setObjectName("mnuTray");
        menu->addAction(tr("&Open Cyclarions"), this, &ReminderService::openRequested);
        menu->addAction(tr("&Reminders..."), this, &ReminderService::settingsRequested);
        menu->addSeparator();
        menu->addAction(tr("E&xit"), this, &ReminderService::quitRequested);
        tray_->setContextMenu(menu);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                emit openRequested();
        });
    }
}

ReminderService::~ReminderService()
{
    if (tray_)
        delete tray_->contextMenu();
}

// The icon starts hidden, and announce passes over a hidden one. Without a tray this does nothing.
void ReminderService::setTrayVisible(bool visible)
{
    if (tray_)
        tray_->setVisible(visible);
}

void ReminderService::setAnnouncerForTesting(Announcer announcer)
{
    TestAnnouncer() = std::move(announcer);
}

void ReminderService::announce(const QString &title, const QString &text)
{
    if (TestAnnouncer()) {
        TestAnnouncer()(title, text);
        return;
    }
    if (Notify(title, text))
        return;
    if (tray_ && tray_->isVisible()) {
        tray_->showMessage(title, text, QSystemTrayIcon::Information);
        return;
    }
    // Neither service nor tray: a window of its own, not modal, so that the
    // checks and the program go on while it is open.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Lumora - %1").arg(title), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

// The flag belongs to the caller, one for each kind of problem, and is not cleared again. Without
// it the timer would repeat the same message every half minute.
void ReminderService::tellOnce(bool &told, const QString &text)
{
    if (told)
        return;
    told = true;
    announce(tr("Reminders"), text);
}

QString UnusableReminderFileText(const QString &file, const std::string &problem)
{
    return QCoreApplication::translate("ReminderService",
                                       "%1 cannot be used (%2). It is kept as it is and reminders are off; "
                                       "OK in the Reminders window replaces it.")
        .arg(QDir::toNativeSeparators(file), QString::fromStdString(problem));
}

int ReminderService::check()
{
    ReminderFile state = ReadReminderFile(QFile::encodeName(file_).toStdString());
    if (!state.Problem.empty()) {
        // Never overwritten here: the user may want what is in it.
        tellOnce(unusableFileTold_, UnusableReminderFileText(file_, state.Problem));
        return 0;
    }
    if (!state.Settings.Enabled)
        return 0;
    const DayNumber now = Now();
    // If an earlier write failed, the file comes back without those keys at each tick; merging
    // them in is what stops the repeat.
    state.Shown.insert(shownThisRun_.begin(), shownThisRun_.end());
    const std::vector<Reminder> due = DueReminders(people_->records(), state.Settings, now, state.Shown);
    if (due.empty())
        return 0;
    for (const Reminder &reminder : due) {
        state.Shown.insert(reminder.Key);
        shownThisRun_.insert(reminder.Key);
    }
    // Both sets pass through the same filter with the same time, so the file and the memory drop
    // keys by one rule.
    state.Shown = KeysStillNeeded(state.Shown, now);
    shownThisRun_ = KeysStillNeeded(shownThisRun_, now);
    QString recordFailure;
    try {
        // Written before anything is announced: should the program stop in between, a reminder is
        // lost rather than repeated. The whole state goes back, including the settings as read at
        // the start of this check.
        WriteReminderFile(QFile::encodeName(file_).toStdString(), state);
    } catch (const LumoraError &e) {
        recordFailure = QString::fromStdString(e.what());
    }
    // A long list comes as a few reminders and one line for the rest: a
    // window or notification each would bury the desktop.
    const std::size_t oneByOne = due.size() > kRemindersOneByOne ? kRemindersOneByOne - 1 : due.size();
    // With 5 due, all five come singly. With 6, four do and the closing line stands for 2, so that
    // line never speaks for a single reminder.
    for (std::size_t k = 0; k < oneByOne; ++k) {
        const Reminder &reminder = due[k];
        const QString when = WeekdayName(reminder.EventDate) + " " + FormatShortDate(reminder.EventDate);
        const QString title = reminder.Kind == ReminderKind::CriticalDay ? tr("Critical day") : tr("Birthday");
        announce(title, QString::fromStdString(reminder.Text(when.toStdString())));
    }
    if (const int rest = static_cast<int>(due.size() - oneByOne); rest > 0)
        announce(tr("Reminders"),
                 tr("%n more reminders: Upcoming Birthdays and Critical Days list them all.", nullptr, rest));
    // Shown all the same, and not again in this run; a later run may repeat them.
    if (!recordFailure.isEmpty())
        tellOnce(recordFailureTold_,
                 tr("The reminders shown now cannot be recorded in %1 (%2): they may come again at the next start.")
                     .arg(QDir::toNativeSeparators(file_), recordFailure));
    return static_cast<int>(due.size());
}

// The result is absolute even for a relative name, which is resolved against the current folder:
// /cfg/lumora.ini gives /cfg/reminders.ini.
QString ReminderFileBeside(const QString &settingsFile)
{
    return QFileInfo(settingsFile).absoluteDir().filePath("reminders.ini");
}

QString BoundReminderFile()
{
    return QFile::decodeName(BoundFiles().reminderFile.c_str());
}

QString AutostartFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath("autostart/org.lumora.Lumora-reminders.desktop");
}

namespace {

// The folder a file is bound in; none for a name bound without one.
QString BoundFolderOf(const std::string &file)
{
    // Only an absolute path is passed on, since a program started at login has another working
    // folder, where a relative one could point elsewhere. SetAutostart leaves the option out when
    // this is empty.
    if (file.empty() || file.front() != '/')
        return {};
    return QFile::decodeName(posixfile::DirectoryOf(file).c_str());
}

}  // namespace

// Two layers of escaping, inner one first: a$b% becomes "a\$b%" after the loop and "a\\$b%%" at
// the end. A single backslash therefore ends up as four.
QString DesktopExecArgument(const QString &argument)
{
    QString quoted = "\"";
    for (const QChar c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // Backslashes are doubled before newlines and tabs are replaced; the other way round, the
    // backslash of a fresh \n would be doubled too and no longer mean a line break.
    quoted.replace('\\', "\\\\");
    quoted.replace('\n', "\\n");
    quoted.replace('\t', "\\t");
    quoted.replace('%', "%%");
    return quoted;
}

// Relies on the bound files being set already, as their folders go into the entry. Switching off
// where no entry exists succeeds quietly; failures to write or remove one are thrown as
// LumoraError with the entry's path in front.
void SetAutostart(bool on, const QString &program)
{
    const QString path = AutostartFile();
    const std::string file = QFile::encodeName(path).toStdString();
    if (!on) {
        // Removed only where it is; one that stays is reported.
        if (posixfile::NameTaken(file) && !posixfile::Remove(file))
            throw LumoraError(QDir::toNativeSeparators(path).toStdString() + ": " +
                              QCoreApplication::translate("ReminderService", "the autostart entry cannot be removed")
                                  .toStdString());
        return;
    }
    // After login the program reads the folders it runs with now.
    QString exec = DesktopExecArgument(program);
    if (const QString dataDir = BoundFolderOf(BoundFiles().birthdayFile); !dataDir.isEmpty())
        exec += " --data-dir " + DesktopExecArgument(dataDir);
    if (const QString configDir = BoundFolderOf(BoundFiles().settingsFile); !configDir.isEmpty())
        exec += " --config-dir " + DesktopExecArgument(configDir);
    const QByteArray text = "[Desktop Entry]\nType=Application\nName=Lumora reminders\n"
                            "Comment=Birthday and critical day reminders in the tray\n"
                            "Exec=" +
                            exec.toUtf8() +
                            " --tray\nIcon=org.lumora.Lumora\n"
                            "Terminal=false\nX-GNOME-Autostart-enabled=true\n";
    try {
        // The autostart folder may not exist yet for this user, and the file cannot be put in
        // place without it.
        posixfile::CreateFolders(posixfile::DirectoryOf(file));
        posixfile::ReplaceWholeFile(file, std::vector<unsigned char>(text.begin(), text.end()));
    } catch (const LumoraError &e) {
        throw LumoraError(QDir::toNativeSeparators(path).toStdString() + ": " + e.what());
    }
}
