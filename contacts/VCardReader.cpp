#include "contacts/VCardReader.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "store/Cp1252.h"
#include "store/TextFormat.h"
#include "contacts/TextCoding.h"

namespace {

struct PhysicalLine {
    int number;
    std::string_view text;
};

std::vector<PhysicalLine> SplitLines(std::string_view text)
{
    std::vector<PhysicalLine> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && text[k] != '\r' && text[k] != '\n')
            continue;
        lines.push_back({number++, text.substr(start, k - start)});
        // CRLF, and the CR CR LF some phones write, are one line end.
        if (text.substr(k, 3) == "\r\r\n")
            k += 2;
        else if (text.substr(k, 2) == "\r\n")
            ++k;
        start = k + 1;
    }
    if (!lines.empty() && lines.back().text.empty())
        lines.pop_back();
    return lines;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

struct Property {
    int line = 0;
    std::string name;                 // upper case, group dropped
    std::vector<std::string> params;  // as written, upper case up to '='
    std::string value;                // raw, still encoded
    bool readable = true;
};

// "NAME;P1;P2=x:value": the colon that ends the head is the first one
// outside double quotes.
Property ParseHead(int line, std::string_view text)
{
    Property property;
    property.line = line;
    bool quoted = false;
    std::size_t colon = std::string_view::npos;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '"')
            quoted = !quoted;
        else if (text[k] == ':' && !quoted) {
            colon = k;
            break;
        }
    }
    if (colon == std::string_view::npos || colon == 0) {
        property.readable = false;
        return property;
    }
    std::vector<std::string> parts;
    std::string part;
    quoted = false;
    for (char c : text.substr(0, colon)) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    std::string name = Upper(parts.front());
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name = name.substr(dot + 1);
    property.name = name;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        const auto equals = parts[k].find('=');
        property.params.push_back(equals == std::string::npos
                                      ? Upper(parts[k])
                                      : Upper(parts[k].substr(0, equals)) + parts[k].substr(equals));
    }
    property.value = std::string(text.substr(colon + 1));
    return property;
}

// The parameter's value ("CHARSET=utf-8" -> "utf-8"), quotes dropped; empty when absent.
std::string Param(const Property &property, const std::string &key)
{
    for (const std::string &param : property.params)
        if (param.size() > key.size() && param.compare(0, key.size() + 1, key + "=") == 0) {
            std::string value = param.substr(key.size() + 1);
            value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
            return value;
        }
    return {};
}

bool HasParam(const Property &property, const std::string &bare)
{
    const std::string upperBare = Upper(bare);
    return std::any_of(property.params.begin(), property.params.end(),
                       [&](const std::string &p) { return p == upperBare; }) ||
           Upper(Param(property, "ENCODING")) == upperBare;
}

bool IsQuotedPrintable(const Property &property)
{
    return HasParam(property, "QUOTED-PRINTABLE");
}

bool IsBase64(const Property &property)
{
    return HasParam(property, "BASE64") || HasParam(property, "B");
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "=XX" decoded; a '=' not followed by two hex digits stays as written.
std::string DecodeQuotedPrintable(std::string_view text)
{
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '=' && k + 2 < text.size()) {
            const int high = HexValue(text[k + 1]);
            const int low = HexValue(text[k + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                k += 2;
                continue;
            }
        }
        out += text[k];
    }
    return out;
}

// Splits on ';' not escaped by a backslash, then undoes the escapes.
std::vector<std::string> Components(std::string_view value)
{
    std::vector<std::string> components(1);
    for (std::size_t k = 0; k < value.size(); ++k) {
        const char c = value[k];
        if (c == '\\' && k + 1 < value.size()) {
            const char next = value[++k];
            components.back() += (next == 'n' || next == 'N') ? ' ' : next;
        } else if (c == ';') {
            components.emplace_back();
        } else {
            components.back() += c;
        }
    }
    return components;
}

std::string Collapsed(const std::vector<std::string> &words)
{
    std::string joined;
    for (const std::string &word : words) {
        std::string trimmed = word;
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
            trimmed.pop_back();
        std::size_t lead = 0;
        while (lead < trimmed.size() && std::isspace(static_cast<unsigned char>(trimmed[lead])))
            ++lead;
        trimmed.erase(0, lead);
        if (trimmed.empty())
            continue;
        joined += (joined.empty() ? "" : " ") + trimmed;
    }
    return joined;
}

constexpr int kAppleNoYear = 1604;

const std::string kOutside = "outside any card (BEGIN:VCARD ... END:VCARD): \"";

class CardReader {
public:
    ContactFile result;

