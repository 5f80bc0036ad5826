// An address book's export (vCard or CSV) as the import reads it: any bytes
// give people with valid UTF-8 names and real birthdays or none, problems
// that name their line and print safely, and verdicts whose records the
// birthday file holds, with no control character in a name to be added.

#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "contacts/ContactImport.h"
#include "store/Cp1252.h"
#include "contacts/TextCoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ContactFile found = ReadContactText(std::string_view(reinterpret_cast<const char *>(data), size));
    FUZZ_CHECK(found.contacts.size() <= kMostContacts);
    FUZZ_CHECK(found.problems.size() <= 64);  // each kind: three whole, the rest one line
    for (const ReadColumn &column : found.columns)
        FUZZ_CHECK(IsValidUtf8(column.header) && !column.header.empty());
    for (const FoundContact &contact : found.contacts) {
        FUZZ_CHECK(contact.line >= 1);
        FUZZ_CHECK(IsValidUtf8(contact.name));
        FUZZ_CHECK(IsValidUtf8(contact.unreadBirthday));
        if (contact.month != 0)
            FUZZ_CHECK(IsValidDate(contact.year != 0 ? contact.year : 2000, contact.month, contact.day));
        else
            FUZZ_CHECK(contact.year == 0 && contact.day == 0);
    }
    for (const std::string &problem : found.problems) {
        FUZZ_CHECK(problem.rfind("line ", 0) == 0);
        FUZZ_CHECK(IsValidUtf8(problem));
        FUZZ_CHECK(!HasControlCharacter(problem));
    }
    const std::vector<ImportCandidate> judged = JudgeContacts(found.contacts, {});
    FUZZ_CHECK(judged.size() == found.contacts.size());
    for (const ImportCandidate &candidate : judged)
        if (candidate.verdict == ImportVerdict::Add) {
            FUZZ_CHECK(!candidate.record.Name.empty() && candidate.record.Name.size() <= 40);
            FUZZ_CHECK(Cp1252ToUtf8(candidate.record.Name) == candidate.contact.name);
            FUZZ_CHECK(!HasControlCharacter(candidate.contact.name));
            FUZZ_CHECK(!candidate.contact.nameCodePageUnknown);
            FUZZ_CHECK(IsCalendarDay(candidate.record.BirthDate));
        }
    return 0;
}
