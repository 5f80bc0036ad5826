#include "lists/CriticalDaysModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "platform/DateFormat.h"
#include "store/Cp1252.h"

namespace {

// Monday 1 .. Sunday 7, as QLocale counts.
int QtWeekday(DayNumber date)
{
    return (DayOfWeek(date) + 5) % 7 + 1;
}

}  // namespace

QString RhythmsText(RhythmSet rhythms)
{
    QStringList names;
    const char *const words[] = {QT_TRANSLATE_NOOP("CriticalDaysModel", "Physical"),
                                 QT_TRANSLATE_NOOP("CriticalDaysModel", "Emotional"),
                                 QT_TRANSLATE_NOOP("CriticalDaysModel", "Intellectual")};
    for (Rhythm rhythm : kRhythmsInOrder)
        if (rhythms & RhythmBit(rhythm))
            names << CriticalDaysModel::tr(words[rhythm]);
    return names.join(" + ");
}

QString KindText(RhythmSet rhythms)
{
    switch (RhythmCount(rhythms)) {
    case 2: return CriticalDaysModel::tr("Double");
    case 3: return CriticalDaysModel::tr("Triple");
    }
    return {};
}

CriticalDaysModel::CriticalDaysModel(QObject *parent) : QAbstractTableModel(parent) {}

void CriticalDaysModel::setDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days)
{
    beginResetModel();
    people_.clear();
    index_.assign(kMaxRecords, -1);
    for (const BirthdayRecord &record : records)
        if (record.Slot >= 0 && index_[static_cast<std::size_t>(record.Slot)] < 0) {
            index_[static_cast<std::size_t>(record.Slot)] = static_cast<int>(people_.size());
            people_.push_back({record, QString::fromStdString(Cp1252ToUtf8(record.Name))});
        }
    // Names ranked once, in the user's collation and without regard to case.
    std::vector<int> byName(people_.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::vector<QString> folded;
    for (const Person &person : people_)
        folded.push_back(person.name.toCaseFolded());
    std::stable_sort(byName.begin(), byName.end(),
                     [&](int a, int b) { return QString::localeAwareCompare(folded[a], folded[b]) < 0; });
    for (std::size_t k = 0; k < byName.size(); ++k)
        people_[byName[k]].nameRank =
            k > 0 && folded[byName[k]] == folded[byName[k - 1]] ? people_[byName[k - 1]].nameRank : int(k);

    days_ = ListCriticalDays(records, from, days);
    orderDays();
    for (Person &person : people_)
        person.shown = filter_.isEmpty() || person.name.contains(filter_, Qt::CaseInsensitive);
    filterRows();
    endResetModel();
}

void CriticalDaysModel::setNameFilter(const QString &text)
{
    beginResetModel();
    filter_ = text;
    for (Person &person : people_)
        person.shown = filter_.isEmpty() || person.name.contains(filter_, Qt::CaseInsensitive);
    filterRows();
    endResetModel();
}

const CriticalDaysModel::Person &CriticalDaysModel::personOf(const CriticalDay &critical) const
{
    return people_[static_cast<std::size_t>(index_[static_cast<std::size_t>(critical.Slot)])];
}

const CriticalDay &CriticalDaysModel::day(int row) const
{
    return days_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])];
}

const BirthdayRecord &CriticalDaysModel::person(int row) const
{
    return personOf(day(row)).record;
}

void CriticalDaysModel::orderDays()
{
    order_.resize(days_.size());
    std::iota(order_.begin(), order_.end(), 0);
    if (sortColumn_ == DateColumn && sortOrder_ == Qt::AscendingOrder)
        return;  // the core's order
    std::vector<int> key(days_.size());
    for (std::size_t k = 0; k < days_.size(); ++k) {
        const CriticalDay &critical = days_[k];
        switch (sortColumn_) {
        case WeekdayColumn: key[k] = QtWeekday(critical.Date); break;
        case NameColumn: key[k] = personOf(critical).nameRank; break;
        case RhythmsColumn: key[k] = critical.Rhythms; break;
        case KindColumn: key[k] = RhythmCount(critical.Rhythms); break;
        default: key[k] = critical.Date; break;
        }
    }
    // Ties keep the date order either way.
    if (sortOrder_ == Qt::AscendingOrder)
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return key[a] < key[b]; });
    else
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return key[a] > key[b]; });
}

void CriticalDaysModel::filterRows()
{
    rows_.clear();
    doubles_ = triples_ = 0;
    for (int k : order_) {
        const CriticalDay &critical = days_[static_cast<std::size_t>(k)];
        if (!personOf(critical).shown)
            continue;
        rows_.push_back(k);
        const int count = RhythmCount(critical.Rhythms);
        doubles_ += count == 2;
        triples_ += count == 3;
    }
}

void CriticalDaysModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> dayOf;
    for (const QModelIndex &index : before)
        dayOf.push_back(rows_[static_cast<std::size_t>(index.row())]);
    sortColumn_ = column;
    sortOrder_ = order;
    orderDays();
    filterRows();
    std::vector<int> rowOf(days_.size(), -1);
    for (std::size_t row = 0; row < rows_.size(); ++row)
        rowOf[static_cast<std::size_t>(rows_[row])] = static_cast<int>(row);
    QModelIndexList after;
    for (std::size_t k = 0; k < dayOf.size(); ++k)
        after << index(rowOf[static_cast<std::size_t>(dayOf[k])], before[static_cast<qsizetype>(k)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CriticalDaysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CriticalDaysModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CriticalDaysModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CriticalDay &critical = day(index.row());
    const int count = RhythmCount(critical.Rhythms);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case DateColumn: return FormatShortDate(critical.Date);
        case WeekdayColumn: return WeekdayName(critical.Date);
        case NameColumn: return personOf(critical).name;
        case RhythmsColumn: return RhythmsText(critical.Rhythms);
        case KindColumn: return KindText(critical.Rhythms);
        }
    }
    if (role == Qt::FontRole && count > 1) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::BackgroundRole && count > 1)
        return QBrush(count == 3 ? QColor(255, 196, 196) : QColor(255, 230, 170));
    if (role == Qt::ForegroundRole && count > 1)
        return QBrush(Qt::black);
    return {};
}

QVariant CriticalDaysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const titles[] = {QT_TR_NOOP("Date"), QT_TR_NOOP("Weekday"), QT_TR_NOOP("Name"),
                                         QT_TR_NOOP("Rhythms"), QT_TR_NOOP("Double/Triple")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}
