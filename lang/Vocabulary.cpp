#include "lang/Vocabulary.h"

#include "store/Clock.h"
#include "store/CurrentState.h"

ReportWordFields ReportWords;

void ResetReportWords()
{
    ReportWords = ReportWordFields{};
}

namespace {

constexpr int kLanguages = 3;

bool IsLanguage(int16_t language)
{
    return language >= English && language <= Spanish;
}

struct FixedWords {
    const char *BornOn;
    const char *WhichWas;
    const char *AgeIn;
    const char *Days;
    const char *Physical;
    const char *Emotional;
    const char *Intellectual;
    const char *Low;
    const char *Critical;
    const char *High;
};

// Trailing and double spaces are part of the words.
const FixedWords kFixedWords[kLanguages] = {
    {"Born on:", "which was a ", "Age in", "Days", "Physical", "Emotional", "Intellectual", "low",
     "critical", "high"},
    {"Ne:", "c'etait ", "Age  au", "Jours", "Physique", "\u00C9motionnelle", "Intellectuelle",
     "basse", "critique", "haute"},
    {"Fecha de nacimiento:", "que fu\u00E9 un ", "Edad en", "D\u00EDas", "Fisico", "Emocional",
     "Intelectual", "bajo", "critico", "alto"},
};

const char *const kMonthNames[kLanguages][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"janvier", "fevrier", "mars", "avril", "mai", "juin", "juillet", "aout", "septembre",
     "octobre", "novembre", "decembre"},
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
     "octubre", "noviembre", "diciembre"},
};

const char *const kWeekdayNames[kLanguages][7] = {
    {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"},
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"domingo", "lunes", "martes", "mi\u00E9rcoles", "jeuves", "viernes", "s\u00E1bado"},
};

}  // namespace

void FillReportWords(int16_t language)
{
    if (!IsLanguage(language))
        return;
    const FixedWords &words = kFixedWords[language];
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
    if (!IsLanguage(language) || month < 1 || month > 12)
        return;
    ReportWords.MonthName = kMonthNames[language][month - 1];
}

void SetWeekdayName(int16_t weekday, int16_t language)
{
    if (!IsLanguage(language) || weekday < 1 || weekday > 7)
        return;
    ReportWords.WeekdayName = kWeekdayNames[language][weekday - 1];
}

void SetWeekdayOfBirth(DayNumber birthDate, int16_t language)
{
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
