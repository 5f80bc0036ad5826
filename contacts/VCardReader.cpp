#include "contacts/VCardReader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "store/Cp1252.h"
#include "store/UserText.h"
#include "contacts/TextCoding.h"

namespace {

constexpr int kAppleNoYear = 1604;

struct PhysicalLine {
    int number = 0;
    std::string_view text;
};

// The lines of a text one at a time, nothing copied: LF, CR, CRLF and the
// CR CR LF some phones write each end one line.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) { advance(); }

    bool more() const { return has_; }
    const PhysicalLine &peek() const { return line_; }
    PhysicalLine next()
    {
        const PhysicalLine line = line_;
        advance();
        return line;
    }

private:
    void advance()
    {
        has_ = at_ < text_.size();
        if (!has_)
            return;
        std::size_t end = text_.find_first_of("\r\n", at_);
        if (end == std::string_view::npos)
            end = text_.size();
        line_ = {number_++, text_.substr(at_, end - at_)};
        if (text_.substr(end, 3) == "\r\r\n")
            at_ = end + 3;
        else if (text_.substr(end, 2) == "\r\n")
            at_ = end + 2;
        else
            at_ = end + 1;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int number_ = 1;
    bool has_ = false;
    PhysicalLine line_;
};

char UpperChar(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char &c : upper)
        c = UpperChar(c);
    return upper;
}

bool SameLetters(std::string_view text, std::string_view upper)
{
    return text.size() == upper.size() &&
           std::equal(text.begin(), text.end(), upper.begin(), [](char a, char b) { return UpperChar(a) == b; });
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// What the reader uses of a property's head. Parameters are looked at one by
// one and only the few it needs are kept, so a head of any length costs no
// more than its name.
struct Property {
    int line = 0;
    bool readable = true;
    std::string name;  // upper case, group dropped
    bool quotedPrintable = false;
    bool base64 = false;
    std::string charset;   // quotes dropped; empty when not given
    std::string omitYear;  // X-APPLE-OMIT-YEAR
    std::string value;     // raw, still encoded; only for the properties the reader reads
};

// Whether the reader needs the value of a property of this name.
bool ValueRead(const std::string &name)
{
    return name == "BEGIN" || name == "END" || name == "VERSION" || name == "FN" || name == "N" || name == "BDAY";
}

void TakeParameter(Property &property, std::string_view parameter)
{
    const std::size_t equals = parameter.find('=');
    if (equals == std::string_view::npos) {
        // 2.1 writes the encoding bare.
        property.quotedPrintable |= SameLetters(parameter, "QUOTED-PRINTABLE");
        property.base64 |= SameLetters(parameter, "BASE64") || SameLetters(parameter, "B");
        return;
    }
    const std::string_view key = parameter.substr(0, equals);
    std::string value(parameter.substr(equals + 1));
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    if (SameLetters(key, "ENCODING")) {
        property.quotedPrintable |= SameLetters(value, "QUOTED-PRINTABLE");
        property.base64 |= SameLetters(value, "BASE64") || SameLetters(value, "B");
    } else if (SameLetters(key, "CHARSET")) {
        property.charset = std::move(value);
    } else if (SameLetters(key, "X-APPLE-OMIT-YEAR")) {
        property.omitYear = std::move(value);
    }
}

// "GROUP.NAME;P1;P2=x:value": the colon that ends the head is the first one
// outside double quotes. The value is left to the caller.
Property ParseHead(int line, std::string_view text, std::size_t &valueStart)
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
    valueStart = colon + 1;
    quoted = false;
    std::size_t start = 0;
    bool first = true;
    for (std::size_t k = 0; k <= colon; ++k) {
        if (k < colon && text[k] == '"')
            quoted = !quoted;
        if (k < colon && (text[k] != ';' || quoted))
            continue;
        const std::string_view part = text.substr(start, k - start);
        if (first) {
            const std::size_t dot = part.rfind('.');
            property.name = Upper(dot == std::string_view::npos ? part : part.substr(dot + 1));
            first = false;
        } else {
            TakeParameter(property, part);
        }
        start = k + 1;
    }
    return property;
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
        const std::string_view trimmed = Trimmed(word);
        if (trimmed.empty())
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += trimmed;
    }
    return joined;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The kinds of problem, in English as marked; translated when shown.
