#pragma once
// A live record for the critical days tests: a slot, a name given in UTF-8,
// a birth date.

#include <string>

#include "store/BirthdayRecord.h"
#include "store/Cp1252.h"

inline BirthdayRecord Person(int16_t slot, const std::string &utf8Name, DayNumber birthDate)
{
    BirthdayRecord record;
    record.Slot = slot;
    record.Name = Utf8ToCp1252(utf8Name).value();
    record.BirthDate = birthDate;
    return record;
}
