// Reading, adding, changing and deleting records of birthday.dat.

#include <QtTest>

#include <sys/stat.h>

#include "StoreTestSupport.h"
#include "store/FileMessages.h"
#include "store/ListEntry.h"
#include "store/People.h"

namespace {

// `count` records written straight as bytes: one template with the slot patched.
QByteArray ManyRecords(int count)
{
    const QByteArray one = RecordBytesOf({MakeRecord(0, "Many", Date(1980, 1, 1))});
    QByteArray all;
    all.reserve(one.size() * count);
    for (int k = 0; k < count; ++k) {
        all += one;
        // A record takes 57 bytes and begins with its slot, a 16-bit number with the low byte
        // first: slot 300 is 0x2C, then 0x01. From k = 32,768 on, the two bytes no longer hold the
        // position as a signed number, which matters only to the tests that go past the last slot.
        all[k * 57] = static_cast<char>(k & 0xFF);
        all[k * 57 + 1] = static_cast<char>((k >> 8) & 0xFF);
    }
    return all;
}

// The error of one file operation on slot 0 ("read", "append", "write",
// "delete" or "read all"); empty when there is none.
QString ErrorOfOperation(const QString &operation)
{
    BirthdayRecord record = MakeRecord(0, "Nobody", Date(1960, 1, 1));
    return ErrorOf([&] {
        // The last branch takes any other word as the whole read, so a new operation needs a
        // branch of its own before it.
        if (operation == "read")
            ReadBirthday(0);
        else if (operation == "append")
            AppendBirthday(record);
        else if (operation == "write")
            WriteBirthday(0, record);
        else if (operation == "delete")
            MarkBirthdayDeleted(0, record);
        else
            ReadAllBirthdays(BirthdayFileName());
    });
}

// The list read straight from the file's bytes finds what the whole read
// finds and shows what the records give.
void CheckListReadAgrees(const FileContents &contents)
{
    // A failed check returns from this helper alone and not from the test that called it, so the
    // tests call it as their last step.
    const BirthdayList list = ReadBirthdayList(BirthdayFileName(), '.');
    // The count is of the records read, not of those in the file: for a file of 70,000 records
    // both sides are 32,768.
    QCOMPARE(contents.recordCount, contents.records.size());
    QCOMPARE(list.contents.fileName, contents.fileName);
    QCOMPARE(list.contents.fileSize, contents.fileSize);
    QCOMPARE(list.contents.recordCount, contents.recordCount);
    QVERIFY(list.contents.damage == contents.damage);
    const ListEntries expected = BuildSortedEntries(contents.records, '.');
    // The sizes are compared first because a mismatch returns here, before the loop can index past
    // the end of the shorter list.
    QCOMPARE(list.entries.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        QCOMPARE(list.entries[k], expected[k]);
}

}  // namespace

// The store calls name a slot but no folder, so each test creates its StoreDir before it calls
// them and checks birthday.dat through it. Qt Test pairs a function ending in _data with the test
// of the same name and runs that test once for each row.
class TestBirthdayFile : public QObject {
    Q_OBJECT

private slots:
    // The record comes in with slot 42 and must leave with 0: an append takes the slot from the
    // file's length, never from the caller. The file has to exist already, even if empty, since an
    // append to a missing one fails.
    void appendToEmptyFileGivesSlotZero()
    {
        StoreDir dir;
        QVERIFY(dir.write("birthday.dat", {}));
        BirthdayRecord record = MakeRecord(42, "First", Date(1964, 7, 21));
        QCOMPARE(AppendBirthday(record), 0);
        QCOMPARE(record.Slot, 0);
        // The expected bytes are built from the record after the call, so the slot in the file
        // must be the new one too.
        QCOMPARE(dir.read("birthday.dat"), RecordBytesOf({record}));
    }

