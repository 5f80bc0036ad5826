#pragma once
// The chart on a dark screen: how well one colour reads on another (relative
// luminance and contrast ratio as WCAG 2 defines them), the colours drawn on
// a dark background, and the look with its backgrounds darkened.

#include "chart/ChartLook.h"

// What a line or word needs against its background to be read.
constexpr double kReadableContrast = 4.5;

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);
// Light words read better on it than black ones.
bool IsDarkColour(Rgb background);

// The colour as drawn on background: unchanged on a light one; on a dark one
// greys turned round (black becomes white) and any colour lightened towards
// white until it stands kReadableContrast apart.
Rgb ReadableOn(Rgb colour, Rgb background);
// Words, frames and the like: black on a light background, a light grey on a dark one.
Rgb InkOn(Rgb background);

// The look for a dark screen: light backgrounds darkened, keeping their hue
// (a dark background stays as it is); the rest as it was, for the drawing
// makes every colour on them readable.
ChartLook DarkChartLook(const ChartLook &look);
