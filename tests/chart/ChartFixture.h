#pragma once
// A fixed "today" (1 January 2001, 09:36), a fixed short date format, a
// fresh folder for the settings and the chart template, and the person
// Ann born 5 March 1970, with ReportWords filled for the chosen language.

#include <QTemporaryDir>

#include "chart/ChartWindow.h"
#include "lang/Vocabulary.h"
#include "platform/DateFormat.h"
#include "platform/MessageBox.h"
#include "platform/Placement.h"
#include "store/Clock.h"
#include "store/CurrentState.h"
#include "tests/support/WhileModal.h"

inline DayNumber Date(int year, int month, int day)
{
    return EncodeDate(year, month, day).value();
}

struct ChartFixture {
    QTemporaryDir dir;

    explicit ChartFixture(int16_t language = English, int16_t span = OneMonth, const std::string &name = "Ann")
    {
        ResetCurrentState();
        MessageBox::resetForTesting();
        MessageBox::setAutoAnswer(true);
        SetNowForTesting(Date(2001, 1, 1) + 0.4);
        SetShortDateFormatForTesting("dd/MM/yyyy");
        Placement::setSettingsFile(dir.filePath("lumora.ini"));
        TfrmBioChart::setTemplateFile(templateFile());
        CurrentPerson.Name = name;
        CurrentPerson.BirthDate = Date(1970, 3, 5);
        CurrentPerson.Language = language;
        CurrentPerson.Span = span;
        CurrentPerson.SpanDays = SpanDaysOf(span);
        FillReportWords(language);
    }

    ~ChartFixture()
    {
        SetNowForTesting(std::nullopt);
        SetShortDateFormatForTesting({});
    }

    QString templateFile() const { return dir.filePath("USERLAST.CHT"); }
};
