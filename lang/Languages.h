#pragma once
// The languages a person's report and chart can be in, one row each: its code,
// the fixed words, month, weekday and sign names and the layout of the birth
// date line. Rows stand in the order of the Language values that the
// records store; a language is added as one row (plus its string-table texts).

#include <cstdint>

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

struct LanguageRow {
    const char *Code;  // ISO 639-1, as the command words print it
    FixedWords Words;  // trailing and double spaces are part of the words
    const char *MonthNames[12];
    const char *WeekdayNames[7];  // Sunday first
    const char *SignNames[12];    // Aries first, spaced capitals
    // The birth date line: %M the month's name, %D the day, %Y the year.
    const char *DateLine;
    const char *DateHeading;  // heads the date column of the chart's values
};

// The row of language (numbered from 0 in table order); nullptr for a number
// outside the table.
const LanguageRow *LanguageRowOf(int language);
