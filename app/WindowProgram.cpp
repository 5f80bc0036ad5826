// The window program's entry, the one symbol its library exports: the
// launcher (main.cpp) calls it when the command line names no command word.

#include "app/Startup.h"
#include "store/PosixFile.h"

extern "C" __attribute__((visibility("default"))) int LumoraWindowMain(int argc, char *argv[])
{
    // Ctrl+C or a logout midway through a write leaves no part file behind.
    posixfile::RemovePartFilesOnSignals();
    return RunLumora(argc, argv);
}