    void read(const std::vector<PhysicalLine> &lines)
    {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            std::string text(lines[k].text);
            const int number = lines[k].number;
            if (TrimmedValue(text).empty()) {
                base64_ = false;
                continue;
            }
            // A 2.1 base64 value runs on over lines without a colon until a blank line.
            if (base64_ && text.find(':') == std::string::npos)
                continue;
            base64_ = false;
            Property property = ParseHead(number, text);
            if (property.readable && IsQuotedPrintable(property))
                // Soft line breaks: a value ending in '=' goes on on the next line.
                while (!property.value.empty() && property.value.back() == '=') {
                    property.value.pop_back();
                    if (k + 1 == lines.size())
                        break;
                    std::string_view next = lines[++k].text;
                    if (!next.empty() && (next.front() == ' ' || next.front() == '\t') && version_ != "2.1")
                        next.remove_prefix(1);
                    property.value += next;
                }
            // Folded lines: a continuation starts with a blank or a tab.
            while (k + 1 < lines.size() && !lines[k + 1].text.empty() &&
                   (lines[k + 1].text.front() == ' ' || lines[k + 1].text.front() == '\t')) {
                const std::string_view more = lines[++k].text.substr(1);
                if (property.readable)
                    property.value += more;
                else
                    text += more;
            }
            if (!property.readable)
                property = ParseHead(number, text);
            take(property, text);
        }
        if (inCard_) {
            problem(cardLine_, "the card that starts here has no END:VCARD");
            finishCard();
        }
    }

private:
    // White space as isspace counts it in the C locale.
    static std::string_view TrimmedValue(std::string_view text) { return Trimmed(text, " \t\n\v\f\r"); }

    void problem(int line, const std::string &what)
    {
        result.problems.push_back("line " + std::to_string(line) + ": " + what);
    }

    void take(const Property &property, const std::string &text)
    {
        if (!property.readable) {
            problem(property.line, (inCard_ ? "not a property (no ':'): \"" : kOutside) + LineExcerpt(text) + "\"");
            return;
        }
        const std::string value = Upper(TrimmedValue(property.value));
        if (property.name == "BEGIN" && value == "VCARD") {
            if (inCard_) {
                problem(cardLine_, "the card that starts here has no END:VCARD");
                finishCard();
            }
            inCard_ = true;
            cardLine_ = property.line;
            card_ = {};
            card_.line = property.line;
            fn_.reset();
            n_.reset();
            version_.clear();
            return;
        }
        if (!inCard_) {
            problem(property.line, kOutside + LineExcerpt(text) + "\"");
            return;
        }
        if (property.name == "END" && value == "VCARD") {
            finishCard();
            return;
        }
        if (IsBase64(property) && version_ == "2.1")
            base64_ = true;
        if (property.name == "VERSION")
            version_ = std::string(TrimmedValue(property.value));
        else if (property.name == "FN")
            fn_ = textOf(property);
        else if (property.name == "N")
            n_ = textOf(property);
        else if (property.name == "BDAY")
            birthday(property);
    }

    // The value as UTF-8 text, still with its escapes.
    std::string textOf(const Property &property)
    {
        std::string bytes = IsQuotedPrintable(property) ? DecodeQuotedPrintable(property.value) : property.value;
        const std::string charset = Param(property, "CHARSET");
        if (!charset.empty() && Upper(charset) != "UTF-8") {
            if (auto text = ToUtf8(bytes, charset))
                return *text;
            problem(property.line, "the text is not in the character set " + LineExcerpt(charset) +
                                       "; read as Windows-1252");
            return Cp1252ToUtf8(bytes);
        }
        if (IsValidUtf8(bytes))
            return bytes;
        // Older exports write their own code page without saying so.
        if (!charset.empty())
            problem(property.line, "the text is not UTF-8; read as Windows-1252");
        return Cp1252ToUtf8(bytes);
    }

    void birthday(const Property &property)
    {
        const std::string written(TrimmedValue(property.value));
        auto value = ParseBirthdayValue(written);
        if (!value) {
            problem(property.line, "the birthday \"" + LineExcerpt(written) + "\" is not a date");
            card_.unreadBirthday = LineExcerpt(written);
            card_.year = card_.month = card_.day = 0;
            return;
        }
        // Apple writes a birthday without a year as 1604, marked or not.
        const std::string omitted = Param(property, "X-APPLE-OMIT-YEAR");
        if ((!omitted.empty() && omitted == std::to_string(value->year)) || value->year == kAppleNoYear)
            value->year = 0;
        card_.year = value->year;
        card_.month = value->month;
        card_.day = value->day;
        card_.unreadBirthday.clear();
    }

    void finishCard()
    {
        if (fn_ && !Collapsed(Components(*fn_)).empty()) {
            // FN is one text: only its escapes are undone.
            std::string name;
            for (const std::string &part : Components(*fn_))
                name += (name.empty() ? "" : ";") + part;
            card_.name = Collapsed({name});
        } else if (n_) {
            // Family; given; additional; prefixes; suffixes.
            std::vector<std::string> parts = Components(*n_);
            parts.resize(5);
            card_.name = Collapsed({parts[3], parts[1], parts[2], parts[0], parts[4]});
        }
        result.contacts.push_back(card_);
        inCard_ = false;
    }

    bool inCard_ = false;
    bool base64_ = false;
    int cardLine_ = 0;
    FoundContact card_;
    std::optional<std::string> fn_;
    std::optional<std::string> n_;
    std::string version_;
};

}  // namespace

ContactFile ReadVCardText(std::string_view bytes)
{
    const std::string text = FileTextAsUtf8(bytes);
    CardReader reader;
    reader.read(SplitLines(text));
    return std::move(reader.result);
}
