#pragma once
// A panel whose lines scroll upwards one pixel per tick, each line centred;
// when the last line has reached the top it starts again from the first.

#include <QStringList>
#include <QTimer>

#include "platform/Panel.h"

class ScrollingPanel : public Panel {
    Q_OBJECT
public:
    explicit ScrollingPanel(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const { return lines_; }
    void setInterval(int milliseconds);  // default 150
    void setActive(bool active);
    bool isActive() const { return timer_.isActive(); }

    // Pixels moved so far in this round; for tests.
    int offset() const { return offset_; }
    // Moves one step as the timer does.
    void step();
    // The distance from one line to the next.
    int lineHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList lines_;
    QTimer timer_;
    int offset_ = 0;
};