const std::string kOutside = QT_TRANSLATE_NOOP("CoreMessages", "outside any card (BEGIN:VCARD ... END:VCARD)");
const std::string kNotAProperty = QT_TRANSLATE_NOOP("CoreMessages", "not a property (no ':')");
const std::string kNoEnd = QT_TRANSLATE_NOOP("CoreMessages", "the card that starts here has no END:VCARD");
const std::string kNotADate = QT_TRANSLATE_NOOP("CoreMessages", "a birthday that is not a date");
const std::string kWrongCharset = QT_TRANSLATE_NOOP("CoreMessages", "text not in the character set its property names");

// A kind of problem and the line it was found on: "not a property (no ':'): \"x\"".
std::string WithLine(const std::string &kind, std::string_view text)
{
    return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1: \"%2\""), {UserText(kind), LineExcerpt(text)});
}

// A name property's bytes as the file holds them (quoted-printable undone),
// turned into text only when the card is whole: a code page may be
// declared on a later property.
struct NameBytes {
    int line = 0;
    std::string bytes;
    std::string charset;  // its own CHARSET parameter
};

class CardReader {
public:
    ContactFile result;

    void read(std::string_view text)
    {
        LineCursor lines(text);
        while (lines.more() && !stopped_) {
            const PhysicalLine line = lines.next();
            if (Trimmed(line.text).empty()) {
                base64_ = false;
                continue;
            }
            // A 2.1 base64 value runs on over lines without a colon until a blank line.
            if (base64_ && line.text.find(':') == std::string_view::npos)
                continue;
            base64_ = false;
            std::size_t valueStart = 0;
            Property property = ParseHead(line.number, line.text, valueStart);
            const bool valueRead = property.readable && ValueRead(property.name);
            if (valueRead)
                property.value = line.text.substr(valueStart);
            if (valueRead && property.quotedPrintable)
                // Soft line breaks: a value ending in '=' goes on on the next line.
                while (!property.value.empty() && property.value.back() == '=') {
                    property.value.pop_back();
                    if (!lines.more())
                        break;
                    std::string_view next = lines.next().text;
                    if (!next.empty() && (next.front() == ' ' || next.front() == '\t') && version_ != "2.1")
                        next.remove_prefix(1);
                    property.value += next;
                }
            // Folded lines: a continuation starts with a blank or a tab.
            std::string unreadable = property.readable ? std::string() : std::string(line.text);
            while (lines.more() && !lines.peek().text.empty() &&
                   (lines.peek().text.front() == ' ' || lines.peek().text.front() == '\t')) {
                const std::string_view more = lines.next().text.substr(1);
                if (!property.readable)
                    unreadable += more;
                else if (valueRead)
                    property.value += more;
            }
            if (!property.readable) {
                property = ParseHead(line.number, unreadable, valueStart);
                if (property.readable && ValueRead(property.name))
                    property.value = unreadable.substr(valueStart);
            }
            take(property, property.readable ? line.text : std::string_view(unreadable));
        }
        if (inCard_) {
            problem(cardLine_, kNoEnd, [] { return UserText(kNoEnd); });
            finishCard();
        }
        result.problems = problems_.take();
    }

private:
    void problem(int line, const std::string &kind, const std::function<std::string()> &text)
    {
        problems_.add(line, kind, text);
    }

