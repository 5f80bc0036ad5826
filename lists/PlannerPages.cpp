/*
 * Draws a year as twelve calendar pages on any paged device. The constructor has PlanYear work out
 * all months once; the drawing methods only read the result. print sets the painter to units of
 * points and calls drawMonth for one month per page, and pdf runs the same print on a writer that
 * fills a memory buffer. drawMonth measures the title, legend and weekday heads first and gives
 * the grid the height that is left. FirstWeekday serves both the planning and the drawing, so a
 * month's leading blanks agree with the column heads.
 */
#include "lists/PlannerPages.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <cmath>

#include "store/Errors.h"

namespace {

// Colours told apart with colour blindness (Okabe and Ito); the shapes tell
// them apart in black and white.
const QColor kBirthdayColour(0x00, 0x72, 0xB2);
// Indexed by the number of critical rhythms less one: single, double, triple.
const QColor kCriticalColours[] = {QColor(0xE6, 0x9F, 0x00), QColor(0xD5, 0x5E, 0x00), QColor(0xB0, 0x00, 0x3C)};
const QColor kGridColour(0x70, 0x70, 0x70);
const QColor kWeekendFill(0xF0, 0xF0, 0xF0);
constexpr double kMargin = 28;  // points

QFont PlannerFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size, not a point size, because print maps one painter unit to one point and a point
    // size would be scaled again by the device's resolution. Fractions are rounded, so 8.5 becomes
    // 9, and the floor of 1 keeps the size valid for Qt.
    font.setPixelSize(std::max(1, int(std::lround(points))));  // the painter's units are points
    font.setBold(bold);
    return font;
}

// A birthday's star, and for one, two and three critical rhythms an open
// circle, a filled diamond and a filled triangle; `size` across, centred.
void DrawMark(QPainter &painter, QPointF centre, double size, const PlannerEntry &entry)
{
    // Saved and restored so that the mark's pen and brush do not leak into the caller's text and
    // boxes.
    painter.save();
    const double r = size / 2;
    QPainterPath path;
    QColor colour;
    bool filled = true;
    if (entry.What == PlannerEntry::Birthday) {
        colour = kBirthdayColour;
        // Ten corners 36 degrees apart, starting straight up, alternate between the outer and the
        // inner radius: a size of 10 gives 5 and 2.25.
        for (int i = 0; i < 10; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double radius = i % 2 ? r * 0.45 : r;
            const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
            i ? path.lineTo(point) : path.moveTo(point);
        }
        path.closeSubpath();
    } else {
        const int count = RhythmCount(entry.Rhythms);
        // The clamp keeps the index inside the array; a count of 0 is drawn like a single critical
        // day.
        colour = kCriticalColours[std::clamp(count, 1, 3) - 1];
        if (count <= 1) {
            // Smaller than the other shapes to leave room for its thick outline: at size 10 the
            // radius is 4 and half the pen 1.1, which reaches 5.1 from the centre.
            path.addEllipse(centre, r * 0.8, r * 0.8);
            filled = false;
        } else if (count == 2) {
            path.moveTo(centre.x(), centre.y() - r);
            path.lineTo(centre.x() + r, centre.y());
            path.lineTo(centre.x(), centre.y() + r);
            path.lineTo(centre.x() - r, centre.y());
            path.closeSubpath();
        } else {
            path.moveTo(centre.x(), centre.y() - r);
            path.lineTo(centre.x() + r, centre.y() + r * 0.8);
            path.lineTo(centre.x() - r, centre.y() + r * 0.8);
            path.closeSubpath();
        }
    }
    painter.setPen(QPen(filled ? Qt::black : colour, size * 0.12));
    painter.setBrush(filled ? QBrush(colour) : Qt::NoBrush);
    // Replaces the thin pen set above: an open circle has no fill to carry its colour, so its
    // outline is thicker and darker.
    if (!filled)
        painter.setPen(QPen(colour.darker(130), size * 0.22));
    painter.drawPath(path);
    painter.restore();
}

// A sample entry for the legend. The lowest `count` bits are set, 1, 3 and 7 for counts of 1, 2
// and 3; which rhythms they are does not matter, as DrawMark looks at their number alone.
PlannerEntry CriticalOfCount(int count)
{
    return {PlannerEntry::Critical, 0, 0, RhythmSet((1u << count) - 1)};
}

// The weekday (1 = Sunday) a locale's weeks start on.
int FirstWeekday(const QLocale &locale)
{
    // Monday 1 becomes 2, Saturday 6 becomes 7 and Sunday 7 becomes 1.
    return locale.firstDayOfWeek() % 7 + 1;  // Qt counts Monday = 1 to Sunday = 7
}

}  // namespace

