#pragma once
// The floor for the birthday list: the tightest plain C++ that turns a
// birthday file into the list's entries, in the list's order. It shares no
// code with the program, so a test can hold the two to the same result.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FloorEntries {
    std::string text;
    std::vector<std::pair<uint32_t, uint32_t>> spans;  // start, length; in list order

    std::string_view operator[](std::size_t i) const { return {text.data() + spans[i].first, spans[i].second}; }
};

// Empty when the file cannot be read.
FloorEntries FloorListEntries(const char *path, char dateSeparator);
