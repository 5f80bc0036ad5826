/*
 * Draws pick-list rows and decides when a row needs its tooltip. Painting and tooltips both go
 * through rowText, which splits an entry at its first tab, places the two parts and cuts the
 * second to the row; a tooltip therefore follows the same cut as the drawing. The column comes
 * from cachedNameColumn, which keeps character widths until the list's font changes. nameColumn
 * computes the same figure without the cache, so a change to one measuring rule has to be made in
 * both.
 */
#include "platform/PickListDelegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/PickListModel.h"
#include <algorithm>

namespace {

// Digits differ in width in most fonts. Counting each character before the
// tab as at least as wide as the widest digit, in the wider of the regular
// and the bold face, gives one tab stop that every date of that length
// clears, selected or not; so all names line up.
int WidestDigit(const QFontMetrics &metrics)
{
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

QFont Face(const QFont &font, bool bold)
{
    QFont face = font;
    face.setBold(bold);
    return face;
}

int WidestLead(const QFont &font, const QString &lead)
{
    int widest = 0;
    // Both faces are measured whatever the row's state, so selecting a row doesn't shift its name
    // sideways.
    for (const bool bold : {false, true}) {
        const QFontMetrics metrics(Face(font, bold));
        const int widestDigit = WidestDigit(metrics);
        int width = 0;
        for (const QChar c : lead)
            width += std::max(widestDigit, metrics.horizontalAdvance(c));
        widest = std::max(widest, width);
    }
    return widest;
}

// The first tab stop strictly beyond the lead, plus the margin. With stops every 70 pixels, a lead
// of 60 gives (0 + 1) * 70 + 15 = 85, while a lead of exactly 70 goes on to 155, so date and name
// don't touch. stop must not be zero; tabStopDistance returns at least 1.
int NameColumnFor(int lead, int stop)
{
    return PickListDelegate::kTextLeft + (lead / stop + 1) * stop;
}

void DrawCheckMark(QPainter *painter, const QRect &margin, const QColor &colour)
{
    // Antialiasing and the round pen are for the mark alone; without save and restore they would
    // carry over to the caller's painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF origin = margin.topLeft();
    const QPointF stroke[] = {origin + QPointF(3.5, 8.5), origin + QPointF(6.0, 11.5), origin + QPointF(11.5, 4.5)};
    painter->drawPolyline(stroke, 3);
    painter->restore();
}

}  // namespace

// Bold is switched off first, so the stops are the same whichever face the caller's font has. The
// lower bound of 1 protects the division in NameColumnFor.
int PickListDelegate::tabStopDistance(const QFont &font)
{
    QFont regular = font;
    regular.setBold(false);
    return std::max(1, kCharsPerTabStop * QFontMetrics(regular).averageCharWidth());
}

int PickListDelegate::nameColumn(const QFont &font, const QString &text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return -1;
    return NameColumnFor(WidestLead(font, text.left(tab)), tabStopDistance(font));
}

int PickListDelegate::cachedNameColumn(const QFont &font, const QString &text) const
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return -1;
    // measured_ is needed beside the font comparison: the initial Measures holds a default font,
    // which could equal the list's font while its widths are still zero.
    if (!measured_ || measures_.font != font) {
        // Replacing the whole struct also empties both width tables, whose entries hold for the
        // old font only.
        measures_ = {font, tabStopDistance(font), {}, {}};
        for (const int face : {0, 1})
            measures_.widestDigit[face] = WidestDigit(QFontMetrics(Face(font, face == 1)));
        measured_ = true;
    }
    // WidestLead's sum, with each character's width measured once.
    int lead = 0;
    for (const int face : {0, 1}) {
        const int widestDigit = measures_.widestDigit[face];
        QHash<char16_t, int> &widths = measures_.widths[face];
        int width = 0;
        for (qsizetype i = 0; i < tab; ++i) {
            const char16_t c = text[i].unicode();
            // A digit is at most widestDigit wide, so the maximum taken for other characters would
            // give widestDigit here too; no lookup is needed.
            if (c >= u'0' && c <= u'9') {
                width += widestDigit;
                continue;
            }
            // Font metrics are built only the first time a character is met in this face; later
            // rows find its width in the table.
            auto known = widths.constFind(c);
            if (known == widths.cend())
                known = widths.insert(c, QFontMetrics(Face(font, face == 1)).horizontalAdvance(QChar(c)));
            width += std::max(widestDigit, *known);
        }
        lead = std::max(lead, width);
    }
    return NameColumnFor(lead, measures_.tabStop);
}