    // A deleted record keeps its place in the file, and its slot is not used again: with 1 and 3
    // deleted, five records still make the next slot 5. Reusing a hole would change the bytes
    // compared below.
    void appendGoesToTheEndPastDeletedRecords()
    {
        StoreDir dir;
        std::vector<BirthdayRecord> records = NumberedRecords(5, {1, 3});
        QVERIFY(dir.writeRecords("birthday.dat", records));
        BirthdayRecord added = MakeRecord(0, "Sixth", Date(1990, 2, 3));
        QCOMPARE(AppendBirthday(added), 5);
        // Added to the expected list only after the append, when it carries slot 5.
        records.push_back(added);
        QCOMPARE(dir.size("birthday.dat"), 6 * 57);
        QCOMPARE(dir.read("birthday.dat"), RecordBytesOf(records));
        QCOMPARE(ReadBirthday(5), added);
    }

    void appendAfterAPartialRecordReplacesIt()
    {
        // The slot is the number of whole records; the broken tail gives way.
        StoreDir dir;
        // The fixture has 191 bytes: three whole records (171 bytes) and a tail of 20. The new
        // record starts at byte 171, covers the tail and ends the file at 228 bytes, which is 4 *
        // 57, so no damage is left to report.
        QVERIFY(dir.copyFixture("partial.dat", "birthday.dat"));
        BirthdayRecord added = MakeRecord(0, "Dora", Date(1991, 4, 5));
        QCOMPARE(AppendBirthday(added), 3);
        const FileContents contents = ReadAllBirthdays(dir.path("birthday.dat"));
        QCOMPARE(contents.records.size(), std::size_t(4));
        QCOMPARE(contents.records[3], added);
        QVERIFY(contents.damage.empty());
    }

    void appendUpToTheLastSlot_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("error");
        // A slot is a signed 16-bit number, so the highest is 32767 and a full file holds 32,768
        // records, slots 0 to 32767. With 32,767 records one place is left.
        QTest::newRow("32,767 records: slot 32767 is the last") << 32767 << QString();
        QTest::newRow("32,768 records: full") << 32768 << "The birthday file is full: it already holds 32,768 records";
    }

    void appendUpToTheLastSlot()
    {
        QFETCH(int, records);
        QFETCH(QString, error);
        StoreDir dir;
        const QByteArray before = ManyRecords(records);
        QVERIFY(dir.write("birthday.dat", before));
        // The slot -5 is one that no append gives, so finding it unchanged after the refusal shows
        // that the caller's record was not touched.
        BirthdayRecord added = MakeRecord(-5, "One more", Date(2001, 1, 1));
        int16_t slot = -5;
        QCOMPARE(ErrorOf([&] { slot = AppendBirthday(added); }), error);
        if (error.isEmpty()) {
            QCOMPARE(slot, 32767);
            QCOMPARE(ReadBirthday(32767), added);
        } else {
            QCOMPARE(added.Slot, -5);
            // The refusal must come before any write: the full file stays the same byte for byte.
            QCOMPARE(dir.read("birthday.dat"), before);
        }
    }

    void writeReplacesTheRecordAtItsSlot()
    {
        StoreDir dir;
        std::vector<BirthdayRecord> records = NumberedRecords(4);
        QVERIFY(dir.writeRecords("birthday.dat", records));
        // The slot argument decides where the record goes, not the 99 it carries; the call puts
        // the 3 into the record, so the caller's copy and the file agree.
        BirthdayRecord changed = MakeRecord(99, "Changed", Date(1977, 7, 7));
        changed.Language = 2;
        changed.Span = 2;
        changed.SpanDays = 186;
        WriteBirthday(3, changed);
        QCOMPARE(changed.Slot, 3);
        records[3] = changed;
        QCOMPARE(dir.read("birthday.dat"), RecordBytesOf(records));
    }

