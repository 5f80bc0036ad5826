#include "app/Startup.h"

int main(int argc, char *argv[])
{
    return RunLumora(argc, argv);
}
