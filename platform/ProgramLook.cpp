/*
 * Combines the user's choice with the desktop's scheme into one dark flag, and swaps the
 * application and tooltip palettes when that flag flips. The constructor loads the stored choice;
 * later choose() and the desktop watcher each update their own half, and all three end in apply().
 * Both looks are derived from the palettes captured at construction.
 */
#include "platform/ProgramLook.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

#include "platform/PlacementSettings.h"
#include "store/Errors.h"

namespace {

const char *const kSection = "Look";
const char *const kKey = "Scheme";

// The palette the program started with: its light look.
std::optional<QPalette> &StartPalette()
{
    static std::optional<QPalette> palette;
    return palette;
}

}  // namespace

void KeepLightLook(QWidget *window)
{
    // Before any ProgramLook exists nothing has been recorded, so the application's current
    // palette is used.
    const QPalette light = StartPalette().value_or(QApplication::palette());
    // Every role set of its own, so that none follows the application's palette.
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole)
                own.setBrush(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                             light.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    window->setPalette(own);
}

LookChoice StoredLookChoice(const QString &settingsFile)
{
    PlacementSettings settings(settingsFile);
    if (!settings.load())
        return LookChoice::FollowDesktop;
    return LookChoiceOf(settings.value(kSection, kKey));
}

bool StoreLookChoice(const QString &settingsFile, LookChoice choice, QString *error)
{
    return PlacementSettings::Update(
        settingsFile,
        [choice](PlacementSettings &settings) { settings.setValue(kSection, kKey, LookChoiceText(choice)); }, error);
}

ProgramLook::ProgramLook(const QString &settingsFile, QObject *parent)
    : QObject(parent), settingsFile_(settingsFile), standard_(QApplication::palette()),
      standardTips_(QToolTip::palette()), choice_(StoredLookChoice(settingsFile))
{
    // Only the first object records the palette; a later one might be built while the dark look is
    // showing.
    if (!StartPalette())
        StartPalette() = standard_;
    apply();
}

void ProgramLook::followDesktop(const QDBusConnection &bus)
{
    // A second watcher would handle every scheme change twice, so later calls do nothing.
    if (watcher_)
        return;
    watcher_ = new DesktopSchemeWatcher(bus, this);
    connect(watcher_, &DesktopSchemeWatcher::changed, this, [this](DesktopScheme scheme) {
        desktop_ = scheme;
        apply();
    });
}

void ProgramLook::followDesktopOncePainted(QWidget *window, std::function<QDBusConnection()> bus)
{
    busOncePainted_ = std::move(bus);
    window->installEventFilter(this);
}

bool ProgramLook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // Removed at the first paint, so the bus is joined once; returning false below lets the
        // window paint as usual.
        watched->removeEventFilter(this);
        // After this paint has reached the screen.
        QMetaObject::invokeMethod(
            this, [this] { followDesktop(busOncePainted_()); }, Qt::QueuedConnection);
    }
    return false;
}

void ProgramLook::choose(LookChoice choice)
{
    // Set before apply(), which reads it, and before storing, so a failed write throws with the
    // new look already showing.
    choice_ = choice;
    apply();
    QString error;
    if (!StoreLookChoice(settingsFile_, choice, &error))
        throw LumoraError(
            tr("The look cannot be kept in %1: %2").arg(QDir::toNativeSeparators(settingsFile_), error).toStdString());
}

void ProgramLook::apply()
{
    // dark_ starts false, so a light result at construction returns early and leaves the palettes
    // untouched.
    const bool dark = IsDarkLook(choice_, desktop_);
    // Light is the palette the program started with.
    if (dark == dark_)
        return;
    // Updated before the palettes and the signal, so code reacting to either reads the new value
    // from dark().
    dark_ = dark;
    QApplication::setPalette(LookPalette(dark, standard_));
    // Tooltips keep a palette of their own.
    QToolTip::setPalette(LookPalette(dark, standardTips_));
    emit darkChanged(dark);
}
