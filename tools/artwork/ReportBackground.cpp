// The age and day-of-birth window's background: the speckled ground, a raised
// smooth panel behind the text labels, an engraved frame around the sign and
// the three rhythm waves, faint, along the bottom.

#include "Pictures.h"

#include "Colours.h"
#include "Quantise.h"
#include "Stipple.h"
#include "Waves.h"

#include <QPainter>

namespace {

constexpr int width = 426, height = 223;
const QRectF labelArea(180, 20, 245, 150);
const QRectF signCell(44, 32, 130, 130);
const QRectF signLabel(4, 168, 213, 29);
const QRectF okButton(320, 180, 94, 33);

const QColor panelFill(232, 232, 232);
const QColor dark(128, 128, 128);
const QColor light(255, 255, 255);

// Muted forms of the rhythm colours: decoration, not information.
QColor faint(const QColor &c)
{
    return QColor((c.red() + 2 * 200) / 3, (c.green() + 2 * 200) / 3, (c.blue() + 2 * 200) / 3);
}

QList<QRgb> palette()
{
    QList<QRgb> list = speckle::greys();
    list << 0xffffffff << dark.rgb() << panelFill.rgb() << 0xff6c6c6c << 0xffdadada;
    for (int r = 0; r < 3; ++r)
        list << faint(colours::rhythm(r)).rgb();
    list << 0xffc4c4c4 << 0xff8e8e8e << 0xffa8a8a8;
    return list;
}

void paintBevel(QPainter &p, const QRectF &box, double radius, bool raised)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(raised ? dark : light, 1));
    p.drawRoundedRect(box.translated(1, 1), radius, radius);
    p.setPen(QPen(raised ? light : dark, 1));
    p.drawRoundedRect(box, radius, radius);
}

}  // namespace

QImage drawReportBackground(int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    speckle::fill(image, {}, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    const QRectF panel = labelArea.adjusted(2.5, -6.5, -5.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(panelFill);
    p.drawRoundedRect(panel, 8, 8);
    paintBevel(p, panel, 8, true);

    paintBevel(p, signCell.adjusted(-3.5, -3.5, 2.5, 2.5), 6, false);

    // Below the sign's name, left of the OK button.
    const QRectF waveBand(8, signLabel.bottom() + 5, okButton.left() - 20, 14);
    for (int r = 0; r < 3; ++r) {
        const double cycles = 4.0 * 23 / (23 + 5 * r);
        p.strokePath(waves::wave(waveBand, cycles, r * 2.1, true),
                     QPen(faint(colours::rhythm(r)), 2, Qt::SolidLine, Qt::RoundCap));
    }
    paintBevel(p, QRectF(0.5, 0.5, width - 2, height - 2), 0, true);
    p.end();
    return quantise(image, palette());
}
