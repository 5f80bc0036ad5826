#pragma once
// Opens one person's chart as the birthday editor's Bio button does: the
// record becomes the current person, the report words are filled for the
// person's language, and the chart window is shown modally. The current
// person and record are put back afterwards, so that the choice made in the
// main window's list stays as it was.

class QWidget;
struct BirthdayRecord;

void OpenPersonChart(QWidget *owner, const BirthdayRecord &record);
