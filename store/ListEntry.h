#pragma once
// The text of one birthday-list entry: "yyyy/mm/dd" (with the given date
// separator), a tab, the name, forty blanks, the slot number.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/BirthdayFile.h"
#include "store/BirthdayRecord.h"

// Entry texts (UTF-8) in list order, held in one character buffer.
class ListEntries {
public:
    ListEntries() = default;
    ListEntries(std::initializer_list<std::string_view> texts);

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](std::size_t i) const { return {text_.data() + spans_[i].at, spans_[i].length}; }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    void push_back(std::string_view text);

private:
    friend class ListEntryBuilder;
    struct Span {
        uint32_t at;
        uint32_t length;
    };
    std::string text_;
    std::vector<Span> spans_;
};

// UTF-8 text. A date that cannot be shown (damaged record) gives "????/??/??".
std::string BuildListEntry(const BirthdayRecord &record, char dateSeparator);

// What the user is meant to see of an entry: all but the forty blanks and
// the slot number (the whole text when it does not end that way).
std::string_view VisibleEntryText(std::string_view entry);

// The slot number carried by an entry: its last eight characters read as a
// decimal number, leading blanks skipped; -1 when they hold no number.
int SlotFromEntry(std::string_view entry);

// Entries of the live records (slot >= 0) sorted as the list shows them,
// and the slot of each, so that a row is known without reading its text.
struct SortedEntries {
    ListEntries entries;
    std::vector<int16_t> entrySlots;
};
SortedEntries SortEntries(const std::vector<BirthdayRecord> &records, char dateSeparator);
ListEntries BuildSortedEntries(const std::vector<BirthdayRecord> &records, char dateSeparator);

// The entries of a birthday file read straight from its bytes, the same as
// BuildSortedEntries gives for ReadAllBirthdays, and what the read found
// (contents without records).
struct BirthdayList {
    FileContents contents;
    ListEntries entries;
};
BirthdayList ReadBirthdayList(const std::string &path, char dateSeparator);

// The list's order: by text, letters compared without case, then by bytes.
bool EntryLess(std::string_view a, std::string_view b);
