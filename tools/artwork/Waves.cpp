/*
 * Turns sines into polylines sampled at evenly spaced x positions. Waves in the same box therefore
 * share their x at each index, and a braid can find crossings by comparing y values index by
 * index. The braid is painted in two passes: first the three waves in full, then short pieces over
 * the crossings to correct which wave lies on top.
 */
#include "Waves.h"

#include "Colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace waves {

namespace {

constexpr int samples = 240;
constexpr double pi = std::numbers::pi;

double envelope(double t, bool tapered)
{
    // The power below 1 makes the wave swell sooner: a tenth of the way along, the height is about
    // 0.44 instead of 0.31.
    return tapered ? std::pow(std::sin(pi * t), 0.7) : 1.0;
}

std::vector<QPointF> points(const QRectF &box, double cycles, double phase, bool tapered)
{
    std::vector<QPointF> result;
    result.reserve(samples + 1);
    const double middle = box.center().y(), amplitude = box.height() / 2;
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        // Subtracted because y grows downwards, so a positive sine rises on screen.
        const double y = middle - amplitude * envelope(t, tapered) * std::sin(2 * pi * cycles * t + phase);
        result.emplace_back(box.left() + t * box.width(), y);
    }
    return result;
}

// Both ends are included, so to must be a valid index.
QPainterPath pathThrough(const std::vector<QPointF> &pts, std::size_t from, std::size_t to)
{
    QPainterPath path(pts[from]);
    for (std::size_t i = from + 1; i <= to; ++i)
        path.lineTo(pts[i]);
    return path;
}

void stroke(QPainter &painter, const QPainterPath &path, const QColor &colour, double width, Qt::PenCapStyle cap)
{
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
}

}  // namespace

QPainterPath wave(const QRectF &box, double cycles, double phase, bool tapered)
{
    const std::vector<QPointF> pts = points(box, cycles, phase, tapered);
    return pathThrough(pts, 0, pts.size() - 1);
}

void paintBraid(QPainter &painter, const QRectF &box, const BraidStyle &style)
{
    constexpr std::array<double, 3> periods{23, 28, 33};
    std::array<std::vector<QPointF>, 3> pts;
    for (int r = 0; r < 3; ++r) {
        // A shorter period fits more cycles into the box: with 1.5 for the slowest wave, the
        // others get about 2.15 and 1.77.
        if (style.fromBirth)
            pts[r] = points(box, style.cycles * periods[2] / periods[r], 0, false);
        else
            pts[r] = points(box, style.cycles, 2 * pi * r / 3, true);
    }

    // Each casing cuts a gap into the waves drawn before it, so after this pass the last wave lies
    // on top everywhere.
    for (int r = 0; r < 3; ++r) {
        const QPainterPath path = pathThrough(pts[r], 0, samples);
        stroke(painter, path, style.casing, style.casingWidth, Qt::RoundCap);
        stroke(painter, path, colours::rhythm(r), style.lineWidth, Qt::RoundCap);
    }

    // At each crossing one wave is drawn again on top: the one heading towards
    // the middle line. For a plait that makes every wave go over and under in
    // turn, so the three look woven rather than stacked.
    struct Crossing {
        std::size_t at;
        int a, b;
    };
    std::vector<Crossing> crossings;
    const double step = box.width() / samples;
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            for (std::size_t i = 1; i <= samples; ++i) {
                const double before = pts[a][i - 1].y() - pts[b][i - 1].y();
                const double after = pts[a][i].y() - pts[b][i].y();
                // Where two waves only graze each other a piece on top would
                // show as a stray stub, so only clear crossings count.
                if ((before < 0) != (after < 0) && std::abs(after - before) >= 0.6 * step)
                    crossings.push_back({i, a, b});
            }
    // Found pair by pair, but painted left to right, so where pieces overlap the one further right
    // covers the other.
    std::sort(crossings.begin(), crossings.end(), [](const Crossing &x, const Crossing &y) { return x.at < y.at; });

    const double middle = box.center().y();
    auto headsToMiddle = [&](int wave, std::size_t i) {
        const double dy = pts[wave][i].y() - pts[wave][i - 1].y();
        return pts[wave][i].y() < middle ? dy > 0 : dy < 0;
    };
    // Samples on either side of a crossing, 1.5 casing widths rounded up: a casing of 10 in a box
    // 273 wide gives 14.
    const auto half = std::size_t(std::ceil(style.casingWidth * 1.5 / step));
    for (const Crossing &c : crossings) {
        const int top = headsToMiddle(c.a, c.at) ? c.a : c.b;
        // Compared before subtracting, since the unsigned index would wrap round near the left
        // end.
        const std::size_t from = c.at > half ? c.at - half : 0;
        const std::size_t to = std::min<std::size_t>(samples, c.at + half);
        const QPainterPath piece = pathThrough(pts[top], from, to);
        // Flat caps end casing and line at the same point; a round casing would reach further and
        // bite into the line it continues.
        stroke(painter, piece, style.casing, style.casingWidth, Qt::FlatCap);
        stroke(painter, piece, colours::rhythm(top), style.lineWidth, Qt::FlatCap);
    }
}

}  // namespace waves
