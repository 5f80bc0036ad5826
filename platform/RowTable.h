#pragma once
// The set-up the program's tables of rows share (critical days, upcoming
// birthdays): whole rows chosen one at a time, nothing edited in place, Tab
// leaving the table, rows one line high, every column as wide as its text
// and one column (the last unless told) taking the rest.

#include <span>

class QComboBox;
class QLabel;
class QTableView;
class QWidget;

void SetUpRowTable(QTableView *table, int stretchColumn = -1);

// The "&Range:" choice above such a table: one "Next N days" item per range,
// each holding its N, the label tied to it (lblRange, cboRange).
QComboBox *NewRangeChooser(QWidget *owner, QLabel *&label, std::span<const int> ranges, int current = 0);

// The days of the range chosen.
int RangeDays(const QComboBox *chooser);
