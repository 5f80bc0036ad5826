/*
 * Turns birthday records into table rows, one per critical day, for a Qt view to show and sort.
 * setDays rebuilds the days, people and names together inside a model reset. data and person then
 * go from a row to its day, and from the day's slot through index_ to a position shared by people_
 * and names_. Until setDays has run the table is empty.
 */
#include "chart/CriticalDaysModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>

#include "platform/DateFormat.h"
#include "store/Cp1252.h"

namespace {

// Monday 1 .. Sunday 7, as QLocale counts.
int QtWeekday(DayNumber date)
{
    // DayOfWeek counts Sunday as 1 and Monday as 2: Sunday gives (1 + 5) % 7 + 1 = 7, Monday (2 +
    // 5) % 7 + 1 = 1.
    return (DayOfWeek(date) + 5) % 7 + 1;
}

}  // namespace

QString RhythmsText(RhythmSet rhythms)
{
    QStringList names;
    // Indexed by the rhythm's value, so the words have to keep the enum's order; the order in the
    // result comes from kRhythmsInOrder.
    const char *const words[] = {"Physical", "Emotional", "Intellectual"};
    for (Rhythm rhythm : kRhythmsInOrder)
        if (rhythms & RhythmBit(rhythm))
            names << words[rhythm];
    return names.join(" + ");
}

QString KindText(RhythmSet rhythms)
{
    switch (RhythmCount(rhythms)) {
    case 2: return "Double";
    case 3: return "Triple";
    }
    return {};
}

CriticalDaysModel::CriticalDaysModel(QObject *parent) : QAbstractTableModel(parent) {}

void CriticalDaysModel::setDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days)
{
    beginResetModel();
    people_.clear();
    names_.clear();
    // -1 marks a slot without a person. The vector has kMaxRecords entries, so a record's slot has
    // to be below that.
    index_.assign(kMaxRecords, -1);
    // The first record of a slot wins and a negative slot is passed over; people_ and names_ grow
    // in step, so one position serves both.
    for (const BirthdayRecord &record : records)
        if (record.Slot >= 0 && index_[static_cast<std::size_t>(record.Slot)] < 0) {
            index_[static_cast<std::size_t>(record.Slot)] = static_cast<int>(people_.size());
            people_.push_back(record);
            names_ << QString::fromStdString(Cp1252ToUtf8(record.Name));
        }
    days_ = ListCriticalDays(records, from, days);
    endResetModel();
}

const BirthdayRecord &CriticalDaysModel::person(int row) const
{
    return people_[static_cast<std::size_t>(index_[static_cast<std::size_t>(day(row).Slot)])];
}

int CriticalDaysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(days_.size());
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
    const QString &name = names_[index_[static_cast<std::size_t>(critical.Slot)]];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case DateColumn: return FormatShortDate(critical.Date);
        case WeekdayColumn: return QLocale::system().dayName(QtWeekday(critical.Date));
        case NameColumn: return name;
        case RhythmsColumn: return RhythmsText(critical.Rhythms);
        case KindColumn: return KindText(critical.Rhythms);
        }
    }
    if (role == SortRole) {
        // Ties keep the core's order (date, then slot): the sort is stable.
        switch (index.column()) {
        // A number rather than the text shown, so that dates sort by time and not by their written
        // form.
        case DateColumn: return critical.Date;
        case WeekdayColumn: return QtWeekday(critical.Date);
        case NameColumn: return name.toCaseFolded();  // the C locale would put capitals first
        case RhythmsColumn: return int(critical.Rhythms);
        case KindColumn: return count;
        }
    }
    if (role == Qt::FontRole && count > 1) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::BackgroundRole && count > 1)
        return QBrush(count == 3 ? QColor(255, 196, 196) : QColor(255, 230, 170));
    // Both backgrounds are light, so the words are black even where the palette's own text is
    // light.
    if (role == Qt::ForegroundRole && count > 1)
        return QBrush(Qt::black);
    return {};
}

QVariant CriticalDaysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const titles[] = {"Date", "Weekday", "Name", "Rhythms", "Double/Triple"};
    return section >= 0 && section < ColumnCount ? QString(titles[section]) : QVariant();
}
