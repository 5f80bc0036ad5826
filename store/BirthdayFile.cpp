/*
 * Reads and changes fixed-size records by position: a position times 57 is the offset, and the
 * number of whole records is the next free slot. Changes take the file's lock, measure the size
 * under it and end in WriteRecordAt, which tries to undo a failed write. Whole-file reads run
 * through ReadBirthdays, which hands each record to a sink and notes damage as figures that
 * DamageTexts later words. A live record that is read gets its position as slot, whatever its
 * stored field holds.
 */
#include "store/BirthdayFile.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

#include "store/Cp1252.h"
#include "store/CurrentState.h"
#include "store/Errors.h"
#include "store/PosixFile.h"
#include "store/ProgramFiles.h"
#include "store/UserText.h"

using posixfile::File;
using posixfile::LockedFile;

namespace {

constexpr const char *kBirthdayFile = "birthday.dat";
constexpr const char *kBackupFile = "Birthday.bak";

std::string InFolder(const std::string &folder, const char *name)
{
    // "/home/a" and "/home/a/" both give "/home/a/birthday.dat"; an empty folder gives
    // "/birthday.dat".
    return folder + (!folder.empty() && folder.back() == '/' ? "" : "/") + name;
}

off_t OffsetOf(long position)
{
    // Both factors are widened before the multiplication, so the product is formed in off_t.
    // Position 3 starts at byte 171.
    return static_cast<off_t>(position) * static_cast<off_t>(kBirthdayRecordSize);
}

long WholeRecordsIn(off_t size)
{
    // The division drops an unfinished tail: 120 bytes are two records, and the next append starts
    // at 114, over the 6 bytes left.
    return static_cast<long>(size / static_cast<off_t>(kBirthdayRecordSize));
}

// The person a record names, for a message: "Ann Lee (slot 3)".
std::string PersonOf(const std::string &cp1252Name, long position)
{
    return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1 (slot %2)"),
                       {cp1252Name.empty() ? UserText(QT_TRANSLATE_NOOP("CoreMessages", "a person without a name"))
                                           : Cp1252ToUtf8(cp1252Name),
                        std::to_string(position)});
}

// Writes one record and syncs it. When that fails the file gets back what
// it held: an unfinished append is cut off, an overwritten record gets its
// old bytes again, so that no record is left half old, half new. When even
// that fails, the message names the person whose record may be damaged.
void WriteRecordAt(File &file, off_t oldSize, long position, const BirthdayRecord &record)
{
    const RecordBytes bytes = SerializeRecord(record);
    const off_t offset = OffsetOf(position);
    // A record that ends within the old size replaces one, so its bytes are fetched before
    // anything is written. With 114 bytes in the file, position 1 ends at 114 and overwrites,
    // while position 2 ends at 171 and appends.
    const bool overwrite = offset + static_cast<off_t>(bytes.size()) <= oldSize;
    RecordBytes old{};
    if (overwrite && file.ReadAt(offset, old.data(), old.size()) != old.size())
        throw InOutError(kReadBeyondEnd);
    try {
        file.WriteAt(offset, bytes.data(), bytes.size());
        // Inside the try, so that a record written but not synced is taken back too.
        file.Sync();
    } catch (const InOutError &failure) {
        try {
            if (overwrite) {
                file.WriteAt(offset, old.data(), old.size());
                file.Sync();
            } else {
                file.Truncate(oldSize);
            }
        } catch (const InOutError &) {
            // The write's own failure is the one to report, with what it may have left.
            const std::string damaged =
                overwrite
                    ? UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                    "; the record of %1 may now be part old, part new: check it"),
                                  {PersonOf(ParseRecord(old.data()).Name, position)})
                    : UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                                    "; the new record of %1 may be left incomplete at the end of "
                                                    "the file"),
                                  {PersonOf(record.Name, position)});
            // Keeps the first failure's code, so a caller that looks at it sees why the write
            // failed, not why the undo did.
            throw InOutError(failure.code(), failure.what() + damaged);
        }
        // The undo went through, so the original error travels on without a warning about damage.
        throw;
    }
}

