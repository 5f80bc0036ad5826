#pragma once
// The rows of the critical days window: date, weekday, name, rhythms and
// kind (double, triple) of each critical day, at first in the core's order
// (date, then slot). Sorting by a column is stable, so rows that tie keep
// that order; the name filter keeps the rows of the people whose name holds
// the text, in any case. A row is one 32-bit number (day, slot, rhythms) and
// its texts are made when the view asks, so a full list over a year
// (millions of rows) costs a few bytes a row and sorts by radix in a blink.
// Double and triple days are drawn bold on a coloured background.

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "cycles/CriticalDays.h"
#include "store/BirthdayRecord.h"

class CriticalDaysModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, WeekdayColumn, NameColumn, RhythmsColumn, KindColumn, ColumnCount };
    static constexpr int kMaxDays = 1 << 14;

    explicit CriticalDaysModel(QObject *parent = nullptr);

    // The critical days of the live records from `from` for `days` days (at
    // most kMaxDays); the sort order and the filter stay.
    void setDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days);
    void setNameFilter(const QString &text);

    CriticalDay day(int row) const;
    // The record of the row's person.
    const BirthdayRecord &person(int row) const;
    // Rows shown with two and with three critical rhythms.
    int doubles() const { return doubles_; }
    int triples() const { return triples_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    struct Person {
        BirthdayRecord record;
        QString name;
        int nameRank = 0;  // place of the name among all names, equal names alike
        bool shown = true;
    };
    // Day after from_ (14 bits), slot (15), rhythms (3): the numbers' order
    // is the order by date, then slot.
    using Row = std::uint32_t;
    static Row Pack(const CriticalDay &critical, std::int32_t first);
    CriticalDay unpack(Row row) const;
    const Person &personOf(Row row) const;
    const std::vector<Row> &shownRows() const { return filter_.isEmpty() ? all_ : filtered_; }
    void orderRows();
    void filterRows();

    std::vector<Person> people_;
    std::vector<int> index_;     // slot -> people_ position
    std::int32_t first_ = 0;     // the first day's number
    std::vector<Row> all_;       // every critical day, in the sort order
    bool dateOrder_ = true;      // all_ is in the order by date, then slot
    std::vector<Row> filtered_;  // all_ without the people filtered out; empty with no filter
    int sortColumn_ = DateColumn;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QString filter_;
    int doubles_ = 0;
    int triples_ = 0;
};

// "Physical + Emotional" and "Double"/"Triple" (empty for a single day).
QString RhythmsText(RhythmSet rhythms);
QString KindText(RhythmSet rhythms);
