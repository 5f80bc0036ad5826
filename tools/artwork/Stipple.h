#pragma once
// The light speckled grey ground: a tileable texture from a fixed seed, so
// every run draws the same speckles. The sign picture and the report
// background are laid on the same tile.

#include <QImage>
#include <QList>
#include <QPoint>

namespace speckle {

constexpr int tileSize = 64;

// The greys the tile uses, lightest last.
const QList<QRgb> &greys();

QImage tile();

// Covers the whole image with the tile; the image's pixel (x, y) shows the
// tile's pixel (x + phase.x, y + phase.y), wrapped. At a scale above 1 each
// speckle covers scale x scale pixels, phase staying in the tile's pixels.
void fill(QImage &image, QPoint phase = {}, int scale = 1);

}  // namespace speckle
