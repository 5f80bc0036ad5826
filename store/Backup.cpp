// Backup and restore of the birthday file.

#include "store/Backup.h"

#include "store/BirthdayFile.h"
#include "store/Errors.h"
#include "store/PosixFile.h"

BackupCounts BackupBirthdays()
{
    const std::vector<unsigned char> data = posixfile::ReadWholeFile(BirthdayFileName());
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
    std::vector<unsigned char> data = posixfile::ReadWholeFile(BackupFileName());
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
