/*
 * Walks the arguments once, skipping known options with their values, until it meets the command
 * word. Whatever it cannot place ends the search with index 0, leaving the command line to another
 * parser. It allocates nothing: the results are an index and a pointer into argv.
 */
#include "app/LaunchWord.h"

#include <string.h>

namespace {

struct KnownOption {
    const char *name;
    bool takesValue;
};

// The options the window program's parser accepts before a command word, one
// or two dashes alike; Qt's are those its application object takes.
constexpr KnownOption kKnownOptions[] = {
    {"data-dir", true},        {"config-dir", true},   {"show-help", false},
    {"tray", false},           {"platform", true},     {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},       {"display", true},
    {"style", true},           {"stylesheet", true},   {"session", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true}, {"qwindowicon", true},
    {"reverse", false},        {"widgetcount", false},
};

// Compares by length because in "data-dir=/x" the name is not ended by a zero.
const KnownOption *Known(const char *name, size_t length)
{
    for (const KnownOption &option : kKnownOptions)
        if (strlen(option.name) == length && strncmp(option.name, name, length) == 0)
            return &option;
    return nullptr;
}

}  // namespace

LaunchWord FindLaunchWord(int argc, const char *const argv[])
{
    LaunchWord found{0, nullptr};
    for (int k = 1; k < argc; ++k) {
        const char *argument = argv[k];
        // A lone "-" counts as a word, not as an option.
        if (argument[0] != '-' || argument[1] == '\0') {
            found.index = k;
            return found;
        }
        const char *name = argument + (argument[1] == '-' ? 2 : 1);
        const char *equals = strchr(name, '=');
        const KnownOption *option = Known(name, equals ? static_cast<size_t>(equals - name) : strlen(name));
        // "--tray=1" is refused, as is "--", whose name is empty.
        if (!option || (!option->takesValue && equals))
            return {0, nullptr};
        const char *value = nullptr;
        if (option->takesValue) {
            if (equals)
                value = equals + 1;
            else if (k + 1 < argc)
                value = argv[++k];
            else
                return {0, nullptr};  // a missing value is the parser's to report
        }
        if (strcmp(option->name, "data-dir") == 0)
            found.dataDir = value;
    }
    return {0, nullptr};
}
