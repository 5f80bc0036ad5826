#pragma once
// What the main window tells about the birthday file when it is prepared and
// read: old files left in place or imported with a repair, and damage found.
// A short summary for the box, the full list for its scrollable details.

#include <string>

#include "store/BirthdayFile.h"
#include "store/LegacyImport.h"

struct FileMessage {
    std::string summary;  // empty: nothing to tell
    std::string details;  // empty: the summary says it all
};

FileMessage ImportMessage(const ImportResult &result);
FileMessage DamageMessage(const FileContents &contents);
