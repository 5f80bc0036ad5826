#include "app/LaunchOptions.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

struct KnownOption {
    std::string_view name;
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

const KnownOption *Known(std::string_view name)
{
    for (const KnownOption &option : kKnownOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::optional<CommandLaunch> CommandLaunchOf(const std::vector<std::string> &arguments)
{
    CommandLaunch launch;
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        const std::string &argument = arguments[k];
        if (argument.size() < 2 || argument[0] != '-') {
            launch.words.assign(arguments.begin() + static_cast<std::ptrdiff_t>(k), arguments.end());
            return launch;
        }
        std::string_view name(argument);
        name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
        const auto equals = name.find('=');
        const KnownOption *option = Known(name.substr(0, equals));
        if (!option || (!option->takesValue && equals != std::string_view::npos))
            return std::nullopt;
        std::string value;
        if (option->takesValue) {
            if (equals != std::string_view::npos)
                value = std::string(name.substr(equals + 1));
            else if (k + 1 < arguments.size())
                value = arguments[++k];
            else
                return std::nullopt;  // a missing value is the parser's to report
        }
        if (option->name == "data-dir")
            launch.dataDirOption = value;
    }
    return std::nullopt;
}

std::string CleanAbsolutePath(const std::string &path)
{
    std::string whole = path;
    if (whole.empty() || whole[0] != '/') {
        char here[PATH_MAX];
        whole = std::string(getcwd(here, sizeof here) ? here : "") + "/" + path;
    }
    std::vector<std::string_view> parts;
    std::string_view rest(whole);
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string clean;
    for (std::string_view part : parts)
        clean.append("/").append(part);
    return clean.empty() ? "/" : clean;
}

std::string ProgramDataFolder(const std::string &dataDirOption)
{
    if (!dataDirOption.empty())
        return CleanAbsolutePath(dataDirOption);
    if (const std::string chosen = Environment("LUMORA_DATA_DIR"); !chosen.empty())
        return CleanAbsolutePath(chosen);
    std::string dataHome = Environment("XDG_DATA_HOME");
    if (dataHome.empty() || dataHome[0] != '/') {  // a relative one counts for nothing
        const std::string home = Environment("HOME");
        dataHome = (home.empty() ? std::string("/") : home) + "/.local/share";
    }
    return CleanAbsolutePath(dataHome + "/lumora");
}
