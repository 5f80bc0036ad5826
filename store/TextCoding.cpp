/*
 * Checks and converts the encoding of text. FileTextAsUtf8 picks the encoding from the byte order
 * mark and passes UTF-16 on to ToUtf8, which runs iconv; bytes without a mark come back unchanged
 * and unchecked, so a caller that needs valid UTF-8 must ask IsValidUtf8 itself.
 */
#include "store/TextCoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

bool IsValidUtf8(std::string_view text)
{
    std::size_t k = 0;
    while (k < text.size()) {
        const auto lead = static_cast<unsigned char>(text[k]);
        int more = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            ++k;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            more = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        // k + more is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before the loop below reads past it.
        if (k + static_cast<std::size_t>(more) >= text.size())
            return false;
        for (int m = 1; m <= more; ++m) {
            const auto next = static_cast<unsigned char>(text[k + m]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // C0 AF, for example, decodes to 0x2F, which is below kLeast[1] = 0x80 and so refused.
        if (cp < kLeast[more] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        k += static_cast<std::size_t>(more) + 1;
    }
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
        // E2BIG only means that the buffer is full: iconv has moved in and inLeft on, and the next
        // round continues there with an emptied buffer.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            good = false;  // EILSEQ or EINVAL: not text in that set
            break;
        }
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
        // When the conversion fails, as with an odd number of bytes, the text falls through and is
        // returned raw, mark included.
        if (auto text = ToUtf8(bytes.substr(2), charset))
            return *text;
    }
    return std::string(bytes);
}
