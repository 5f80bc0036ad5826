/*
 * Serves rows to a view from the stored entries, decoding the requested one on each call and
 * keeping no QString. Display text is the full entry, while tooltip and accessible text go through
 * visibleText.
 */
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
    // The view returned by at() may point into buffer, so buffer has to live until fromUtf8 has
    // made its copy.
    EntryBuffer buffer;
    const std::string_view entry = entries_.at(static_cast<size_t>(row), buffer);
    return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

int PickListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent counts 0.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QString PickListModel::visibleText(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= entries_.size())
        return {};
    EntryBuffer buffer;
    const std::string_view entry = VisibleEntryText(entries_.at(static_cast<size_t>(row), buffer));
    return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

QVariant PickListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return text(index.row());
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // What the row shows, whole: date, a blank, the name.
        return visibleText(index.row()).replace(u'\t', u' ');
    default: return {};
    }
}
