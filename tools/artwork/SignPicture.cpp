// The twelve sun-sign glyphs in a 4 x 3 grid of 130-pixel cells, dark on the
// speckled ground, each in a faint engraved frame.

#include "Pictures.h"

#include "Quantise.h"
#include "Stipple.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int cellSize = 130;
constexpr int columns = 4, rows = 3;
constexpr double glyphSize = 90;

// The report window shows a cell at (44, 32) over the same tile; starting
// each cell's speckles at that phase makes the cell sit seamlessly there.
constexpr QPoint reportCellPhase(44, 32);

const QColor ink(30, 38, 64);
const QColor engraveDark(128, 128, 128);
const QColor engraveLight(255, 255, 255);

QList<QRgb> palette()
{
    QList<QRgb> list = speckle::greys();
    list << 0xffffffff << engraveDark.rgb() << 0xff6c6c6c << 0xff000000 << ink.rgb() << 0xff3e4868 << 0xff5c6580
         << 0xff7e8598 << 0xffa2a7b4 << 0xff8a8a8a << 0xff4a4a4a;
    return list;
}

QPainterPath glyphPath(char32_t sign)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath path;
    path.addText(0, 0, font, QString::fromUcs4(&sign, 1));
    // Scale each glyph to the same size: the font's own sizes vary a lot.
    const QRectF box = path.boundingRect();
    const double scale = glyphSize / std::max(box.width(), box.height());
    QTransform t;
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

void paintCell(QPainter &p, const QRectF &cell, char32_t sign)
{
    const QRectF frame = cell.adjusted(5.5, 5.5, -6.5, -6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(engraveLight, 1));
    p.drawRoundedRect(frame.translated(1, 1), 9, 9);
    p.setPen(QPen(engraveDark, 1));
    p.drawRoundedRect(frame, 9, 9);

    const QPainterPath glyph = glyphPath(sign).translated(cell.center());
    p.fillPath(glyph.translated(2, 2), QColor(255, 255, 255, 200));
    // A thin stroke in the ink colour gives the glyphs a little more weight.
    p.strokePath(glyph, QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(glyph, ink);
}

}  // namespace

QImage drawSignPicture(int scale)
{
    QImage image(columns * cellSize * scale, rows * cellSize * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    for (int index = 0; index < columns * rows; ++index) {
        const QRect cell((index % columns) * cellSize, (index / columns) * cellSize, cellSize, cellSize);
        QImage ground(cellSize * scale, cellSize * scale, QImage::Format_RGB32);
        speckle::fill(ground, reportCellPhase, scale);
        p.drawImage(QRectF(cell), ground);
        paintCell(p, cell, char32_t(0x2648 + index));
    }
    p.end();
    return quantise(image, palette());
}
