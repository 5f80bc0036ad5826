#pragma once
// Text of other character sets turned into UTF-8, for files that come from
// other programs (address books).

#include <optional>
#include <string>
#include <string_view>

#include "store/TextFormat.h"  // HasControlCharacter, WithoutControlCharacters

bool IsValidUtf8(std::string_view text);

// `bytes` in the named character set (any name iconv knows; case and
// dashes as the file writes them) as UTF-8; nullopt for an unknown set or
// bytes that are not text in it.
std::optional<std::string> ToUtf8(std::string_view bytes, const std::string &charset);

// A whole file's text as UTF-8: a UTF-16 file (byte order mark) converted,
// a UTF-8 byte order mark dropped, anything else left as it is.
std::string FileTextAsUtf8(std::string_view bytes);
