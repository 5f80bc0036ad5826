#include "store/LegacyImport.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>

#include "store/BirthdayFile.h"
#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/UserText.h"

using posixfile::File;

namespace {

// "*.bio", in any case, as the older system's file search matched it.
bool IsLegacyFileName(const std::string &name)
{
    static const std::string kSuffix = ".bio";
    if (name.size() < kSuffix.size())
        return false;
    return std::equal(kSuffix.begin(), kSuffix.end(), name.end() - static_cast<long>(kSuffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The first 55 bytes; a shorter file fails as a short read does.
LegacyRecordBytes ReadLegacyFile(const std::string &path)
{
    File file = File::Open(path, O_RDONLY);
    LegacyRecordBytes bytes{};
    if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size())
        throw InOutError(kReadBeyondEnd);
    file.Close();
    return bytes;
}

}  // namespace

ImportResult PrepareBirthdayFileCore()
{
    ImportResult result;
    const std::string &target = BirthdayFileName();
    // What a killed run was building is of no use now.
    posixfile::RemoveStalePartFiles(target);
    posixfile::RemoveStalePartFiles(BackupFileName());
    if (posixfile::Exists(target))
        return result;

    const std::string directory = posixfile::DirectoryOf(target);
    std::vector<posixfile::DirectoryEntry> entries = posixfile::ListDirectory(directory);
    std::erase_if(entries, [](const posixfile::DirectoryEntry &entry) { return !IsLegacyFileName(entry.name); });
    std::sort(entries.begin(), entries.end(),
              [](const posixfile::DirectoryEntry &a, const posixfile::DirectoryEntry &b) { return a.name < b.name; });

    std::vector<unsigned char> data;
    std::vector<std::string> imported;
    for (const posixfile::DirectoryEntry &entry : entries) {
        const std::string name = posixfile::ShownFileName(entry.name);
        if (entry.kind != posixfile::EntryKind::File) {
            result.problems.push_back(name + ": " + posixfile::KindText(entry.kind));
            continue;
        }
        if (imported.size() == static_cast<std::size_t>(kMaxRecords)) {
            result.problems.push_back(UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1: the birthday file is full"),
                                                  {name}));
            continue;
        }
        const std::string path = directory + "/" + entry.name;
        LegacyRecordBytes bytes;
        try {
            bytes = ReadLegacyFile(path);
        } catch (const InOutError &error) {
            result.problems.push_back(name + ": " + error.what());
            continue;
        }
        bool nameLengthDamaged = false;
        const LegacyBirthdayRecord legacy = ParseLegacyRecord(bytes.data(), &nameLengthDamaged);
        if (nameLengthDamaged)
            result.repaired.push_back(UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1: name length %2 read as 40"),
                                                  {name, std::to_string(StoredLegacyNameLength(bytes.data()))}));
        const auto slot = static_cast<int16_t>(imported.size());
        const RecordBytes record = SerializeRecord(FromLegacy(legacy, slot));
        data.insert(data.end(), record.begin(), record.end());
        imported.push_back(path);
    }

    // Another program may have made the file meanwhile (a command word in a
    // new folder): its file stands, and the old files are its to remove.
    if (!posixfile::CreateWholeFile(target, data))
        return result;
    result.created = true;
    result.imported = static_cast<int>(imported.size());
    // Only now that every record is safely in birthday.dat.
    for (const std::string &path : imported)
        posixfile::Remove(path);  // a file that stays is harmless: it is never read again
    return result;
}