    void deleteKeepsTheFileSize()
    {
        StoreDir dir;
        std::vector<BirthdayRecord> records = NumberedRecords(5);
        QVERIFY(dir.writeRecords("birthday.dat", records));
        // CurrentRecord is a global that outlives a test, so each test that needs it sets it
        // first.
        CurrentRecord = ReadBirthday(2);
        CurrentRecord.Name = "As the editor holds it";
        MarkBirthdayDeleted(2, CurrentRecord);
        QCOMPARE(CurrentRecord.Slot, kDeletedSlot);
        QCOMPARE(dir.size("birthday.dat"), 5 * 57);
        // Copied after the call, so the expected bytes hold the deleted mark and the name that the
        // call leaves in CurrentRecord. The four other records must be as they were.
        records[2] = CurrentRecord;
        QCOMPARE(dir.read("birthday.dat"), RecordBytesOf(records));
        QCOMPARE(ReadBirthday(2).Slot, kDeletedSlot);
    }

    void positionOutsideTheFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("slot");
        QTest::newRow("read slot -1") << "read" << -1;
        // Five records fill slots 0 to 4, so 5 is the first position outside the file. Only an
        // append may add there; a read, write or delete needs a record that exists.
        QTest::newRow("read one past the end") << "read" << 5;
        QTest::newRow("read slot 32767") << "read" << 32767;
        // Slot 6 would start at byte 342, while the file ends at 285: a write let through would
        // leave a gap of 57 bytes that nobody filled.
        QTest::newRow("write past the end") << "write" << 6;
        QTest::newRow("write slot -1") << "write" << -1;
        QTest::newRow("delete at the end") << "delete" << 5;
        QTest::newRow("delete slot -2") << "delete" << -2;
    }

    void positionOutsideTheFile()
    {
        QFETCH(QString, operation);
        QFETCH(int, slot);
        StoreDir dir;
        const QByteArray before = RecordBytesOf(NumberedRecords(5));
        QVERIFY(dir.write("birthday.dat", before));
        BirthdayRecord record = MakeRecord(0, "Nobody", Date(1960, 1, 1));
        CurrentRecord = record;
        // The column is an int, but the calls take 16 bits; the rows stay between -2 and 32767, so
        // the cast changes no value.
        const auto s = static_cast<int16_t>(slot);
        QCOMPARE(ErrorOf([&] {
                     if (operation == "read")
                         ReadBirthday(s);
                     else if (operation == "write")
                         WriteBirthday(s, record);
                     else
                         MarkBirthdayDeleted(s, CurrentRecord);
                 }),
                 QStringLiteral("Read beyond end of file"));
        // An error alone is not enough: a write or delete that is refused must also leave the
        // bytes and the size of the file alone.
        QCOMPARE(dir.read("birthday.dat"), before);
    }

    void readOfAPartialRecordFails()
    {
        StoreDir dir;
        QVERIFY(dir.copyFixture("partial.dat", "birthday.dat"));
        // Slot 2 is the last whole record. Slot 3 starts at byte 171, where only 20 of its 57
        // bytes exist, and fails just like a slot past the end.
        QCOMPARE(ReadBirthday(2).Name, std::string("Cat"));
        QCOMPARE(ErrorOf([] { ReadBirthday(3); }), QStringLiteral("Read beyond end of file"));
    }

    void missingFileIsNotCreated_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("read") << "read";
        QTest::newRow("append") << "append";
        QTest::newRow("write") << "write";
        QTest::newRow("delete") << "delete";
        QTest::newRow("read all") << "read all";
    }

    void missingFileIsNotCreated()
    {
        QFETCH(QString, operation);
        StoreDir dir;
        QCOMPARE(ErrorOfOperation(operation), QStringLiteral("File not found"));
        // No operation may create birthday.dat, not even an append, which does accept an existing
        // empty file.
        QVERIFY(dir.files().isEmpty());
    }

    void notARegularFileFailsAtOnce_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        for (const QString operation : {"read", "append", "write", "delete", "read all"}) {
            // Opening a named pipe normally waits for the other end to be opened, so an operation
            // that opened it like a file could hang instead of failing.
            QTest::addRow("%s, FIFO", qPrintable(operation)) << operation << "fifo"
                                                             << "birthday.dat is a named pipe, not a file";
            // Reading /dev/zero never comes to an end, so a whole read without a check would not
            // stop. It is reached through a link, so the check has to look at what the link points
            // to.
            QTest::addRow("%s, link to /dev/zero", qPrintable(operation)) << operation << "/dev/zero"
                                                                          << "birthday.dat is a device, not a file";
            QTest::addRow("%s, folder", qPrintable(operation)) << operation << "folder"
                                                               << "birthday.dat is a folder, not a file";
        }
    }

    // Neither waited for nor read without end: a clear message at once.
    void notARegularFileFailsAtOnce()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        StoreDir dir;
        // In the link rows the kind is itself the path to link to, which is why the last branch
        // uses it as the target.
        if (kind == "fifo")
            QCOMPARE(mkfifo(dir.path("birthday.dat").c_str(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(dir.qpath("birthday.dat")));
        else
            QVERIFY(QFile::link(kind, dir.qpath("birthday.dat")));
        QCOMPARE(ErrorOfOperation(operation), message);
    }

    void readAllStepsOverDamage_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("size not a multiple of 57")
            << "partial.dat" << QStringList{"Ann", "Ben", "Cat"}
            << QStringList{"birthday.dat: the last 20 bytes are not a whole record (size 191 is not a multiple of 57)"};
        // The length is cut to 40, and the record is kept with its first 40 characters instead of
        // being dropped.
        QTest::newRow("name length byte 200") << "name-length-200.dat" << QStringList{"Ann", QString(40, 'X')}
                                              << QStringList{"birthday.dat, record 1: name length 200 read as 40"};
        // A bad birth date does not remove the record from the list. Record 2, with a good date
        // between the bad ones, has its name read and no problem told.
        QTest::newRow("NaN, infinite, day 0 and year 10000")
            << "bad-dates.dat" << QStringList{"NaN", "Inf", "Good", "Zero", "Year10000"}
            << QStringList{"birthday.dat, record 0: the birth date is not a date of the years 1 to 9999",
                           "birthday.dat, record 1: the birth date is not a date of the years 1 to 9999",
                           "birthday.dat, record 3: the birth date is not a date of the years 1 to 9999",
                           "birthday.dat, record 4: the birth date is not a date of the years 1 to 9999"};
        // A negative slot field means deleted, whatever its value; any other field that differs
        // from the position gives way to the position. So -7 is read as deleted and 32767 in
        // record 4 as 4. Records 0 and 2 agree and are not told.
        QTest::newRow("slot fields that disagree with the positions")
            << "lying-slots.dat" << QStringList{"Alice", "Bob", "Zoe", "Minus seven", "Far"}
            << QStringList{"birthday.dat, record 1: slot number 0 read as 1",
                           "birthday.dat, record 3: slot number -7 read as deleted",
                           "birthday.dat, record 4: slot number 32767 read as 4"};
    }

    void readAllStepsOverDamage()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, names);
        QFETCH(QStringList, problems);
        StoreDir dir;
        QVERIFY(dir.copyFixture(fixture, "birthday.dat"));
        const FileContents contents = ReadAllBirthdays(BirthdayFileName());
        QStringList readNames;
        for (std::size_t k = 0; k < contents.records.size(); ++k) {
            readNames << QString::fromStdString(contents.records[k].Name);
            if (contents.records[k].Slot >= 0)  // a live record carries its position
                QCOMPARE(contents.records[k].Slot, static_cast<int16_t>(k));
        }
        QCOMPARE(readNames, names);
        QStringList readProblems;
        for (const std::string &problem : DamageTexts(contents))
            readProblems << QString::fromStdString(problem);
        QCOMPARE(readProblems, problems);
        CheckListReadAgrees(contents);
    }

    // A live record's language or chart span that the program does not know
    // is listed with the other damage; a deleted record's is of no account.
    void languageAndSpanOutOfRange_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("spanDays");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("problem");  // empty: none
        // Choice and length are checked as a pair: choice 0 goes with 31 days, 1 with 93 and 2
        // with 186. The row with choice 1 and 31 days therefore fails, though each number is known
        // by itself.
        QTest::newRow("all known") << 1 << 2 << 186 << 2 << "";
        QTest::newRow("language 3") << 1 << 0 << 31 << 3
                                    << "record 1: language 3 is none of English (0), French (1), Spanish (2)";
        QTest::newRow("language -1") << 1 << 0 << 31 << -1
                                     << "record 1: language -1 is none of English (0), French (1), Spanish (2)";
        QTest::newRow("span choice 3") << 1 << 3 << 31 << 0
                                       << "record 1: span choice 3 is none of one, three, six months (0, 1, 2)";
        QTest::newRow("three months of 31 days")
            << 1 << 1 << 31 << 0 << "record 1: span choice 1 with a length other than its 93 days";
        // Language, choice and length are all wrong here, but the negative slot makes the record
        // deleted, so none of them is told.
        QTest::newRow("deleted") << -1 << 7 << 0 << 9 << "";
    }
    void languageAndSpanOutOfRange()
    {
        QFETCH(int, slot);
        QFETCH(int, span);
        QFETCH(int, spanDays);
        QFETCH(int, language);
        QFETCH(QString, problem);
        StoreDir dir;
        BirthdayRecord odd = MakeRecord(static_cast<int16_t>(slot), "Odd", Date(1990, 5, 5), OneMonth,
                                        static_cast<int16_t>(language));
        // Set after MakeRecord, so that the record can hold a choice and a length that do not
        // belong together.
        odd.Span = static_cast<int16_t>(span);
        odd.SpanDays = static_cast<int16_t>(spanDays);
        // The odd record is the second one, at position 1. The rows give it slot 1 or -1, so the
        // slot field never adds damage of its own to the count below.
        QVERIFY(dir.writeRecords("birthday.dat", {MakeRecord(0, "Fine", Date(1980, 1, 1)), odd}));
        const FileContents contents = ReadAllBirthdays(BirthdayFileName());
        QCOMPARE(contents.records.size(), std::size_t(2));
        QCOMPARE(contents.records[1].Language, static_cast<int16_t>(language));  // shown as it is
        const std::vector<std::string> texts = DamageTexts(contents);
        QCOMPARE(texts.size(), std::size_t(problem.isEmpty() ? 0 : 1));
        if (!problem.isEmpty())
            QCOMPARE(QString::fromStdString(texts.front()), "birthday.dat, " + problem);
        const std::string summary = DamageMessage(contents).summary;
        // The phrase must be in the summary just when the row expects a problem. Rows without one
        // look for the chart span phrase and must not find it.
        QCOMPARE(summary.find(language == 3 || language == -1 ? "1 unknown language" : "1 unknown chart span") !=
                     std::string::npos,
                 !problem.isEmpty());
    }

    // The list shows a record by its position, a click reads that record,
    // and its next write mends the slot field.
    void lyingSlotFieldIsListedByPositionAndMended()
    {
        StoreDir dir;
        QVERIFY(dir.copyFixture("lying-slots.dat", "birthday.dat"));
        const ListEntries entries = BuildSortedEntries(ReadAllBirthdays(BirthdayFileName()).records, '/');
        QList<int> listed;
        for (std::size_t k = 0; k < entries.size(); ++k)
            listed << SlotFromEntry(entries[k]);
        // These are the true positions, although record 1 holds 0 and record 4 holds 32767 in the
        // file. Slot 3 is absent because its -7 makes it deleted.
        QCOMPARE(listed, (QList<int>{0, 1, 2, 4}));

        BirthdayRecord bob = ReadBirthday(1);
        QCOMPARE(bob.Name, std::string("Bob"));
        QCOMPARE(bob.Slot, 1);
        bob.Name = "Bobby";
        // The slot is the 1 that the read put there. With the 0 stored in the file, this write
        // would replace Alice, which the check of record 0 below would show.
        WriteBirthday(bob.Slot, bob);
        BirthdayRecord far = ReadBirthday(4);
        // Here too the corrected slot counts: the stored 32767 lies far outside a file of five
        // records, and the deletion would fail.
        MarkBirthdayDeleted(far.Slot, far);

        const FileContents after = ReadAllBirthdays(BirthdayFileName());
        // The two records written since now hold fields that fit and are no longer told. Record 3
        // was not written, so its -7 is still in the file.
        QCOMPARE(DamageTexts(after),
                 std::vector<std::string>{"birthday.dat, record 3: slot number -7 read as deleted"});
        QCOMPARE(after.records[0].Name, std::string("Alice"));
        QCOMPARE(after.records[1].Name, std::string("Bobby"));
        QCOMPARE(after.records[4].Slot, kDeletedSlot);
        QCOMPARE(dir.size("birthday.dat"), 5 * 57);
    }

    void readAllOfAFullFile_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("32,768 records") << 32768 << QStringList{};
        const QString
            past = "birthday.dat: more than 32,768 records; those from record 32,768 on cannot be shown or changed";
        QTest::newRow("32,769 records") << 32769 << QStringList{past};
        // This count is also past 65,536, where a 16-bit count would wrap round to 4,464 and make
        // the file look far from full.
        QTest::newRow("70,000 records") << 70000 << QStringList{past};
    }

    // At most what a file can hold is read; anything past it is told, and
    // stays in the file.
    void readAllOfAFullFile()
    {
        QFETCH(int, records);
        QFETCH(QStringList, problems);
        StoreDir dir;
        QVERIFY(dir.write("birthday.dat", ManyRecords(records)));
        const FileContents contents = ReadAllBirthdays(BirthdayFileName());
        QCOMPARE(contents.records.size(), std::size_t(kMaxRecords));
        QStringList readProblems;
        for (const std::string &problem : DamageTexts(contents))
            readProblems << QString::fromStdString(problem);
        QCOMPARE(readProblems, problems);
        QCOMPARE(contents.records.back().Slot, 32767);
        // Reading must not cut the file to the records it can hold: the size is still that of all
        // the records written.
        QCOMPARE(dir.size("birthday.dat"), qint64(records) * 57);
        CheckListReadAgrees(contents);
    }

    // A file of thousands of records is read in pieces: each record keeps
    // its position and its own bytes, damage far in is told at its record,
    // a partial last record after it.
    void recordsFarIntoTheFileKeepTheirPlace()
    {
        StoreDir dir;
        constexpr int kCount = 3000;
        QByteArray bytes = RecordBytesOf(NumberedRecords(kCount, {1500}));
        // The name's length byte is at offset 8 of a record, so this changes byte 116,687 of the
        // file, in record 2047 alone.
        bytes[2047 * 57 + 8] = char(200);  // read as 40
        bytes.append(QByteArray(20, 'p'));
        QVERIFY(dir.write("birthday.dat", bytes));
        const FileContents contents = ReadAllBirthdays(BirthdayFileName());
        QCOMPARE(contents.records.size(), std::size_t(kCount));
        for (int k = 0; k < kCount; ++k) {
            const BirthdayRecord &record = contents.records[static_cast<std::size_t>(k)];
            QCOMPARE(record.Slot, int16_t(k == 1500 ? kDeletedSlot : k));
            // Record 2047 is left out because its name now runs on to 40 characters, past the 11
            // of "Person 2047"; those 11 and the new length are checked after the loop.
            if (k != 2047)
                QCOMPARE(record.Name, "Person " + std::to_string(k));
        }
        QCOMPARE(contents.records[2047].Name.substr(0, 11), std::string("Person 2047"));
        QCOMPARE(contents.records[2047].Name.size(), std::size_t(40));
        QCOMPARE(contents.fileSize, long(kCount * 57 + 20));
        // The order counts: damage within a record comes first, the partial tail last. The tail
        // belongs to no whole record and so has -1 as its record, with its 20 bytes as the value.
        QVERIFY(contents.damage == (std::vector<FileDamage>{{FileDamage::Kind::NameLength, 2047, 200},
                                                            {FileDamage::Kind::PartialRecord, -1, 20}}));
        CheckListReadAgrees(contents);
    }
};

QTEST_APPLESS_MAIN(TestBirthdayFile)
#include "test_birthday_file.moc"
