// The launcher, on the C library alone: every library it maps is searched
// first by each lookup the modules' libraries make as they are bound, so it
// maps nothing more. A command line with a command word goes to the command
// module (the core, no Qt, no display needed); anything else (no word,
// --help, --version, an option of the window program or of Qt, a word only
// the window program runs) to the window module.

#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "app/LaunchWord.h"

namespace {

using ProgramMain = int (*)(int, char **);
using NotLoadedMain = int (*)(const char *library, const char *failure);

// As a command word's failure to read or write a file.
constexpr int kLoadFailed = 1;

// `symbol` of the module `name`, beside the program (the build folder), else
// where it is installed; nullptr when not loaded, with the loader's message
// in `failure` when a module was found but failed.
void *ModuleEntry(const char *name, const char *symbol, int scope, char (&failure)[1024])
{
    char folder[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", folder, sizeof folder - 1);
    folder[length > 0 ? length : 0] = '\0';
    if (char *slash = strrchr(folder, '/'))
        *slash = '\0';
    const char *const places[] = {"", "/" LUMORA_WINDOW_FROM_BIN};
    for (const char *place : places) {
        char path[PATH_MAX + 256];
        snprintf(path, sizeof path, "%s%s/%s", folder, place, name);
        if (access(path, F_OK) != 0)
            continue;
        void *module = dlopen(path, RTLD_LAZY | scope);
        if (void *entry = module ? dlsym(module, symbol) : nullptr)
            return entry;
        snprintf(failure, sizeof failure, "%s", dlerror());
    }
    return nullptr;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Under a file-size limit a write then fails with EFBIG, reported as
    // "Disk full", instead of the signal ending the program mid-write.
    signal(SIGXFSZ, SIG_IGN);
    char failure[1024] = "";
    if (FindLaunchWord(argc, argv).index > 0) {
        // Its own scope: the window module, loaded after it for a word only
        // the window program runs, then does not search it.
        if (const auto run = reinterpret_cast<ProgramMain>(ModuleEntry(LUMORA_COMMAND_LIBRARY, "LumoraCommandMain",
                                                                       RTLD_LOCAL, failure))) {
            const int code = run(argc, argv);
            if (code != kLaunchHandOver)
                return code;
        }
        // Without the command module the window program runs the word.
        failure[0] = '\0';
    }
    if (const auto run = reinterpret_cast<ProgramMain>(ModuleEntry(LUMORA_WINDOW_LIBRARY, "LumoraWindowMain",
                                                                   RTLD_GLOBAL, failure)))
        return run(argc, argv);
    char unused[1024];
    if (const auto say = reinterpret_cast<NotLoadedMain>(ModuleEntry(LUMORA_COMMAND_LIBRARY, "LumoraWindowNotLoaded",
                                                                     RTLD_LOCAL, unused)))
        return say(LUMORA_WINDOW_LIBRARY, failure[0] ? failure : nullptr);
    // Untranslated: the translations are the command module's.
    if (failure[0])
        fprintf(stderr, "lumora: the window program could not be loaded: %s\n", failure);
    else
        fprintf(stderr, "lumora: the window program could not be loaded (%s is missing)\n", LUMORA_WINDOW_LIBRARY);
    return kLoadFailed;
}
