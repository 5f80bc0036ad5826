#pragma once
// A bar of flat tool buttons over a tiled wallpaper. Hints take the form
// "tooltip|status text" (see platform/Hint.h).

#include <QPixmap>
#include <QToolButton>
#include <QWidget>

class SpeedBar : public QWidget {
    Q_OBJECT
public:
    explicit SpeedBar(QWidget *parent = nullptr);

    void setWallpaper(const QPixmap &tile);
    void setButtonSize(const QSize &size);        // e.g. 44 x 44
    void setButtonOffsets(int across, int down);  // gap before the first button and from the top
    void setOuterBevel(bool on);                  // a raised edge round the bar; on by default

    // Adds a flat button at the next place (or at x when x >= 0). The
    // disabled picture is shown while the button is disabled; when it is
    // null a greyed form of the normal one is used. caption is the longer
    // name the bar lists the button by (kept as a property "caption").
    QToolButton *addButton(const QString &objectName, const QString &text, const QString &caption, const QString &hint,
                           const QPixmap &normal, const QPixmap &disabled = {}, int x = -1);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap wallpaper_;
    QSize buttonSize_{44, 44};
    int offsetAcross_ = 2;
    int offsetDown_ = 4;
    int nextX_ = -1;
    bool outerBevel_ = true;
};