// Writes `record` at an existing position, or at the end when allowEnd.
void WriteAtSlot(int16_t slot, const BirthdayRecord &record, bool allowEnd)
{
    LockedFile locked(BirthdayFileName(), O_RDWR);
    File &file = locked.file();
    // Measured only once the lock is held, so that another writer holding it cannot change the
    // count between the check and the write.
    const off_t size = file.Size();
    const long count = WholeRecordsIn(size);
    // A slot equal to count lies just past the last whole record: WriteBirthday may append there,
    // MarkBirthdayDeleted may not, as there is nothing to delete. A higher slot would leave a gap.
    // The 32,768 limit needs no test here, since int16_t ends at 32,767.
    if (slot < 0 || slot > count || (slot == count && !allowEnd))
        throw InOutError(kReadBeyondEnd);
    WriteRecordAt(file, size, slot, record);
    file.Close();
}

// 1,867,776 bytes. The readers ask for one record more than this, so that an overfull file can be
// told from a full one.
constexpr std::size_t kMaxFileBytes = static_cast<std::size_t>(kMaxRecords) * kBirthdayRecordSize;

// Position is the truth for a live record; a deleted one keeps its field.
void TakeSlotFromPosition(int16_t &slot, long position)
{
    // A live 5 at position 3 becomes 3, while -1 or -7 stays and still reads as deleted. The cast
    // keeps the value because callers pass positions below 32,768.
    if (slot >= 0)
        slot = static_cast<int16_t>(position);
}

std::string DamageText(const FileContents &contents, const FileDamage &damage)
{
    const std::string &file = contents.fileName;
    const std::string record = std::to_string(damage.position);
    const std::string value = std::to_string(damage.value);
    switch (damage.kind) {
    case FileDamage::Kind::NameLength:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1, record %2: name length %3 read as 40"),
                           {file, record, value});
    case FileDamage::Kind::NotADate:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages",
                                             "%1, record %2: the birth date is not a date of the years 1 to 9999"),
                           {file, record});
    case FileDamage::Kind::SlotMismatch:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1, record %2: slot number %3 read as %4"),
                           {file, record, value, record});
    case FileDamage::Kind::BelowMinusOne:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1, record %2: slot number %3 read as deleted"),
                           {file, record, value});
    case FileDamage::Kind::UnknownLanguage:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1, record %2: language %3 is none of English (0), "
                                                             "French (1), Spanish (2)"),
                           {file, record, value});
    case FileDamage::Kind::UnknownSpan:
        // Two findings share this kind. A length of 0 stands for an unknown choice; any other
        // means the choice is known and the stored days disagree with it.
        if (const int16_t days = SpanDaysOf(static_cast<int>(damage.value)))
            return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1, record %2: span choice %3 with a length other "
                                                                 "than its %4 days"),
                               {file, record, value, std::to_string(days)});
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1, record %2: span choice %3 is none of one, three, "
                                                             "six months (0, 1, 2)"),
                           {file, record, value});
    case FileDamage::Kind::PartialRecord:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1: the last %2 bytes are not a whole record (size %3 "
                                                             "is not a multiple of 57)"),
                           {file, value, std::to_string(contents.fileSize)});
    case FileDamage::Kind::PastLastSlot:
        return UserMessage(QT_TRANSLATE_NOOP("CoreMessages", "%1: more than %2 records; those from record %3 on "
                                                             "cannot be shown or changed"),
                           {file, UserNumber(kMaxRecords), UserNumber(damage.position)});
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind lacks its text.
    return file;
}

}  // namespace

const std::string &BirthdayFileName()
{
    return BoundFiles().birthdayFile;
}

