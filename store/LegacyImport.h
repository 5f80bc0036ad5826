#pragma once
// The one-time import of the older single-birthday files (*.bio) into a new
// birthday file. Failures throw InOutError (store/Errors.h).

#include <string>
#include <vector>

// Creates birthday.dat or imports the legacy *.bio files (in name order),
// when birthday.dat is missing. The new file is built aside and moved into
// place when complete; a *.bio entry that is no file (a folder, a named
// pipe, a link to nothing) or cannot be read is named in problems (bytes of
// its name that are not UTF-8 as \xHH), stays on disk, and the import goes
// on. Imported files are deleted (a failed delete is ignored); those
// imported with a repair are named in repaired, with what was repaired.
// Part files of birthday.dat and Birthday.bak left by an ended run are
// removed first, whether or not birthday.dat exists. When another program
// creates birthday.dat meanwhile, its file is kept, the old files are left
// to it and `created` stays false.
struct ImportResult {
    bool created = false;
    int imported = 0;
    std::vector<std::string> problems;
    std::vector<std::string> repaired;
};
ImportResult PrepareBirthdayFileCore();
