#pragma once
// The look of every window: the user's choice, kept in the settings file's
// [Look] section, over the desktop's light or dark scheme; applied as the
// application's palette at once, and again whenever either changes.

#include <QDBusConnection>
#include <QObject>
#include <QPalette>
#include <functional>
#include <optional>

class QWidget;

#include "platform/ColourScheme.h"

// The choice kept in the settings file at path; a missing file, section or
// unknown value reads as following the desktop.
LookChoice StoredLookChoice(const QString &settingsFile);
// Kept under the file's lock, other sections as they were; false, with error, when it cannot be.
bool StoreLookChoice(const QString &settingsFile, LookChoice choice, QString *error);

// For the windows drawn over pictures of their own, which were made for the
// light look: they keep it, whatever the rest of the program shows (windows
// they open follow the program).
void KeepLightLook(QWidget *window);

class ProgramLook : public QObject {
    Q_OBJECT
public:
    // Applies the choice kept in settingsFile now, before any window shows;
    // the desktop counts as light until followDesktop() hears from it.
    explicit ProgramLook(const QString &settingsFile, QObject *parent = nullptr);

    // Asks the desktop's portal for its scheme without waiting, and follows
    // it from then on; without a portal the desktop stays light.
    void followDesktop(const QDBusConnection &bus = QDBusConnection::sessionBus());
    // The same once window has been painted for the first time: joining the
    // session bus waits for the bus, which the first frame should not.
    void followDesktopOncePainted(QWidget *window, std::function<QDBusConnection()> bus = &QDBusConnection::sessionBus);

    LookChoice choice() const { return choice_; }
    // Applied at once, then kept in the settings file; LumoraError when it
    // cannot be kept (it stays applied for this run).
    void choose(LookChoice choice);
    bool dark() const { return dark_; }

signals:
    void darkChanged(bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QString settingsFile_;
    QPalette standard_;
    QPalette standardTips_;
    LookChoice choice_;
    std::optional<DesktopScheme> desktop_;
    DesktopSchemeWatcher *watcher_ = nullptr;
    std::function<QDBusConnection()> busOncePainted_;
    bool dark_ = false;
};
