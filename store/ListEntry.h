#pragma once
// The text of one birthday-list entry: "yyyy/mm/dd" (with the given date
// separator), a tab, the name, forty blanks, the slot number.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/BirthdayRecord.h"
#include "store/DayNumber.h"

// Date, tab, a name of 40 characters of up to 3 UTF-8 bytes, blanks, "-32768".
constexpr std::size_t kLongestEntry = 10 + 1 + 3 * kNameCapacity + 40 + 6;
using EntryBuffer = std::array<char, kLongestEntry>;

// Entry texts (UTF-8) in list order: held in one character buffer, or made
// when asked for from a source that knows them (the people read keeps no
// text of its own for the list).
class ListEntries {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual std::size_t size() const = 0;
        // Writes entry `i` into `text`; returns its end.
        virtual char *put(std::size_t i, char *text) const = 0;
    };

    ListEntries() = default;
    ListEntries(std::initializer_list<std::string_view> texts);
    explicit ListEntries(std::shared_ptr<const Source> source) : source_(std::move(source)) {}

    std::size_t size() const { return source_ ? source_->size() : spans_.size(); }
    bool empty() const { return size() == 0; }
    // Entry `i`, held in `buffer` while needed (no allocation).
    std::string_view at(std::size_t i, EntryBuffer &buffer) const;
    std::string operator[](std::size_t i) const;
    std::string front() const { return (*this)[0]; }
    std::string back() const { return (*this)[size() - 1]; }
    // Only for held texts.
    void push_back(std::string_view text);

private:
    struct Span {
        uint32_t at;
        uint32_t length;
    };
    std::shared_ptr<const Source> source_;
    std::string text_;
    std::vector<Span> spans_;
};

// UTF-8 text. A date that cannot be shown (damaged record) gives "????/??/??".
std::string BuildListEntry(const BirthdayRecord &record, char dateSeparator);
// The same into `text` from the name already in UTF-8 and the date decoded;
// returns the end.
char *PutListEntry(char *text, int slot, std::string_view utf8Name, const std::optional<DateParts> &date,
                   char dateSeparator);

// What the user is meant to see of an entry: all but the forty blanks and
// the slot number (the whole text when it does not end that way).
std::string_view VisibleEntryText(std::string_view entry);

// The slot number carried by an entry: its last eight characters read as a
// decimal number, leading blanks skipped; -1 when they hold no number.
int SlotFromEntry(std::string_view entry);

// The list's order of the live records, handed in by ascending slot: the
// order of their entries' texts (EntryLess), whatever the date separator.
class ListOrderBuilder {
public:
    // Slots are below `slots`.
    explicit ListOrderBuilder(std::size_t slots);
    void Add(int16_t slot, std::string_view name, DayNumber birthDate);  // name in Windows-1252
    // The slots in list order; `utf8Name` gives a slot's name as its entry
    // shows it, asked for only where dates and first letters agree.
    std::vector<int16_t> Finish(const std::function<std::string_view(int16_t)> &utf8Name);

private:
    int slotBits_ = 1;
    int nameChars_ = 0;
    int nameShift_ = 0;
    std::vector<uint64_t> keys_;
};

// The list's order: by text, letters compared without case, then by bytes.
bool EntryLess(std::string_view a, std::string_view b);
