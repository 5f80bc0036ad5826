#pragma once
// The translations of the texts written without Qt (the core's messages, the
// command words), written at build time from the program's .ts files by
// tools/ts_catalogue.py.

#include <cstddef>
#include <string_view>

struct CatalogueEntry {
    std::string_view language;
    std::string_view context;
    std::string_view source;
    std::string_view translation;  // a text with a count: its singular form
    std::string_view plural;       // and its plural; empty for a text without one
};

extern const CatalogueEntry kTextCatalogue[];
extern const std::size_t kTextCatalogueSize;
