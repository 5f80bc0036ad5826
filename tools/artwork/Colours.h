#pragma once
// Colours shared by several pictures, so the rhythms look the same everywhere.

#include <QColor>

namespace colours {
inline const QColor physical{200, 48, 40};
inline const QColor emotional{44, 140, 58};
inline const QColor intellectual{40, 92, 176};

inline QColor rhythm(int index)
{
    switch (index) {
    case 0: return physical;
    case 1: return emotional;
    default: return intellectual;
    }
}
}  // namespace colours
