#pragma once
// The one drawing of the chart, for the screen, the printer, images and
// tests: Qt Charts series, axes, legend and today's line built from what the
// calls wrote and from the look.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "chart/ChartLook.h"
#include "chart/ChartProperties.h"

class QChart;

QColor ToQColor(Rgb color);
Rgb FromQColor(const QColor &color);
QFont ToQFont(const FontLook &font);
FontLook FromQFont(const QFont &font);

// Builds the whole chart anew for its current size.
void DrawChart(QChart &chart, const ChartContent &content, const ChartLook &look);
// Fits plot area, legend and point labels to a new size of the chart.
void LayoutChart(QChart &chart, const ChartContent &content, const ChartLook &look);

// The point labels as the axis shows them: the time of day all labels share
// (from the blank before the shared ending's first word with a ':') is left
// to the tooltip; the dates keep every word of theirs.
QStringList AxisLabelTexts(const std::vector<std::string> &labels, int count);

Qt::PenStyle ToPenStyle(DashStyle dash);

// The grid's lines of one direction: grey, the vertical ones dotted; solid
// and light where the curves are told apart by their dashes alone (grey
// series, as in the black-and-white palette).
QPen GridPen(const ChartLook &look, Qt::Orientation lines);

// A title made to fit `width`: its face made smaller, down to two thirds of
// its size, then the words before its date (its last words with digits)
// elided, so that the date always shows whole.
struct FittedText {
    QString text;
    QFont font;
};
FittedText FitTitle(const QString &text, const QFont &font, double width);

// The points that carry an axis label at this plot width: every step-th,
// counted from today's point so that today is always labelled.
struct PointLabelling {
    int Step = 1;
    bool Turned = false;  // written upwards
};
PointLabelling LabelPoints(const QStringList &texts, const QFont &font, double plotWidth);

// The extra cycles drawn: those the look shows and the content has values of.
std::vector<std::size_t> ShownExtraCycles(const ChartContent &content, const ChartLook &look);
// An extra cycle's thin line: a colour of its own beside the palette's three,
// black with a dash pattern of its own where the series are told apart by
// their dashes (grey series).
QPen ExtraCyclePen(const ChartLook &look, std::size_t cycle);

// A point's values, series by series, then each extra cycle the look shows.
struct NamedValue {
    QString name;  // the legend's
    double value = 0;
};
std::vector<NamedValue> PointValues(const ChartContent &content, const ChartLook &look, int point);
// A point's label and its values, as the tooltip shows them.
QString PointDescription(const ChartContent &content, const ChartLook &look, int point);
