// The pictures of the flat bar buttons, 24 x 24, each with a greyed twin for
// the disabled state, the OK button's check and the list's check mark.

#include "Pictures.h"

#include "Colours.h"
#include "Waves.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace {

// Draws every picture with vector calls on a small logical grid, so one set of coordinates serves
// each scale. drawButtonGlyphs runs a table of drawing functions through paint, which supplies a
// transparent image and a scaled painter, and passes each result to greyed for its disabled twin.
// The drawing functions work from back to front and share one painter, so a pen or brush stays in
// force until the next is set, and reordering steps changes both what covers what and how it is
// coloured.
constexpr int glyphSize = 24;
const QColor outline(40, 36, 34);

// Many outlines one unit wide run along half coordinates: a stroke centred on 5.5 covers 5 to 6, a
// whole pixel at scale 1, instead of blurring over two.
QPen pen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// size is in logical units: 24 at scale 2 gives a 48 pixel image, with pen widths doubled too. The
// fill is needed because a new QImage holds uninitialised pixels, and the painter must end before
// the image is converted.
QImage paint(int size, int scale, const std::function<void(QPainter &)> &draw)
{
    QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The classic greyed look: the picture's darker parts as a grey silhouette
// with a white one a pixel down and right; light parts drop out.
QImage greyed(const QImage &normal, int scale)
{
    QImage mask(normal.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QColor c = normal.pixelColor(x, y);
            const double luminance = (0.30 * c.redF() + 0.59 * c.greenF() + 0.11 * c.blueF());
            // Full weight up to luminance 0.57, none from 0.82, a straight ramp between. A solid
            // (130, 196, 84) has luminance 0.643, so darkness 0.71 and a mask alpha of 180.
            const double darkness = std::clamp((0.82 - luminance) / 0.25, 0.0, 1.0);
            // Only alpha matters in the mask. Multiplying by the picture's own alpha keeps
            // antialiased edges soft.
            mask.setPixelColor(x, y, QColor(0, 0, 0, int(c.alpha() * darkness)));
        }
    auto tinted = [&](const QColor &colour) {
        QImage t = mask;
        QPainter p(&t);
        // SourceIn puts the colour wherever the mask has alpha and scales it by that alpha,
        // turning the mask into a silhouette of one colour.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(t.rect(), colour);
        return t;
    };
    QImage result(normal.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter p(&result);
    // This painter is not scaled, so an offset of scale device pixels is one logical pixel. White
    // goes first; the grey then covers all but its lower right rim.
    p.drawImage(scale, scale, tinted(Qt::white));
    p.drawImage(0, 0, tinted(QColor(128, 128, 128)));
    p.end();
    return result.convertToFormat(QImage::Format_ARGB32);
}

void drawDoor(QPainter &p)
{
    // Frame with daylight through the open doorway.
    p.setPen(pen(outline, 1));
    p.setBrush(QColor(255, 238, 150));
    p.drawRect(QRectF(5.5, 2.5, 14, 19));
    p.fillRect(QRectF(6, 17, 13, 4), QColor(130, 196, 84));  // grass outside
    // The door swung open towards us on its left hinge.
    QPainterPath door;
    // The free edge at 11.5 runs from 0.6 to 23.4, longer than the hinge side's 2.5 to 21.5, which
    // makes the door seem to come forward.
    door.moveTo(5.5, 2.5);
    door.lineTo(11.5, 0.6);
    door.lineTo(11.5, 23.4);
    door.lineTo(5.5, 21.5);
    door.closeSubpath();
    QLinearGradient wood(5, 0, 12, 0);
    wood.setColorAt(0, QColor(112, 60, 22));
    wood.setColorAt(1, QColor(190, 116, 50));
    p.setBrush(wood);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(10, 12.5), 1, 1);
}

void drawWaves(QPainter &p)
{
    // Stacked rather than crossing: at this size crossing waves read as a tangle.
    const double cycles[3] = {1.75, 1.45, 1.2};
    // Boxes 5 high at a step of 6 start at 3.5, 9.5 and 15.5, leaving one unit between neighbours.
    for (int r = 0; r < 3; ++r)
        p.strokePath(waves::wave(QRectF(2.5, 3.5 + 6 * r, 19, 5), cycles[r], 0), pen(colours::rhythm(r), 2));
}

void drawCalendar(QPainter &p)
{
    const QRectF page(3.5, 4.5, 17, 17.5);
    p.fillRect(page.translated(1, 1), QColor(0, 0, 0, 70));
    p.setPen(pen(outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 44, 36));
    p.drawRect(QRectF(4, 5, 16, 4.5));
    // Binder rings.
    p.setPen(pen(QColor(70, 70, 70), 1.4));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 6.5));
    p.drawLine(QPointF(16, 2.5), QPointF(16, 6.5));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath digits;
    digits.addText(0, 0, font, QStringLiteral("31"));
    const QRectF box = digits.boundingRect();
    // Centred by the measured outline, not by font metrics, so the digits stay in place if another
    // font is substituted. 15.8 is about midway between the red band's end at 9.5 and the page's
    // at 22.
    digits.translate(QPointF(12, 15.8) - box.center());
    p.fillPath(digits, outline);
}

