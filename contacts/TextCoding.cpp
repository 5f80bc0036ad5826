/*
 * Converts bytes to UTF-8 with iconv and checks whether bytes already are UTF-8. FileTextAsUtf8
 * picks the route by byte order mark and hands only UTF-16 to ToUtf8, which returns either the
 * whole text or nothing, not a partial result.
 */
#include "contacts/TextCoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "store/Utf8.h"

bool IsValidUtf8(std::string_view text)
{
    // Empty text counts as valid; the loop relies on DecodeUtf8 moving `at` forward.
    std::size_t at = 0;
    while (at < text.size())
        if (DecodeUtf8(text, at) < 0)
            return false;
    return true;
}

std::optional<std::string> ToUtf8(std::string_view bytes, const std::string &charset)
{
    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    std::vector<char> buffer(4096);
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    bool good = true;
    while (inLeft > 0) {
        char *put = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &put, &outLeft);
        out.append(buffer.data(), static_cast<std::size_t>(put - buffer.data()));
        // E2BIG only means the buffer is full: iconv has advanced `in` and `inLeft`, so the next
        // round resumes there. 10000 ASCII bytes take rounds of 4096, 4096 and 1808.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            good = false;  // EILSEQ or EINVAL: not text in that set
            break;
        }
    }
    if (good) {
        // Some converters (Windows-1255) hold the last character back until
        // they know no combining mark follows: let it out.
        char *put = buffer.data();
        std::size_t outLeft = buffer.size();
        good = iconv(converter, nullptr, nullptr, &put, &outLeft) != static_cast<std::size_t>(-1);
        out.append(buffer.data(), static_cast<std::size_t>(put - buffer.data()));
    }
    iconv_close(converter);
    if (!good)
        return std::nullopt;
    return out;
}

std::string FileTextAsUtf8(std::string_view bytes)
{
    auto startsWith = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (startsWith("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
        const std::string charset = startsWith("\xFF\xFE") ? "UTF-16LE" : "UTF-16BE";
        // The mark is cut off first, since UTF-16LE and UTF-16BE would convert it to a U+FEFF
        // character.
        if (auto text = ToUtf8(bytes.substr(2), charset))
            return *text;
    }
    // Also reached when the UTF-16 conversion fails, for example on an odd byte count; the mark
    // then stays in.
    return std::string(bytes);
}
