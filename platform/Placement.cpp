#include "platform/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/PlacementGeometry.h"
#include "platform/PlacementSettings.h"
#include "store/ProgramFiles.h"

namespace {

QString SettingsPath()
{
    return QFile::decodeName(BoundFiles().settingsFile.c_str());
}

enum ShowCmd { ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3 };

QMargins FrameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// Before the window manager has framed a new window its margins read as zero;
// the frame of any window already on screen is then the best guess.
QMargins LikelyFrameMargins(const QWidget *window)
{
    const QMargins own = FrameMarginsOf(window);
    if (!own.isNull())
        return own;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup ||
            other->windowType() == Qt::ToolTip || (other->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QMargins margins = FrameMarginsOf(other);
        if (!margins.isNull())
            return margins;
    }
    return {};
}

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

// QWidget::move() counts the frame only as far as it is known yet; telling the
// window itself that the point is its frame's lets the window system place a
// frame it has not drawn yet.
void MoveFrameTo(QWidget *window, const QPoint &framePosition)
{
    window->move(framePosition);
    if (QWindow *handle = window->windowHandle())
        handle->setFramePosition(framePosition);
}

int StoredShowCmd(const PlacementSettings &settings, const QString &section)
{
    const auto text = settings.value(section, "ShowCmd");
    const auto value = text ? ParseStoredInt(*text) : std::nullopt;
    return value.value_or(ShowNormal);
}

}  // namespace

Placement::Placement(QWidget *window, const QString &section, bool sizeLocked)
    : QObject(window), window_(window), section_(section), sizeLocked_(sizeLocked)
{
    window_->installEventFilter(this);
}

QString Placement::settingsFile()
{
    return SettingsPath();
}

bool Placement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    // The Show event comes before the window is mapped, so the place is
    // taken back before anything appears. A window minimised by the user gets
    // spontaneous hide and show events; those are not closing or opening.
    if (event->type() == QEvent::Show && !restored_) {
        restored_ = true;
        restore();
    } else if (event->type() == QEvent::Hide && restored_ && !event->spontaneous()) {
        // Every way of closing a window (close(), a dialog's done(), hide())
        // ends here; the window was on screen until this moment.
        write(true);
    }
    return false;
}

void Placement::restore()
{
    PlacementSettings settings(SettingsPath());
    if (!settings.load())
        return;
    const auto normPos = settings.value(section_, "NormPos");
    const auto stored = normPos ? ParseNormPos(*normPos) : std::nullopt;
    if (!stored)
        return;

    const QMargins margins = LikelyFrameMargins(window_);
    QSize clientSize = window_->size();
    if (!sizeLocked_)
        clientSize = stored->size().shrunkBy(margins).expandedTo(window_->minimumSize()).boundedTo(window_->maximumSize());
    const QRect frame(stored->topLeft(), clientSize.grownBy(margins));

    const auto placed = ReachableFrame(frame, margins.top(), !sizeLocked_, AvailableScreenAreas());
    if (!placed)
        return;  // off every screen: the window keeps its own place
    if (!sizeLocked_)
        window_->resize(placed->size().shrunkBy(margins));
    MoveFrameTo(window_, placed->topLeft());
    if (!sizeLocked_ && StoredShowCmd(settings, section_) == ShowMaximized)
        window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
}

void Placement::save()
{
    write(window_->isVisible());
}

void Placement::write(bool visible)
{
    int showCmd = ShowNormal;
    if (window_->isMinimized())
        showCmd = ShowMinimized;
    else if (window_->isMaximized())
        showCmd = ShowMaximized;
    QRect client = window_->normalGeometry();
    if (client.isEmpty())
        client = window_->geometry();
    const QRect frame = client.marginsAdded(FrameMarginsOf(window_));

    if (SettingsPath().isEmpty())
        return;
    QString error;
    const bool saved = PlacementSettings::Update(
        SettingsPath(),
        [&](PlacementSettings &settings) {
            settings.setValue(section_, "Flags", "0");
            settings.setValue(section_, "ShowCmd", std::to_string(showCmd));
            settings.setValue(section_, "MinMaxPos", "-1,-1,-1,-1");
            settings.setValue(section_, "NormPos", FormatNormPos(frame));
            settings.setValue(section_, "Visible", visible ? "1" : "0");
        },
        &error);
    if (!saved)
        qWarning("Cannot write the window placement to %s: %s", qPrintable(SettingsPath()), qPrintable(error));
}
