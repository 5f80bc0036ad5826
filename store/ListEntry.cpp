#include "store/ListEntry.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "store/Cp1252.h"
#include "store/Utf8.h"

namespace {

constexpr std::size_t kSlotPadding = 40;
constexpr std::size_t kSlotFieldWidth = 8;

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
char32_t NextFolded(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead >= 'A' && lead <= 'Z' ? lead + 0x20 : lead;
    }
    const std::size_t start = at;
    const long decoded = DecodeUtf8(text, at);
    if (decoded < 0) {
        at = start + 1;
        return lead;
    }
    const auto cp = static_cast<char32_t>(decoded);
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

// What follows the tab: the name, the blanks, the slot number.
char *PutTail(char *at, int slot, std::string_view utf8Name)
{
    at = std::copy(utf8Name.begin(), utf8Name.end(), at);
    at = std::fill_n(at, kSlotPadding, ' ');
    return PutDecimal(at, slot);
}

// The first `chars` characters after the tab, a byte each, ordered as
// NextFolded orders them: an ASCII character folded, plus 1; anything else
// 0xFF, and nothing after it. Keys that differ order their entries as
// EntryLess does; equal keys say nothing.
uint64_t NameKey(std::string_view name, int chars)
{
    uint64_t key = 0;
    for (int i = 0; i < chars; ++i) {
        key <<= 8;
        // The forty blanks follow the name.
        const auto byte = static_cast<unsigned char>(static_cast<std::size_t>(i) < name.size() ? name[i] : ' ');
        if (byte >= 0x80) {
            key = (key | 0xFF) << 8 * (chars - 1 - i);
            break;
        }
        key |= (byte >= 'A' && byte <= 'Z' ? byte + 0x20u : byte) + 1u;
    }
    return key;
}

// Keys in order of their bits from `low` up, ties left as they came: a
// least-significant-digit radix sort, 11 bits a pass, a pass skipped where
// every key has the same digit.
void RadixSort(std::vector<uint64_t> &keys, int low)
{
    constexpr int kDigitBits = 11;
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    std::vector<uint64_t> spare(keys.size());
    std::vector<std::size_t> start(kDigits + 1);
    for (int shift = low; shift < 64 && !keys.empty(); shift += kDigitBits) {
        std::fill(start.begin(), start.end(), 0);
        for (const uint64_t key : keys)
            ++start[(key >> shift & (kDigits - 1)) + 1];
        if (start[(keys.front() >> shift & (kDigits - 1)) + 1] == keys.size())
            continue;
        for (std::size_t digit = 0; digit < kDigits; ++digit)
            start[digit + 1] += start[digit];
        for (const uint64_t key : keys)
            spare[start[key >> shift & (kDigits - 1)]++] = key;
        keys.swap(spare);
    }
}

int BitsFor(std::size_t count)
{
    int bits = 1;
    while ((std::size_t{1} << bits) < count)
        ++bits;
    return bits;
}

}  // namespace

ListEntries::ListEntries(std::initializer_list<std::string_view> texts)
{
    for (const std::string_view text : texts)
        push_back(text);
}

void ListEntries::push_back(std::string_view text)
{
    spans_.push_back({static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(text.size())});
    text_.append(text);
}

std::string_view ListEntries::at(std::size_t i, EntryBuffer &buffer) const
{
    if (source_)
        return {buffer.data(), static_cast<std::size_t>(source_->put(i, buffer.data()) - buffer.data())};
    return {text_.data() + spans_[i].at, spans_[i].length};
}

std::string ListEntries::operator[](std::size_t i) const
{
    EntryBuffer buffer;
    return std::string(at(i, buffer));
}

char *PutListEntry(char *text, int slot, std::string_view utf8Name, const std::optional<DateParts> &date,
                   char dateSeparator)
{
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
    return PutTail(at, slot, utf8Name);
}

std::string BuildListEntry(const BirthdayRecord &record, char dateSeparator)
{
    char name[3 * kNameCapacity];
    const std::string_view stored = std::string_view(record.Name).substr(0, kNameCapacity);
    EntryBuffer text;
    const char *end = PutListEntry(text.data(), record.Slot,
                                   {name, static_cast<std::size_t>(PutCp1252AsUtf8(name, stored) - name)},
                                   DecodeDate(record.BirthDate), dateSeparator);
    return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

std::string_view VisibleEntryText(std::string_view entry)
{
    std::size_t end = entry.size();
    while (end > 0 && entry[end - 1] >= '0' && entry[end - 1] <= '9')
        --end;
    if (end > 0 && entry[end - 1] == '-')
        --end;
    if (end == entry.size() || end < kSlotPadding ||
        entry.substr(end - kSlotPadding, kSlotPadding).find_first_not_of(' ') != std::string_view::npos)
        return entry;
    return entry.substr(0, end - kSlotPadding);
}

int SlotFromEntry(std::string_view entry)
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

bool EntryLess(std::string_view a, std::string_view b)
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

// One 64-bit key per entry, sorted as plain integers: the day (dates are
// fixed-width digits, and "????" sorts after digits), the first characters
// of the name, the slot. Runs that agree in all but the slot are then put in
// order by what follows the tab, the dates being the same.
namespace {
constexpr int kDayBits = 22;
constexpr uint64_t kUnshownDay = static_cast<uint64_t>(kLastDayNumber) + 1;
static_assert(kUnshownDay < uint64_t{1} << kDayBits);
}  // namespace

ListOrderBuilder::ListOrderBuilder(std::size_t slots)
    : slotBits_(BitsFor(slots)), nameChars_((64 - kDayBits - slotBits_) / 8), nameShift_(64 - kDayBits - 8 * nameChars_)
{
    keys_.reserve(slots);
}

void ListOrderBuilder::Add(int16_t slot, std::string_view name, DayNumber birthDate)
{
    const uint64_t day = IsCalendarDay(birthDate) ? static_cast<uint64_t>(birthDate) : kUnshownDay;
    keys_.push_back(day << (64 - kDayBits) | NameKey(name, nameChars_) << nameShift_ | static_cast<uint64_t>(slot));
}

std::vector<int16_t> ListOrderBuilder::Finish(const std::function<std::string_view(int16_t)> &utf8Name)
{
    // The slots come in ascending order, so a stable sort above them sorts
    // whole keys.
    RadixSort(keys_, slotBits_);
    const uint64_t slotMask = (uint64_t{1} << slotBits_) - 1;
    const auto tailLess = [&utf8Name, slotMask](uint64_t a, uint64_t b) {
        const auto slotA = static_cast<int16_t>(a & slotMask);
        const auto slotB = static_cast<int16_t>(b & slotMask);
        char tailA[kLongestEntry];
        char tailB[kLongestEntry];
        const char *endA = PutTail(tailA, slotA, utf8Name(slotA));
        const char *endB = PutTail(tailB, slotB, utf8Name(slotB));
        return EntryLess({tailA, static_cast<std::size_t>(endA - tailA)},
                         {tailB, static_cast<std::size_t>(endB - tailB)});
    };
    for (auto run = keys_.begin(); run != keys_.end();) {
        auto end = run + 1;
        while (end != keys_.end() && (*end | slotMask) == (*run | slotMask))
            ++end;
        if (end - run > 1)
            std::sort(run, end, tailLess);
        run = end;
    }
    std::vector<int16_t> order;
    order.reserve(keys_.size());
    for (const uint64_t key : keys_)
        order.push_back(static_cast<int16_t>(key & slotMask));
    keys_ = {};
    return order;
}
