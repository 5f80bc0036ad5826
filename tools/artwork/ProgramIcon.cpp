// The program icon: the braid of the three rhythms on a round golden badge.

#include "Pictures.h"

#include "Waves.h"

#include <QBuffer>
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace {

// Paints the icon at size pixels into p; shared by the PNGs and the SVG.
void paintProgramIcon(QPainter &p, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-unit grid; the small icon keeps its lines a bit heavier.
    const double unit = size / 64.0;
    p.scale(unit, unit);
    const double heavier = size < 48 ? 1.2 : 1.0;

    const QPointF centre(32, 32);
    QRadialGradient face(QPointF(24, 20), 44);
    face.setColorAt(0, QColor(255, 250, 230));
    face.setColorAt(0.55, QColor(248, 226, 160));
    face.setColorAt(1, QColor(222, 160, 64));
    p.setPen(QPen(QColor(92, 50, 24), 2.2 * heavier));
    p.setBrush(face);
    p.drawEllipse(centre, 29.5, 29.5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2 * heavier));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 26.8, 26.8);

    waves::paintBraid(p, QRectF(8, 15, 48, 34), {3.8 * heavier, 6.2 * heavier, QColor(252, 240, 204), 0.8, false});
}

}  // namespace

QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintProgramIcon(p, size);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray drawProgramIconSvg()
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(64, 64));
    svg.setViewBox(QRect(0, 0, 64, 64));
    svg.setTitle(QStringLiteral("Lumora"));
    QPainter p(&svg);
    paintProgramIcon(p, 64);
    p.end();
    // The generator gives the size in millimetres; icon themes expect pixels.
    return QString::fromUtf8(buffer.data())
        .replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
                 QStringLiteral("<svg width=\"64\" height=\"64\""))
        .toUtf8();
}
