#pragma once
// The numbers of a stored placement and the check that a restored window can
// still be reached on some screen.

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
// asked when its title bar can be reached, otherwise moved onto the screen it
// overlaps most; a resizable frame larger than that screen is shrunk to it
// and moved onto it. Nothing when it overlaps no screen at all.
std::optional<QRect> ReachableFrame(const QRect &frame, int titleBarHeight, bool resizable,
                                    const QList<QRect> &screens);
