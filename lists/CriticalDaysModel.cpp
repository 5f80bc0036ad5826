/*
 * Holds each critical day as one packed number in all_ and turns it into dates and texts only when
 * asked. setDays first builds people_, index_ and the name ranks, then packs the rows, sorts them
 * in orderRows and lets filterRows derive filtered_ and the two counts. That order matters:
 * sorting by name needs the ranks, and filtering needs the sorted rows and each person's shown
 * flag. Everything that takes a row number reads through shownRows, so row numbers refer to the
 * filtered list.
 */
#include "lists/CriticalDaysModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "platform/DateFormat.h"
#include "store/Cp1252.h"

namespace {

// Monday 1 .. Sunday 7, as QLocale counts.
int QtWeekday(DayNumber date)
{
    // DayOfWeek gives Sunday 1 and Monday 2: Sunday becomes (1 + 5) % 7 + 1 = 7, Monday (2 + 5) %
    // 7 + 1 = 1.
    return (DayOfWeek(date) + 5) % 7 + 1;
}

}  // namespace

QString RhythmsText(RhythmSet rhythms)
{
    QStringList names;
    const char *const words[] = {QT_TRANSLATE_NOOP("CriticalDaysModel", "Physical"),
                                 QT_TRANSLATE_NOOP("CriticalDaysModel", "Emotional"),
                                 QT_TRANSLATE_NOOP("CriticalDaysModel", "Intellectual")};
    // The names follow kRhythmsInOrder, whatever the order of the bits; the words themselves are
    // indexed by the Rhythm value.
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
    // -1 marks a slot without a person. Slots index this table directly, so they must lie below
    // kMaxRecords.
    index_.assign(kMaxRecords, -1);
    std::size_t live = 0;
    // The first record of a slot wins; a repeated or negative slot gets no entry in people_.
    for (const BirthdayRecord &record : records)
        if (record.Slot >= 0 && index_[static_cast<std::size_t>(record.Slot)] < 0) {
            index_[static_cast<std::size_t>(record.Slot)] = static_cast<int>(people_.size());
            people_.push_back({record, QString::fromStdString(Cp1252ToUtf8(record.Name))});
            live += DecodeDate(record.BirthDate).has_value();
        }
    // Names ranked once, in the user's collation and without regard to case.
    {
        // Positions are sorted instead of people_ itself, because index_ already points into
        // people_.
        std::vector<int> byName(people_.size());
        std::iota(byName.begin(), byName.end(), 0);
        std::vector<QString> folded;
        folded.reserve(people_.size());
        for (const Person &person : people_)
            folded.push_back(person.name.toCaseFolded());
        std::stable_sort(byName.begin(), byName.end(),
                         [&](int a, int b) { return QString::localeAwareCompare(folded[a], folded[b]) < 0; });
        // Names equal after case folding share a rank, so their rows tie and stay in date order.
        // For ann, Bob, bob, Cy the ranks are 0, 1, 1, 3.
        for (std::size_t k = 0; k < byName.size(); ++k)
            people_[byName[k]].nameRank = k > 0 && folded[byName[k]] == folded[byName[k - 1]]
                                              ? people_[byName[k - 1]].nameRank
                                              : int(k);
    }

    // Day offsets then run from 0 to at most 16383, which just fits the 14 bits a row has for
    // them.
    days = std::clamp(days, 0, kMaxDays);
    // Must be set before the visit below, as Pack stores each date as its distance from first_.
    first_ = static_cast<std::int32_t>(std::floor(from));
    // Swapping with an empty vector gives the old rows' memory back before the new block is
    // reserved; clear() would keep it.
    std::vector<Row>().swap(all_);
    // About one person in five has a critical day on any day.
    all_.reserve(live * static_cast<std::size_t>(days) / 4);
    VisitCriticalDays(records, from, days, [this](const CriticalDay *critical, std::size_t count) {
        for (const CriticalDay *end = critical + count; critical != end; ++critical)
            all_.push_back(Pack(*critical, first_));
    });
    // The rows have just arrived by date, then slot, so orderRows has nothing to do when the list
    // is sorted by ascending date.
    dateOrder_ = true;
    orderRows();
    // The filter outlives a reload, but the Person entries are new, so their flags are worked out
    // again before filterRows reads them.
    for (Person &person : people_)
        person.shown = filter_.isEmpty() || person.name.contains(filter_, Qt::CaseInsensitive);
    filterRows();
    endResetModel();
}

