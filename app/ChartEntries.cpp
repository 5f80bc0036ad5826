// The chart module's one entry (chart/ChartModule.h): its windows, opened
// modally.

#include <memory>

#include "chart/ChartModule.h"
#include "chart/ChartWindow.h"
#include "chart/PersonChart.h"
#include "lists/CompatibilityWindow.h"
#include "lists/PlannerWindow.h"
#include "platform/Printer.h"

// C linkage and default visibility let a loader find this function by its plain name. The table is
// static, so the returned pointer stays good while the module is loaded, and every call gives the
// same one.
extern "C" __attribute__((visibility("default"))) const ChartModuleEntries *LumoraChartEntries()
{
    static const ChartModuleEntries entries{
        .openBioChart = [](QWidget *owner) { std::make_unique<TfrmBioChart>(owner)->exec(); },
        .openPersonChart = &OpenPersonChart,
        .openCompatibility =
            [](const SharedPeople &people, QWidget *owner) {
                // exec() blocks until the window is closed, and the window is destroyed before the
                // caller goes on.
                TfrmCompatibility window(people, owner);
                window.exec();
            },
        .openYearPlanner =
            [](const SharedPeople &people, QWidget *owner) {
                TfrmYearPlanner window(people, owner);
                window.exec();
            },
        .setupPrinter = &SetupPrinter,
    };
    return &entries;
}
