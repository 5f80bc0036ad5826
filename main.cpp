// The launcher: a command word runs here with the core alone, so that a
// script's call maps no Qt library and needs no display; anything else (no
// word, --help, --version, an option of the window program or of Qt) goes to
// the window program, loaded from its library only then.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "store/BirthdayFile.h"
#include "store/Clock.h"
#include "store/PosixFile.h"
#include "store/UserText.h"

namespace {

using WindowMain = int (*)(int, char **);

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return posixfile::DirectoryOf(std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0));
}

// Beside the program in the build folder, else where it is installed.
int RunWindowProgram(int argc, char *argv[])
{
    const std::string folder = ProgramFolder();
    std::string failure;
    for (const std::string &path :
         {folder + "/" LUMORA_WINDOW_LIBRARY, folder + "/" LUMORA_WINDOW_FROM_BIN "/" LUMORA_WINDOW_LIBRARY}) {
        if (access(path.c_str(), F_OK) != 0)
            continue;
        void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        const auto run = library ? reinterpret_cast<WindowMain>(dlsym(library, "LumoraWindowMain")) : nullptr;
        if (run)
            return run(argc, argv);
        failure = dlerror();
    }
    SetUserTextLanguage(UserTextLanguageFromEnvironment());
    std::cerr << "lumora: "
              << (failure.empty()
                      ? UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                      "the window program could not be loaded (%1 is missing)"),
                                    {LUMORA_WINDOW_LIBRARY})
                      : UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "the window program could not be loaded: %1"),
                                    {failure}))
              << "\n";
    return kCommandFileError;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Under a file-size limit a write then fails with EFBIG, reported as
    // "Disk full", instead of the signal ending the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl+C or a logout midway through a write leaves no part file behind.
    posixfile::RemovePartFilesOnSignals();
    const auto launch = CommandLaunchOf(std::vector<std::string>(argv, argv + argc));
    if (launch && !NeedsWindowLibrary(launch->words.front())) {
        SetUserTextLanguage(UserTextLanguageFromEnvironment());
        CommandSetting setting;
        setting.birthdayFile = BirthdayFileIn(ProgramDataFolder(launch->dataDirOption));
        setting.now = Now();
        return RunCommandWord(launch->words, setting, std::cout, std::cerr);
    }
    return RunWindowProgram(argc, argv);
}
