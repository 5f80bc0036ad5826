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
#include "tests/support/TestSupport.h"
#include "tests/support/WhileModal.h"
#include "tests/support/BindTestFile.h"

struct ChartFixture : TestSeams {
    QTemporaryDir dir;

    explicit ChartFixture(int16_t language = English, int16_t span = OneMonth, const std::string &name = "Ann")
    {
        SetNowForTesting(Date(2001, 1, 1) + 0.4);
        SetShortDateFormatForTesting("dd/MM/yyyy");
        BindTestFile(&ProgramFiles::settingsFile, dir.filePath("lumora.ini"));
        BindTestFile(&ProgramFiles::chartTemplateFile, templateFile());
        CurrentPerson.Name = name;
        CurrentPerson.BirthDate = Date(1970, 3, 5);
        CurrentPerson.Language = language;
        CurrentPerson.Span = span;
        CurrentPerson.SpanDays = SpanDaysOf(span);
        FillReportWords(language);
    }

    QString templateFile() const { return dir.filePath("USERLAST.CHT"); }
};
