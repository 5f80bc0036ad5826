#pragma once
// Who is on the birthday list, read once from the birthday file and handed
// to everything that shows or uses the list: every record by slot, each
// name in UTF-8, and the list's order. A value (copies share what was read):
// a change to the file is seen by reading it again.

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
    People();
    // Records in position order (a live record's Slot is its position) and
    // the slots of the live ones in the list's order (none when the reader
    // needs no list).
    People(std::vector<BirthdayRecord> records, std::vector<int16_t> listOrder);

    // Every record read, in position order; a deleted one has Slot -1.
    const std::vector<BirthdayRecord> &records() const;
    // The live record in `slot`; nullptr when there is none.
    const BirthdayRecord *person(long slot) const;
    // The UTF-8 name of the live record in `slot`; empty when there is none.
    std::string_view name(long slot) const;
    // Slots of the live records, in the list's order.
    const std::vector<int16_t> &listOrder() const;
    // The list's entries in listOrder()'s order, each text made when asked
    // for: the list holds no copy of the names.
    ListEntries entries(char dateSeparator) const;

private:
    friend class PeopleBuilder;
    struct Read;
    class Entries;
    explicit People(std::shared_ptr<const Read> read);

    std::shared_ptr<const Read> read_;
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

// Entries of the live records (a live record's Slot its position) sorted as
// the list shows them.
ListEntries BuildSortedEntries(const std::vector<BirthdayRecord> &records, char dateSeparator);

// The entries of a birthday file, the same as BuildSortedEntries gives for
// ReadAllBirthdays, and what the read found (contents without records).
struct BirthdayList {
    FileContents contents;
    ListEntries entries;
};
BirthdayList ReadBirthdayList(const std::string &path, char dateSeparator);
