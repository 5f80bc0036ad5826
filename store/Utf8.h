#pragma once
// The program's one UTF-8 decoder.

#include <cstddef>
#include <string_view>

// Decodes the sequence at `at` (at < text.size()) and moves `at` past what it
// read; -1 for a malformed sequence (a bad lead or continuation byte, a cut
// sequence, overlong forms, surrogates and values past U+10FFFF).
long DecodeUtf8(std::string_view text, std::size_t &at);
