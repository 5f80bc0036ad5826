/*
 * Shows one record's chart modally by lending it the program-wide current person, record and
 * report words, then restoring them.
 */
#include "chart/PersonChart.h"

#include <memory>

#include "chart/ChartWindow.h"
#include "lang/Vocabulary.h"
#include "store/BirthdayRecord.h"
#include "store/CurrentState.h"
#include "store/PersonRecord.h"

namespace {

// Puts the program-wide state back however the chart ends.
class KeepCurrentState {
public:
    KeepCurrentState() : person_(CurrentPerson), record_(CurrentRecord), words_(ReportWords) {}
    ~KeepCurrentState()
    {
        CurrentPerson = person_;
        CurrentRecord = record_;
        ReportWords = words_;
    }

private:
    PersonState person_;
    BirthdayRecord record_;
    ReportWordFields words_;
};

}  // namespace

void OpenPersonChart(QWidget *owner, const BirthdayRecord &record)
{
    // Has to come before the assignments. Being declared before the chart, it is destroyed after
    // it, so the window is gone when the state goes back.
    const KeepCurrentState keep;
    CurrentRecord = record;
    PersonFromRecord(record, CurrentPerson);
    FillReportWords(CurrentPerson.Language);
    auto chart = std::make_unique<TfrmBioChart>(owner);
    chart->exec();
}
