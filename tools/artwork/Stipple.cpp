#include "Stipple.h"

#include <random>

namespace speckle {

namespace {
constexpr QRgb base = 0xffcfcfcf;
}

const QList<QRgb> &greys()
{
    static const QList<QRgb> list{0xff9c9c9c, 0xffb5b5b5, base, 0xffe4e4e4, 0xfff6f6f6};
    return list;
}

QImage tile()
{
    QImage image(tileSize, tileSize, QImage::Format_RGB32);
    image.fill(base);
    // mt19937's sequence is fixed by the standard; the distributions are not,
    // so only its raw output is used.
    std::mt19937 random(19900501u);
    auto put = [&](int x, int y, QRgb colour) {
        image.setPixel((x + tileSize) % tileSize, (y + tileSize) % tileSize, colour);
    };
    const QList<QRgb> &g = greys();
    for (int i = 0; i < 620; ++i) {
        const int x = int(random() % tileSize), y = int(random() % tileSize);
        const unsigned kind = random() % 100;
        if (kind < 38) {
            put(x, y, g[1]);
        } else if (kind < 76) {
            put(x, y, g[3]);
        } else if (kind < 86) {
            put(x, y, g[0]);
        } else if (kind < 94) {
            put(x, y, g[4]);
        } else {
            // An occasional two-pixel fleck, dark with a light edge.
            put(x, y, g[1]);
            put(x + 1, y, g[0]);
            put(x + 1, y + 1, g[3]);
        }
    }
    return image;
}

void fill(QImage &image, QPoint phase, int scale)
{
    static const QImage t = tile();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, t.pixel((x / scale + phase.x()) % tileSize, (y / scale + phase.y()) % tileSize));
}

}  // namespace speckle
