#include "store/UserText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "store/TextCatalogue.h"

namespace {

std::string g_language = "en";  // as written until the program chooses

// "fr_FR.UTF-8", "de-AT" or "es" to "fr", "de", "es".
std::string LanguageOf(std::string name)
{
    name = name.substr(0, name.find_first_of("_-.@"));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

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
    if (messages.empty())
        messages = Variable("LC_MESSAGES");
    if (messages.empty())
        messages = Variable("LANG");
    const std::string list = Variable("LANGUAGE");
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

std::string UserText(std::string_view english, std::string_view context)
{
    const std::string language = UserTextLanguage();
    if (language != "en")
        for (std::size_t k = 0; k < kTextCatalogueSize; ++k) {
            const CatalogueEntry &entry = kTextCatalogue[k];
            if (entry.language == language && entry.context == context && entry.source == english)
                return std::string(entry.translation);
        }
    return std::string(english);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string text;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        const std::size_t place = static_cast<std::size_t>(next - '1');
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
