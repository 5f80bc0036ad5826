/*
 * Cuts cells by whole-number division, so leftover pixels at the right and bottom belong to none.
 */
#include "platform/PicClip.h"

#include <algorithm>

PicClip::PicClip(const QPixmap &picture, int columns, int rows)
    : picture_(picture), columns_(std::max(columns, 0)), rows_(std::max(rows, 0))
{
}

QPixmap PicClip::cell(int index) const
{
    // Zero columns or rows make cellCount() 0, so this also keeps the divisions below from
    // dividing by zero.
    if (picture_.isNull() || index < 0 || index >= cellCount())
        return {};
    const int width = picture_.width() / columns_;
    const int height = picture_.height() / rows_;
    // With 4 columns, index 6 is column 2 of row 1.
    return picture_.copy(index % columns_ * width, index / columns_ * height, width, height);
}
