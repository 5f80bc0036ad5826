// The main window's background: the title lettering at the top, a column of
// the rhythm initials P, E and I on either side, each letter on its own wave,
// the braid of the three rhythms in the middle, a quiet panel behind the
// birthday list and a plate under the maker's line and the ticker.

#include "Pictures.h"

#include "Colours.h"
#include "Quantise.h"
#include "Waves.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Drawn in window coordinates, at the size the window shows it, so that
// start-up neither decodes more pixels than it shows nor scales them.
constexpr double windowWidth = 670, windowHeight = 390;
constexpr int imageWidth = 670, imageHeight = 390;

// Where the window puts its controls.
const QRectF menuArea(0, 0, 169, 29);
const QRectF listArea(204, 176, 257, 133);
const QRectF stripArea(32, 356, 613, 21);

const QColor outline(43, 26, 18);
const QColor tanDark(176, 133, 86);
const QColor tan(212, 180, 131);
const QColor sand(223, 198, 150);
const QColor parchment(234, 215, 174);
const QColor cream(248, 238, 214);
const QColor amber(226, 156, 58);
const QColor lightGold(246, 215, 122);
const QColor plate(122, 98, 74);

// Letters get a lighter edge of their own colour.
QColor highlight(const QColor &c)
{
    return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
}

QList<QRgb> palette()
{
    QList<QRgb> list{outline.rgb(), tanDark.rgb(), tan.rgb(),   sand.rgb(),      parchment.rgb(),
                     cream.rgb(),   0xffffffff,    amber.rgb(), lightGold.rgb(), plate.rgb()};
    for (int r = 0; r < 3; ++r)
        list << colours::rhythm(r).rgb() << highlight(colours::rhythm(r)).rgb();
    return list;
}

QPainterPath textPath(const QString &text, const QFont &font, const QPointF &centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

void paintGround(QPainter &p)
{
    QRadialGradient glow(QPointF(335, 215), 430);
    glow.setColorAt(0, cream);
    glow.setColorAt(0.4, parchment);
    glow.setColorAt(0.7, sand);
    glow.setColorAt(1, tan);
    p.fillRect(QRectF(0, 0, windowWidth, windowHeight), glow);
}

// A panel sunk into the ground: dark edge above and left, light below and right.
void paintSunkenPanel(QPainter &p, const QRectF &box, double radius, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(box.translated(1, 1), radius, radius);
    p.setBrush(tanDark);
    p.drawRoundedRect(box.translated(-1, -1), radius, radius);
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
}

void paintTitle(QPainter &p)
{
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    font.setPixelSize(60);
    font.setStyleStrategy(QFont::NoFontMerging);
    // Centred between the menu buttons and the right edge of the list panel.
    const QPointF centre((menuArea.right() + 12 + listArea.right() + 40) / 2, 42);
    const QPainterPath title = textPath(QStringLiteral("Cyclarions"), font, centre);

    p.fillPath(title.translated(3, 3), tanDark);
    p.strokePath(title, QPen(outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF box = title.boundingRect();
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0, QColor(255, 246, 200));
    gold.setColorAt(0.45, lightGold);
    gold.setColorAt(1, amber);
    p.fillPath(title, gold);
}

void paintLetter(QPainter &p, const QString &letter, int rhythm, const QPointF &centre, double wavePhase)
{
    const QColor colour = colours::rhythm(rhythm);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(108);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QPainterPath glyph = textPath(letter, font, centre);

    // The wave runs behind the letter's foot.
    const QRectF waveBox(centre.x() - 64, glyph.boundingRect().bottom() - 22, 128, 24);
    const QPainterPath wave = waves::wave(waveBox, 1.5, wavePhase);
    p.strokePath(wave, QPen(outline, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(wave, QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    p.fillPath(glyph.translated(4, 4), tanDark);
    p.strokePath(glyph, QPen(outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A light edge top left, as if lit from there.
    p.fillPath(glyph, highlight(colour));
    p.save();
    p.setClipPath(glyph);
    p.fillPath(glyph.translated(2, 2), colour);
    p.restore();
}

void paintColumn(QPainter &p, double centreX, double phase)
{
    const QRectF column(centreX - 78, 40, 156, 306);
    paintSunkenPanel(p, column, 16, cream);
    const QString letters[3] = {QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("I")};
    for (int i = 0; i < 3; ++i)
        paintLetter(p, letters[i], i, QPointF(centreX, column.top() + 51 + 102 * i), phase + i * 1.2);
}

void paintListPanel(QPainter &p)
{
    paintSunkenPanel(p, listArea.adjusted(-12, -12, 12, 12), 12, cream);
}

// A name plate: flat, so both the silver line and the black ticker read on it.
void paintStrip(QPainter &p)
{
    const QRectF box = stripArea.adjusted(-10, -6, 10, 6);
    paintSunkenPanel(p, box, 8, plate);
    p.setPen(QPen(amber, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);
}

}  // namespace

QImage drawMainBackground(int scale)
{
    QImage image(imageWidth * scale, imageHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale * imageWidth / windowWidth, scale * imageHeight / windowHeight);

    paintGround(p);
    paintTitle(p);
    paintColumn(p, 100, 0.0);
    paintColumn(p, windowWidth - 100, 3.14);
    waves::paintBraid(p, QRectF(listArea.left() - 8, 90, listArea.width() + 16, 60), {4.5, 10, cream, 1.5, true});
    paintListPanel(p);
    paintStrip(p);
    p.end();
    return quantise(image, palette());
}
