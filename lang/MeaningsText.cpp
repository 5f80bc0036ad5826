/*
 * Turns a sign, language and report kind into a range of string ids, then joins the strings loaded
 * for it; a choice outside the tables never reaches the loader.
 */
#include "lang/MeaningsText.h"

#include "lang/Languages.h"
#include "store/CurrentState.h"

std::optional<StringId::Range> MeaningsTextIds(int16_t sign, int16_t language, int16_t kind)
{
    if (kind != AgeReport && kind != DayOfBirthReport)
        return std::nullopt;
    if (!LanguageRowOf(language) || sign < 1 || sign > StringId::kSigns)
        return std::nullopt;
    // Sign 8 in language 1 for AgeReport gives 132 to 134, three pieces.
    return (kind == AgeReport ? StringId::kProfile : StringId::kPortrait)[language][sign - 1];
}

std::string BuildMeaningsText(int16_t sign, int16_t language, int16_t kind,
                              const std::function<std::string(int id)> &loadString)
{
    std::string text;
    if (const auto ids = MeaningsTextIds(sign, language, kind))
        for (int id = ids->first; id <= ids->last; ++id)
            text += loadString(id);
    return text;
}
