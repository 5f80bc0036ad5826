// The window program's entry, the one symbol its library exports: the
// launcher (main.cpp) calls it when the command line names no command word.

#include "app/Startup.h"

extern "C" __attribute__((visibility("default"))) int LumoraWindowMain(int argc, char *argv[])
{
    return RunLumora(argc, argv);
}
