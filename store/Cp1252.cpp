#include "store/Cp1252.h"

#include <cstdint>

#include "store/Utf8.h"

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves
// unassigned stand for the C1 control of the same value, so that every byte
// survives a round trip.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

// -1 when the code point has no Windows-1252 byte.
int ByteOf(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == codePoint)
            return 0x80 + i;
    return -1;
}

char *PutUtf8(char *out, char32_t cp)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {  // every code point of the table is below U+10000
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

char *PutCp1252AsUtf8(char *out, std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80)
            *out++ = c;  // most names are ASCII
        else
            out = PutUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Cp1252ToUtf8(const std::string &bytes)
{
    std::string out(bytes.size() * 3, '\0');
    out.resize(static_cast<std::size_t>(PutCp1252AsUtf8(out.data(), bytes) - out.data()));
    return out;
}

std::optional<std::string> Utf8ToCp1252(const std::string &utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const long cp = DecodeUtf8(utf8, at);
        const int byte = cp < 0 ? -1 : ByteOf(static_cast<char32_t>(cp));
        if (byte < 0)
            return std::nullopt;
        out += static_cast<char>(byte);
    }
    return out;
}
