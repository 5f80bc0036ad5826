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

// Sets record.Slot to -1 and writes record at slot (the editor passes
// CurrentRecord).
void MarkBirthdayDeleted(int16_t slot, BirthdayRecord &record);

// A whole file read in position order. Damage that can be stepped over
// (a partial last record, a name length over 40, a date that is not a
// date) is described in problems; the readable records are all returned.
struct FileContents {
    std::vector<BirthdayRecord> records;
    std::vector<std::string> problems;
};
FileContents ReadAllBirthdays(const std::string &path);
