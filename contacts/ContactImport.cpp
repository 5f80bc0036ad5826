/*
 * Takes an address book export from bytes to appended birthday records in separate steps. Reading
 * picks the vCard or CSV reader by content, judging gives each contact a verdict and, where it can
 * be added, a finished record, and appending writes the records it is handed. Judging writes
 * nothing, so a caller can show the verdicts and let the user choose in between. The verdicts a
 * user may overrule are the ones set after the record is filled, and appending depends on that.
 */
#include "contacts/ContactImport.h"

#include <cmath>
#include <set>
#include <utility>

#include "store/BirthdayFile.h"
#include "contacts/ContactCsv.h"
#include "store/Cp1252.h"
#include "store/CurrentState.h"
#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/UserText.h"
#include "contacts/TextCoding.h"
#include "contacts/VCardReader.h"

namespace {

bool HoldsVCard(std::string_view bytes)
{
    // Case does not matter, and a UTF-16 file spells it with zeros between.
    std::string letters;
    // Only the first 64 KiB are searched; substr shortens the range for smaller input, and empty
    // input goes to the CSV reader.
    for (char c : bytes.substr(0, 1 << 16))
        if (c != '\0')
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return letters.find("BEGIN:VCARD") != std::string::npos;
}

// Counts the bytes that do not continue a character, so "Zoë" is 3 though it takes 4 bytes.
// Windows-1252 uses one byte per character, so this is also the length of the stored name.
std::size_t CharacterCount(const std::string &utf8)
{
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

ContactFile ReadContactText(std::string_view bytes)
{
    return HoldsVCard(bytes) ? ReadVCardText(bytes) : ReadContactCsvText(bytes);
}

ContactFile ReadContactFile(const std::string &path)
{
    // Far more than any address book's export, photos included.
    constexpr std::size_t kMaxContactFileBytes = std::size_t(256) << 20;
    std::vector<unsigned char> bytes;
    try {
        // The one extra byte lets the size check below tell a file of exactly 256 MiB, which is
        // accepted, from a larger one.
        bytes = posixfile::ReadWholeFile(path, kMaxContactFileBytes + 1);
    } catch (const LumoraError &e) {
        throw LumoraError(posixfile::ShownFileName(path) + ": " + e.what());
    }
    if (bytes.size() > kMaxContactFileBytes)
        throw LumoraError(UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                        "%1: larger than 256 MiB, too large for an address book export"),
                                      {posixfile::ShownFileName(path)}));
    // The view is valid only while bytes lives; the result holds its own strings, so nothing in it
    // refers to the buffer afterwards.
    return ReadContactText(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

std::string VerdictText(ImportVerdict verdict)
{
    switch (verdict) {
    case ImportVerdict::Add: return {};
    case ImportVerdict::NoBirthday: return QT_TRANSLATE_NOOP("ImportVerdict", "no birthday");
    case ImportVerdict::UnreadBirthday: return QT_TRANSLATE_NOOP("ImportVerdict", "the birthday is not a date");
    case ImportVerdict::AmbiguousBirthday:
        return QT_TRANSLATE_NOOP("ImportVerdict", "the birthday's day and month cannot be told apart");
    case ImportVerdict::NoYear: return QT_TRANSLATE_NOOP("ImportVerdict", "no year of birth");
    case ImportVerdict::NoName: return QT_TRANSLATE_NOOP("ImportVerdict", "no name");
    case ImportVerdict::ControlCharacter: return QT_TRANSLATE_NOOP("ImportVerdict", "a control character in the name");
    case ImportVerdict::NameNotStorable:
        return QT_TRANSLATE_NOOP("ImportVerdict", "the name has a character the birthday file cannot hold");
    // The 40 is spelled out here while JudgeContacts compares with kNameCapacity, so the two must
    // change together.
    case ImportVerdict::NameTooLong:
        return QT_TRANSLATE_NOOP("ImportVerdict", "the name is longer than 40 characters");
    case ImportVerdict::CodePageUnknown:
        return QT_TRANSLATE_NOOP("ImportVerdict", "the name's code page is not declared");
    case ImportVerdict::AlreadyInList: return QT_TRANSLATE_NOOP("ImportVerdict", "already in the list");
    case ImportVerdict::TwiceInFile: return QT_TRANSLATE_NOOP("ImportVerdict", "twice in the file");
    }
    return {};
}

// A verdict may be listed here only if JudgeContacts sets it after filling the record; otherwise
// an overruled candidate would append a default record.
bool MayBeOverruled(ImportVerdict verdict)
{
    return verdict == ImportVerdict::CodePageUnknown || verdict == ImportVerdict::AlreadyInList ||
           verdict == ImportVerdict::TwiceInFile;
}

// The first reason that applies wins, birthday before name. An unread birthday is tested before
// month 0, because such a contact may have month 0 too and would be reported as having none. Text
// that is not valid UTF-8 shares the control character verdict.
std::vector<ImportCandidate> JudgeContacts(const std::vector<FoundContact> &contacts,
                                           const std::vector<BirthdayRecord> &existing)
{
    // Both sets hold the name in Windows-1252 and the day, the form in which records are stored,
    // so equal entries compare equal.
    std::set<std::pair<std::string, double>> listed, seen;
    for (const BirthdayRecord &record : existing)
        if (record.Slot >= 0)
            listed.insert({record.Name, std::floor(record.BirthDate)});
    std::vector<ImportCandidate> candidates;
    candidates.reserve(contacts.size());
    for (const FoundContact &contact : contacts) {
        ImportCandidate candidate;
        candidate.contact = contact;
        // A reference, so each assignment below lands in the candidate before it is moved into the
        // list.
        ImportVerdict &verdict = candidate.verdict;
        const std::optional<std::string> stored = Utf8ToCp1252(contact.name);
        if (!contact.unreadBirthday.empty())
            verdict = contact.dayMonthAmbiguous ? ImportVerdict::AmbiguousBirthday : ImportVerdict::UnreadBirthday;
        else if (contact.month == 0)
            verdict = ImportVerdict::NoBirthday;
        else if (contact.year == 0)
            verdict = ImportVerdict::NoYear;
        else if (contact.name.empty())
            verdict = ImportVerdict::NoName;
        else if (!IsValidUtf8(contact.name) || HasControlCharacter(contact.name))
            verdict = ImportVerdict::ControlCharacter;
        else if (!stored)
            verdict = ImportVerdict::NameNotStorable;
        else if (CharacterCount(contact.name) > kNameCapacity)
            verdict = ImportVerdict::NameTooLong;
        if (verdict == ImportVerdict::Add) {
            BirthdayRecord &record = candidate.record;
            record.Slot = 0;
            record.Span = OneMonth;
            record.SpanDays = SpanDaysOf(OneMonth);
            record.Language = English;
            record.Name = *stored;
            // The checks above rule out only a missing month or year; that the day exists is up to
            // the reader.
            record.BirthDate = EncodeDate(contact.year, contact.month, contact.day).value();
            const std::pair<std::string, double> key{record.Name, record.BirthDate};
            // Tested before the duplicates, since a name that may be garbled proves little by
            // matching. Its key is still remembered, so a later contact with the same name and
            // date and no such doubt becomes TwiceInFile, unless it is already in the list.
            if (contact.nameCodePageUnknown) {
                verdict = ImportVerdict::CodePageUnknown;
                seen.insert(key);
            } else if (listed.count(key))
                verdict = ImportVerdict::AlreadyInList;
            else if (!seen.insert(key).second)
                verdict = ImportVerdict::TwiceInFile;
        }
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// Verdicts are not looked at here: each pointer must be non-null and lead to a candidate whose
// record was filled.
int AppendCandidates(const std::vector<const ImportCandidate *> &chosen, int *appended)
{
    int count = 0;
    // Set before the first append, so a failure there reports 0.
    if (appended)
        *appended = 0;
    for (const ImportCandidate *candidate : chosen) {
        // A copy, so the caller's candidate stays as judged whatever appending does to the record.
        BirthdayRecord record = candidate->record;
        AppendBirthday(record);
        ++count;
        // Updated after every success because a throw loses the return value: if the third of five
        // fails, the caller reads 2.
        if (appended)
            *appended = count;
    }
    return count;
}