PlannerPages::PlannerPages(SharedPeople people, int year, const std::vector<std::int16_t> &chosenSlots,
                           const QLocale &locale)
    : people_(std::move(people)), year_(year), everyone_(chosenSlots.empty()), locale_(locale)
{
    // Tested before PlanYear runs, so no plan is made for a year out of range.
    if (!IsPlannerYear(year))
        throw LumoraError(tr("The year must be from 1 to 9999").toStdString());
    // Uses people_, not the parameter, which was moved from in the initialiser list.
    months_ = PlanYear(people_->records(), year, FirstWeekday(locale), chosenSlots);
}

QString PlannerPages::title() const
{
    return tr("Year Planner %1").arg(year_);
}

// The page margins are zero because drawMonth insets its content by kMargin itself. Only the US
// system selects Letter; every other one, the UK's included, gets A4.
QPageLayout PlannerPages::PageLayoutFor(const QLocale &locale)
{
    const bool us = locale.measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                       QPageLayout::Point);
}

QString PlannerPages::nameOf(std::int16_t slot) const
{
    // The length is passed on because a string_view need not end in a null character.
    const std::string_view name = people_->name(slot);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// A birthday reads like "Ann (40)"; a day critical in the physical and intellectual rhythms reads
// "Ann P+I".
QString PlannerPages::entryText(const PlannerEntry &entry) const
{
    if (entry.What == PlannerEntry::Birthday)
        return tr("%1 (%2)").arg(nameOf(entry.Slot)).arg(entry.Age);
    // The rhythms by their initials, as the legend explains them.
    QStringList initials;
    if (entry.Rhythms & RhythmBit(Physical))
        initials << tr("P");
    if (entry.Rhythms & RhythmBit(Emotional))
        initials << tr("E");
    if (entry.Rhythms & RhythmBit(Intellectual))
        initials << tr("I");
    return tr("%1 %2").arg(nameOf(entry.Slot), initials.join(QLatin1Char('+')));
}

// Needs an active painter and a month from 1 to 12, which is used as an index unchecked. The
// painter's state is put back at the end, so pages do not affect each other.
void PlannerPages::drawMonth(QPainter &painter, const QRectF &page, int month) const
{
    const PlannerMonth &plan = months_[std::size_t(month - 1)];
    const QRectF area = page.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    // Title: the month and year; beside it whose planner it is.
    const QFont titleFont = PlannerFont(22, true);
    painter.setFont(titleFont);
    const double titleHeight = QFontMetricsF(titleFont).height();
    // The title and the planner's scope share this rectangle, one aligned left and the other
    // right.
    const QRectF titleRect(area.left(), area.top(), area.width(), titleHeight);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("%1 %2").arg(locale_.standaloneMonthName(month), QString::number(year_)));
    painter.setFont(PlannerFont(10));
    painter.drawText(titleRect, Qt::AlignRight | Qt::AlignVCenter,
                     everyone_ ? tr("Year Planner: everyone") : tr("Year Planner: chosen people"));

    // Legend along the foot of the page.
    const QFont legendFont = PlannerFont(8.5);
    const double legendHeight = QFontMetricsF(legendFont).height() * 1.6;
    const QRectF legend(area.left(), area.bottom() - legendHeight, area.width(), legendHeight);
    painter.setFont(legendFont);
    {
        const std::pair<PlannerEntry, QString> items[] = {
            {PlannerEntry{PlannerEntry::Birthday, 0, 0, 0}, tr("Birthday (age turned)")},
            {CriticalOfCount(1), tr("Critical day")},
            {CriticalOfCount(2), tr("Double critical day")},
            {CriticalOfCount(3), tr("Triple critical day")},
        };
        // x runs along the line: each item takes its mark, a small gap, its text and a wider gap.
        // The explanation of the letters gets whatever width remains.
        double x = legend.left();
        const double mark = legendFont.pixelSize() * 1.1;
        const QFontMetricsF metrics(legendFont);
        for (const auto &[entry, text] : items) {
            DrawMark(painter, QPointF(x + mark / 2, legend.center().y()), mark, entry);
            x += mark * 1.5;
            painter.drawText(QRectF(x, legend.top(), metrics.horizontalAdvance(text) + 2, legend.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            x += metrics.horizontalAdvance(text) + mark * 2;
        }
        painter.drawText(QRectF(x, legend.top(), legend.right() - x, legend.height()),
                         Qt::AlignRight | Qt::AlignVCenter, tr("P physical, E emotional, I intellectual"));
    }

    // Weekday heads and the grid.
    const QFont headFont = PlannerFont(9, true);
    const double headHeight = QFontMetricsF(headFont).height() * 1.4;
    // The grid fills the height between the weekday heads and the legend, with 6 points clear
    // below the title and above the legend.
    const QRectF grid(area.left(), titleRect.bottom() + 6 + headHeight, area.width(),
                      legend.top() - 6 - (titleRect.bottom() + 6 + headHeight));
    const double cellWidth = grid.width() / 7;
    // Guards the division; with no weeks the cell loop below does not run either.
    const double cellHeight = plan.Weeks > 0 ? grid.height() / plan.Weeks : grid.height();
    const int firstWeekday = FirstWeekday(locale_);
    painter.setFont(headFont);
    for (int column = 0; column < 7; ++column) {
        // With weeks starting on Monday (2), column 0 gives 2 and column 6 wraps round to 1,
        // Sunday.
        const int weekday = (firstWeekday - 1 + column) % 7 + 1;  // 1 = Sunday
        // Back to Qt's numbering for the name: 1 becomes 7, and 2 to 7 become 1 to 6.
        const QString head = locale_.standaloneDayName(weekday == 1 ? 7 : weekday - 1, QLocale::LongFormat);
        painter.drawText(QRectF(grid.left() + column * cellWidth, grid.top() - headHeight, cellWidth, headHeight),
                         Qt::AlignCenter, head);
    }

    const QFont dayFont = PlannerFont(10, true);
    const QFont entryFont = PlannerFont(7);
    const QFontMetricsF entryMetrics(entryFont);
    const double lineHeight = entryMetrics.height();
    const double dayHeight = QFontMetricsF(dayFont).height();
    const double mark = entryFont.pixelSize() * 0.95;
    const int days = int(plan.Days.size());
    // Covers the blank cells before the first and after the last day too, so that the grid is a
    // full rectangle.
    for (int cell = 0; cell < plan.Weeks * 7; ++cell) {
        const QRectF box(grid.left() + cell % 7 * cellWidth, grid.top() + cell / 7 * cellHeight, cellWidth, cellHeight);
        // With three leading blanks, cell 2 gives day 0, which is skipped below, and cell 3 gives
        // day 1.
        const int day = cell - plan.LeadingBlanks + 1;
        const int weekday = (firstWeekday - 1 + cell % 7) % 7 + 1;
        // Filled before the border is drawn, which the fill would otherwise cover. Saturday and
        // Sunday are shaded whatever the locale.
        if (weekday == 1 || weekday == 7)
            painter.fillRect(box, kWeekendFill);
        painter.setPen(QPen(kGridColour, 0.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        if (day < 1 || day > days)
            continue;
        painter.setPen(Qt::black);
        painter.setFont(dayFont);
        painter.drawText(box.adjusted(3, 1, -3, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(day));

        // As many entries as the cell holds; the rest counted, never dropped unsaid.
        const std::vector<PlannerEntry> &entries = plan.Days[std::size_t(day - 1)];
        const double top = box.top() + dayHeight + 1;
        // Whole lines between the day number and 2 points above the cell's bottom: 55 points at 8
        // a line hold 6. A cell too low for any gives 0, not a negative count.
        const int room = std::max(0, int((box.bottom() - 2 - top) / lineHeight));
        const int total = int(entries.size());
        // When they do not all fit, one line is given up for the count: with room for 6, six
        // entries are all shown, but of eight only five, followed by "+3 more".
        const int shown = total <= room ? total : std::max(0, room - 1);
        painter.setFont(entryFont);
        const double textLeft = box.left() + 3 + mark * 1.4;
        const double textWidth = box.right() - 2 - textLeft;
        for (int i = 0; i < shown; ++i) {
            const PlannerEntry &entry = entries[std::size_t(i)];
            const double y = top + i * lineHeight;
            DrawMark(painter, QPointF(box.left() + 3 + mark / 2, y + lineHeight / 2), mark, entry);
            painter.setPen(Qt::black);
            // Shortened with an ellipsis to the cell's width, so a long name does not run into the
            // next day.
            painter.drawText(QRectF(textLeft, y, textWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             entryMetrics.elidedText(entryText(entry), Qt::ElideRight, textWidth));
        }
        if (shown < total)
            painter.drawText(QRectF(textLeft, top + shown * lineHeight, textWidth, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, tr("+%1 more").arg(total - shown));
    }
    painter.restore();
}

void PlannerPages::print(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        throw LumoraError(tr("The year planner could not be printed").toStdString());
    // Drawn in points, whatever the device's resolution.
    const QRectF page = device.pageLayout().paintRectPoints();
    const QRect pixels = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The window in points is stretched over the viewport in device pixels, so at 300 dpi 72 units
    // cover 300 pixels. drawMonth can thus use the same sizes for the preview, the printer and the
    // PDF.
    painter.setWindow(QRect(QPoint(0, 0), page.size().toSize()));
    painter.setViewport(QRect(QPoint(0, 0), pixels.size()));
    for (int month = 1; month <= 12; ++month) {
        // begin() has already opened the first page, so a new one is asked for from February on.
        // If the device refuses, the pages drawn before are not taken back.
        if (month > 1 && !device.newPage())
            throw LumoraError(tr("The year planner could not be printed").toStdString());
        drawMonth(painter, QRectF(QPointF(0, 0), page.size()), month);
    }
    painter.end();
}

QByteArray PlannerPages::pdf() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer is read, so that the bytes returned
        // are the finished file.
        QPdfWriter writer(&buffer);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Lumora"));
        // Must come before print, which takes the page size from the device's layout.
        writer.setPageLayout(PageLayoutFor(locale_));
        print(writer);
    }
    return buffer.data();
}
