#pragma once
// Where a command word stands on the command line, found with the C library
// alone: the launcher maps nothing else before it knows which module to load.
// The C++ reading of the same (app/LaunchOptions.h) is built on this, so
// both know the same options.

// What the command module's entry returns for a command line that is not its
// own (no command word, or one only the window program runs).
constexpr int kLaunchHandOver = -1;

struct LaunchWord {
    int index;            // of the command word in argv; 0 when there is none
    const char *dataDir;  // the last --data-dir's value, or nullptr
};

// The command word after options that are only the program's own
// (--data-dir, --config-dir, --show-help, --tray) and Qt's (-platform,
// -style ...); index 0 when there is no word or anything else comes first.
LaunchWord FindLaunchWord(int argc, const char *const argv[]);
