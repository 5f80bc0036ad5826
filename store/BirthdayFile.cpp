#include "store/BirthdayFile.h"

#include <fcntl.h>

#include "store/GroupedNumber.h"
#include "store/Errors.h"
#include "store/PosixFile.h"

using posixfile::File;

namespace {

std::string birthdayFileName = "birthday.dat";
std::string backupFileName = "Birthday.bak";

off_t OffsetOf(long position)
{
    return static_cast<off_t>(position) * static_cast<off_t>(kBirthdayRecordSize);
}

long WholeRecordsIn(off_t size)
{
    return static_cast<long>(size / static_cast<off_t>(kBirthdayRecordSize));
}

// Writes one record and syncs it. When that fails the file is cut back to
// its old size, so that an unfinished append leaves no partial record.
void WriteRecordAt(File &file, off_t oldSize, long position, const BirthdayRecord &record)
{
    const RecordBytes bytes = SerializeRecord(record);
    try {
        file.WriteAt(OffsetOf(position), bytes.data(), bytes.size());
        file.Sync();
    } catch (...) {
        try {
            file.Truncate(oldSize);
        } catch (const InOutError &) {
            // the write's own failure is the one to report
        }
        throw;
    }
}

// Writes `record` at an existing position, or at the end when allowEnd.
void WriteAtSlot(int16_t slot, const BirthdayRecord &record, bool allowEnd)
{
    File file = File::Open(birthdayFileName, O_RDWR);
    const off_t size = file.Size();
    const long count = WholeRecordsIn(size);
    if (slot < 0 || slot > count || (slot == count && !allowEnd))
        throw InOutError(kReadBeyondEnd);
    WriteRecordAt(file, size, slot, record);
    file.Close();
}

std::string RecordProblem(const std::string &fileName, std::size_t position, const std::string &what)
{
    return fileName + ", record " + std::to_string(position) + ": " + what;
}

}  // namespace

void SetBirthdayFileNames(const std::string &birthdayFile, const std::string &backupFile)
{
    birthdayFileName = birthdayFile;
    backupFileName = backupFile;
}

const std::string &BirthdayFileName()
{
    return birthdayFileName;
}

const std::string &BackupFileName()
{
    return backupFileName;
}

BirthdayRecord ReadBirthday(int16_t slot)
{
    File file = File::Open(birthdayFileName, O_RDONLY);
    RecordBytes bytes{};
    if (slot < 0 || file.ReadAt(OffsetOf(slot), bytes.data(), bytes.size()) != bytes.size())
        throw InOutError(kReadBeyondEnd);
    file.Close();
    return ParseRecord(bytes.data());
}

int16_t AppendBirthday(BirthdayRecord &record)
{
    File file = File::Open(birthdayFileName, O_RDWR);
    const off_t size = file.Size();
    const long count = WholeRecordsIn(size);
    if (count >= kMaxRecords)
        throw LumoraError("The birthday file is full: it already holds " + FormatGroupedNumber(count, ",") + " records");
    BirthdayRecord appended = record;
    appended.Slot = static_cast<int16_t>(count);
    WriteRecordAt(file, size, count, appended);
    file.Close();
    record.Slot = appended.Slot;
    return record.Slot;
}

void WriteBirthday(int16_t slot, BirthdayRecord &record)
{
    record.Slot = slot;
    WriteAtSlot(slot, record, true);
}

void MarkBirthdayDeleted(int16_t slot, BirthdayRecord &record)
{
    record.Slot = kDeletedSlot;
    WriteAtSlot(slot, record, false);
}

FileContents ReadAllBirthdays(const std::string &path)
{
    const std::vector<unsigned char> data = posixfile::ReadWholeFile(path);
    const std::string fileName = posixfile::BaseNameOf(path);
    const std::size_t count = data.size() / kBirthdayRecordSize;
    FileContents contents;
    contents.records.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned char *bytes = data.data() + k * kBirthdayRecordSize;
        bool nameLengthDamaged = false;
        BirthdayRecord &record = contents.records.emplace_back(ParseRecord(bytes, &nameLengthDamaged));
        if (nameLengthDamaged)
            contents.problems.push_back(RecordProblem(fileName, k, "name length " +
                                        std::to_string(StoredNameLength(bytes)) + " read as 40"));
        if (!IsCalendarDay(record.BirthDate))
            contents.problems.push_back(
                RecordProblem(fileName, k, "the birth date is not a date of the years 1 to 9999"));
    }
    if (const std::size_t rest = data.size() % kBirthdayRecordSize)
        contents.problems.push_back(fileName + ": the last " + std::to_string(rest) +
                                    " bytes are not a whole record (size " + std::to_string(data.size()) +
                                    " is not a multiple of 57)");
    return contents;
}
