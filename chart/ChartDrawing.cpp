/*
 * Turns a chart's content and look into Qt Charts series and axes plus scene items that are placed
 * by hand. DrawChart discards the previous series and axes, builds new ones, has LayoutChart place
 * everything, and then gives the line and scatter series their points. LayoutChart works out the
 * gaps, the legend, the plot area, the title and the point labels from the chart's size. The
 * hand-placed items are found again by a tag stored on them, so the chart itself carries the state
 * between calls. The remaining functions convert colours and fonts, thin or shorten texts, and
 * read out the values of one point.
 */
#include "chart/ChartDrawing.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QHash>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/DarkLook.h"
#include "cycles/CycleModel.h"

namespace {

// In units of the value axis, not pixels: labels from 0 to 100 give an axis from -2 to 102.
constexpr double kValueHeadroom = 2;  // so that lines at 0 and 100 are drawn whole
constexpr double kLabelPadding = 6;
constexpr double kEdgeRoom = 4;  // keeps a bottom legend clear of the focus frame
const QSizeF kDefaultSize(581, 361);

// Widest of many short texts, from the advances of their characters: shaping
// each of 217 labels would cost more than the rest of the drawing.
double WidestText(const QStringList &texts, const QFontMetricsF &metrics)
{
    // The cache lives for one call because an advance holds for one font. Adding up single
    // advances leaves out kerning, so the width is a close estimate, and an empty list gives 0.
    QHash<QChar, double> advances;
    double widest = 0;
    for (const QString &text : texts) {
        double width = 0;
        for (QChar ch : text) {
            auto it = advances.find(ch);
            if (it == advances.end())
                it = advances.insert(ch, metrics.horizontalAdvance(ch));
            width += *it;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

QSizeF ChartSize(const QChart &chart)
{
    const QSizeF size = chart.size();
    // A chart that has not been given a size yet reports next to nothing; the default keeps the
    // layout arithmetic meaningful until a real size comes.
    return size.width() > 1 && size.height() > 1 ? size : kDefaultSize;
}

// Works out the legend's room from the names, because the plot area depends on it. A row adds the
// names up, a column takes the widest: names 50, 60 and 40 wide count as 84, 94 and 74, so a row
// is 272 wide and a column 110.
QSizeF LegendSize(const ChartContent &content, const ChartLook &look)
{
    const QFontMetricsF metrics(ToQFont(look.AxisFont));
    double widest = 0;
    double total = 0;
    QStringList names;
    for (int s = 0; s < content.SeriesCount; ++s)
        names << QString::fromStdString(content.Legends[std::size_t(s)]);
    // Has to list the same series that AddSeries and AddExtraCycles name. The today line is left
    // out because its marker is hidden.
    for (const std::size_t c : ShownExtraCycles(content, look))
        names << QString::fromStdString(content.ExtraLegends[c]);
    for (const QString &name : names) {
        const double w = metrics.horizontalAdvance(name) + 34;
        widest = std::max(widest, w);
        total += w;
    }
    const bool across = look.Legend == LegendPlace::Top || look.Legend == LegendPlace::Bottom;
    return across ? QSizeF(total + 20, metrics.height() + 14)
                  : QSizeF(widest + 16, names.size() * (metrics.height() + 14) + 24);
}

// Title and plot area background are items of ours: with the plot area placed
// by the gaps, Qt Charts lays out neither.
// So are the point labels, which Qt Charts would shorten to dots when crowded.
// And the vertical grid: an axis would build (and measure) a label for every line.
enum class OwnItem { Title = 1, PlotBackground = 2, PointLabel = 3 };

// Looks through the chart's direct children for the tag under key 0. An item without a tag reads
// as 0 there, so the tags have to start at 1.
QGraphicsItem *FindOwnItem(QChart &chart, OwnItem which)
{
    for (QGraphicsItem *item : chart.childItems())
        if (item->data(0).toInt() == int(which))
            return item;
    return nullptr;
}

QGraphicsSimpleTextItem *TitleItem(QChart &chart)
{
    // The cast relies on this function being the one place that gives out the Title tag. The item
    // is made once, reused by later drawings, and owned by the chart as its child.
    if (auto *item = static_cast<QGraphicsSimpleTextItem *>(FindOwnItem(chart, OwnItem::Title)))
        return item;
    auto *item = new QGraphicsSimpleTextItem(&chart);
    item->setData(0, int(OwnItem::Title));
    item->setZValue(10);
    return item;
}

QGraphicsRectItem *PlotBackgroundItem(QChart &chart)
{
    if (auto *item = static_cast<QGraphicsRectItem *>(FindOwnItem(chart, OwnItem::PlotBackground)))
        return item;
    auto *item = new QGraphicsRectItem(&chart);
    item->setData(0, int(OwnItem::PlotBackground));
    item->setZValue(-0.5);  // over the chart's background, under grid and curves
    return item;
}

// Gives a labelled axis when the content brings a step and labels, otherwise a plain numeric one
// up to 100. Both are QValueAxis at heart, which AddTodayLine counts on. The axis has no owner
// until DrawChart adds it to the chart.
QAbstractAxis *MakeValueAxis(const ChartContent &content, const ChartLook &look)
{
    const int labels = static_cast<int>(content.AxisLabels.size());
    const double start = content.AxisStart;
    double top = 100;
    QAbstractAxis *result = nullptr;
    if (content.AxisStep > 0 && labels > 0) {
        auto *axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // A category axis wants each category to end above the one before, so the start lies below
        // the first label's value.
        axis->setStartValue(start - kValueHeadroom);
        for (int k = 0; k < labels; ++k) {
            const QString text = QString::fromStdString(content.AxisLabels[std::size_t(k)]);
            // A category axis refuses a name it already has. Blank labels therefore become strings
            // of k blanks, each of a different length, so that several unlabelled steps can stand
            // side by side.
            axis->append(text.isEmpty() ? QString(k, QChar(' ')) : text, start + k * content.AxisStep);
        }
        top = start + (labels - 1) * content.AxisStep;
        result = axis;
    } else {
        auto *axis = new QValueAxis;
        axis->setLabelFormat("%.0f");
        result = axis;
    }
    // At least one unit is kept between the ends, so the range is not empty or reversed: a single
    // label at 0 gives -2 to 3.
    result->setRange(start - kValueHeadroom, std::max(top, start + 1) + kValueHeadroom);
    result->setLabelsFont(ToQFont(look.AxisFont));
    // The labels stand outside the plot area, so their ink is chosen against the chart's
    // background, not the plot's.
    result->setLabelsBrush(ToQColor(InkOn(look.Background)));
    result->setGridLineVisible(look.Grid != GridLines::None);
    result->setGridLinePen(GridPen(look, Qt::Horizontal));
    return result;
}

QPen SeriesPen(const ChartLook &look, int s)
{
    const SeriesLook &series = look.Series[std::size_t(s)];
    QPen pen(ToQColor(ReadableOn(series.Color, look.PlotBackground)), look.LineWidth, ToPenStyle(series.Dash));
    // Qt's default square cap would lengthen both ends of a dash by half the pen's width and close
    // the gaps of thick dashed lines.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The x value is the point's index, so leaving out a value that is not finite does not shift the
// others; a line simply joins its neighbours. Values must hold at least PointCount entries for the
// series.
QList<QPointF> SeriesPoints(const ChartContent &content, int s)
{
    QList<QPointF> points;
    const std::vector<double> &values = content.Values[std::size_t(s)];
    for (int i = 0; i < content.PointCount; ++i)
        if (std::isfinite(values[std::size_t(i)]))
            points.append(QPointF(i, values[std::size_t(i)]));
    return points;
}

QXYSeries *MakeXYSeries(ChartType type)
{
    switch (type) {
    case ChartType::Smooth: return new QSplineSeries;
    case ChartType::Points: return new QScatterSeries;
    // Area charts come here too: AddSeries uses the plain line as the area's upper edge and casts
    // it to QLineSeries.
    default: return new QLineSeries;
    }
}

// The series with their axes, and those whose points are given later. A
// series computes its path on being added, on each axis attached and when
// the plot area moves: lines are added empty so that it is computed once,
// when their points come.
std::vector<std::pair<QXYSeries *, int>> AddSeries(QChart &chart, const ChartContent &content, const ChartLook &look,
                                                   QAbstractAxis *x, QAbstractAxis *y)
{
    // Each series is paired with its index in the content, so DrawChart can fetch the right points
    // after the layout.
    std::vector<std::pair<QXYSeries *, int>> unfilled;
    if (look.Type == ChartType::Bars) {
        auto *bars = new QBarSeries;
        bars->setBarWidth(0.9);
        for (int s = 0; s < content.SeriesCount; ++s) {
            auto *set = new QBarSet(QString::fromStdString(content.Legends[std::size_t(s)]));
            // Bars have no dashes; the pen is built for its colour, already adjusted to the plot
            // background.
            const QPen pen = SeriesPen(look, s);
            set->setColor(pen.color());
            set->setBorderColor(pen.color());
            const std::vector<double> &values = content.Values[std::size_t(s)];
            // A bar set places values by their position in the list. A missing value must be
            // filled with 0, since skipping it would move the later bars one day to the left.
            for (int i = 0; i < content.PointCount; ++i)
                set->append(std::isfinite(values[std::size_t(i)]) ? values[std::size_t(i)] : 0);
            bars->append(set);
        }
        chart.addSeries(bars);
        bars->attachAxis(x);
        bars->attachAxis(y);
        // Bars already have their values, so there is nothing left for DrawChart to fill in.
        return unfilled;
    }
    for (int s = 0; s < content.SeriesCount; ++s) {
        const QPen pen = SeriesPen(look, s);
        const QString name = QString::fromStdString(content.Legends[std::size_t(s)]);
        QXYSeries *line = MakeXYSeries(look.Type);
        QAbstractSeries *added = line;
        if (auto *scatter = qobject_cast<QScatterSeries *>(line)) {
            // Markers grow with the line width: width 1 gives 6, width 3 gives 10.
            scatter->setMarkerSize(4 + 2 * look.LineWidth);
            scatter->setColor(pen.color());
            scatter->setBorderColor(pen.color());
            unfilled.emplace_back(line, s);
        } else if (look.Type == ChartType::Area) {
            // The area's edge gets its points here and stays out of the unfilled list, because the
            // chart is handed the area series and not the line.
            line->replace(SeriesPoints(content, s));
            auto *area = new QAreaSeries(static_cast<QLineSeries *>(line));
            line->setParent(area);  // an area series does not own its edge
            QColor fill = pen.color();
            // Alpha 60 of 255 lets the grid and the areas underneath show through where areas
            // overlap.
            fill.setAlpha(60);
            area->setBrush(fill);
            area->setPen(pen);
            area->setPointsVisible(look.Markers);
            added = area;
        } else {
            line->setPen(pen);
            line->setPointsVisible(look.Markers);
            line->setMarkerSize(2 + 2 * look.LineWidth);
            unfilled.emplace_back(line, s);
        }
        added->setName(name);
        chart.addSeries(added);
        // Attaching works when both the series and the axis already belong to the chart, so this
        // follows addSeries, and DrawChart adds the axes beforehand.
        added->attachAxis(x);
        added->attachAxis(y);
    }
    return unfilled;
}

// Thin lines whatever the chart's type, filled once laid out like the others.
std::vector<std::pair<QLineSeries *, std::size_t>>
AddExtraCycles(QChart &chart, const ChartContent &content, const ChartLook &look, QAbstractAxis *x, QAbstractAxis *y)
{
    std::vector<std::pair<QLineSeries *, std::size_t>> lines;
    // The same selection sizes the legend in LegendSize, so the room there matches the markers
    // these series bring.
    for (const std::size_t c : ShownExtraCycles(content, look)) {
        auto *line = new QLineSeries;
        line->setObjectName(QString::fromLatin1(ExtraCycleRows()[c].Key));
        line->setPen(ExtraCyclePen(look, c));
        line->setName(QString::fromStdString(content.ExtraLegends[c]));
        chart.addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        lines.emplace_back(line, c);
    }
    return lines;
}

QList<QPointF> ExtraCyclePoints(const ChartContent &content, std::size_t cycle)
{
    QList<QPointF> points;
    const std::vector<double> &values = content.ExtraValues[cycle];
    // Extra cycles may have fewer or more values than there are points, so the shorter count wins:
    // 200 values on 217 points draw the first 200. A negative point count is taken as 0.
    const std::size_t count = std::min(values.size(), std::size_t(std::max(0, content.PointCount)));
    for (std::size_t i = 0; i < count; ++i)
        if (std::isfinite(values[i]))
            points.append(QPointF(double(i), values[i]));
    return points;
}

void AddTodayLine(QChart &chart, const ChartContent &content, const ChartLook &look, QAbstractAxis *x, QAbstractAxis *y)
{
    // Content that ends before the today point gets no line; otherwise the line would lie outside
    // the x range.
    if (content.PointCount <= kTodayPoint)
        return;
    auto *valueAxis = static_cast<QValueAxis *>(y);
    auto *today = new QLineSeries;
    today->setObjectName("today");
    // Running from the axis's minimum to its maximum includes the headroom, so the line reaches
    // both edges of the plot area.
    today->append(kTodayPoint, valueAxis->min());
    today->append(kTodayPoint, valueAxis->max());
    today->setPen(QPen(ToQColor(ReadableOn(0x404040, look.PlotBackground)), 1, Qt::DashLine));
    chart.addSeries(today);
    today->attachAxis(x);
    today->attachAxis(y);
    // The legend makes a marker when the series is added, so it can be hidden only after
    // addSeries.
    for (QLegendMarker *marker : chart.legend()->markers(today))
        marker->setVisible(false);
}

// The thinned labels under the plot area, and vertical grid lines at the same points.
void SetPointLabels(QChart &chart, const QStringList &texts, const PointLabelling &labelling, const QRectF &plot,
                    const QFont &font, const QColor &ink, bool verticalGrid, const QPen &gridPen)
{
    // Clears the labels and the vertical grid lines of the last layout, which share one tag;
    // without this each resize would pile up another set. childItems returns a list of its own, so
    // deleting during the loop is allowed.
    for (QGraphicsItem *item : chart.childItems())
        if (item->data(0).toInt() == int(OwnItem::PointLabel))
            delete item;
    const double perPoint = plot.width() / std::max<qsizetype>(1, texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        // Counting from the today point keeps a label on that day whatever the step: a step of 7
        // labels it and every seventh point on both sides. Negative remainders do no harm, as only
        // zero is tested. Step must be at least 1, which LabelPointsOfWidth provides.
        if ((i - kTodayPoint) % labelling.Step != 0 || texts[i].isEmpty())
            continue;
        auto *item = new QGraphicsSimpleTextItem(texts[i], &chart);
        item->setData(0, int(OwnItem::PointLabel));
        item->setFont(font);
        item->setBrush(ink);
        const QRectF box = item->boundingRect();
        // The x axis begins half a point before index 0, so a point stands in the middle of its
        // strip: with 200 labels on 600 pixels a strip is 3 wide and the first label is centred at
        // 1.5.
        const double x = plot.left() + (i + 0.5) * perPoint;
        if (verticalGrid) {
            auto *line = new QGraphicsLineItem(x, plot.top(), x, plot.bottom(), &chart);
            line->setData(0, int(OwnItem::PointLabel));
            line->setPen(gridPen);
            line->setZValue(-0.25);  // over the plot background, under the curves
        }
        // The item turns about its top left corner, so turned text runs upwards from its position.
        // The position is therefore the label's lower end, one text width further down, and the
        // text's height has become its breadth.
        if (labelling.Turned) {
            item->setRotation(-90);
            item->setPos(x - box.height() / 2, plot.bottom() + kLabelPadding + box.width());
        } else {
            item->setPos(x - box.width() / 2, plot.bottom() + kLabelPadding);
        }
    }
}

}  // namespace

Qt::PenStyle ToPenStyle(DashStyle dash)
{
    switch (dash) {
    case DashStyle::Solid: return Qt::SolidLine;
    case DashStyle::Dash: return Qt::DashLine;
    case DashStyle::Dot: return Qt::DotLine;
    case DashStyle::DashDot: return Qt::DashDotLine;
    }
    // Reached by a number outside the listed styles, which is drawn solid.
    return Qt::SolidLine;
}

QPen GridPen(const ChartLook &look, Qt::Orientation lines)
{
    // Curves told apart by their dashes alone: a dotted grid would pass for
    // one of them, so the grid is solid and light.
    const bool grey = std::all_of(look.Series.begin(), look.Series.end(), [](const SeriesLook &series) {
        const QColor colour = ToQColor(series.Color);
        return colour.red() == colour.green() && colour.green() == colour.blue();
    });
    // On a dark plot the same lines, as far from it as on the light one.
    const bool dark = IsDarkColour(look.PlotBackground);
    if (grey)
        return QPen(dark ? QColor(0x48, 0x48, 0x48) : QColor(0xD8, 0xD8, 0xD8), 1, Qt::SolidLine);
    return QPen(dark ? QColor(0x70, 0x70, 0x70) : QColor(0x80, 0x80, 0x80), 1,
                lines == Qt::Vertical ? Qt::DotLine : Qt::SolidLine);
}

// Red is in the high byte and blue in the low one: 0xB05000 becomes 176, 80, 0. FromQColor packs
// them the same way and drops the alpha.
QColor ToQColor(Rgb color)
{
    return QColor(int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF));
}

Rgb FromQColor(const QColor &color)
{
    return (Rgb(color.red()) << 16) | (Rgb(color.green()) << 8) | Rgb(color.blue());
}

QFont ToQFont(const FontLook &font)
{
    QFont result(QString::fromStdString(font.Family), font.PointSize);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

FontLook FromQFont(const QFont &font)
{
    FontLook result;
    result.Family = font.family().toStdString();
    // A font sized in pixels reports -1 points; it is taken as 8 before the limits are applied.
    result.PointSize = std::clamp(font.pointSize() > 0 ? font.pointSize() : 8, kMinFontSize, kMaxFontSize);
    result.Bold = font.bold();
    result.Italic = font.italic();
    return result;
}

// Shortens labels that share a time of day. "Mon 12:00" and "Tue 12:00" share " 12:00"; the blank
// before the colon is at 0, so 6 characters are cut and "Mon" and "Tue" remain. The list keeps its
// length and order, so an index still names the same point.
QStringList AxisLabelTexts(const std::vector<std::string> &labels, int count)
{
    QStringList texts;
    for (int i = 0; i < count && i < int(labels.size()); ++i)
        texts.append(QString::fromStdString(labels[std::size_t(i)]));
    // A single label would count as its own shared ending, so it is left whole.
    if (texts.size() < 2)
        return texts;
    // Longest common ending of the labels that are there.
    QString common;
    // An empty shared ending can also mean that nothing matched. The flag keeps that apart from
    // not having started, so a later label cannot begin a new ending.
    bool first = true;
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        if (first) {
            common = text;
            first = false;
            continue;
        }
        int n = 0;
        while (n < common.size() && n < text.size() && common[common.size() - 1 - n] == text[text.size() - 1 - n])
            ++n;
        common = common.right(n);
    }
    // Only the time of day goes: from the blank before the shared ending's
    // first word with a ':' on. A date's own words (a month's name, the year)
    // stay, so every label of a chart has the same form.
    const int colon = common.indexOf(':');
    const int blank = colon < 0 ? -1 : common.lastIndexOf(' ', colon);
    // Times that differ leave no shared blank and colon: "8 10:00" and "9 11:00" share just ":00",
    // so both stay as they are.
    if (blank < 0)
        return texts;
    const int cut = int(common.size()) - blank;
    // Blank labels stay blank, and a label is not cut down to nothing.
    for (QString &text : texts)
        if (text.size() > cut)
            text.chop(cut);
    return texts;
}

namespace {

// Upright labels fit within one point's strip, so they get step 1; only turned ones are thinned,
// by their height. With a widest text of 60, a height of 14 and 217 points on 500 pixels, a strip
// is about 2.3, the labels turn, 20 pixels are needed and the step is 9.
PointLabelling LabelPointsOfWidth(double widest, const QFontMetricsF &metrics, qsizetype count, double plotWidth)
{
    // The lower limits of one point and one pixel keep the divisions valid when there are no
    // labels or no room.
    const int n = std::max<int>(1, int(count));
    const double perPoint = std::max(1.0, plotWidth) / n;
    PointLabelling result;
    result.Turned = widest + kLabelPadding > perPoint;
    const double needed = (result.Turned ? metrics.height() : widest) + kLabelPadding;
    result.Step = std::max(1, int(std::ceil(needed / perPoint)));
    return result;
}

}  // namespace

// For callers that have not measured the texts. LayoutChart measures once and calls the inner
// function twice instead.
PointLabelling LabelPoints(const QStringList &texts, const QFont &font, double plotWidth)
{
    const QFontMetricsF metrics(font);
    return LabelPointsOfWidth(WidestText(texts, metrics), metrics, texts.size(), plotWidth);
}

FittedText FitTitle(const QString &text, const QFont &font, double width)
{
    FittedText fitted{text, font};
    // Shrinking stops at two thirds of the size or at the smallest allowed size, whichever is
    // larger, but not above the font's own size: 12 points may go down to 8 if the minimum allows
    // it.
    const int smallest = std::min(font.pointSize(), std::max(kMinFontSize, font.pointSize() * 2 / 3));
    while (QFontMetricsF(fitted.font).horizontalAdvance(text) > width && fitted.font.pointSize() > smallest)
        fitted.font.setPointSize(fitted.font.pointSize() - 1);
    const QFontMetricsF metrics(fitted.font);
    if (metrics.horizontalAdvance(text) <= width)
        return fitted;
    // The date: the last words with digits, with a month's name between them.
    const QStringList words = text.split(QLatin1Char(' '));
    auto hasDigit = [](const QString &word) {
        return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
    };
    // Finds where the date begins. In "Long heading 14 May 1990" the last word with digits is
    // 1990, at 4; "May" has none but 14 stands before it, so the start moves back by two to 2.
    // "heading" has no digits beside or before it, which ends the search. Words after the last
    // number stay with the date.
    qsizetype first = words.size();
    while (first > 0 && !hasDigit(words[first - 1]))
        --first;
    // Without a digit there is no date to protect, so the middle of the whole text is elided.
    if (first == 0) {
        fitted.text = metrics.elidedText(text, Qt::ElideMiddle, width);
        return fitted;
    }
    --first;
    while (first > 0 && (hasDigit(words[first - 1]) || (first > 1 && hasDigit(words[first - 2]))))
        first -= hasDigit(words[first - 1]) ? 1 : 2;
    const QString date = words.mid(first).join(QLatin1Char(' '));
    const QString head = words.mid(0, first).join(QLatin1Char(' '));
    // The date's width and its blank are taken off first, so the shortening falls on the words
    // before it.
    fitted.text = metrics.elidedText(head, Qt::ElideRight, width - metrics.horizontalAdvance(QLatin1Char(' ') + date)) +
                  QLatin1Char(' ') + date;
    return fitted;
}

// A cycle is shown when the look switches it on and values have come for it. The series, the
// legend's size and the spoken or shown values all ask here, so they agree and keep the same
// order.
std::vector<std::size_t> ShownExtraCycles(const ChartContent &content, const ChartLook &look)
{
    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < kExtraCycleCount; ++c)
        if (look.ExtraCycles[c] && !content.ExtraValues[c].empty())
            shown.push_back(c);
    return shown;
}

QPen ExtraCyclePen(const ChartLook &look, std::size_t cycle)
{
    // Beside the palettes' own: Okabe and Ito's other colours for the
    // colour-blind one, four dark hues apart from red, blue and green else.
    static const Rgb standard[kExtraCycleCount] = {0xB05000, 0x8000A0, 0x007878, 0x606000};
    static const Rgb colourBlind[kExtraCycleCount] = {0xE69F00, 0x56B4E9, 0xCC79A7, 0x000000};
    // Lengths of dashes and gaps in turn, in multiples of the pen's width, which is 1 here: {12,
    // 4} draws 12 and skips 4.
    static const QList<qreal> dashes[kExtraCycleCount] = {{6, 2, 1, 2}, {6, 2, 1, 2, 1, 2}, {12, 4}, {1, 2, 1, 2, 6, 2}};
    const bool grey = std::all_of(look.Series.begin(), look.Series.end(), [](const SeriesLook &s) {
        const QColor color = ToQColor(s.Color);
        return color.red() == color.green() && color.green() == color.blue();
    });
    // An index past the last cycle uses the last cycle's entry instead of reading beyond the
    // tables.
    const std::size_t c = std::min(cycle, kExtraCycleCount - 1);
    Rgb colour = 0x000000;
    // Where the main curves are all grey, these lines are told apart by dashes alone. Otherwise
    // they are solid, and only series equal to the colour-blind palette get its companion colours.
    if (!grey)
        colour = look.Series == PaletteSeries(Palette::ColourBlindSafe) ? colourBlind[c] : standard[c];
    QPen pen(ToQColor(ReadableOn(colour, look.PlotBackground)), 1);
    pen.setCapStyle(Qt::FlatCap);
    if (grey)
        pen.setDashPattern(dashes[c]);
    return pen;
}

// Missing values are left out, so the list may be shorter than the series and must be matched by
// name, not by position. A point outside the content gives an empty list.
std::vector<NamedValue> PointValues(const ChartContent &content, const ChartLook &look, int point)
{
    std::vector<NamedValue> values;
    if (point < 0 || point >= content.PointCount)
        return values;
    for (int s = 0; s < content.SeriesCount; ++s) {
        const double value = content.Values[std::size_t(s)][std::size_t(point)];
        if (std::isfinite(value))
            values.push_back({QString::fromStdString(content.Legends[std::size_t(s)]), value});
    }
    for (const std::size_t c : ShownExtraCycles(content, look)) {
        const std::vector<double> &extra = content.ExtraValues[c];
        if (std::size_t(point) < extra.size() && std::isfinite(extra[std::size_t(point)]))
            values.push_back({QString::fromStdString(content.ExtraLegends[c]), extra[std::size_t(point)]});
    }
    return values;
}

QString PointDescription(const ChartContent &content, const ChartLook &look, int point)
{
    if (point < 0 || point >= content.PointCount)
        return QString();
    QString text = QString::fromStdString(content.Labels[std::size_t(point)]);
    // Values are rounded to whole numbers, so 49.6 reads as 50. Both texts go into one arg call,
    // so a "%2" inside a name is not taken for a placeholder.
    for (const NamedValue &value : PointValues(content, look, point))
        text += QStringLiteral("\n%1: %2").arg(value.name, QString::number(value.value, 'f', 0));
    return text;
}

void DrawChart(QChart &chart, const ChartContent &content, const ChartLook &look)
{
    // Removing the series deletes them, but removeAxis hands the axis back to the caller, who has
    // to delete it; otherwise each drawing would leave two axes behind.
    chart.removeAllSeries();
    for (QAbstractAxis *axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundVisible(false);
    chart.setPlotAreaBackgroundVisible(false);
    // A chart that is not in a scene has none to colour. The background comes from the scene
    // because the chart's own is switched off above.
    if (chart.scene())
        chart.scene()->setBackgroundBrush(ToQColor(look.Background));
    QGraphicsSimpleTextItem *title = TitleItem(chart);
    // A hidden title becomes an empty text and its item stays, so LayoutChart can place it without
    // a special case.
    title->setText(content.TitleVisible ? QString::fromStdString(content.Title) : QString());
    title->setFont(ToQFont(look.TitleFont));
    const QColor ink = ToQColor(InkOn(look.Background));
    title->setBrush(ink);
    QGraphicsRectItem *plotBackground = PlotBackgroundItem(chart);
    plotBackground->setBrush(ToQColor(look.PlotBackground));
    plotBackground->setPen(QPen(IsDarkColour(look.PlotBackground) ? QColor(0x90, 0x90, 0x90) : QColor(Qt::black), 1));

    // The points' axis gives the range only: drawn, its line would cover the
    // plot area's frame, and laying it out costs a tenth of the first paint.
    auto *x = new QValueAxis;
    // Half a point of room on each side keeps the first and last bars whole and matches the strips
    // of SetPointLabels: 217 points give -0.5 to 216.5.
    x->setRange(-0.5, std::max(0, content.PointCount - 1) + 0.5);
    x->setTickCount(2);
    x->setVisible(false);
    QAbstractAxis *y = MakeValueAxis(content, look);
    // Both axes must be in the chart before the helpers below attach series to them.
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);

    QLegend *legend = chart.legend();
    // Placed by us; detached before it has markers, which it would lay out again.
    if (legend->isAttachedToChart())
        legend->detachFromChart();
    legend->setVisible(look.LegendVisible && content.SeriesCount > 0);
    legend->setFont(ToQFont(look.AxisFont));
    legend->setLabelColor(ink);
    legend->setBackgroundVisible(false);
    // Lines show their dashes in the legend; bars and areas their fill.
    const bool lines = look.Type != ChartType::Bars && look.Type != ChartType::Area;
    legend->setMarkerShape(lines ? QLegend::MarkerShapeFromSeries : QLegend::MarkerShapeRectangle);
    // Laid out once the legend has its markers, before the lines get their points.
    const auto unfilled = AddSeries(chart, content, look, x, y);
    const auto extraLines = AddExtraCycles(chart, content, look, x, y);
    AddTodayLine(chart, content, look, x, y);
    LayoutChart(chart, content, look);
    for (const auto &[series, s] : unfilled)
        series->replace(SeriesPoints(content, s));
    for (const auto &[line, c] : extraLines)
        line->replace(ExtraCyclePoints(content, c));
}

// Leaves series and axes in place, so it can run again by itself after a change of size. It needs
// the content and look last drawn, because the legend's room is worked out from them.
void LayoutChart(QChart &chart, const ChartContent &content, const ChartLook &look)
{
    const QSizeF size = ChartSize(chart);
    const QFont axisFont = ToQFont(look.AxisFont);
    const QStringList texts = AxisLabelTexts(content.Labels, content.PointCount);
    double left = look.LeftGap, right = look.RightGap, top = look.TopGap, bottom = look.BottomGap;

    // Point labels below the plot area, turned upwards when they would touch.
    const QFontMetricsF metrics(axisFont);
    const double widest = WidestText(texts, metrics);
    // A first estimate that ignores the legend: the height of the labels must be known before the
    // legend can be placed below them.
    const PointLabelling labelling = LabelPointsOfWidth(widest, metrics, texts.size(), size.width() - left - right);
    const double labelsHeight = (labelling.Turned ? widest : metrics.height()) + 2 * kLabelPadding;
    // The look's bottom gap is a minimum that grows for the labels: turned labels 60 long need 72.
    bottom = std::max(bottom, labelsHeight);

    QLegend *legend = chart.legend();
    QRectF legendRect;
    if (legend->isVisible()) {
        const QSizeF l = LegendSize(content, look);
        switch (look.Legend) {
        case LegendPlace::Top:
            legendRect = QRectF((size.width() - l.width()) / 2, top, l.width(), l.height());
            top += l.height();
            break;
        case LegendPlace::Bottom:
            legendRect = QRectF((size.width() - l.width()) / 2, size.height() - l.height() - kEdgeRoom, l.width(),
                                l.height());
            // From the plot area down come the labels, the legend and the edge room: labels of 72
            // and a legend of 28 need 104, unless the look's gap is already larger.
            bottom = std::max(bottom, labelsHeight + l.height() + kEdgeRoom);
            break;
        case LegendPlace::Left:
            legendRect = QRectF(0, (size.height() - l.height()) / 2, l.width(), l.height());
            // On the left the legend is added to the gap, because the value labels stand between
            // it and the plot area. The right side has no labels, so there the gap and the legend
            // share the room.
            left += l.width();
            break;
        case LegendPlace::Right:
            legendRect = QRectF(size.width() - l.width(), (size.height() - l.height()) / 2, l.width(), l.height());
            right = std::max(right, l.width() + 8);
            break;
        }
        // Indexed by the legend's place, so the order here must follow the values of LegendPlace.
        const Qt::Alignment alignment[] = {Qt::AlignTop, Qt::AlignBottom, Qt::AlignLeft, Qt::AlignRight};
        legend->setAlignment(alignment[int(look.Legend)]);
        // A legend attached to the chart is placed by the chart's own layout; the geometry set
        // below needs it detached.
        if (legend->isAttachedToChart())
            legend->detachFromChart();
        legend->setGeometry(legendRect);
        legend->update();
    }
    // Large gaps on a small chart could give a negative size: 100 wide with gaps of 60 and 50
    // would be -10, and becomes 10.
    const QRectF plot(left, top, std::max(10.0, size.width() - left - right),
                      std::max(10.0, size.height() - top - bottom));
    chart.setPlotArea(plot);
    PlotBackgroundItem(chart)->setRect(plot);
    // The title centred in the gap above the plot area (and a legend there),
    // made to fit the width: a smaller face first, then the middle (the
    // name) elided, so the date at its end always shows.
    QGraphicsSimpleTextItem *title = TitleItem(chart);
    if (content.TitleVisible) {
        // Starts from the look's font and the full title each time, not from what the item shows,
        // so a title shrunk in a narrow window grows back in a wide one.
        const FittedText fitted = FitTitle(QString::fromStdString(content.Title), ToQFont(look.TitleFont),
                                           size.width() - 2 * kEdgeRoom);
        title->setFont(fitted.font);
        title->setText(fitted.text);
    }
    const QRectF titleRect = title->boundingRect();
    const double titleGap = look.Legend == LegendPlace::Top && legend->isVisible() ? legendRect.top() : plot.top();
    // A title larger than its gap starts at the edge, so its beginning is not pushed off the
    // chart.
    title->setPos(std::max(0.0, (size.width() - titleRect.width()) / 2),
                  std::max(0.0, (titleGap - titleRect.height()) / 2));
    // The step is worked out again from the final plot width, which a legend at the side may have
    // narrowed; the widest text is not measured again.
    SetPointLabels(chart, texts, LabelPointsOfWidth(widest, metrics, texts.size(), plot.width()), plot, axisFont,
                   ToQColor(InkOn(look.Background)), look.Grid == GridLines::Both, GridPen(look, Qt::Vertical));
}
