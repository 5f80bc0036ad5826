#pragma once
// The sorted birthday list: a list view over entry texts, 16-pixel rows drawn
// 15 pixels in, tab stops every ten average character widths, the selected
// row bold with a check mark before it.

#include <QListView>

#include "store/ListEntry.h"

class PickListModel;

class PickList : public QListView {
    Q_OBJECT
public:
    explicit PickList(QWidget *parent = nullptr);

    // Replaces all entries (UTF-8 texts, already in list order); clears the selection.
    void setEntries(ListEntries entries);
    void clear();
    int count() const;
    QString entryText(int row) const;
    int currentRow() const;  // -1 when nothing is selected
    void setCurrentRow(int row);

    // Rows are all one height and laid out by arithmetic: a reload costs the
    // same whatever the number of entries, and only visible rows are drawn.
    // QListView's own layout never runs, so the overrides that hand on to a
    // base class call QAbstractItemView's: QListView's would lay out every row
    // (doItemsLayout), set the scroll range from that layout (updateGeometries)
    // and tell a screen reader rows by it, -1 while it is empty (currentChanged,
    // selectionChanged). QListView stays the base for its accessible list.
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

signals:
    // A click that changes the selection, and a double click.
    void entryClicked();
    void entryDoubleClicked();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Only the user's own choosing is reported, not setCurrentRow().
    void reportChoice(int rowBefore);
    int rowHeight() const;
    int topRow() const;
    int visibleRows() const;  // rows that fit whole, at least 1

    PickListModel *model_;
};
