// The command module's entries: the launcher (main.cpp) loads it for a
// command line with a command word, and for the translated message when the
// window program cannot be loaded. It maps the core alone, no Qt.

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "app/LaunchWord.h"
#include "store/BirthdayFile.h"
#include "store/Clock.h"
#include "store/PosixFile.h"
#include "store/UserText.h"

#define LUMORA_ENTRY extern "C" __attribute__((visibility("default")))

LUMORA_ENTRY int LumoraCommandMain(int argc, char *argv[])
{
    const auto launch = CommandLaunchOf(std::vector<std::string>(argv, argv + argc));
    if (!launch || NeedsWindowLibrary(launch->words.front()))
        return kLaunchHandOver;
    // Ctrl+C or a logout midway through a write leaves no part file behind.
    posixfile::RemovePartFilesOnSignals();
    SetUserTextLanguage(UserTextLanguageFromEnvironment());
    CommandSetting setting;
    setting.birthdayFile = BirthdayFileIn(ProgramDataFolder(launch->dataDirOption));
    setting.now = Now();
    return RunCommandWord(launch->words, setting, std::cout, std::cerr);
}

// `failure` is the loader's message, or nullptr when no window module was
// found at all.
LUMORA_ENTRY int LumoraWindowNotLoaded(const char *library, const char *failure)
{
    SetUserTextLanguage(UserTextLanguageFromEnvironment());
    std::cerr << "lumora: "
              << (failure ? UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "the window program could not be loaded: %1"),
                                        {failure})
                          : UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                          "the window program could not be loaded (%1 is missing)"),
                                        {library}))
              << "\n";
    return kCommandFileError;
}
