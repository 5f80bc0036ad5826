#pragma once
// Sine waves for the rhythm motifs: single waves, and braids of the three
// rhythm waves crossing over and under each other.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace waves {

// A sine wave across box, centred on its middle line, with the given number
// of whole or part cycles and phase (radians). Tapered waves shrink to the
// middle line at both ends.
QPainterPath wave(const QRectF &box, double cycles, double phase, bool tapered = false);

struct BraidStyle {
    double lineWidth;
    double casingWidth;  // the gap drawn around a wave where it lies on top
    QColor casing;
    double cycles;  // across the box; of the slowest wave when fromBirth
    // true: the waves keep the 23, 28 and 33 day periods and start together at
    // the left end, as the rhythms do at birth. false: a plait of three waves
    // at one pace, a third of a cycle apart, meeting at both ends.
    bool fromBirth;
};

void paintBraid(QPainter &painter, const QRectF &box, const BraidStyle &style);

}  // namespace waves