void CriticalDaysModel::setNameFilter(const QString &text)
{
    beginResetModel();
    filter_ = text;
    // The text is compared once per person, not once per row; filterRows then only looks up the
    // flag.
    for (Person &person : people_)
        person.shown = filter_.isEmpty() || person.name.contains(filter_, Qt::CaseInsensitive);
    filterRows();
    endResetModel();
}

CriticalDaysModel::Row CriticalDaysModel::Pack(const CriticalDay &critical, std::int32_t first)
{
    // Day 2, slot 5, rhythms 3 gives 524288 + 40 + 3 = 524331. Slot must not be negative, or its
    // sign bits would spill into the day.
    return static_cast<Row>(critical.Date - first) << 18 | static_cast<Row>(critical.Slot) << 3 | critical.Rhythms;
}

CriticalDay CriticalDaysModel::unpack(Row row) const
{
    // Undoes Pack: 524331 >> 18 is 2, 524331 >> 3 & 0x7FFF is 5 and 524331 & 7 is 3.
    return {first_ + static_cast<std::int32_t>(row >> 18), static_cast<std::int16_t>(row >> 3 & 0x7FFF),
            static_cast<RhythmSet>(row & 7)};
}

const CriticalDaysModel::Person &CriticalDaysModel::personOf(Row row) const
{
    // Needs a row whose slot has an entry in people_.
    return people_[static_cast<std::size_t>(index_[row >> 3 & 0x7FFF])];
}

CriticalDay CriticalDaysModel::day(int row) const
{
    // The row is not checked here; it must be below rowCount().
    return unpack(shownRows()[static_cast<std::size_t>(row)]);
}

const BirthdayRecord &CriticalDaysModel::person(int row) const
{
    return personOf(shownRows()[static_cast<std::size_t>(row)]).record;
}

