#pragma once
// The command words' own texts (--help, usage errors, import's lines) in the
// desktop's language, with no Qt: marked where they are written with
// QT_TRANSLATE_NOOP("CommandWords", "...") and looked up through the core's
// table (store/UserText.h). CSV headers, field values and calendar contents
// are never translated: scripts rely on them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "store/UserText.h"

inline std::string CommandLanguageFromEnvironment()
{
    return UserTextLanguageFromEnvironment();
}
inline std::string CommandLanguage()
{
    return UserTextLanguage();
}
inline void SetCommandLanguage(const std::string &language)
{
    SetUserTextLanguage(language);
}

// english in the command words' language (context "CommandWords" unless
// given), or english itself when it has no translation.
inline std::string CommandText(std::string_view english, std::string_view context = "CommandWords")
{
    return UserText(english, context);
}

// FormatText(CommandText(english), values): a marked text, translated and filled in.
inline std::string CommandMessage(std::string_view english, std::initializer_list<std::string> values = {})
{
    return FormatText(CommandText(english), values);
}
