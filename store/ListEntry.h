#pragma once
// The text of one birthday-list entry: "yyyy/mm/dd" (with the given date
// separator), a tab, the name, forty blanks, the slot number.

#include <string>
#include <vector>

#include "store/BirthdayRecord.h"

// UTF-8 text. A date that cannot be shown (damaged record) gives "????/??/??".
std::string BuildListEntry(const BirthdayRecord &record, char dateSeparator);

// The slot number carried by an entry: its last eight characters read as a
// decimal number, leading blanks skipped; -1 when they hold no number.
int SlotFromEntry(const std::string &entry);

// Entries of the live records (slot >= 0), sorted as the list shows them.
std::vector<std::string> BuildSortedEntries(const std::vector<BirthdayRecord> &records, char dateSeparator);

// The list's order: by text, letters compared without case, then by bytes.
bool EntryLess(const std::string &a, const std::string &b);
