#pragma once
// Texts written without Qt (the core's messages, the command words) in the
// program's language: a text is marked where it is written with
// QT_TRANSLATE_NOOP(context, "..."), which lupdate finds, and looked up with
// UserText in the table built from the same .ts files the windows use. The
// windows set the language when they install theirs, so both agree.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
// A text with a count (%n): lupdate gives it one form per grammatical number.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif

// "en", "fr", "es" or "de" from LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, as
// the windows choose it: the first language named that the program has.
std::string UserTextLanguageFromEnvironment();

// The language the texts are in: English, as written, until the program sets
// one (the windows' language, or the environment's for a command word).
std::string UserTextLanguage();
void SetUserTextLanguage(const std::string &language);

// english in the texts' language, or english itself when it has no
// translation there.
std::string UserText(std::string_view english, std::string_view context = "CoreMessages");

// pattern with %1, %2 ... replaced by the values in turn, in one pass, so that
// a value holding "%2" stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> values);

// FormatText(UserText(english), values): a marked core text, translated and filled in.
std::string UserMessage(std::string_view english, std::initializer_list<std::string> values = {});

// The text for a count n, with %n replaced by n: English takes one for 1 and
// many otherwise, as written; a translation takes the form its language
// wants for n, as Qt's tr(text, nullptr, n) would (French: the singular for
// 0 too). Both are marked with QT_TRANSLATE_N_NOOP; %1, %2 ... are left for
// FormatText.
std::string UserCount(std::size_t n, std::string_view one, std::string_view many,
                      std::string_view context = "CoreMessages");

// Which of a translation's forms a count takes in language: 0 the singular,
// 1 the plural.
std::size_t NumerusFormOf(const std::string &language, std::size_t n);

// value with its thousands grouped as the texts' language writes them:
// "16,000", "16 000" (narrow no-break space), "16.000".
std::string UserNumber(long value);
