#pragma once
// The column names that address-book programs (Thunderbird, Outlook, Google
// Contacts) write in the header of a CSV export, in English, French, Spanish
// and German.

#include <string_view>
#include <vector>

#include "contacts/ContactFile.h"

struct ColumnName {
    ColumnKind kind;
    std::string_view language;  // "en", "fr", "es", "de"
    std::string_view names;     // as the programs write them, '|' between
};

// One row per kind and language.
const std::vector<ColumnName> &ColumnNames();

// A header's name as compared: letters and digits only, lower case
// (accented Latin capitals too); "Nom à afficher" -> "nomàafficher".
std::string ColumnKey(std::string_view header);

struct ColumnMatch {
    ColumnKind kind;
    std::string_view language;
};
// Every kind and language whose names hold this header ("Geburtstag" is
// Outlook's birthday and Thunderbird's day of birth).
std::vector<ColumnMatch> MatchColumn(std::string_view header);