    // `text`: the line as written, for messages.
    void take(const Property &property, std::string_view text)
    {
        if (!property.readable) {
            if (inCard_)
                problem(property.line, kNotAProperty, [&] { return WithLine(kNotAProperty, text); });
            else
                problem(property.line, kOutside, [&] { return WithLine(kOutside, text); });
            return;
        }
        const std::string value = Upper(Trimmed(property.value));
        if (property.name == "BEGIN" && value == "VCARD") {
            if (inCard_) {
                problem(cardLine_, kNoEnd, [] { return UserText(kNoEnd); });
                finishCard();
            }
            if (result.contacts.size() >= kMostContacts) {
                problem(property.line, QT_TRANSLATE_NOOP("CoreMessages", "too many people"), [] {
                    return UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                         "more than %1 people; the cards from here on are not read"),
                                       {std::to_string(kMostContacts)});
                });
                stopped_ = true;
                return;
            }
            inCard_ = true;
            cardLine_ = property.line;
            card_ = {};
            card_.line = property.line;
            fn_.reset();
            n_.reset();
            cardCharsets_.clear();
            version_.clear();
            return;
        }
        if (!inCard_) {
            problem(property.line, kOutside, [&] { return WithLine(kOutside, text); });
            return;
        }
        if (property.name == "END" && value == "VCARD") {
            finishCard();
            return;
        }
        if (property.base64 && version_ == "2.1")
            base64_ = true;
        // A few code pages are plenty to try; more would only cost memory.
        if (!property.charset.empty() && cardCharsets_.size() < 4 &&
            std::find(cardCharsets_.begin(), cardCharsets_.end(), property.charset) == cardCharsets_.end())
            cardCharsets_.push_back(property.charset);
        if (property.name == "VERSION")
            version_ = std::string(Trimmed(property.value));
        else if (property.name == "FN")
            fn_ = nameBytes(property);
        else if (property.name == "N")
            n_ = nameBytes(property);
        else if (property.name == "BDAY")
            birthday(property);
    }

    static NameBytes nameBytes(const Property &property)
    {
        return {property.line, property.quotedPrintable ? DecodeQuotedPrintable(property.value) : property.value,
                property.charset};
    }

    // The bytes as UTF-8 text, still with their escapes: in the property's
    // own character set, else (8-bit and not UTF-8) in one the card names
    // on another property; failing both, read as Windows-1252 and marked.
    std::string textOf(const NameBytes &name)
    {
        const std::string &bytes = name.bytes;
        if (!name.charset.empty() && Upper(name.charset) != "UTF-8") {
            if (auto text = ToUtf8(bytes, name.charset))
                return *text;
            problem(name.line, kWrongCharset, [&] {
                return UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                     "the text is not in the character set %1; read as Windows-1252"),
                                   {LineExcerpt(name.charset)});
            });
            return Cp1252ToUtf8(bytes);
        }
        if (IsAscii(bytes) || IsValidUtf8(bytes))
            return bytes;
        if (!name.charset.empty()) {
            problem(name.line, kWrongCharset, [] {
                return UserText(QT_TRANSLATE_NOOP("CoreMessages", "the text is not UTF-8; read as Windows-1252"));
            });
            return Cp1252ToUtf8(bytes);
        }
        for (const std::string &charset : cardCharsets_)
            if (Upper(charset) != "UTF-8")
                if (auto text = ToUtf8(bytes, charset))
                    return *text;
        card_.nameCodePageUnknown = true;
        return Cp1252ToUtf8(bytes);
    }

    void birthday(const Property &property)
    {
        const std::string written(Trimmed(property.value));
        auto value = ParseBirthdayValue(written);
        if (!value) {
            problem(property.line, kNotADate, [&] {
                return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "the birthday \"%1\" is not a date"),
                                   {LineExcerpt(written)});
            });
            card_.unreadBirthday = LineExcerpt(written);
            card_.year = card_.month = card_.day = 0;
            return;
        }
        // Apple writes a birthday without a year as 1604, marked or not.
        if ((!property.omitYear.empty() && property.omitYear == std::to_string(value->year)) ||
            value->year == kAppleNoYear)
            value->year = 0;
        card_.year = value->year;
        card_.month = value->month;
        card_.day = value->day;
        card_.unreadBirthday.clear();
    }

    void finishCard()
    {
        const std::optional<std::string> fn = fn_ ? std::optional<std::string>(textOf(*fn_)) : std::nullopt;
        if (fn && !Collapsed(Components(*fn)).empty()) {
            // FN is one text: only its escapes are undone.
            std::string name;
            for (const std::string &part : Components(*fn))
                name += (name.empty() ? "" : ";") + part;
            card_.name = Collapsed({name});
        } else if (n_) {
            card_.nameCodePageUnknown = false;  // FN's bytes are not the name
            // Family; given; additional; prefixes; suffixes.
            std::vector<std::string> parts = Components(textOf(*n_));
            parts.resize(5);
            card_.name = Collapsed({parts[3], parts[1], parts[2], parts[0], parts[4]});
        } else {
            card_.nameCodePageUnknown = false;
        }
        result.contacts.push_back(std::move(card_));
        card_ = {};
        inCard_ = false;
    }

    ProblemList problems_;
    bool inCard_ = false;
    bool base64_ = false;
    bool stopped_ = false;
    int cardLine_ = 0;
    FoundContact card_;
    std::optional<NameBytes> fn_;
    std::optional<NameBytes> n_;
    std::vector<std::string> cardCharsets_;
    std::string version_;
};

}  // namespace

ContactFile ReadVCardText(std::string_view bytes)
{
    const std::string text = FileTextAsUtf8(bytes);
    CardReader reader;
    reader.read(text);
    return std::move(reader.result);
}
