#include "chart/PersonChart.h"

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

// The chart window is not part of the program yet: nothing is shown.
void ShowChartWindow(QWidget *) {}

}  // namespace

void OpenPersonChart(QWidget *owner, const BirthdayRecord &record)
{
    const KeepCurrentState keep;
    CurrentRecord = record;
    PersonFromRecord(record, CurrentPerson);
    FillReportWords(CurrentPerson.Language);
    ShowChartWindow(owner);
}
