// One old single-birthday file imported into a missing birthday.dat: a file
// of 55 bytes or more becomes record 0, a shorter one is named and kept.

#include <cstdint>
#include <cstring>

#include "store/ProgramFiles.h"
#include "FuzzSupport.h"
#include "store/BirthdayFile.h"
#include "store/LegacyImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string dir = ScratchDir();
    const std::string legacy = dir + "/person.bio";
    const std::string target = dir + "/birthday.dat";
    // The scratch folder outlives one call, so the previous input's birthday.dat is still there;
    // left in place, it would keep this run from starting with a missing file.
    std::filesystem::remove(target);
    WriteScratchFile(legacy, data, size);
    ProgramFiles files;
    files.birthdayFile = target;
    files.backupFile = dir + "/Birthday.bak";
    BindFiles(std::move(files));

    // Takes no arguments, so the paths must be bound before this call.
    const ImportResult result = PrepareBirthdayFileCore();
    FUZZ_CHECK(result.created);
    const FileContents contents = ReadAllBirthdays(target);
    if (size < kLegacyRecordSize) {
        FUZZ_CHECK(result.imported == 0 && result.problems.size() == 1);
        FUZZ_CHECK(contents.records.empty());
        FUZZ_CHECK(std::filesystem::exists(legacy));
    } else {
        FUZZ_CHECK(result.imported == 1 && contents.records.size() == 1);
        // The parser gets a pointer without a length; the size test above is what guarantees a
        // whole record behind it.
        const LegacyBirthdayRecord parsed = ParseLegacyRecord(data);
        const BirthdayRecord &record = contents.records[0];
        FUZZ_CHECK(record.Slot == 0);
        FUZZ_CHECK(record.Name == parsed.Name && record.Name.size() <= kNameCapacity);
        FUZZ_CHECK(record.SpanDays == parsed.SpanDays && record.Span == parsed.Span &&
                   record.Language == parsed.Language);
        // Compares the bytes of the two dates, so the import has to carry over the exact bit
        // pattern, not just an equal value.
        FUZZ_CHECK(std::memcmp(&record.BirthDate, &parsed.BirthDate, sizeof(DayNumber)) == 0);
        FUZZ_CHECK(!std::filesystem::exists(legacy));
    }
    return 0;
}
