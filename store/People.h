#pragma once
// Who is on the birthday list, read once from the birthday file and handed
// to everything that shows or uses the list: every record by slot, each
// name in UTF-8, and the list's order. A value: a change to the file is
// seen by reading it again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/BirthdayFile.h"
#include "store/BirthdayRecord.h"
#include "store/ListEntry.h"

class People {
public:
    People() = default;
    // Records in position order (a live record's Slot is its position) and
    // the slots of the live ones in the list's order (none when the reader
    // needs no list).
    People(std::vector<BirthdayRecord> records, std::vector<int16_t> listOrder);

    // Every record read, in position order; a deleted one has Slot -1.
    const std::vector<BirthdayRecord> &records() const { return records_; }
    // The live record in `slot`; nullptr when there is none.
    const BirthdayRecord *person(long slot) const;
    // The UTF-8 name of the live record in `slot`; empty when there is none.
    std::string_view name(long slot) const;
    // Slots of the live records, in the list's order.
    const std::vector<int16_t> &listOrder() const { return listOrder_; }

private:
    std::vector<BirthdayRecord> records_;
    std::vector<int16_t> listOrder_;
    std::string names_;                 // every live name in UTF-8, one after another
    std::vector<uint32_t> nameStarts_;  // by position, and one past the last
};

// Shared by the main window with the windows and the reminders it hands it to.
using SharedPeople = std::shared_ptr<const People>;

// One read of a birthday file: the people, the main list's entries (in
// People::listOrder()'s order) and what the read found wrong (contents
// without records). Throws InOutError as ReadAllBirthdays does.
struct PeopleRead {
    People people;
    ListEntries entries;
    FileContents contents;
};
PeopleRead ReadPeople(const std::string &path, char dateSeparator);
// The same without the list (no order, no entries), for a reader that
// needs none and should not pay for its sort.
PeopleRead ReadPeopleUnlisted(const std::string &path);
