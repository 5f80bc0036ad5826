/*
 * Copies the fixed words, month names and weekday names of one language from the language table
 * into the shared ReportWords, and works out ages and weekdays of birth. Each setter finds the
 * language's row first and leaves ReportWords untouched when there is none.
 */
#include "lang/Vocabulary.h"

#include "lang/Languages.h"
#include "store/Clock.h"
#include "store/CurrentState.h"

ReportWordFields ReportWords;

void ResetReportWords()
{
    // Clears MonthName and WeekdayName too, which FillReportWords does not set.
    ReportWords = ReportWordFields{};
}

void FillReportWords(int16_t language)
{
    const LanguageRow *row = LanguageRowOf(language);
    if (!row)
        return;
    const FixedWords &words = row->Words;
    ReportWords.BornOn = words.BornOn;
    ReportWords.WhichWas = words.WhichWas;
    ReportWords.AgeIn = words.AgeIn;
    ReportWords.Days = words.Days;
    ReportWords.Physical = words.Physical;
    ReportWords.Emotional = words.Emotional;
    ReportWords.Intellectual = words.Intellectual;
    ReportWords.Low = words.Low;
    ReportWords.Critical = words.Critical;
    ReportWords.High = words.High;
}

void SetMonthName(int16_t month, int16_t language)
{
    const LanguageRow *row = LanguageRowOf(language);
    if (!row || month < 1 || month > 12)
        return;
    // Months count from 1 and the table from 0: month 12 reads entry 11, the last.
    ReportWords.MonthName = row->MonthNames[month - 1];
}

void SetWeekdayName(int16_t weekday, int16_t language)
{
    const LanguageRow *row = LanguageRowOf(language);
    if (!row || weekday < 1 || weekday > 7)
        return;
    ReportWords.WeekdayName = row->WeekdayNames[weekday - 1];
}

void SetWeekdayOfBirth(DayNumber birthDate, int16_t language)
{
    // Relies on DayOfWeek counting from 1 for Sunday, as SetWeekdayName expects.
    SetWeekdayName(static_cast<int16_t>(DayOfWeek(birthDate)), language);
}

double AgeInDays(DayNumber birthDate, DayNumber today)
{
    return today - birthDate;
}

void ComputeAgeInDays(DayNumber birthDate)
{
    CurrentPerson.AgeInDays = AgeInDays(birthDate, Today());
}
