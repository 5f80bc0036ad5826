#pragma once
// Light or dark windows: the user's choice (follow the desktop, light, dark),
// the desktop's own choice as the freedesktop portal tells it, and the
// palette that follows from both.

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QPalette>
#include <optional>
#include <string>

enum class LookChoice { FollowDesktop, Light, Dark };
// The portal's color-scheme values.
enum class DesktopScheme { NoPreference = 0, Dark = 1, Light = 2 };

// The choice as the settings file keeps it ("follow", "light", "dark"), and
// back; anything else reads as following the desktop.
const char *LookChoiceText(LookChoice choice);
LookChoice LookChoiceOf(const std::optional<std::string> &text);

// Dark when chosen, or when following a desktop that prefers dark; a desktop
// without a portal (nullopt) counts as light.
bool IsDarkLook(LookChoice choice, std::optional<DesktopScheme> desktop);

// The windows' palette: the style's standard one when light, a dark one of
// ours when dark.
QPalette LookPalette(bool dark, const QPalette &standard);

// Reads the portal's org.freedesktop.appearance color-scheme without waiting
// for it (ReadOne, then Read on portals without it) and follows its
// SettingChanged signal; changed() comes with every new value.
class DesktopSchemeWatcher : public QObject {
    Q_OBJECT
public:
    explicit DesktopSchemeWatcher(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                  QObject *parent = nullptr);
    // Nothing until the portal has answered, and when there is none.
    std::optional<DesktopScheme> scheme() const { return scheme_; }

signals:
    void changed(DesktopScheme scheme);

private slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);
    void take(const QVariant &value);

    QDBusConnection bus_;
    std::optional<DesktopScheme> scheme_;
};
