/*
 * Chooses the user's language and words messages in it. The language is one shared string, "en"
 * until SetUserTextLanguage changes it; reading the environment only returns a suggestion and sets
 * nothing. Texts are looked up by their English wording and context, and a text without an entry
 * stays English. Placeholders are filled after the lookup, since the catalogue is searched for the
 * pattern and not for the finished message.
 */
#include "store/UserText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "store/GroupedNumber.h"
#include "store/TextCatalogue.h"

namespace {

std::string g_language = "en";  // as written until the program chooses

// "fr_FR.UTF-8", "de-AT" or "es" to "fr", "de", "es".
std::string LanguageOf(std::string name)
{
    // Without any of these marks find_first_of gives npos, and substr then keeps the whole name.
    name = name.substr(0, name.find_first_of("_-.@"));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// Empty parts are kept: "fr::de" gives "fr", "" and "de", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string UserTextLanguageFromEnvironment()
{
    // As Qt reads the desktop's languages on Unix: LANGUAGE's list when set,
    // else the one locale that decides messages.
    std::string messages = Variable("LC_ALL");
    // A variable set to nothing counts as unset here, because Variable returns an empty string for
    // both.
    if (messages.empty())
        messages = Variable("LC_MESSAGES");
    if (messages.empty())
        messages = Variable("LANG");
    const std::string list = Variable("LANGUAGE");
    // The first supported name wins: "it:fr:en" gives "fr". Unsupported and empty names are passed
    // over, and English is the answer when none is left.
    for (const std::string &name : list.empty() ? std::vector<std::string>{messages} : Split(list, ':')) {
        const std::string language = LanguageOf(name);
        if (language == "en" || language == "c" || language == "posix")
            return "en";
        if (language == "fr" || language == "es" || language == "de")
            return language;
    }
    return "en";
}

std::string UserTextLanguage()
{
    return g_language;
}

void SetUserTextLanguage(const std::string &language)
{
    g_language = language;
}

namespace {

// Searches the table from its start and returns a pointer into it, or null when the English text
// is to be used. Language, context and source must all match exactly.
const CatalogueEntry *Translation(std::string_view english, std::string_view context)
{
    if (g_language == "en")
        return nullptr;
    for (std::size_t k = 0; k < kTextCatalogueSize; ++k) {
        const CatalogueEntry &entry = kTextCatalogue[k];
        if (entry.language == g_language && entry.context == context && entry.source == english)
            return &entry;
    }
    return nullptr;
}

}  // namespace

std::string UserText(std::string_view english, std::string_view context)
{
    const CatalogueEntry *entry = Translation(english, context);
    return std::string(entry ? entry->translation : english);
}

std::size_t NumerusFormOf(const std::string &language, std::size_t n)
{
    // Qt's rules for these languages: French says "0 personne".
    const bool singular = language == "fr" ? n <= 1 : n == 1;
    return singular ? 0 : 1;
}

std::string UserCount(std::size_t n, std::string_view one, std::string_view many, std::string_view context)
{
    // The lookup key follows the English rule, while the form is chosen by the user's language.
    // For 0 in French the entry is sought under `many`, yet its singular form is taken.
    const std::string_view english = n == 1 ? one : many;
    std::string_view text = english;
    // An entry without a plural serves its one translation for every count.
    if (const CatalogueEntry *entry = Translation(english, context))
        text = NumerusFormOf(g_language, n) == 0 || entry->plural.empty() ? entry->translation : entry->plural;
    std::string counted;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '%' && k + 1 < text.size() && text[k + 1] == 'n') {
            counted += std::to_string(n);
            ++k;
        } else {
            counted += text[k];
        }
    }
    return counted;
}

std::string UserNumber(long value)
{
    // French groups digits with a narrow no-break space, English with a comma, and other languages
    // with a dot.
    const char *separator = g_language == "fr" ? "\u202f" : g_language == "en" ? "," : ".";
    return FormatGroupedNumber(value, separator);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string text;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // For a `next` below '1' this wraps to a huge number, which does no harm: the test below
        // checks the range of `next` before `place` is used.
        const std::size_t place = static_cast<std::size_t>(next - '1');
        // "%1" takes the first value. Only one digit is read, so "%12" is the first value followed
        // by a 2, and a number without a value stays as written. Inserted values are not scanned
        // again, so a "%2" inside a name is left alone.
        if (pattern[k] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            text += values.begin()[place];
            ++k;
        } else {
            text += pattern[k];
        }
    }
    return text;
}

std::string UserMessage(std::string_view english, std::initializer_list<std::string> values)
{
    return FormatText(UserText(english), values);
}
