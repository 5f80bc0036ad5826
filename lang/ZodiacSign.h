#pragma once
// The sun sign of a birth date from its month and day alone, and its spaced
// capital name in the person's language.

#include <cstdint>

enum ZodiacSign : int16_t {
    NoSign = 0,
    Aries = 1,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces,
};

#include <optional>
#include <string>

// The sign of a day and month; nullopt for a month outside 1..12. A day 0 or
// past the month's end counts as the month's later sign. The year plays no part.
std::optional<ZodiacSign> SunSignOf(uint16_t day, uint16_t month);

// The spaced capital name of sign (Aries..Pisces) in language; nullopt for a
// language outside the table of lang/Languages.h.
std::optional<std::string> SignNameOf(ZodiacSign sign, int16_t language);

// Sets CurrentPerson.Sign and, for a language of the table, CurrentPerson.SignName.
// A month outside 1..12 changes neither.
void DetermineSunSign(uint16_t day, uint16_t month, int16_t language);

// The cell of the 4 x 3 sign picture that shows sign (row by row); -1 for no sign.
int SignPictureCell(int16_t sign);
