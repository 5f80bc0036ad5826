#pragma once
// The birthday file layer. Every operation opens the file, does its work and
// closes it; a write has reached the disk before the operation returns.
// Every change holds the file's lock (posixfile::LockedFile) for its whole
// step, so that two programs writing at once lose nothing; one that waits
// too long for it throws BusyError and writes nothing. Other failures throw
// InOutError (store/Errors.h).

#include <cstdint>
#include <string>
#include <vector>

#include "store/BirthdayRecord.h"
#include "store/PosixFile.h"

// Full names of birthday.dat and Birthday.bak, bound once at start-up
// (store/ProgramFiles.h).
const std::string &BirthdayFileName();
const std::string &BackupFileName();
// Full names of the two files in `folder`.
std::string BirthdayFileIn(const std::string &folder);
std::string BackupFileIn(const std::string &folder);

// A live record carries the slot it was read from, whatever its slot field says.
BirthdayRecord ReadBirthday(int16_t slot);

// Appends at the end (slot = number of records, deleted ones included), sets
// record.Slot and returns it. A file already holding 32,768 records is left
// untouched and the call throws a LumoraError saying so.
int16_t AppendBirthday(BirthdayRecord &record);

// Sets record.Slot to slot and writes it there. A failed write leaves the
// record that was there (or, at the end, no record).
void WriteBirthday(int16_t slot, BirthdayRecord &record);

// Sets record.Slot to -1 and writes record at slot (the editor passes
// CurrentRecord).
void MarkBirthdayDeleted(int16_t slot, BirthdayRecord &record);

// What a read of the whole file found wrong: one finding each, kept as
// figures so that a message can be shaped from them (DamageTexts).
struct FileDamage {
    enum class Kind {
        NameLength,       // value: the stored length, read as 40
        NotADate,         // the birth date is no date of the years 1 to 9999
        SlotMismatch,     // value: the slot field of a live record, read as its position
        BelowMinusOne,    // value: a slot field below -1, read as deleted
        PartialRecord,    // value: the bytes after the last whole record
        PastLastSlot,     // records from `position` (32,768) on cannot be reached
        UnknownLanguage,  // value: a live record's language, none of English, French, Spanish
        UnknownSpan,      // value: a live record's span choice, none of 0, 1, 2, or its days not those of it
    };
    Kind kind;
    long position = -1;  // the record's position; -1 for the file as a whole
    long value = 0;
    bool operator==(const FileDamage &) const = default;
};

// A whole file read in position order, at most 32,768 records. The position
// is the truth: a live record whose slot field says otherwise carries its
// position in Slot. Damage that can be stepped over (a partial last record,
// a name length over 40, a date that is not a date, a lying slot field,
// records past 32,768) is listed; the readable records are all returned.
struct FileContents {
    std::string fileName;         // for the messages
    long fileSize = 0;            // bytes read (a file past the limit is not read to its end)
    std::size_t recordCount = 0;  // whole records read, deleted ones included
    std::vector<BirthdayRecord> records;
    std::vector<FileDamage> damage;
};
FileContents ReadAllBirthdays(const std::string &path);

// Takes the records of a whole-file read in position order, a live record's
// Slot already its position; the view lasts for the call only.
class RecordSink {
public:
    virtual void Expect(std::size_t count) = 0;  // at most `count` records; once, before them
    virtual void Take(const RecordView &record) = 0;

protected:
    ~RecordSink() = default;
};
// ReadAllBirthdays with each record handed to `sink` instead of kept (the
// contents come back without records).
FileContents ReadBirthdays(const std::string &path, RecordSink &sink);
// One line of text per finding: "birthday.dat, record 3: ...".
std::vector<std::string> DamageTexts(const FileContents &contents);

// The bytes of a birthday file or backup, read up to one record past the most
// a file can hold, so that a larger file shows as such (HoldsTooManyRecords).
std::vector<unsigned char> ReadRecordFile(const std::string &path);
// The same from a file already open.
std::vector<unsigned char> ReadRecordBytes(posixfile::File &file);
bool HoldsTooManyRecords(const std::vector<unsigned char> &data);
