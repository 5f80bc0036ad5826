#pragma once
// A reader of address books exported as CSV: a header row naming the
// columns, then one person per row. Never fails: what it cannot read it
// names by line.

#include <string_view>

#include "contacts/ContactFile.h"

// Separated by commas, semicolons or tabs (whichever the header uses),
// quoted fields as RFC 4180 (line breaks inside them too). The columns are
// known by the names of contacts/ContactColumns.h: the name is a full-name
// column, else first, middle and last name put together; the birthday a
// whole-date column, or year, month and day of birth. Dates as
// ParseBirthdayValue, or d.m.yyyy, yyyy/mm/dd and m/d/yyyy or d/m/yyyy when
// the column shows which (a part over 12) or the header is French, Spanish
// or German (day first); 0/0/00 is empty. Not UTF-8 text is read as
// Windows-1252. Only the columns used are kept, a row at a time.
ContactFile ReadContactCsvText(std::string_view bytes);
