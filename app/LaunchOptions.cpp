/*
 * Splits a launch into a data folder option and a command word with its arguments, and works out
 * the data folder, using only the standard library and POSIX calls. FindLaunchWord does the
 * parsing; its result is copied into strings here. The folder rules end in CleanAbsolutePath, so
 * one folder is spelled the same way whichever source named it.
 */
#include "app/LaunchOptions.h"

#include "app/LaunchWord.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

// A variable that is unset and one that is empty look the same to the callers.
std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::optional<CommandLaunch> CommandLaunchOf(const std::vector<std::string> &arguments)
{
    // Points into the strings of arguments, which must outlive it; found.dataDir is such a pointer
    // too.
    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    const LaunchWord found = FindLaunchWord(static_cast<int>(argv.size()), argv.data());
    if (found.index == 0)
        return std::nullopt;
    CommandLaunch launch;
    if (found.dataDir)
        launch.dataDirOption = found.dataDir;
    launch.words.assign(arguments.begin() + found.index, arguments.end());
    return launch;
}

std::string CleanAbsolutePath(const std::string &path)
{
    std::string whole = path;
    if (whole.empty() || whole[0] != '/') {
        char here[PATH_MAX];
        // If the working folder cannot be had, the path is taken from the root. An empty path
        // gives the working folder.
        whole = std::string(getcwd(here, sizeof here) ? here : "") + "/" + path;
    }
    std::vector<std::string_view> parts;
    std::string_view rest(whole);
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // Without the test, npos + 1 would wrap to 0 and the loop would never end.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        // Worked out on the text alone, without following symbolic links: "/a/./b//../c" becomes
        // "/a/c", and ".." at the root stays there.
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
