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

signals:
    // A click that changes the selection, and a double click.
    void entryClicked();
    void entryDoubleClicked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Only the user's own choosing is reported, not setCurrentRow().
    void reportChoice(int rowBefore);

    PickListModel *model_;
};
