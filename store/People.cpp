#include "store/People.h"

#include <utility>

#include "store/Cp1252.h"

People::People(std::vector<BirthdayRecord> records, std::vector<int16_t> listOrder)
    : records_(std::move(records)), listOrder_(std::move(listOrder))
{
    // All names in one buffer: no allocation per name.
    std::size_t stored = 0;
    for (const BirthdayRecord &record : records_)
        stored += record.Slot >= 0 ? record.Name.size() : 0;
    names_.reserve(stored + stored / 8);  // most letters take one UTF-8 byte
    nameStarts_.reserve(records_.size() + 1);
    char utf8[3 * kNameCapacity];
    for (const BirthdayRecord &record : records_) {
        nameStarts_.push_back(static_cast<uint32_t>(names_.size()));
        if (record.Slot >= 0)
            names_.append(utf8, PutCp1252AsUtf8(utf8, std::string_view(record.Name).substr(0, kNameCapacity)));
    }
    nameStarts_.push_back(static_cast<uint32_t>(names_.size()));
}

const BirthdayRecord *People::person(long slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= records_.size())
        return nullptr;
    const BirthdayRecord &record = records_[static_cast<std::size_t>(slot)];
    return record.Slot >= 0 ? &record : nullptr;
}

std::string_view People::name(long slot) const
{
    if (!person(slot))
        return {};
    const auto at = static_cast<std::size_t>(slot);
    return std::string_view(names_).substr(nameStarts_[at], nameStarts_[at + 1] - nameStarts_[at]);
}

PeopleRead ReadPeople(const std::string &path, char dateSeparator)
{
    PeopleRead read;
    read.contents = ReadAllBirthdays(path);
    SortedEntries sorted = SortEntries(read.contents.records, dateSeparator);
    read.entries = std::move(sorted.entries);
    read.people = People(std::move(read.contents.records), std::move(sorted.entrySlots));
    read.contents.records.clear();
    return read;
}

PeopleRead ReadPeopleUnlisted(const std::string &path)
{
    PeopleRead read;
    read.contents = ReadAllBirthdays(path);
    read.people = People(std::move(read.contents.records), {});
    read.contents.records.clear();
    return read;
}