void drawHourglass(QPainter &p)
{
    QPainterPath glass;
    glass.moveTo(7, 4.5);
    glass.cubicTo(7, 9.5, 11, 10.5, 11, 12);
    glass.cubicTo(11, 13.5, 7, 14.5, 7, 19.5);
    glass.lineTo(17, 19.5);
    glass.cubicTo(17, 14.5, 13, 13.5, 13, 12);
    glass.cubicTo(13, 10.5, 17, 9.5, 17, 4.5);
    glass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 236, 246));
    p.drawPath(glass);
    // Sand: a little left above, a heap below and the falling thread.
    const QColor sand(226, 170, 60);
    p.save();
    // The sand shapes are wider than the glass and rely on this clip for their sides. It must be
    // gone before the outline is drawn, or the outer half of that stroke would be cut off.
    p.setClipPath(glass);
    p.fillRect(QRectF(7, 8.3, 10, 4), sand);
    QPainterPath heap;
    heap.moveTo(6, 19.5);
    // The curve peaks halfway to its control point, at y 16, so the falling thread, which ends at
    // 17, runs into the heap.
    heap.quadTo(12, 12.5, 18, 19.5);
    heap.closeSubpath();
    p.fillPath(heap, sand);
    p.fillRect(QRectF(11.6, 11, 0.9, 6), sand);
    p.restore();
    p.setPen(pen(QColor(70, 90, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    // Wooden ends and posts.
    p.setPen(pen(QColor(80, 44, 18), 1));
    p.setBrush(QColor(170, 104, 46));
    p.drawRoundedRect(QRectF(4.5, 1.5, 15, 3), 1, 1);
    p.drawRoundedRect(QRectF(4.5, 19.5, 15, 3), 1, 1);
    p.setPen(pen(QColor(120, 70, 30), 1.2));
    p.drawLine(QPointF(5.8, 4.5), QPointF(5.8, 19.5));
    p.drawLine(QPointF(18.2, 4.5), QPointF(18.2, 19.5));
}

void drawBin(QPainter &p)
{
    QPainterPath body;
    body.moveTo(5.5, 7.5);
    body.lineTo(18.5, 7.5);
    body.lineTo(17, 22.5);
    body.lineTo(7, 22.5);
    body.closeSubpath();
    QLinearGradient metal(5, 0, 19, 0);
    metal.setColorAt(0, QColor(150, 158, 166));
    metal.setColorAt(0.4, QColor(232, 236, 240));
    metal.setColorAt(1, QColor(120, 128, 136));
    p.setPen(pen(outline, 1));
    p.setBrush(metal);
    p.drawPath(body);
    p.setPen(pen(QColor(96, 104, 112), 0.9));
    // The ribs lean inwards with the tapering body: the one at 9.5 ends at 9.875, the one at 14.5
    // at 14.125, and the middle one stays upright.
    for (double x : {9.5, 12.0, 14.5})
        p.drawLine(QPointF(x, 10), QPointF(x - (x - 12) * 0.15, 20.5));
    p.setPen(pen(outline, 1));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(3.5, 4.5, 17, 3), 1, 1);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(9.5, 2, 5, 2.5), 1, 1);
}

