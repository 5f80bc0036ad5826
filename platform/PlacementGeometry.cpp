/*
 * Converts stored window edges to and from text and fits a frame onto the screens, keeping no
 * state between calls. Stored numbers pass through ParseCoordinate, whose limit bounds the later
 * sums and areas. ReachableFrame picks the screen with the largest overlap and moves the frame
 * only if part of it is uncovered.
 */
#include "platform/PlacementGeometry.h"

#include <QRegion>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "store/TextFormat.h"

namespace {

// Farther out than any real desktop; keeps the arithmetic below far from overflow.
constexpr long long kCoordinateLimit = 1 << 20;
// Room kept for a title bar whose height is not known yet.
constexpr int kMinTitleBarHeight = 20;

// The whole trimmed text must be one number: "12x" fails because parsing stops before the end, and
// 1048577 fails as one past the limit.
std::optional<int> ParseCoordinate(std::string_view text)
{
    text = Trimmed(text);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < -kCoordinateLimit || value > kCoordinateLimit)
        return std::nullopt;
    return static_cast<int>(value);
}

// The product is formed in long long, as two widths within the coordinate limit can multiply past
// an int.
long long OverlapArea(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// Every pixel of the frame lies on one screen or another.
bool WhollyOnScreens(const QRect &frame, const QList<QRect> &screens)
{
    // Screens are subtracted one after another, so a frame spanning two adjoining screens counts
    // as covered although neither holds it alone.
    QRegion uncovered(frame);
    for (const QRect &screen : screens)
        uncovered -= QRegion(screen);
    return uncovered.isEmpty();
}

// On an area from 0, 1920 long, a 400-pixel frame at 1800 moves to 1520. One of 2500 would have
// its last start at -580; the maximum raises that to 0, which also keeps clamp's bounds in order.
int ClampedStart(int start, int length, int areaStart, int areaLength)
{
    const int lastStart = std::max(areaStart, areaStart + areaLength - length);
    return std::clamp(start, areaStart, lastStart);
}

}  // namespace

std::optional<QRect> ParseNormPos(const std::string &text)
{
    int values[4];
    std::string_view rest(text);
    for (int i = 0; i < 4; ++i) {
        const auto comma = rest.find(',');
        const bool last = i == 3;
        // A comma must follow each of the first three numbers and none the fourth, so three or
        // five numbers are refused.
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        const auto value = ParseCoordinate(rest.substr(0, comma));
        if (!value)
            return std::nullopt;
        values[i] = *value;
        if (!last)
            rest.remove_prefix(comma + 1);
    }
    const int left = values[0], top = values[1], right = values[2], bottom = values[3];
    if (right <= left || bottom <= top)
        return std::nullopt;
    return QRect(left, top, right - left, bottom - top);
}

std::string FormatNormPos(const QRect &frame)
{
    char text[64];
    // Left plus width, since right() is one less; "10,20,110,70" thus reads as 100 by 50 and is
    // written back unchanged.
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", frame.left(), frame.top(), frame.left() + frame.width(),
                  frame.top() + frame.height());
    return text;
}

std::optional<int> ParseStoredInt(const std::string &text)
{
    return ParseCoordinate(text);
}

std::optional<QRect> ReachableFrame(const QRect &frame, int titleBarHeight, bool resizable, const QList<QRect> &screens)
{
    // Decorations not known yet: leave room for a title bar all the same.
    const int unknownDecoration = titleBarHeight > 0 ? 0 : kMinTitleBarHeight;
    const QRect needed = frame.adjusted(0, 0, 0, unknownDecoration);

    const QRect *best = nullptr;
    long long bestOverlap = 0;
    for (const QRect &screen : screens) {
        const long long overlap = OverlapArea(needed, screen);
        // Strictly greater: on a tie the earlier screen stays, and a screen without overlap is not
        // chosen.
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = &screen;
        }
    }
    if (!best)
        return std::nullopt;
    if (WhollyOnScreens(needed, screens))
        return frame;

    QRect placed = needed;
    if (resizable)
        placed.setSize(placed.size().boundedTo(best->size()));
    placed.moveTo(ClampedStart(placed.left(), placed.width(), best->left(), best->width()),
                  ClampedStart(placed.top(), placed.height(), best->top(), best->height()));
    // The title bar room served only for placing; it comes off again so that the caller gets the
    // frame's own height.
    placed.setHeight(placed.height() - unknownDecoration);
    return placed;
}
