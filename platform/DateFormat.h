#pragma once
// Dates shown and read in the system's short date format, with four-digit
// years so that showing a date and reading it back gives the same day.

#include <QChar>
#include <QString>

#include "store/DayNumber.h"

QString ShortDateFormat();          // e.g. "dd/MM/yyyy", from QLocale::system()
QChar DateSeparator();              // e.g. '/'
QString FormatShortDate(DayNumber date);  // whole part only; empty when not a date
// Throws ConvertError "'text' is not a valid date" unless text is a date of
// the years 1 to 9999 in the short date format.
DayNumber ParseShortDate(const QString &text);

// Tests set a fixed format; an empty format returns to the system's.
void SetShortDateFormatForTesting(const QString &format);
