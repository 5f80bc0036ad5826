#pragma once
// The translations the command words use, written at build time from the
// program's .ts files by tools/ts_catalogue.py.

#include <cstddef>
#include <string_view>

struct CatalogueEntry {
    std::string_view language;
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

extern const CatalogueEntry kCommandCatalogue[];
extern const std::size_t kCommandCatalogueSize;
