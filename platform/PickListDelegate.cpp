#include "platform/PickListDelegate.h"

#include <QFontMetrics>
#include <QPainter>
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

int NameColumnFor(int lead, int stop)
{
    return PickListDelegate::kTextLeft + (lead / stop + 1) * stop;
}

void DrawCheckMark(QPainter *painter, const QRect &margin, const QColor &colour)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF origin = margin.topLeft();
    const QPointF stroke[] = {origin + QPointF(3.5, 8.5), origin + QPointF(6.0, 11.5), origin + QPointF(11.5, 4.5)};
    painter->drawPolyline(stroke, 3);
    painter->restore();
}

}  // namespace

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
    if (!measured_ || measures_.font != font) {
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
            if (c >= u'0' && c <= u'9') {
                width += widestDigit;
                continue;
            }
            auto known = widths.constFind(c);
            if (known == widths.cend())
                known = widths.insert(c, QFontMetrics(Face(font, face == 1)).horizontalAdvance(QChar(c)));
            width += std::max(widestDigit, *known);
        }
        lead = std::max(lead, width);
    }
    return NameColumnFor(lead, measures_.tabStop);
}

void PickListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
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
    const QString text = index.data(Qt::DisplayRole).toString();
    const int textLeft = row.left() + kTextLeft;
    const int nameLeft = cachedNameColumn(option.font, text);
    if (nameLeft < 0) {
        painter->drawText(QRect(textLeft, row.top(), row.right() - textLeft + 1, row.height()), flags, text);
    } else {
        const int nameX = row.left() + nameLeft;
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        painter->drawText(QRect(textLeft, row.top(), nameX - textLeft, row.height()), flags, text.left(tab));
        painter->drawText(QRect(nameX, row.top(), std::max(0, row.right() - nameX + 1), row.height()),
                          flags | Qt::TextExpandTabs, text.mid(tab + 1));
    }
    painter->restore();
}

QSize PickListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // As wide as the list, whatever the text: what lies beyond the right
    // edge (the slot number) is not for scrolling to.
    return QSize(1, kRowHeight);
}
