/*
 * Builds the entries by sorting compact keys instead of the records themselves. FloorListEntries
 * reads the whole file, packs each live record's day, name start and record number into 64 bits
 * and radix-sorts those keys; the record number leads back to the bytes. Only runs that tie on day
 * and name start go through the slower comparison of the full text, with FoldedAt and SlotDigits.
 * The text is written last, in sorted order, into one buffer that the spans index. The lookup
 * tables serve both the comparing and the writing.
 */
#include "ListFloor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes 0 and 1 hold a little-endian number whose sign marks a dead record, byte 8 the name's
// length, 9 to 48 the name and 49 to 56 the date as a double.
constexpr std::size_t kRecord = 57;

// Windows-1252 bytes as code points.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct Tables {
    char utf8[256][4];  // length, then the bytes
    char32_t folded[256];
    Tables()
    {
        for (int b = 0; b < 256; ++b) {
            const char32_t cp = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : static_cast<char32_t>(b);
            char *u = utf8[b];
            if (cp < 0x80) {
                u[0] = 1, u[1] = static_cast<char>(cp);
            } else if (cp < 0x800) {
                u[0] = 2, u[1] = static_cast<char>(0xC0 | (cp >> 6)), u[2] = static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                u[0] = 3, u[1] = static_cast<char>(0xE0 | (cp >> 12));
                u[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), u[3] = static_cast<char>(0x80 | (cp & 0x3F));
            }
            char32_t f = cp;
            // Capitals from 0xC0 to 0xDE lie 0x20 below their small letters; 0xD7, the
            // multiplication sign, sits among them and has no case.
            if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
                f = cp + 0x20;
            else if (cp == 0x160 || cp == 0x152 || cp == 0x17D)
                f = cp + 1;
            else if (cp == 0x178)
                f = 0xFF;
            folded[b] = f;
        }
    }
};
const Tables tables;

// The folded characters after the tab: name, forty blanks, slot digits.
char32_t FoldedAt(const unsigned char *r, std::size_t n, std::string_view digits, std::size_t i)
{
    if (i < n)
        return tables.folded[r[9 + i]];
    if (i < n + 40)
        return U' ';
    return static_cast<char32_t>(digits[i - n - 40]);
}

std::size_t SlotDigits(int slot, char *digits)
{
    char reversed[6];
    std::size_t nd = 0;
    // The test on nd lets slot 0 still give the one digit 0.
    for (int v = slot; nd == 0 || v != 0; v /= 10)
        reversed[nd++] = static_cast<char>('0' + v % 10);
    for (std::size_t i = 0; i < nd; ++i)
        digits[i] = reversed[nd - 1 - i];
    return nd;
}

// Stable LSD radix sort of the keys on bits [low, 64), 11 bits a pass.
void RadixSort(std::vector<uint64_t> &keys, int low)
{
    std::vector<uint64_t> spare(keys.size());
    for (int shift = low; shift < 64; shift += 11) {
        // Counts go one place up, so that after the running sum start[b] is the first free place
        // of bucket b; 2048 buckets therefore need 2049 places.
        std::size_t start[2049] = {};
        for (const uint64_t key : keys)
            ++start[(key >> shift & 2047) + 1];
        if (start[(keys.empty() ? 0 : (keys[0] >> shift & 2047)) + 1] == keys.size())
            continue;  // every key alike in these bits
        for (int b = 0; b < 2048; ++b)
            start[b + 1] += start[b];
        for (const uint64_t key : keys)
            spare[start[key >> shift & 2047]++] = key;
        keys.swap(spare);
    }
}

}  // namespace

