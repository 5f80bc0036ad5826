/*
 * Keeps the fixed texts of each language in one constant table and hands out a row by its number.
 * That number is simply the position in the table, so moving a row would change the meaning of
 * numbers already stored. The row count is taken from the table itself, and the assertions tie the
 * string-id tables, which use the same number as index, to that count. Callers get a pointer into
 * static data, which stays valid and is not theirs to free.
 */
#include "lang/Languages.h"

#include <iterator>

#include "lang/StringIds.h"

namespace {

// Values are matched to fields by position alone. A list that is too short still compiles and
// leaves null pointers at its end: eleven month names would make MonthNames[11] null.
const LanguageRow kLanguageRows[] = {
    {
        "en",
        {"Born on:", "which was a ", "Age in", "Days", "Physical", "Emotional", "Intellectual", "low", "critical",
         "high"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
         "December"},
        {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"},
        {"A R I E S", "T A U R U S", "G E M I N I", "C A N C E R", "L E O", "V I R G O", "L I B R A", "S C O R P I O",
         "S A G I T T A R I U S", "C A P R I C O R N", "A Q U A R I U S", "P I S C E S"},
        "%M %D, %Y",
        "Date",
    },
    {
        "fr",
        {"Ne:", "c'etait ", "Age  au", "Jours", "Physique", "\u00C9motionnelle", "Intellectuelle", "basse", "critique",
         "haute"},
        {"janvier", "fevrier", "mars", "avril", "mai", "juin", "juillet", "aout", "septembre", "octobre", "novembre",
         "decembre"},
        {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
        {"B \u00C9 L I E R", "T A U R E A U", "G \u00C9 M E A U", "C A N C E R", "L I O N", "V I E R G E",
         "B A L A N C E", "S C O R P I O N", "S A G I T T A I R E", "C A P R I C O R N E", "V E R S E A U",
         "P O I S S O N S"},
        "%D %M %Y",
        "Date",
    },
    {
        "es",
        {"Fecha de nacimiento:", "que fu\u00E9 un ", "Edad en", "D\u00EDas", "Fisico", "Emocional", "Intelectual",
         "bajo", "critico", "alto"},
        {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
         "noviembre", "diciembre"},
        {"domingo", "lunes", "martes", "mi\u00E9rcoles", "jeuves", "viernes", "s\u00E1bado"},
        {"A R I E S", "T A U R O", "G E M E N I S", "C A N C E R", "L E O", "V I R G O", "L I B R A",
         "E S C O R P I O N", "S A G I T A R I O", "C A P R I C O R N I O", "A C U A R I O", "P I C I S"},
        "%D de %M de %Y",
        "Fecha",
    },
};

constexpr int kCount = static_cast<int>(std::size(kLanguageRows));

// The string table has texts for each row.
static_assert(std::size(StringId::kInterpretationHeader) == kCount);
static_assert(std::size(StringId::kInterpretationText) == kCount);
// MeaningsTextIds indexes this table and kPortrait after checking the language with LanguageRowOf
// only, so equal counts keep those reads in bounds.
static_assert(std::size(StringId::kProfile) == kCount);
static_assert(std::size(StringId::kPortrait) == kCount);

}  // namespace

const LanguageRow *LanguageRowOf(int language)
{
    // With three rows, 2 gives the last one, while 3 and -1 give nullptr.
    return language >= 0 && language < kCount ? &kLanguageRows[language] : nullptr;
}
