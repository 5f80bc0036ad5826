#pragma once
// The windows that draw with Qt Charts or print (the chart, compatibility
// and year planner windows, the printer set-up) are built into a module of
// their own, lumora_charts, loaded on first use, so that a start maps
// neither library. These open them, each modally, from whatever window.

#include "store/People.h"

class QWidget;
struct BirthdayRecord;

// What the module hands out; linked into the same program (tests), the
// windows are called directly.
struct ChartModuleEntries {
    void (*openBioChart)(QWidget *owner);
    void (*openPersonChart)(QWidget *owner, const BirthdayRecord &record);
    void (*openCompatibility)(const SharedPeople &people, QWidget *owner);
    void (*openYearPlanner)(const SharedPeople &people, QWidget *owner);
    void (*setupPrinter)(QWidget *owner);
};

namespace ChartModule {

// The module's entries, loaded on the first call; an error names why the
// module could not be loaded.
const ChartModuleEntries &entries();

// The current person's chart (chart/ChartWindow.h).
void openBioChart(QWidget *owner);
// As chart/PersonChart.h.
void openPersonChart(QWidget *owner, const BirthdayRecord &record);
void openCompatibility(const SharedPeople &people, QWidget *owner);
void openYearPlanner(const SharedPeople &people, QWidget *owner);
void setupPrinter(QWidget *owner);

}  // namespace ChartModule
