#pragma once
// What the launcher reads from the command line before anything of Qt is
// loaded: whether it names a command word, and where the data folder is.
// Everything else (no word, --help, --version, an option it does not know)
// is the window program's to parse, so that those keep one parser.

#include <optional>
#include <string>
#include <vector>

struct CommandLaunch {
    std::string dataDirOption;       // --data-dir as given, or empty
    std::vector<std::string> words;  // the command word and what follows it
};

// The command word and the options before it, when the options are only the
// program's own (--data-dir, --config-dir, --show-help, --tray) and Qt's
// (-platform, -style ...); nullopt when there is no word or anything else
// comes first.
std::optional<CommandLaunch> CommandLaunchOf(const std::vector<std::string> &arguments);

// The data folder, for the command words and the window program alike, never
// created: --data-dir, else $LUMORA_DATA_DIR, else $XDG_DATA_HOME/lumora (an
// absolute one), else ~/.local/share/lumora; absolute, without "." or "..".
std::string ProgramDataFolder(const std::string &dataDirOption);

// `path` made absolute against the working folder, with ".", ".." and
// repeated slashes taken out as a path is read.
std::string CleanAbsolutePath(const std::string &path);