const std::string &BackupFileName()
{
    return BoundFiles().backupFile;
}

std::string BirthdayFileIn(const std::string &folder)
{
    return InFolder(folder, kBirthdayFile);
}

std::string BackupFileIn(const std::string &folder)
{
    return InFolder(folder, kBackupFile);
}

BirthdayRecord ReadBirthday(int16_t slot)
{
    File file = File::Open(BirthdayFileName(), O_RDONLY);
    RecordBytes bytes{};
    // The slot is tested first, as a negative one would give a negative offset. A short read means
    // the record is not wholly there, and a partial last record is refused just like a position
    // past the end.
    if (slot < 0 || file.ReadAt(OffsetOf(slot), bytes.data(), bytes.size()) != bytes.size())
        throw InOutError(kReadBeyondEnd);
    file.Close();
    BirthdayRecord record = ParseRecord(bytes.data());
    TakeSlotFromPosition(record.Slot, slot);
    return record;
}

int16_t AppendBirthday(BirthdayRecord &record)
{
    // The slot comes from the size: no other writer may append in between.
    LockedFile locked(BirthdayFileName(), O_RDWR);
    File &file = locked.file();
    const off_t size = file.Size();
    const long count = WholeRecordsIn(size);
    // The count becomes the new slot, and int16_t holds at most 32,767; with 32,768 records there
    // is no number left.
    if (count >= kMaxRecords)
        throw FileFullError(static_cast<long>(count));
    // The slot goes into a copy, so that a failed write leaves the caller's record unchanged; it
    // receives its slot only after the file is closed.
    BirthdayRecord appended = record;
    appended.Slot = static_cast<int16_t>(count);
    WriteRecordAt(file, size, count, appended);
    file.Close();
    record.Slot = appended.Slot;
    return record.Slot;
}

void WriteBirthday(int16_t slot, BirthdayRecord &record)
{
    // Set before the write, so the caller's record keeps the new slot even when the write throws,
    // unlike in AppendBirthday.
    record.Slot = slot;
    WriteAtSlot(slot, record, true);
}

void MarkBirthdayDeleted(int16_t slot, BirthdayRecord &record)
{
    record.Slot = kDeletedSlot;
    // The whole record is written, not just its slot field, so the other fields of `record`
    // replace those on file. The place stays occupied, and later records keep their positions.
    WriteAtSlot(slot, record, false);
}

std::vector<unsigned char> ReadRecordFile(const std::string &path)
{
    return posixfile::ReadWholeFile(path, kMaxFileBytes + kBirthdayRecordSize);
}

std::vector<unsigned char> ReadRecordBytes(File &file)
{
    return file.ReadAll(kMaxFileBytes + kBirthdayRecordSize);
}

bool HoldsTooManyRecords(const std::vector<unsigned char> &data)
{
    // Compares bytes, not whole records: a single byte past the limit already counts as too many.
    return data.size() > kMaxFileBytes;
}

