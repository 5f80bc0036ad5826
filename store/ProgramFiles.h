#pragma once
// Where the program keeps its files: one value, formed once at start-up from
// the data and config folders (BindProgramFiles) and read by each file's
// user, so that every file belongs to the same run's folders. Tests bind
// folders of their own.

#include <string>

struct ProgramFiles {
    std::string birthdayFile = "birthday.dat";
    std::string backupFile = "Birthday.bak";
    std::string chartTemplateFile;  // USERLAST.CHT, the chart's look
    std::string settingsFile;       // lumora.ini, every window's position
    std::string reminderFile = "reminders.ini";
    std::string helpFile;  // LumoHelp.hlp; empty: beside the program
};

void BindFiles(ProgramFiles files);
const ProgramFiles &BoundFiles();
