#pragma once
// The rows of the critical days window: date, weekday, name, rhythms and
// kind (double, triple) of each critical day, in the core's order (date,
// then slot). Qt::UserRole gives each column's sort key; double and triple
// days are drawn bold on a coloured background.

#include <QAbstractTableModel>
#include <vector>

#include "chart/CriticalDays.h"
#include "store/BirthdayRecord.h"

class CriticalDaysModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, WeekdayColumn, NameColumn, RhythmsColumn, KindColumn, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    explicit CriticalDaysModel(QObject *parent = nullptr);

    // The critical days of the live records from `from` for `days` days.
    void setDays(const std::vector<BirthdayRecord> &records, DayNumber from, int days);

    const CriticalDay &day(int row) const { return days_[static_cast<std::size_t>(row)]; }
    // The record of the row's person.
    const BirthdayRecord &person(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<CriticalDay> days_;
    std::vector<BirthdayRecord> people_;  // by slot: people_[index_[slot]]
    std::vector<int> index_;
    QStringList names_;  // UTF-16 names, by people_ position
};

// "Physical + Emotional" and "Double"/"Triple" (empty for a single day).
QString RhythmsText(RhythmSet rhythms);
QString KindText(RhythmSet rhythms);