FileContents ReadBirthdays(const std::string &path, RecordSink &sink)
{
    // Read in pieces of whole records, so that the file's bytes are never
    // all held beside what the sink builds from them: up to one record past
    // the most a file can hold, and one byte past the size, so that the end
    // shows in the last piece.
    constexpr std::size_t kPieceBytes = 1024 * kBirthdayRecordSize;
    File file = File::Open(path, O_RDONLY);
    const auto size = static_cast<std::size_t>(file.Size());
    const std::size_t wanted = std::min(size + 1, kMaxFileBytes + kBirthdayRecordSize);
    FileContents contents;
    contents.fileName = posixfile::ShownFileName(posixfile::BaseNameOf(path));
    // The file as it was when opened: what another program appends meanwhile
    // is neither a record nor a partial one.
    const std::size_t most = std::min(size, kMaxFileBytes) / kBirthdayRecordSize;
    // A ceiling, not a promise: fewer records follow if the file shrinks before it is read.
    sink.Expect(most);
    // An empty file still gets a buffer of one byte, because `wanted` is then 1; the loop runs
    // once and ends on the short read.
    std::vector<unsigned char> piece(std::min(wanted, kPieceBytes));
    std::size_t done = 0;
    std::size_t count = 0;
    using Kind = FileDamage::Kind;
    while (done < wanted) {
        const std::size_t asked = std::min(piece.size(), wanted - done);
        const std::size_t got = file.ReadAt(static_cast<off_t>(done), piece.data(), asked);
        done += got;
        // Full pieces are multiples of 57 bytes, so no record straddles two of them. With 120
        // bytes, records are taken at 0 and 57; at 114 a whole one no longer fits, and the 6 bytes
        // are left for the check after the loop.
        for (std::size_t at = 0; at + kBirthdayRecordSize <= got && count < most; at += kBirthdayRecordSize) {
            const long position = static_cast<long>(count++);
            const unsigned char *bytes = piece.data() + at;
            RecordView record = ViewRecord(bytes);
            if (record.NameLengthDamaged)
                contents.damage.push_back({Kind::NameLength, position, StoredNameLength(bytes)});
            if (!IsCalendarDay(record.BirthDate))
                contents.damage.push_back({Kind::NotADate, position});
            // Needs the stored slot, so it must run before TakeSlotFromPosition, which would hide
            // the mismatch.
            if (record.Slot >= 0 && record.Slot != position)
                contents.damage.push_back({Kind::SlotMismatch, position, record.Slot});
            if (record.Slot < kDeletedSlot)
                contents.damage.push_back({Kind::BelowMinusOne, position, record.Slot});
            // Language and span are checked for live records only; the name length and the date
            // are checked for deleted ones as well.
            if (record.Slot >= 0 && (record.Language < English || record.Language > Spanish))
                contents.damage.push_back({Kind::UnknownLanguage, position, record.Language});
            if (record.Slot >= 0 && (SpanDaysOf(record.Span) == 0 || record.SpanDays != SpanDaysOf(record.Span)))
                contents.damage.push_back({Kind::UnknownSpan, position, record.Span});
            TakeSlotFromPosition(record.Slot, position);
            sink.Take(record);
        }
        if (got < asked)
            break;
    }
    file.Close();
    // Bytes gained since opening are left out: with 114 at opening and one more appended, 115 are
    // read and cut to 114, so no partial record is reported. If the file shrank, the smaller
    // figure stands.
    done = std::min(done, size);
    contents.fileSize = static_cast<long>(done);
    contents.recordCount = count;
    // Exactly 1,867,776 bytes is full, not too many. Beyond that the end of the file is not read,
    // so nothing is said about a partial last record.
    if (done > kMaxFileBytes)
        contents.damage.push_back({Kind::PastLastSlot, kMaxRecords});
    else if (const std::size_t rest = done % kBirthdayRecordSize)
        contents.damage.push_back({Kind::PartialRecord, -1, static_cast<long>(rest)});
    return contents;
}

FileContents ReadAllBirthdays(const std::string &path)
{
    // Copies each view as it arrives, since its name points into a buffer that the next piece
    // overwrites. The class is final and its object local, so the sink's protected, non-virtual
    // destructor is enough.
    class Keep final : public RecordSink {
    public:
        void Expect(std::size_t count) override { records.reserve(count); }
        void Take(const RecordView &record) override { records.push_back(RecordOf(record)); }
        std::vector<BirthdayRecord> records;
    } keep;
    FileContents contents = ReadBirthdays(path, keep);
    contents.records = std::move(keep.records);
    return contents;
}

// Keeps the order of the findings: by position, with one about the end of the file last.
std::vector<std::string> DamageTexts(const FileContents &contents)
{
    std::vector<std::string> texts;
    for (const FileDamage &damage : contents.damage)
        texts.push_back(DamageText(contents, damage));
    return texts;
}