// bold must be the state the row is drawn in, since it decides the width at which the tail is cut.
// The column is measured from the full entry text, the drawn parts are taken from the visible
// text.
PickListDelegate::RowText PickListDelegate::rowText(const QRect &row, const QFont &listFont, bool bold,
                                                    const QModelIndex &index) const
{
    RowText parts;
    QFont font = listFont;
    font.setBold(bold);
    const QFontMetrics metrics(font);
    const QString text = index.data(Qt::DisplayRole).toString();
    QString visible = text;
    // Rows of another kind of model are shown with their display text unchanged.
    if (const auto *model = qobject_cast<const PickListModel *>(index.model()))
        visible = model->visibleText(index.row());
    const int textLeft = row.left() + kTextLeft;
    const int nameLeft = cachedNameColumn(listFont, text);
    QString tail = visible;
    int tailLeft = textLeft;
    if (nameLeft >= 0) {
        const qsizetype tab = visible.indexOf(QLatin1Char('\t'));
        tailLeft = row.left() + nameLeft;
        parts.lead = visible.left(tab);
        parts.leadBox = QRect(textLeft, row.top(), tailLeft - textLeft, row.height());
        tail = visible.mid(tab + 1);
    }
    // Too long for the row: cut with an ellipsis rather than mid-letter.
    parts.tailBox = QRect(tailLeft, row.top(), std::max(0, row.right() - tailLeft + 1), row.height());
    parts.tail = metrics.elidedText(tail, Qt::ElideRight, parts.tailBox.width());
    // elidedText returns a fitting text unchanged, so a difference means something was cut.
    parts.elided = parts.tail != tail;
    return parts;
}

void PickListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // Disabled is tested first and so wins over active; an enabled row in a window without focus
    // takes the inactive colours.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const QRect row = option.rect;
    const QColor ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

    painter->save();
    painter->setClipRect(row);
    if (selected) {
        painter->fillRect(row, option.palette.brush(group, QPalette::Highlight));
        DrawCheckMark(painter, QRect(row.left(), row.top(), kTextLeft, row.height()), ink);
    }
    QFont font = option.font;
    font.setBold(selected);
    painter->setFont(font);
    painter->setPen(ink);

    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const RowText parts = rowText(row, option.font, selected, index);
    // The box stays null only for an entry without a tab. One that starts with a tab still has a
    // box at least one tab stop wide, with an empty lead.
    if (!parts.leadBox.isNull())
        painter->drawText(parts.leadBox, flags, parts.lead);
    // The lead ends before the first tab, so only the tail can hold tabs to expand.
    painter->drawText(parts.tailBox, flags | Qt::TextExpandTabs, parts.tail);
    painter->restore();
}

bool PickListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    // The whole text as a tooltip only where the row cannot show it.
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        // The same boldness as in paint: a name may fit in the regular face and be cut in the bold
        // one.
        const bool bold = view->selectionModel() && view->selectionModel()->isSelected(index);
        if (!rowText(option.rect, option.font, bold, index).elided) {
            // Returning true ends the event here; the base class would show the model's tooltip
            // text even though the row is complete.
            QToolTip::hideText();
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QSize PickListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // As wide as the list, whatever the text: what lies beyond the right
    // edge (the slot number) is not for scrolling to.
    return QSize(1, kRowHeight);
}
