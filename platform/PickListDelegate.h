#pragma once
// Draws one pick-list row: 16 pixels high, text 15 pixels in, the part after
// the first tab at a tab stop shared by every row, the selected row bold with
// a check mark in the margin; a name too long for the row ends in "…", its
// whole text then the row's tooltip.

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class PickListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 16;
    static constexpr int kTextLeft = 15;
    static constexpr int kCharsPerTabStop = 10;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Tab stops of font (regular) from the text's left edge.
    static int tabStopDistance(const QFont &font);
    // Where the text after the first tab starts, from the row's left edge;
    // -1 when text has no tab.
    static int nameColumn(const QFont &font, const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A row's text as drawn: the date before the name column, and the rest
    // (without the hidden slot number) cut with "…" where the row ends.
    struct RowText {
        QRect leadBox;
        QString lead;
        QRect tailBox;
        QString tail;
        bool elided = false;
    };
    RowText rowText(const QRect &row, const QFont &listFont, bool bold, const QModelIndex &index) const;

private:
    // What nameColumn measures, kept while the list's font stays the same.
    struct Measures {
        QFont font;
        int tabStop = 1;
        int widestDigit[2] = {0, 0};     // regular, bold
        QHash<char16_t, int> widths[2];  // other characters
    };
    int cachedNameColumn(const QFont &font, const QString &text) const;

    mutable Measures measures_;
    mutable bool measured_ = false;
};
