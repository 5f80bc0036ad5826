#pragma once
// The entries of a pick list as stored: UTF-8 texts, turned into QString only
// when a row is asked for, so that tens of thousands load at once.

#include <QAbstractListModel>

#include "store/ListEntry.h"

class PickListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(ListEntries entries);
    QString text(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    ListEntries entries_;
};
