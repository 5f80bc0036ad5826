/*
 * Shows the chart window in each language and span, and one interpretations window per language.
 * OpenChart writes the sample person into the shared CurrentPerson and fills the report words
 * before it creates the window. The interpretations scenes then call a button handler from the
 * event loop, so that their open function can return first. CloseChart undoes this from the inside
 * out.
 */
#include "tools/screens/Scenes.h"

#include <QApplication>
#include <QTimer>

#include "app/MainWindow.h"
#include "chart/ChartWindow.h"
#include "lang/Vocabulary.h"
#include "store/CurrentState.h"

namespace {

struct Sample {
    const char *name;
    int year, month, day;
};

// One person per language.
const Sample kSamples[] = {{"Ada Lovelace", 1815, 12, 10}, {"Marie Curie", 1867, 11, 7}, {"Frida Kahlo", 1907, 7, 6}};

TfrmBioChart *OpenChart(TfrmMain *main, int16_t language, int16_t span)
{
    // The language number doubles as the index into the samples, so it must stay within 0 to 2.
    const Sample &person = kSamples[language];
    CurrentPerson.Name = person.name;
    CurrentPerson.BirthDate = EncodeDate(person.year, person.month, person.day).value_or(0);
    CurrentPerson.Language = language;
    CurrentPerson.Span = span;
    CurrentPerson.SpanDays = SpanDaysOf(span);
    FillReportWords(language);
    auto *chart = new TfrmBioChart(main);
    chart->setAttribute(Qt::WA_DeleteOnClose);
    chart->open();
    return chart;
}

// An interpretations window runs inside the chart's handler: close it now
// and the chart once that handler has returned.
void CloseChart(TfrmMain *, QWidget *chart)
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != chart)
        modal->close();
    // The 100 ms lie within the 200 ms that the runner waits before the next scene, so the chart
    // is closed by then.
    QTimer::singleShot(100, chart, [chart] { chart->close(); });
}

}  // namespace

void AddChartScenes(std::vector<Scene> &scenes)
{
    const char *languages[] = {"english", "french", "spanish"};
    const char *spans[] = {"1month", "3months", "6months"};
    for (int16_t language = 0; language < 3; ++language)
        for (int16_t span = 0; span < 3; ++span)
            scenes.push_back({QStringLiteral("chart_%1_%2").arg(languages[language], spans[span]),
                              [language, span](TfrmMain *main) -> QWidget * { return OpenChart(main, language, span); },
                              CloseChart});
    // Paired with the languages by index: English shows the physical handler, French the emotional
    // and Spanish the intellectual.
    void (TfrmBioChart::*items[])() = {&TfrmBioChart::btnPhysicalClick, &TfrmBioChart::btnEmotionalClick,
                                       &TfrmBioChart::btnIntellectualClick};
    for (int16_t language = 0; language < 3; ++language)
        scenes.push_back({QStringLiteral("interpretations_%1").arg(languages[language]),
                          [language, item = items[language]](TfrmMain *main) -> QWidget * {
                              TfrmBioChart *chart = OpenChart(main, language, OneMonth);
                              QTimer::singleShot(0, chart, [chart, item] { (chart->*item)(); });
                              return chart;
                          },
                          CloseChart});
}
