// The window program linked into one executable, as it was before the
// launcher: the start-up benchmark times the shipped launcher beside it, so
// that what loading the window program as a module costs is seen.

#include "app/Startup.h"

int main(int argc, char *argv[])
{
    return RunLumora(argc, argv);
}
