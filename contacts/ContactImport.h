#pragma once
// Bringing people in from an address book: the file read (vCard or CSV, told
// by its content), each person judged against the birthday file, and the
// chosen ones appended. Failures throw LumoraError (store/Errors.h).

#include <string>
#include <vector>

#include "store/BirthdayRecord.h"
#include "contacts/ContactFile.h"

// The whole file (at most 256 MiB), vCard when it holds "BEGIN:VCARD", else CSV.
// A failure throws a LumoraError whose text starts with the path.
ContactFile ReadContactFile(const std::string &path);
ContactFile ReadContactText(std::string_view bytes);

enum class ImportVerdict {
    Add,
    NoBirthday,
    UnreadBirthday,
    AmbiguousBirthday,  // 6/5/1984 in a column that shows neither order
    NoYear,
    NoName,
    ControlCharacter,  // a line break, tab, ESC... in the name
    NameNotStorable,   // a character Windows-1252 lacks
    NameTooLong,       // over 40 characters
    CodePageUnknown,   // 8-bit name in an undeclared code page: may be garbled
    AlreadyInList,     // same name and date
    TwiceInFile,       // same name and date as an earlier one of the file
};

struct ImportCandidate {
    FoundContact contact;
    ImportVerdict verdict = ImportVerdict::Add;
    BirthdayRecord record;  // what would be appended (name in Windows-1252)
};

// "no year of birth", ...; empty for Add. In English, marked in the context
// "ImportVerdict", where the window and the import command look it up.
std::string VerdictText(ImportVerdict verdict);
// Whether a user may add the person all the same.
bool MayBeOverruled(ImportVerdict verdict);

// One candidate per contact, in file order; `existing` is the birthday file
// as read (deleted records are not in the list). The record is filled for
// Add and for every verdict a user may overrule (CodePageUnknown,
// AlreadyInList, TwiceInFile).
std::vector<ImportCandidate> JudgeContacts(const std::vector<FoundContact> &contacts,
                                           const std::vector<BirthdayRecord> &existing);

// Appends the records of the candidates chosen through AppendBirthday, in
// order, and returns how many were appended. A failing append throws; those
// before it stay appended, and `appended` says how many they were.
int AppendCandidates(const std::vector<const ImportCandidate *> &chosen, int *appended = nullptr);
