#pragma once
// The numbers of a stored placement and where a restored window goes so that
// the whole of it is on a screen.

#include <QList>
#include <QRect>
#include <optional>
#include <string>

// "left,top,right,bottom" (right and bottom exclusive) to a rectangle; nothing
// for anything but four sane integers describing a non-empty rectangle.
std::optional<QRect> ParseNormPos(const std::string &text);
std::string FormatNormPos(const QRect &frame);
std::optional<int> ParseStoredInt(const std::string &text);

// Where a window frame may go on the screens given (available areas): as
// asked when it lies wholly on the screens, otherwise moved wholly onto the
// screen it overlaps most (a frame larger than that screen to its top left
// corner; a resizable one is shrunk to it first). Nothing when it overlaps no
// screen at all. titleBarHeight is the part of the frame above the client
// area; 0 means the decorations are not known yet and room is kept for them.
std::optional<QRect> ReachableFrame(const QRect &frame, int titleBarHeight, bool resizable,
                                    const QList<QRect> &screens);
