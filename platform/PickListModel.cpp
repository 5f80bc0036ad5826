#include "platform/PickListModel.h"

void PickListModel::setEntries(ListEntries entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

QString PickListModel::text(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= entries_.size())
        return {};
    const std::string_view entry = entries_[static_cast<size_t>(row)];
    return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

int PickListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant PickListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return text(index.row());
}