void drawNoEntry(QPainter &p)
{
    const QColor red(206, 40, 32);
    // Ring and bar are both drawn dark and wide, then both red and narrower, leaving a dark rim of
    // 0.8 on each side. Finishing one shape before the other would put the bar's dark rim across
    // the red ring.
    p.setPen(pen(QColor(120, 20, 16), 4.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(6.6, 6.6), QPointF(17.4, 17.4));
    p.setPen(pen(red, 2.8));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(6.6, 6.6), QPointF(17.4, 17.4));
}

void drawDisk(QPainter &p)
{
    QPainterPath body;
    body.moveTo(3.5, 3.5);
    body.lineTo(18, 3.5);
    body.lineTo(20.5, 6);
    body.lineTo(20.5, 20.5);
    body.lineTo(3.5, 20.5);
    body.closeSubpath();
    p.setPen(pen(QColor(18, 30, 60), 1));
    p.setBrush(QColor(44, 76, 150));
    p.drawPath(body);
    // Metal shutter with its window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 202, 210));
    p.drawRect(QRectF(7, 4, 10, 6.5));
    // The body's colour again, so that the window looks like a hole in the shutter; change the two
    // together.
    p.setBrush(QColor(44, 76, 150));
    p.drawRect(QRectF(13.5, 5, 2, 4.5));
    // Label.
    p.setPen(pen(QColor(18, 30, 60), 0.8));
    p.setBrush(QColor(250, 250, 244));
    p.drawRect(QRectF(6, 13, 12, 7.5));
    p.setPen(pen(QColor(200, 60, 50), 0.8));
    p.drawLine(QPointF(7.5, 15.5), QPointF(16.5, 15.5));
    p.setPen(pen(QColor(150, 150, 160), 0.8));
    p.drawLine(QPointF(7.5, 18), QPointF(16.5, 18));
}

// The three rhythm items: the rhythm's wave under a sign of what it governs.
void drawRhythmWave(QPainter &p, int rhythm)
{
    // The box starts at 15.5, so the sign above has to end before that; the lowest, the bulb's
    // cap, reaches 13.5.
    p.strokePath(waves::wave(QRectF(2.5, 15.5, 19, 6), 1.5, 0), pen(colours::rhythm(rhythm), 2.2));
}

void drawPhysical(QPainter &p)
{
    // A dumbbell.
    p.setPen(pen(outline, 1));
    p.setBrush(QColor(110, 116, 124));
    // The bar goes first so that the plates cover its ends.
    p.drawRect(QRectF(6.5, 7, 11, 2));
    p.setBrush(QColor(60, 64, 70));
    p.drawRoundedRect(QRectF(3.5, 3.5, 3.5, 9), 1, 1);
    p.drawRoundedRect(QRectF(17, 3.5, 3.5, 9), 1, 1);
    p.drawRoundedRect(QRectF(1.5, 5, 2, 6), 0.8, 0.8);
    p.drawRoundedRect(QRectF(20.5, 5, 2, 6), 0.8, 0.8);
    drawRhythmWave(p, 0);
}

void drawEmotional(QPainter &p)
{
    QPainterPath heart;
    heart.moveTo(12, 13);
    heart.cubicTo(4, 8, 5.5, 1.5, 9.2, 2.2);
    heart.cubicTo(10.8, 2.5, 11.6, 3.6, 12, 4.8);
    // The right half mirrors the left about x 12: each x becomes 24 minus x, so 9.2 pairs with
    // 14.8. Change both halves together.
    heart.cubicTo(12.4, 3.6, 13.2, 2.5, 14.8, 2.2);
    heart.cubicTo(18.5, 1.5, 20, 8, 12, 13);
    QRadialGradient fill(QPointF(10, 5), 8);
    fill.setColorAt(0, colours::emotional.lighter(160));
    fill.setColorAt(1, colours::emotional);
    p.setPen(pen(colours::emotional.darker(180), 1));
    p.setBrush(fill);
    p.drawPath(heart);
    drawRhythmWave(p, 1);
}

