#pragma once
// The words of the reports and the chart in the three languages, the month
// and weekday names, and the age and weekday computations. Every operation
// does nothing for a language outside the table of lang/Languages.h.

#include <cstdint>
#include <string>

#include "store/DayNumber.h"

// Program-wide words, UTF-8, filled for CurrentPerson.Language before a
// window that shows them opens.
struct ReportWordFields {
    std::string BornOn;
    std::string WhichWas;
    std::string AgeIn;
    std::string Days;
    std::string Physical;
    std::string Emotional;
    std::string Intellectual;
    std::string Low;
    std::string Critical;
    std::string High;
    std::string MonthName;
    std::string WeekdayName;
};

extern ReportWordFields ReportWords;

// All words empty again, as at the start of a run.
void ResetReportWords();

// The ten fixed words (all but MonthName and WeekdayName).
void FillReportWords(int16_t language);

// month 1..12; otherwise MonthName keeps its text.
void SetMonthName(int16_t month, int16_t language);

// weekday 1 = Sunday .. 7 = Saturday; otherwise WeekdayName keeps its text.
void SetWeekdayName(int16_t weekday, int16_t language);

// SetWeekdayName for the weekday of birthDate.
void SetWeekdayOfBirth(DayNumber birthDate, int16_t language);

// Whole days from birthDate to today (a midnight); negative for a date in
// the future.
double AgeInDays(DayNumber birthDate, DayNumber today);

// CurrentPerson.AgeInDays := AgeInDays(birthDate, Today()).
void ComputeAgeInDays(DayNumber birthDate);