FloorEntries FloorListEntries(const char *path, char sep)
{
    FloorEntries out;
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0)
        return out;
    struct stat st {};
    ::fstat(fd, &st);
    const auto size = static_cast<std::size_t>(st.st_size);
    const std::unique_ptr<unsigned char[]> bytes(new unsigned char[size]);
    std::size_t got = 0;
    // read may return less than asked. After an error or an early end the records already read
    // still count, and the division below drops a partial last one.
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.get() + got, size - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const std::size_t count = got / kRecord;
    const unsigned char *file = bytes.get();

    // Key: day (22 bits), the first folded name bytes, record number (low bits).
    int numberBits = 1;
    while ((std::size_t{1} << numberBits) < count)
        ++numberBits;
    // With 32,768 records numberBits is 15, so (42 - 15) / 8 = 3 name bytes fit, at bits 18 to 41
    // just under the day; bits 15 to 17 stay zero.
    const int nameChars = (42 - numberBits) / 8;
    const int nameShift = 42 - 8 * nameChars;
    std::vector<uint64_t> keys;
    keys.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned char *r = file + k * kRecord;
        if (static_cast<int16_t>(r[0] | r[1] << 8) < 0)
            continue;
        double date;
        std::memcpy(&date, r + 49, 8);
        // Day 3652059 is 9999-12-31. Any other value, NaN included, becomes 3652060, which sorts
        // after the real days, still fits 22 bits and is written as question marks.
        const uint64_t day = std::isfinite(date) && date >= 1 && date < 3652060 ? static_cast<uint64_t>(date) : 3652060;
        const std::size_t n = std::min<std::size_t>(r[8], 40);
        uint64_t key = 0;
        for (int i = 0; i < nameChars; ++i) {
            const unsigned b = static_cast<std::size_t>(i) < n ? r[9 + i] : ' ';
            // The code point of such a byte may not fit in eight bits, so 0xFF ranks it above
            // ASCII, whose highest value here is 0x80. The bytes after it are left out: names that
            // differ only from there on tie, and less settles them.
            if (b >= 0x80) {
                key |= uint64_t{0xFF} << (nameShift + 8 * (nameChars - 1 - i));
                break;
            }
            key |= uint64_t{(b >= 'A' && b <= 'Z' ? b + 0x20 : b) + 1u} << (nameShift + 8 * (nameChars - 1 - i));
        }
        keys.push_back(day << 42 | key | k);
    }
    RadixSort(keys, numberBits);

    // Keys equal but for the record number (same day): letters without case,
    // then shorter first.
    const uint64_t mask = (uint64_t{1} << numberBits) - 1;
    const auto less = [file, mask](uint64_t ka, uint64_t kb) {
        const unsigned char *ra = file + (ka & mask) * kRecord, *rb = file + (kb & mask) * kRecord;
        const std::size_t na = std::min<std::size_t>(ra[8], 40), nb = std::min<std::size_t>(rb[8], 40);
        char digitsA[6], digitsB[6];
        const std::string_view da(digitsA, SlotDigits(static_cast<int>(ka & mask), digitsA));
        const std::string_view db(digitsB, SlotDigits(static_cast<int>(kb & mask), digitsB));
        const std::size_t la = na + 40 + da.size(), lb = nb + 40 + db.size();
        // Slot digits compare as text: with equal names slot 10 comes before slot 9, and slot 1
        // before slot 12 by length.
        for (std::size_t i = 0; i < la && i < lb; ++i) {
            const char32_t x = FoldedAt(ra, na, da, i), y = FoldedAt(rb, nb, db, i);
            if (x != y)
                return x < y;
        }
        return la < lb;  // never equal: the numbers differ
    };
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i + 1;
        while (j < keys.size() && (keys[j] | mask) == (keys[i] | mask))
            ++j;
        if (j - i > 1)
            std::sort(keys.begin() + static_cast<long>(i), keys.begin() + static_cast<long>(j), less);
        i = j;
    }

    // Each entry written once, in its place.
    out.text.resize(keys.size() * (10 + 1 + 120 + 40 + 5));
    out.spans.reserve(keys.size());
    // Spans store offsets from begin, not pointers, so they stay valid when the string is trimmed
    // and returned.
    char *const begin = out.text.data();
    char *p = begin;
    for (const uint64_t key : keys) {
        const unsigned char *r = file + (key & mask) * kRecord;
        char *const entry = p;
        if (const uint64_t day = key >> 42; day < 3652060) {
            // Years counted from March put the leap day last. Day 1 gives z = 306, doy = 306 and
            // mp = 10, so d = 1, m = 1 and y goes from 0 to 1: 0001-01-01.
            const uint32_t z = static_cast<uint32_t>(day) + 305;  // days since 0000-03-01
            const uint32_t era = z / 146097, doe = z - era * 146097;
            const uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
            const uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
            const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
            const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
            const int y = static_cast<int>(yoe + era * 400) + (m <= 2);
            p[0] = static_cast<char>('0' + y / 1000), p[1] = static_cast<char>('0' + y / 100 % 10);
            p[2] = static_cast<char>('0' + y / 10 % 10), p[3] = static_cast<char>('0' + y % 10), p[4] = sep;
            p[5] = static_cast<char>('0' + m / 10), p[6] = static_cast<char>('0' + m % 10), p[7] = sep;
            p[8] = static_cast<char>('0' + d / 10), p[9] = static_cast<char>('0' + d % 10);
        } else {
            std::memcpy(p,
                        "????"
                        "-??"
                        "-??",
                        10);
            p[4] = p[7] = sep;
        }
        p += 10;
        *p++ = '\t';
        const std::size_t n = std::min<std::size_t>(r[8], 40);
        for (std::size_t i = 0; i < n; ++i) {
            const char *u = tables.utf8[r[9 + i]];
            // The copy has a fixed size of three bytes, but p moves on by the real length, so the
            // next character or the blanks overwrite the surplus.
            std::memcpy(p, u + 1, 3);
            p += u[0];
        }
        std::memset(p, ' ', 40);
        p += 40;
        p += SlotDigits(static_cast<int>(key & mask), p);  // the record's place: a live one's slot
        out.spans.emplace_back(static_cast<uint32_t>(entry - begin), static_cast<uint32_t>(p - entry));
    }
    out.text.resize(static_cast<std::size_t>(p - begin));
    return out;
}
