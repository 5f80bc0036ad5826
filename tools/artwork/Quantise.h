#pragma once
// Reduces a picture to a fixed palette. Error diffusion keeps areas already
// painted in palette colours clean and only dithers gradients and edges.

#include <QImage>
#include <QList>

QImage quantise(const QImage &source, const QList<QRgb> &palette);
