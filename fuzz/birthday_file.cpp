// birthday.dat as the start reads it: the whole file, then the list built
// from it, and the same list read straight from the bytes. Any bytes give records and problems, never a crash; every list
// entry names a live record of the file.

#include <cstdint>

#include "FuzzSupport.h"
#include "store/BirthdayFile.h"
#include "store/ListEntry.h"
#include "store/People.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = ScratchDir() + "/birthday.dat";
    WriteScratchFile(path, data, size);
    const FileContents contents = ReadAllBirthdays(path);
    FUZZ_CHECK(contents.records.size() <= size / kBirthdayRecordSize);
    FUZZ_CHECK((size % kBirthdayRecordSize == 0) || !contents.damage.empty());

    std::size_t live = 0;
    for (const BirthdayRecord &record : contents.records)
        live += record.Slot >= 0;
    const ListEntries entries = BuildSortedEntries(contents.records, '/');
    FUZZ_CHECK(entries.size() == live);
    // The list read straight from the bytes finds and shows the same.
    const BirthdayList list = ReadBirthdayList(path, '/');
    FUZZ_CHECK(list.contents.damage == contents.damage && list.contents.recordCount == contents.records.size());
    FUZZ_CHECK(list.entries.size() == entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        FUZZ_CHECK(list.entries[k] == entries[k]);
    for (std::size_t k = 1; k < entries.size(); ++k)
        FUZZ_CHECK(!EntryLess(entries[k], entries[k - 1]));
    // Every entry names, by its position, a live record, each one once.
    std::vector<bool> named(contents.records.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int slot = SlotFromEntry(entries[k]);
        FUZZ_CHECK(slot >= 0 && static_cast<std::size_t>(slot) < contents.records.size());
        FUZZ_CHECK(contents.records[slot].Slot == slot && !named[slot]);
        named[slot] = true;
    }
    return 0;
}
