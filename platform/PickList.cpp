/*
 * Draws and steers a one-column list by arithmetic on a fixed row height instead of a layout of
 * its items. The vertical scroll bar counts rows, and its value is the top row from which
 * painting, hit testing and scrolling are worked out. The chosen entry is the selected row, which
 * can differ from the current index that holds the keyboard focus. Input handlers compare the
 * chosen row before and after the base class has acted and emit entryClicked on a change; a choice
 * made through setCurrentRow() emits nothing by itself.
 */
#include "platform/PickList.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/ItemViewSpeech.h"
#include "platform/PickListDelegate.h"
#include "platform/PickListModel.h"

PickList::PickList(QWidget *parent) : QListView(parent), model_(new PickListModel(this))
{
    setModel(model_);
    setItemDelegate(new PickListDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit entryDoubleClicked();
    });
    // On focus this makes the first row current without selecting it, so currentIndex() can be
    // valid while currentRow() is still -1.
    TellCurrentRowOnFocus(this);
}

void PickList::setEntries(ListEntries entries)
{
    model_->setEntries(std::move(entries));
}

void PickList::clear()
{
    model_->setEntries({});
}

int PickList::count() const
{
    return model_->rowCount();
}

QString PickList::entryText(int row) const
{
    return model_->text(row);
}

// Goes by the selection, not by the current index; -1 means that nothing is chosen.
int PickList::currentRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void PickList::setCurrentRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
    // A row without an entry, such as -1, takes away both the choice and the current index.
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

QItemSelectionModel::SelectionFlags PickList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Once an entry is chosen one stays chosen: neither a click below the
    // entries nor Ctrl+click takes the choice back.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // Ctrl+click on the chosen row arrives here as Deselect; selecting it again leaves
    // currentRow() unchanged, so no entryClicked follows.
    if (command & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

void PickList::mousePressEvent(QMouseEvent *event)
{
    // Read before the base class handles the event, as that may move the selection. A press that
    // moves the choice from row 1 to row 3 reports it; the release then finds 3 before and after
    // and stays silent.
    const int before = currentRow();
    QListView::mousePressEvent(event);
    reportChoice(before);
}

void PickList::mouseMoveEvent(QMouseEvent *event)
{
    const int before = currentRow();
    QListView::mouseMoveEvent(event);
    reportChoice(before);
}

void PickList::mouseReleaseEvent(QMouseEvent *event)
{
    const int before = currentRow();
    QListView::mouseReleaseEvent(event);
    reportChoice(before);
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the chosen entry, as a double click does; the entry the
    // focus is on (told to a reader as the list got the focus) is chosen first.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentRow() < 0 && currentIndex().isValid()) {
            setCurrentRow(currentIndex().row());
            // setCurrentRow() does not report, so the choice is announced here, ahead of the
            // opening signal below.
            emit entryClicked();
        }
        if (currentRow() >= 0) {
            emit entryDoubleClicked();
            return;
        }
    }
    const int before = currentRow();
    QListView::keyPressEvent(event);
    reportChoice(before);
}

void PickList::reportChoice(int rowBefore)
{
    if (currentRow() != rowBefore)
        emit entryClicked();
}

int PickList::rowHeight() const
{
    return PickListDelegate::kRowHeight;
}

int PickList::topRow() const
{
    return verticalScrollBar()->value();
}

int PickList::visibleRows() const
{
    // Counts whole rows only. The minimum of 1 keeps the page step and the scrolling sums usable
    // in a viewport lower than one row.
    return std::max(1, viewport()->height() / rowHeight());
}

QRect PickList::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model_)
        return {};
    // In viewport coordinates: with top row 10, row 12 starts two row heights down, and a row
    // above the top gets a negative y.
    return QRect(0, (index.row() - topRow()) * rowHeight(), viewport()->width(), rowHeight());
}

QModelIndex PickList::indexAt(const QPoint &point) const
{
    // Division rounds toward zero, so without the test on y a point just above the viewport would
    // hit the top row.
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return model_->index(topRow() + point.y() / rowHeight(), 0);
}

