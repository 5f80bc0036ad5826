#pragma once
// The set-up the program's tables of rows share (critical days, upcoming
// birthdays): whole rows chosen one at a time, nothing edited in place, Tab
// leaving the table, rows one line high, every column as wide as its text
// and one column (the last unless told) taking the rest.

class QTableView;

void SetUpRowTable(QTableView *table, int stretchColumn = -1);
