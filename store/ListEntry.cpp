#include "store/ListEntry.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "store/Cp1252.h"

namespace {

constexpr std::size_t kSlotPadding = 40;
constexpr std::size_t kSlotFieldWidth = 8;
constexpr int kUnshownDay = 99999999;  // "????" sorts after every date

// Date, tab, a name of 40 characters of up to 3 UTF-8 bytes, blanks, "-32768".
constexpr std::size_t kLongestEntry = 10 + 1 + 3 * kNameCapacity + kSlotPadding + 6;

char *PutDigits(char *at, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return at + width;
}

char *PutDecimal(char *at, int value)
{
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    char digits[8];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *at++ = digits[--count];
    return at;
}

// Code point at `at` with letters folded to lower case, advancing `at`.
// Folds ASCII and the Latin letters Windows-1252 can hold; the texts are
// UTF-8 built by this program, a stray byte counts as itself.
char32_t NextFolded(const std::string &text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead >= 'A' && lead <= 'Z' ? lead + 0x20 : lead;
    int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    char32_t cp = extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    if (extra == 0 || at + extra > text.size())
        return lead;
    for (int i = 0; i < extra; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) || cp == 0x152 || cp == 0x160 || cp == 0x17D)
        return cp + (cp < 0x100 ? 0x20 : 1);
    if (cp == 0x178)  // Ÿ
        return 0xFF;
    return cp;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Built in place, then copied once: the list is rebuilt whole on every load.
std::string EntryText(const BirthdayRecord &record, const std::optional<DateParts> &date, char dateSeparator)
{
    char text[kLongestEntry];
    char *at = text;
    if (date) {
        at = PutDigits(at, date->year, 4);
        *at++ = dateSeparator;
        at = PutDigits(at, date->month, 2);
        *at++ = dateSeparator;
        at = PutDigits(at, date->day, 2);
    } else {
        for (const char c : {'?', '?', '?', '?', dateSeparator, '?', '?', dateSeparator, '?', '?'})
            *at++ = c;
    }
    *at++ = '\t';
    at = PutCp1252AsUtf8(at, std::string_view(record.Name).substr(0, kNameCapacity));
    at = std::fill_n(at, kSlotPadding, ' ');
    at = PutDecimal(at, record.Slot);
    return std::string(text, static_cast<std::size_t>(at - text));
}

}  // namespace

std::string BuildListEntry(const BirthdayRecord &record, char dateSeparator)
{
    return EntryText(record, DecodeDate(record.BirthDate), dateSeparator);
}

int SlotFromEntry(const std::string &entry)
{
    std::size_t at = entry.size() > kSlotFieldWidth ? entry.size() - kSlotFieldWidth : 0;
    while (at < entry.size() && entry[at] == ' ')
        ++at;
    bool negative = false;
    if (at < entry.size() && (entry[at] == '-' || entry[at] == '+'))
        negative = entry[at++] == '-';
    if (at == entry.size())
        return -1;
    int value = 0;  // at most eight digits: no overflow
    for (; at < entry.size(); ++at) {
        if (entry[at] < '0' || entry[at] > '9')
            return -1;
        value = value * 10 + (entry[at] - '0');
    }
    return negative ? -value : value;
}

bool EntryLess(const std::string &a, const std::string &b)
{
    // Equal bytes fold equally: skip the shared prefix, back to the start of
    // the character in which the texts part.
    const std::size_t shared = std::min(a.size(), b.size());
    std::size_t start = 0;
    while (start < shared && a[start] == b[start])
        ++start;
    while (start > 0 && start < shared && (IsContinuationByte(a[start]) || IsContinuationByte(b[start])))
        --start;
    std::size_t i = start;
    std::size_t j = start;
    while (i < a.size() && j < b.size()) {
        const char32_t x = NextFolded(a, i);
        const char32_t y = NextFolded(b, j);
        if (x != y)
            return x < y;
    }
    if (i < a.size() || j < b.size())
        return j < b.size();  // the shorter text comes first
    return a < b;             // same letters: the byte order decides
}

std::vector<std::string> BuildSortedEntries(const std::vector<BirthdayRecord> &records, char dateSeparator)
{
    // Every entry starts with a fixed-width date (or "????", which sorts after
    // digits), so ordering by date first gives EntryLess's order while keeping
    // most comparisons off the texts.
    struct SortKey {
        int day;  // yyyymmdd
        uint32_t index;
    };
    std::vector<std::string> built;
    std::vector<SortKey> keys;
    built.reserve(records.size());
    keys.reserve(records.size());
    for (const BirthdayRecord &record : records) {
        if (record.Slot < 0)
            continue;
        const std::optional<DateParts> date = DecodeDate(record.BirthDate);
        const int day = date ? date->year * 10000 + date->month * 100 + date->day : kUnshownDay;
        keys.push_back({day, static_cast<uint32_t>(built.size())});
        built.push_back(EntryText(record, date, dateSeparator));
    }
    std::sort(keys.begin(), keys.end(), [&built](const SortKey &a, const SortKey &b) {
        if (a.day != b.day)
            return a.day < b.day;
        return EntryLess(built[a.index], built[b.index]);
    });
    std::vector<std::string> entries;
    entries.reserve(keys.size());
    for (const SortKey &key : keys)
        entries.push_back(std::move(built[key.index]));
    return entries;
}
