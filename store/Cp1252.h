#pragma once
// Windows-1252 <-> UTF-8. All 256 byte values map to a code point and back
// (the five unassigned bytes to the C1 controls of the same value), so any
// stored name survives a round trip unchanged.

#include <optional>
#include <string>
#include <string_view>

std::string Cp1252ToUtf8(const std::string &bytes);
// The same into a buffer with room for 3 bytes per character; returns the
// end of what was written.
char *PutCp1252AsUtf8(char *out, std::string_view bytes);

// nullopt when the text holds a character Windows-1252 cannot store, or is
// not valid UTF-8.
std::optional<std::string> Utf8ToCp1252(const std::string &utf8);
