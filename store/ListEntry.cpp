#include "store/ListEntry.h"

#include <algorithm>
#include <cstdint>

#include "store/Cp1252.h"

namespace {

constexpr std::size_t kSlotPadding = 40;
constexpr std::size_t kSlotFieldWidth = 8;

void AppendDigits(std::string &out, int value, int width)
{
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

void AppendDecimal(std::string &out, int value)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        out += digits[--count];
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

}  // namespace

std::string BuildListEntry(const BirthdayRecord &record, char dateSeparator)
{
    std::string entry;
    entry.reserve(11 + record.Name.size() * 3 + kSlotPadding + 6);
    if (const auto date = DecodeDate(record.BirthDate)) {
        AppendDigits(entry, date->year, 4);
        entry += dateSeparator;
        AppendDigits(entry, date->month, 2);
        entry += dateSeparator;
        AppendDigits(entry, date->day, 2);
    } else {
        entry += "????";
        entry += dateSeparator;
        entry += "??";
        entry += dateSeparator;
        entry += "??";
    }
    entry += '\t';
    AppendCp1252AsUtf8(entry, record.Name);
    entry.append(kSlotPadding, ' ');
    AppendDecimal(entry, record.Slot);
    return entry;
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
    std::size_t i = 0;
    std::size_t j = 0;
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
    std::vector<std::string> entries;
    entries.reserve(records.size());
    for (const BirthdayRecord &record : records)
        if (record.Slot >= 0)
            entries.push_back(BuildListEntry(record, dateSeparator));
    std::sort(entries.begin(), entries.end(), EntryLess);
    return entries;
}