void CriticalDaysModel::orderRows()
{
    const bool byDate = sortColumn_ == DateColumn || sortColumn_ < 0 || sortColumn_ >= ColumnCount;
    if (byDate && sortOrder_ == Qt::AscendingOrder && dateOrder_)
        return;
    std::vector<Row> spare(all_.size());
    // Counting passes, each stable: first back to the order by date and
    // slot (three passes of 9 bits over the 27 that rows use), then by the
    // column's key, so that ties keep the date order either way.
    const auto pass = [&](std::size_t buckets, auto bucketOf) {
        // start[b] becomes the first place of bucket b. Keys 1, 0, 1 with two buckets count up to
        // 0, 1, 2 and sum to 0, 1, 3: bucket 0 begins at 0, bucket 1 at 1. Each row placed moves
        // its bucket's start on by one, which keeps equal keys in their old order.
        std::vector<std::size_t> start(buckets + 1, 0);
        for (Row row : all_)
            ++start[bucketOf(row) + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        for (Row row : all_)
            spare[start[bucketOf(row)]++] = row;
        all_.swap(spare);
    };
    if (!dateOrder_)
        for (int shift = 0; shift < 27; shift += 9)
            pass(512, [shift](Row row) { return std::size_t{row >> shift & 511}; });
    dateOrder_ = true;
    if (byDate && sortOrder_ == Qt::AscendingOrder)
        return;
    // Descending mirrors the key instead of reversing the rows, so ties still run by ascending
    // date. With the four buckets of KindColumn, triple goes to 4 - 1 - 3 = 0, double to 1 and
    // single to 2.
    const auto byKey = [&](std::size_t buckets, auto keyOf) {
        if (sortOrder_ == Qt::AscendingOrder)
            pass(buckets, keyOf);
        else
            pass(buckets, [&](Row row) { return buckets - 1 - keyOf(row); });
    };
    // Each bucket count must exceed the largest key: weekdays reach 7, rhythm bits 7, rhythm
    // counts 3, and name ranks stay below the number of people.
    switch (sortColumn_) {
    case WeekdayColumn:
        byKey(8, [this](Row row) { return std::size_t(QtWeekday(first_ + static_cast<std::int32_t>(row >> 18))); });
        break;
    case NameColumn: byKey(people_.size() + 1, [this](Row row) { return std::size_t(personOf(row).nameRank); }); break;
    case RhythmsColumn: byKey(8, [](Row row) { return std::size_t{row & 7}; }); break;
    case KindColumn:
        byKey(4, [](Row row) { return std::size_t(RhythmCount(static_cast<RhythmSet>(row & 7))); });
        break;
    default: byKey(kMaxDays, [](Row row) { return std::size_t{row >> 18}; }); break;
    }
    // Tells the next call to restore the date order first; otherwise its ties would keep the order
    // of this column.
    dateOrder_ = false;
}

void CriticalDaysModel::filterRows()
{
    // Stays empty without a filter, since shownRows then returns all_ and no second copy is
    // needed.
    std::vector<Row>().swap(filtered_);
    if (!filter_.isEmpty())
        for (Row row : all_)
            if (personOf(row).shown)
                filtered_.push_back(row);
    // Counted over the shown rows, so both figures follow the filter.
    doubles_ = triples_ = 0;
    for (Row row : shownRows()) {
        const int count = RhythmCount(static_cast<RhythmSet>(row & 7));
        doubles_ += count == 2;
        triples_ += count == 3;
    }
}

void CriticalDaysModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Qt requires this sequence: announce the change, move the rows, update the persistent
    // indexes, then report the new layout. Selection and current row survive a sort only because
    // of it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::unordered_map<Row, int> rowOf;  // the rows that persistent indexes hold, then where they went
    for (const QModelIndex &index : before)
        rowOf.emplace(shownRows()[static_cast<std::size_t>(index.row())], -1);
    // Row numbers change in the sort but packed values do not, so the values identify the rows
    // afterwards. held keeps one entry per index, as several indexes may share a row.
    std::vector<Row> held;
    for (const QModelIndex &index : before)
        held.push_back(shownRows()[static_cast<std::size_t>(index.row())]);
    sortColumn_ = column;
    sortOrder_ = order;
    orderRows();
    filterRows();
    // The walk over all shown rows is needed only when a persistent index exists.
    if (!rowOf.empty()) {
        const std::vector<Row> &rows = shownRows();
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (const auto found = rowOf.find(rows[k]); found != rowOf.end())
                found->second = static_cast<int>(k);
    }
    // Must match before entry by entry; the column stays and only the row is new.
    QModelIndexList after;
    for (std::size_t k = 0; k < held.size(); ++k)
        after << index(rowOf[held[k]], before[static_cast<qsizetype>(k)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CriticalDaysModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so any valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(shownRows().size());
}

int CriticalDaysModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CriticalDaysModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CriticalDay critical = day(index.row());
    const int count = RhythmCount(critical.Rhythms);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case DateColumn: return FormatShortDate(critical.Date);
        case WeekdayColumn: return WeekdayName(critical.Date);
        case NameColumn:
            return people_[static_cast<std::size_t>(index_[static_cast<std::size_t>(critical.Slot)])].name;
        case RhythmsColumn: return RhythmsText(critical.Rhythms);
        case KindColumn: return KindText(critical.Rhythms);
        }
    }
    // From here on only double and triple days differ from the view's defaults.
    if (role == Qt::FontRole && count > 1) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::BackgroundRole && count > 1)
        return QBrush(count == 3 ? QColor(255, 196, 196) : QColor(255, 230, 170));
    // Black stays readable on the pale backgrounds above, even where the view's own text colour is
    // light.
    if (role == Qt::ForegroundRole && count > 1)
        return QBrush(Qt::black);
    return {};
}

QVariant CriticalDaysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the rows in the vertical header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // In the order of the Column enum, whose values index it.
    static const char *const titles[] = {QT_TR_NOOP("Date"), QT_TR_NOOP("Weekday"), QT_TR_NOOP("Name"),
                                         QT_TR_NOOP("Rhythms"), QT_TR_NOOP("Double/Triple")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}
