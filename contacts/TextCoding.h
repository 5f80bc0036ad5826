#pragma once
// Text of other character sets turned into UTF-8, for files that come from
// other programs (address books).

#include <optional>
#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);

// Control characters: U+0000 to U+001F, U+007F and the C1 set U+0080 to
// U+009F (a terminal acts on both). `utf8` must be valid UTF-8.
bool HasControlCharacter(std::string_view utf8);
// The text with each control character as '?', fit to print or show.
std::string WithoutControlCharacters(std::string_view utf8);

// `bytes` in the named character set (any name iconv knows; case and
// dashes as the file writes them) as UTF-8; nullopt for an unknown set or
// bytes that are not text in it.
std::optional<std::string> ToUtf8(std::string_view bytes, const std::string &charset);

// A whole file's text as UTF-8: a UTF-16 file (byte order mark) converted,
// a UTF-8 byte order mark dropped, anything else left as it is.
std::string FileTextAsUtf8(std::string_view bytes);
