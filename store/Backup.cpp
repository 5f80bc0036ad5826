// Backup and restore of the birthday file.

#include "store/Backup.h"

#include <fcntl.h>

#include <optional>

#include "store/BirthdayFile.h"
#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/UserText.h"

namespace {

// Backup and restore both hold the birthday file's lock, so that neither
// runs beside the other or beside a change of a record.
std::optional<posixfile::LockedFile> LockBirthdayFile()
{
    if (!posixfile::Exists(BirthdayFileName()))
        return std::nullopt;  // nothing to lock yet; a restore creates the file
    return std::optional<posixfile::LockedFile>(std::in_place, BirthdayFileName(), O_RDONLY);
}

}  // namespace

BackupCounts BackupBirthdays()
{
    posixfile::LockedFile locked(BirthdayFileName(), O_RDONLY);
    const std::vector<unsigned char> data = ReadRecordBytes(locked.file());
    // Renumbered from 0, more would reach slot -1 (deleted) and below.
    if (HoldsTooManyRecords(data))
        throw LumoraError(UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "The birthday file holds more than %1 "
                                                                        "records, more than a backup can number; "
                                                                        "nothing was backed up"),
                                      {UserNumber(kMaxRecords)}));
    const std::size_t count = data.size() / kBirthdayRecordSize;
    std::vector<unsigned char> backup;
    backup.reserve(count * kBirthdayRecordSize);
    BackupCounts counts;
    for (std::size_t k = 0; k < count; ++k) {
        ++counts.processed;
        BirthdayRecord record = ParseRecord(data.data() + k * kBirthdayRecordSize);
        // Only -1 marks a deletion; another negative slot is damage, and the
        // person is kept.
        if (record.Slot == kDeletedSlot) {
            ++counts.purged;
            continue;
        }
        record.Slot = static_cast<int16_t>(counts.backedUp++);
        const RecordBytes bytes = SerializeRecord(record);
        backup.insert(backup.end(), bytes.begin(), bytes.end());
    }
    posixfile::ReplaceWholeFile(BackupFileName(), backup);
    return counts;
}

int RestoreBirthdays()
{
    const std::optional<posixfile::LockedFile> locked = LockBirthdayFile();
    std::vector<unsigned char> data = ReadRecordFile(BackupFileName());
    if (HoldsTooManyRecords(data))
        throw LumoraError(UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1 holds more than %2 records, more than "
                                                                        "the birthday file can hold; nothing was "
                                                                        "restored"),
                                      {posixfile::ShownFileName(posixfile::BaseNameOf(BackupFileName())),
                                       UserNumber(kMaxRecords)}));
    const std::size_t count = data.size() / kBirthdayRecordSize;
    data.resize(count * kBirthdayRecordSize);  // whole records only
    posixfile::ReplaceWholeFile(BirthdayFileName(), data);
    return static_cast<int>(count);
}

bool BackupExists()
{
    try {
        return posixfile::Exists(BackupFileName());
    } catch (const InOutError &) {
        return false;  // cannot be looked at: as good as missing
    }
}
