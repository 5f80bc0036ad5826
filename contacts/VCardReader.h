#pragma once
// A reader of vCard files (versions 2.1, 3.0 and 4.0) for the name and the
// birthday of each card. Never fails: what it cannot read it names by line.

#include <string_view>

#include "contacts/ContactFile.h"

// Folded lines, quoted-printable values (with their soft line breaks) and
// CHARSET parameters; the name is FN, else N put together; BDAY in the
// forms of ParseBirthdayValue (Apple's X-APPLE-OMIT-YEAR read as no year).
ContactFile ReadVCardText(std::string_view bytes);
