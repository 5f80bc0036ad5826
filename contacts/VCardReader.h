#pragma once
// A reader of vCard files (versions 2.1, 3.0 and 4.0) for the name and the
// birthday of each card. Never fails: what it cannot read it names by line.

#include <string_view>

#include "contacts/ContactFile.h"

// Folded lines, quoted-printable values (with their soft line breaks) and
// CHARSET parameters (one on any property of a card stands for its
// undeclared 8-bit name; with none, the name is read as Windows-1252 and
// marked); the name is FN, else N put together; BDAY in the forms of
// ParseBirthdayValue (Apple's year 1604, X-APPLE-OMIT-YEAR or not, read as
// no year). Lines are read one at a time, so memory stays a few times the
// text's size.
ContactFile ReadVCardText(std::string_view bytes);
