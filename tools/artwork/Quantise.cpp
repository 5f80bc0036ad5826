/*
 * Matches pixels to the palette one at a time in a float copy of the picture, writing palette
 * indices to an 8-bit image. The difference each match leaves is added to neighbours still to be
 * visited, so a pixel's value is final only when the scan reaches it. The palette also becomes the
 * colour table, so its order fixes the meaning of the indices.
 */
#include "Quantise.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct Rgb {
    float r, g, b;
};

// Weighted distance that follows the eye a little better than plain RGB.
float distance(const Rgb &a, QRgb b)
{
    const float dr = a.r - qRed(b), dg = a.g - qGreen(b), db = a.b - qBlue(b);
    const float meanRed = (a.r + qRed(b)) / 2;
    // Left squared, as it is only compared. Red's weight rises from 2 to about 3 with the mean red
    // while blue's falls from about 3 to 2; green stays at 4.
    return (2 + meanRed / 256) * dr * dr + 4 * dg * dg + (2 + (255 - meanRed) / 256) * db * db;
}

int nearest(const Rgb &c, const QList<QRgb> &palette)
{
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const float d = distance(c, palette[i]);
        // Strictly less, so on a tie or a duplicate colour the earlier entry wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage quantise(const QImage &source, const QList<QRgb> &palette)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    std::vector<Rgb> pixels(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = rgb.pixel(x, y);
            pixels[std::size_t(y) * w + x] = {float(qRed(p)), float(qGreen(p)), float(qBlue(p))};
        }

    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(palette);
    auto spread = [&](int x, int y, const Rgb &error, float weight) {
        // Error that would leave the picture at the sides or bottom is dropped.
        if (x < 0 || x >= w || y >= h)
            return;
        Rgb &p = pixels[std::size_t(y) * w + x];
        p.r += error.r * weight;
        p.g += error.g * weight;
        p.b += error.b * weight;
    };
    // Serpentine Floyd-Steinberg: alternate directions avoid diagonal streaks.
    for (int y = 0; y < h; ++y) {
        const bool leftToRight = y % 2 == 0;
        const int step = leftToRight ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            Rgb c = pixels[std::size_t(y) * w + x];
            // Carried error can leave the range: 250 plus 12 counts as 255, so the excess is not
            // passed on.
            c = {std::clamp(c.r, 0.f, 255.f), std::clamp(c.g, 0.f, 255.f), std::clamp(c.b, 0.f, 255.f)};
            const int index = nearest(c, palette);
            out.setPixel(x, y, uint(index));
            const QRgb chosen = palette[index];
            const Rgb error{c.r - qRed(chosen), c.g - qGreen(chosen), c.b - qBlue(chosen)};
            // The shares add up to 16/16: an error of 16 gives 7 ahead, then 3, 5 and 1 below.
            // Using step mirrors them on right-to-left rows.
            spread(x + step, y, error, 7.f / 16);
            spread(x - step, y + 1, error, 3.f / 16);
            spread(x, y + 1, error, 5.f / 16);
            spread(x + step, y + 1, error, 1.f / 16);
        }
    }
    return out;
}
