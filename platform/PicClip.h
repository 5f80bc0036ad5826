#pragma once
// A picture cut into a grid of equal cells, counted row by row from the top left.

#include <QPixmap>

class PicClip {
public:
    PicClip() = default;
    PicClip(const QPixmap &picture, int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    // Null pixmap for an index outside 0 .. cellCount() - 1.
    QPixmap cell(int index) const;

private:
    QPixmap picture_;
    int columns_ = 1;
    int rows_ = 1;
};
