#pragma once
// Dates shown and read in the system's short date format, with four-digit
// years so that showing a date and reading it back gives the same day.

#include <QChar>
#include <QString>

#include "store/DayNumber.h"

QString ShortDateFormat();                // e.g. "dd/MM/yyyy", from QLocale::system()
QChar DateSeparator();                    // e.g. '/'
QString FormatShortDate(DayNumber date);  // whole part only; empty when not a date
// The short date format as a person reads it: "dd/mm/yyyy", "d mmm yyyy".
QString ReadableShortDateFormat();
// Throws ConvertError "'text' is not a valid date" unless text is a date of
// the years 1 to 9999 in the short date format or as yyyy-mm-dd.
DayNumber ParseShortDate(const QString &text);

// The weekday's name in the system's language.
QString WeekdayName(DayNumber date);

// The default date-time text: the short date, and when the value has a time
// of day of a second or more, a blank and the time in the long time format
// (without a time-zone name, the same on every label of a chart).
QString DateTimeText(DayNumber value);

// Tests set a fixed format; an empty format returns to the system's.
void SetShortDateFormatForTesting(const QString &format);
