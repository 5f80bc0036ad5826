#pragma once
// A live record for the critical days tests: a slot, a name given in UTF-8,
// a birth date.

#include <string>

#include "store/Cp1252.h"
#include "tests/support/TestSupport.h"

inline BirthdayRecord Person(int16_t slot, const std::string &utf8Name, DayNumber birthDate)
{
    return MakeRecord(slot, Utf8ToCp1252(utf8Name).value(), birthDate);
}
