#pragma once
// The one conversion between a stored record and the person being worked on:
// the record holds the name in Windows-1252, the person in UTF-8.

#include <optional>

#include "store/BirthdayRecord.h"
#include "store/CurrentState.h"

// Name, birth date, span, span days and language from record; the rest of
// person stays as it is.
void PersonFromRecord(const BirthdayRecord &record, PersonState &person);

// The record of person in slot, born on birthDate: span, span days, language
// and the name as stored (cut to 40 characters). nullopt when the name holds
// a character Windows-1252 cannot store.
std::optional<BirthdayRecord> RecordFromPerson(const PersonState &person, int16_t slot, DayNumber birthDate);
