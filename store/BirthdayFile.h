#pragma once
// The birthday file layer. Every operation opens the file, does its work and
// closes it; a write has reached the disk before the operation returns.
// Failures throw InOutError (store/Errors.h).

#include <cstdint>
#include <string>
#include <vector>

#include "store/BirthdayRecord.h"

// Full names of birthday.dat and Birthday.bak, formed once at start-up.
void SetBirthdayFileNames(const std::string &birthdayFile, const std::string &backupFile);
const std::string &BirthdayFileName();
const std::string &BackupFileName();

BirthdayRecord ReadBirthday(int16_t slot);

// Appends at the end (slot = number of records, deleted ones included), sets
// record.Slot and returns it. A file already holding 32,768 records is left
// untouched and the call throws a LumoraError saying so.
int16_t AppendBirthday(BirthdayRecord &record);

// Sets record.Slot to slot and writes it there.
void WriteBirthday(int16_t slot, BirthdayRecord &record);

// Writes CurrentRecord at slot with its slot number set to -1.
void MarkBirthdayDeleted(int16_t slot);

// A whole file read in position order. Damage that can be stepped over
// (a partial last record, a name length over 40, a date that is not a
// date) is described in problems; the readable records are all returned.
struct FileContents {
    std::vector<BirthdayRecord> records;
    std::vector<std::string> problems;
};
FileContents ReadAllBirthdays(const std::string &path);

// Creates birthday.dat or imports the legacy *.bio files (in name order),
// when birthday.dat is missing. The new file is built aside and moved into
// place when complete; a *.bio file that cannot be read is named in
// problems, stays on disk, and the import goes on. Imported files are
// deleted (a failed delete is ignored).
struct ImportResult {
    bool created = false;
    int imported = 0;
    std::vector<std::string> problems;
};
ImportResult PrepareBirthdayFileCore();

// Backup: live records of birthday.dat into Birthday.bak, renumbered from 0,
// records with slot -1 left out. Built aside; the old backup is replaced only
// when the new one is complete.
struct BackupCounts {
    int processed = 0;
    int purged = 0;
    int backedUp = 0;
};
BackupCounts BackupBirthdays();

// Restore: birthday.dat becomes a copy of Birthday.bak (built aside, moved
// into place when complete). Returns the number of records copied.
int RestoreBirthdays();

// True while Birthday.bak exists.
bool BackupExists();
