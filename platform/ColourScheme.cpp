/*
 * Turns the user's choice and the desktop's colour scheme, followed over D-Bus, into a light or
 * dark palette. DesktopSchemeWatcher subscribes to changes first and then asks for the current
 * value; the answer and later signals both end in take(), which unwraps the value, stores it and
 * emits changed() if it differs. The free functions keep no state: IsDarkLook settles light or
 * dark, and LookPalette builds the colours for that result.
 */
#include "platform/ColourScheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const char *const kService = "org.freedesktop.portal.Desktop";
const char *const kPath = "/org/freedesktop/portal/desktop";
const char *const kInterface = "org.freedesktop.portal.Settings";
const char *const kNameSpace = "org.freedesktop.appearance";
const char *const kKey = "color-scheme";

// Read answers a variant holding a variant; ReadOne and the signal one level less.
QVariant Unwrapped(QVariant value)
{
    // Each pass peels one layer, and a plain value ends the loop at once. The bound of three stops
    // a deeply nested reply from keeping it going; what is left then simply fails the number
    // conversion in take().
    for (int depth = 0; depth < 3; ++depth) {
        if (value.metaType() == QMetaType::fromType<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        else if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
            QDBusVariant inner;
            value.value<QDBusArgument>() >> inner;
            value = inner.variant();
        } else
            break;
    }
    return value;
}

}  // namespace

const char *LookChoiceText(LookChoice choice)
{
    switch (choice) {
    case LookChoice::Light: return "light";
    case LookChoice::Dark: return "dark";
    case LookChoice::FollowDesktop: break;
    }
    return "follow";
}

LookChoice LookChoiceOf(const std::optional<std::string> &text)
{
    // An empty optional equals neither word, so a missing setting falls through to following the
    // desktop. The comparison is exact: "Dark" with a capital is not recognised.
    if (text == "light")
        return LookChoice::Light;
    if (text == "dark")
        return LookChoice::Dark;
    return LookChoice::FollowDesktop;
}

bool IsDarkLook(LookChoice choice, std::optional<DesktopScheme> desktop)
{
    switch (choice) {
    case LookChoice::Light: return false;
    case LookChoice::Dark: return true;
    case LookChoice::FollowDesktop: break;
    }
    return desktop == DesktopScheme::Dark;
}

QPalette LookPalette(bool dark, const QPalette &standard)
{
    if (!dark)
        return standard;
    const QColor window(0x2B, 0x2B, 0x2B), base(0x1E, 0x1E, 0x1E), text(0xE8, 0xE8, 0xE8);
    const QColor disabledText(0x8A, 0x8A, 0x8A), highlight(0x3D, 0x7E, 0xD0);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    palette.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x7F, 0xB8, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0xC0, 0x9C, 0xFF));
    // setColor without a group fills the active, inactive and disabled groups alike, so the greyed
    // text has to be set after the colours above or they would overwrite it.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

DesktopSchemeWatcher::DesktopSchemeWatcher(const QDBusConnection &bus, QObject *parent) : QObject(parent), bus_(bus)
{
    // The slot's QDBusVariant is matched by its meta type, known only once registered.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the first read, so that a change made while the answer is under way is not
    // missed.
    bus_.connect(kService, kPath, kInterface, "SettingChanged", this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    read("ReadOne");
}

void DesktopSchemeWatcher::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << QString::fromLatin1(kNameSpace) << QString::fromLatin1(kKey);
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    // With this as context, the lambda is not run once the object is gone. The method name is
    // captured because only a failed ReadOne is tried again; a failed Read ends the attempts.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            take(reply.arguments().constFirst());
        else if (method == QLatin1String("ReadOne"))  // an older portal; no portal at all stays light
            read("Read");
    });
}

void DesktopSchemeWatcher::settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace == QLatin1String(kNameSpace) && key == QLatin1String(kKey))
        take(value.variant());
}

void DesktopSchemeWatcher::take(const QVariant &value)
{
    bool ok = false;
    const uint number = Unwrapped(value).toUInt(&ok);
    // Anything that is not a number from 0 to 2 counts as no preference: 1 gives Dark, 7 gives
    // NoPreference.
    const DesktopScheme scheme = ok && number <= 2 ? DesktopScheme(number) : DesktopScheme::NoPreference;
    // An empty scheme_ differs from every scheme, so the first answer is announced even when it is
    // NoPreference. A later repeat of the same value is dropped.
    if (scheme_ == scheme)
        return;
    // Stored before the signal, so that a slot calling scheme() sees the new value.
    scheme_ = scheme;
    emit changed(scheme);
}
