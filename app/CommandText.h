#pragma once
// The command words' own texts (--help, usage errors, import's lines) in the
// desktop's language, read from the program's translation files at build
// time, with no Qt: a text is marked where it is written with
// QT_TRANSLATE_NOOP("CommandWords", "..."), which lupdate finds, and looked up
// with CommandText. CSV headers, field values and calendar contents are never
// translated: scripts rely on them.

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// "en", "fr", "es" or "de" from LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, as
// the windows choose it: the first language named that the program has.
std::string CommandLanguageFromEnvironment();

// The language the texts are in; chosen from the environment until set.
std::string CommandLanguage();
void SetCommandLanguage(const std::string &language);

// english in the command words' language (context "CommandWords" unless
// given), or english itself when it has no translation.
std::string CommandText(std::string_view english, std::string_view context = "CommandWords");

// pattern with %1, %2 ... replaced by the values in turn, in one pass, so that
// a value holding "%2" stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> values);

// FormatText(CommandText(english), values): a marked text, translated and filled in.
std::string CommandMessage(std::string_view english, std::initializer_list<std::string> values = {});
