#pragma once
// A panel that fills its own background with the palette's window colour.
// Unlike an auto-filled widget it does not count as opaque, so a picture
// under it is copied to the screen in one piece instead of being cut around
// it (which Qt's raster painter spreads over a pool of threads).

#include <QFrame>

class Panel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *event) override;
};
