#pragma once
// Where the program keeps its files.

#include <QString>

class QCommandLineParser;

struct ProgramPaths {
    QString dataDir;       // birthday.dat, Birthday.bak, *.bio, USERLAST.CHT
    QString settingsFile;  // lumora.ini
    QString helpFile;      // LumoHelp.hlp: beside the program, else installed under share/lumora
};

// --data-dir, else LUMORA_DATA_DIR, else the user's XDG data location;
// --config-dir, else LUMORA_CONFIG_DIR, else the user's XDG config location.
// The folders are created when missing.
ProgramPaths ResolvePaths(const QString &dataDirOption, const QString &configDirOption);

// The data folder alone, chosen as above but never created.
QString DataDirectory(const QString &dataDirOption);
