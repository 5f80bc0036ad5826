#include "platform/PickList.h"

#include <QKeyEvent>
#include <QMouseEvent>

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

int PickList::currentRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void PickList::setCurrentRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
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
    if (command & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

void PickList::mousePressEvent(QMouseEvent *event)
{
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
    // Enter opens the chosen entry, as a double click does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit entryDoubleClicked();
        return;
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