void PickList::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model_)
        return;
    const int row = index.row();
    const int rows = visibleRows();
    int top = topRow();
    switch (hint) {
    case PositionAtTop: top = row; break;
    case PositionAtBottom: top = row - rows + 1; break;
    case PositionAtCenter: top = row - rows / 2; break;
    // Moves no further than needed: with top row 10 and 5 visible rows, row 12 changes nothing,
    // row 8 becomes the top, and row 17 makes the top 13, showing 13 to 17.
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + rows)
            top = row - rows + 1;
        break;
    }
    verticalScrollBar()->setValue(top);  // the bar keeps it in range
}

void PickList::doItemsLayout()
{
    // Nothing to place row by row: the scroll range and a repaint.
    QAbstractItemView::doItemsLayout();
}

QModelIndex PickList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = model_->rowCount();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model_->index(0, 0);
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp:  // as QListView: the row at the top edge stays in view
        // With 8 visible rows a page moves 7; with a single visible row it still moves 1.
        row -= std::max(1, visibleRows() - 1);
        break;
    case MovePageDown: row += std::max(1, visibleRows() - 1); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = count - 1; break;
    case MoveLeft:
    case MoveRight: break;  // one column: nothing beside
    }
    // A step past either end stays on the first or last entry.
    return model_->index(std::clamp(row, 0, count - 1), 0);
}

void PickList::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized().intersected(viewport()->rect());
    const int last = model_->rowCount() - 1;
    QItemSelection selection;
    if (!area.isEmpty() && last >= 0) {
        const int first = topRow() + area.top() / rowHeight();
        const int end = std::min(last, topRow() + area.bottom() / rowHeight());
        // An area wholly below the last entry has first greater than end and selects no row.
        if (first <= end)
            selection.select(model_->index(first, 0), model_->index(end, 0));
    }
    // Passed on even when empty, so that a Clear in the command still takes effect.
    selectionModel()->select(selection, command);
}

QRegion PickList::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        const QRect top = visualRect(model_->index(range.top(), 0));
        const QRect bottom = visualRect(model_->index(range.bottom(), 0));
        // The rows of a range lie one below another, so the first and last rectangles united cover
        // those between; the part out of view is cut off.
        region += (top | bottom).intersected(viewport()->rect());
    }
    return region;
}

int PickList::horizontalOffset() const
{
    return 0;
}

int PickList::verticalOffset() const
{
    // The view's offset is in pixels, while the scroll bar counts rows.
    return topRow() * rowHeight();
}

void PickList::updateGeometries()
{
    // Scrolled a row at a time; the last page ends with the last entry.
    const int rows = visibleRows();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(rows);
    // With 100 entries and 8 visible rows the range is 0 to 92, and the last page shows 92 to 99.
    // A list that fits gets 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, model_->rowCount() - rows));
    horizontalScrollBar()->setRange(0, 0);
    // QListView's own version is passed over, as it would set the ranges from its item layout.
    QAbstractItemView::updateGeometries();
}

void PickList::scrollContentsBy(int, int)
{
    // The distances passed in are rows, not pixels, so the viewport is repainted from the new top
    // row instead of being shifted.
    viewport()->update();
}

void PickList::paintEvent(QPaintEvent *event)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Kept because option is reused: each row starts from this state, or the selected and focus
    // flags of one row would carry over to the next.
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() && current.isValid();
    QPainter painter(viewport());
    const QRect area = event->rect();
    // Only rows touching the area to be repainted are drawn, so the cost does not grow with the
    // length of the list.
    const int first = topRow() + std::max(0, area.top()) / rowHeight();
    const int last = std::min(model_->rowCount() - 1, topRow() + area.bottom() / rowHeight());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model_->index(row, 0);
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

// As QListView tells a screen reader, the entry's number being its row.
void PickList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    // Calls past QListView, whose own version would tell the reader of the focus a second time.
    QAbstractItemView::currentChanged(current, previous);
}

void PickList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        // Going from row 2 to row 5 tells of 5 added, then of 2 removed. One row for each kind is
        // enough, as the list is single-selection.
        for (const auto &[indexes, kind] : {std::pair{selected.indexes(), QAccessible::SelectionAdd},
                                            std::pair{deselected.indexes(), QAccessible::SelectionRemove}}) {
            if (indexes.isEmpty())
                continue;
            QAccessibleEvent event(this, kind);
            event.setChild(indexes.first().row());
            QAccessible::updateAccessibility(&event);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}
