/*
 * Copies the fields both ways between a stored record and a person, converting the name; only the
 * way into a record can fail, on the name.
 */
#include "store/PersonRecord.h"

#include <algorithm>

#include "store/Cp1252.h"

void PersonFromRecord(const BirthdayRecord &record, PersonState &person)
{
    person.Name = Cp1252ToUtf8(record.Name);
    person.Span = record.Span;
    person.Language = record.Language;
    person.SpanDays = record.SpanDays;
    person.BirthDate = record.BirthDate;
}

std::optional<BirthdayRecord> RecordFromPerson(const PersonState &person, int16_t slot, DayNumber birthDate)
{
    std::optional<std::string> name = Utf8ToCp1252(person.Name);
    if (!name)
        return std::nullopt;
    // Cut after the conversion, when a character is one byte; cutting the UTF-8 text could split a
    // letter.
    name->resize(std::min(name->size(), kNameCapacity));
    BirthdayRecord record;
    record.Slot = slot;
    record.SpanDays = person.SpanDays;
    record.Span = person.Span;
    record.Language = person.Language;
    record.Name = std::move(*name);
    record.BirthDate = birthDate;
    return record;
}
