#pragma once
// The texts of the age and day-of-birth report that are built, not looked up.

#include <cstdint>
#include <optional>
#include <string>

// The birth date line in the layout of the language, with day and year as
// plain numbers: "March 5, 1970", "5 mars 1970", "5 de marzo de 1970".
// nullopt for any other language (the line keeps its design text).
std::optional<std::string> BirthDateLine(int16_t language, int day, const std::string &monthName, int year);

// A number in the general format with up to 15 significant digits: a whole
// number as plain digits (no separator, leading minus when negative); a
// decimal point '.', and an exponent written "1E20" where one is needed.
std::string GeneralNumberText(double value);