void drawIntellectual(QPainter &p)
{
    // A lit bulb.
    QRadialGradient glow(QPointF(11, 5.5), 6);
    glow.setColorAt(0, QColor(255, 252, 210));
    glow.setColorAt(1, QColor(250, 206, 60));
    p.setPen(pen(QColor(120, 90, 20), 1));
    p.setBrush(glow);
    QPainterPath bulb;
    bulb.moveTo(9.5, 11);
    bulb.cubicTo(9.5, 9, 6.5, 8, 6.5, 5.5);
    bulb.cubicTo(6.5, 2.8, 9, 1, 12, 1);
    bulb.cubicTo(15, 1, 17.5, 2.8, 17.5, 5.5);
    bulb.cubicTo(17.5, 8, 14.5, 9, 14.5, 11);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.setPen(pen(QColor(80, 84, 90), 1));
    p.setBrush(QColor(170, 174, 180));
    p.drawRect(QRectF(9.5, 11, 5, 2.5));
    drawRhythmWave(p, 2);
}

void drawPrinter(QPainter &p)
{
    // Paper going in at the back, with a chart on it.
    p.setPen(pen(outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 1.5, 11, 9));
    for (int r = 0; r < 3; ++r)
        p.strokePath(waves::wave(QRectF(7.5, 3 + 2.2 * r, 9, 2), 1.2, r), pen(colours::rhythm(r), 0.9));
    // The body.
    QLinearGradient body(0, 9, 0, 19);
    body.setColorAt(0, QColor(214, 218, 224));
    body.setColorAt(1, QColor(132, 138, 148));
    p.setBrush(body);
    // Still outlined by the pen set for the paper, since strokePath takes its own pen and leaves
    // the painter's alone. The body hides the sheet's lower edge.
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 180, 70));
    p.drawEllipse(QPointF(18.5, 12.5), 1, 1);
    // The printed sheet coming out at the front.
    p.setPen(pen(outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 15.5, 11, 7));
    p.setPen(pen(QColor(150, 150, 160), 0.8));
    p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
    p.drawLine(QPointF(8, 20.5), QPointF(14, 20.5));
}

void drawCheck(QPainter &p, double scale, double width)
{
    p.scale(scale, scale);
    QPainterPath tick;
    tick.moveTo(3.5, 10.5);
    tick.lineTo(8, 15);
    tick.lineTo(16.5, 4.5);
    p.strokePath(tick, pen(QColor(20, 84, 30), width + 1.6));
    p.strokePath(tick, pen(QColor(52, 168, 64), width));
}

}  // namespace

std::vector<ButtonGlyph> drawButtonGlyphs(int scale)
{
    const std::pair<QString, std::function<void(QPainter &)>> designs[] = {
        {QStringLiteral("close"), drawDoor},          {QStringLiteral("bio"), drawWaves},
        {QStringLiteral("day"), drawCalendar},        {QStringLiteral("age"), drawHourglass},
        {QStringLiteral("delete"), drawBin},          {QStringLiteral("cancel"), drawNoEntry},
        {QStringLiteral("save"), drawDisk},           {QStringLiteral("physical"), drawPhysical},
        {QStringLiteral("emotional"), drawEmotional}, {QStringLiteral("intellectual"), drawIntellectual},
        {QStringLiteral("print"), drawPrinter},
    };
    std::vector<ButtonGlyph> glyphs;
    for (const auto &[name, draw] : designs) {
        const QImage normal = paint(glyphSize, scale, draw);
        glyphs.push_back({name, normal, greyed(normal, scale)});
    }
    // Drawn on a grid of 20, not 24, so at scale 2 this image is 40 pixels wide beside the others'
    // 48.
    const QImage ok = paint(20, scale, [](QPainter &p) { drawCheck(p, 1.0, 3.2); });
    glyphs.push_back({QStringLiteral("ok"), ok, greyed(ok, scale)});
    return glyphs;
}

QImage drawCheckMark(int scale)
{
    // 0.6 takes the tick's grid of 20 down to 12. This picture gets no greyed twin.
    return paint(12, scale, [](QPainter &p) { drawCheck(p, 0.6, 3.2); });
}
