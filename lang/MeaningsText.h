#pragma once
// The astrological text of a sign: a profile in key words (after the age
// report) or a portrait of those born under it (after the day-of-birth
// report), in the person's language. Each text is stored as consecutive
// string ids whose pieces join with nothing in between.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "lang/StringIds.h"

// The ids of the text for sign 1..12, language 0..2 and report kind
// AgeReport or DayOfBirthReport; nullopt when any of them lies outside.
std::optional<StringId::Range> MeaningsTextIds(int16_t sign, int16_t language, int16_t kind);

// The chosen pieces, loaded by loadString in ascending order and joined;
// empty when no text is chosen.
std::string BuildMeaningsText(int16_t sign, int16_t language, int16_t kind,
                              const std::function<std::string(int id)> &loadString);
