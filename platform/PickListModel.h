#pragma once
// The entries of a pick list as stored: UTF-8 texts, turned into QString only
// when a row is asked for, so that tens of thousands load at once. The
// tooltip and the accessible text of a row are what it shows, whole.

#include <QAbstractListModel>

#include "store/ListEntry.h"

class PickListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(ListEntries entries);
    QString text(int row) const;
    QString visibleText(int row) const;  // without the hidden slot number

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    ListEntries entries_;
};
