// Backup of the live records into Birthday.bak and restore from it.

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include "StoreTestSupport.h"
#include "store/Backup.h"
#include "store/ListEntry.h"
#include "store/People.h"

namespace {

// Live records (slot not -1) renumbered from 0, as a backup holds them.
std::vector<BirthdayRecord> Renumbered(const std::vector<BirthdayRecord> &records)
{
    std::vector<BirthdayRecord> kept;
    // Works on a copy of each record, so the caller's list keeps its slots and can still be
    // compared with the file.
    for (BirthdayRecord record : records) {
        // Only -1 counts as deleted. Another negative slot, such as -2, is kept and gets a new
        // number like the rest.
        if (record.Slot == kDeletedSlot)
            continue;
        // The number of records kept so far is the next free slot: slots 0, -1, 2 become 0 and 1.
        record.Slot = static_cast<int16_t>(kept.size());
        kept.push_back(record);
    }
    return kept;
}

std::vector<BirthdayRecord> WithSlots(const std::vector<int> &slotNumbers)
{
    // Names and dates follow the position in the list and only the slot is replaced, so records
    // stay distinguishable even when they share a slot.
    std::vector<BirthdayRecord> records = NumberedRecords(static_cast<int>(slotNumbers.size()));
    for (std::size_t k = 0; k < slotNumbers.size(); ++k)
        records[k].Slot = static_cast<int16_t>(slotNumbers[k]);
    return records;
}

// The id of a process that has come and gone.
pid_t EndedProcessId()
{
    const pid_t child = fork();
    // _exit ends the child at once, without running the exit handlers or flushing the output
    // buffers it inherited from the test.
    if (child == 0)
        _exit(0);
    // Until the child is waited for, its id still belongs to a process entry and would not pass
    // for one that has ended.
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void backupCountsAndLeavesDeletedOut_data()
    {
        QTest::addColumn<QList<int>>("slotNumbers");
        QTest::addColumn<int>("purged");
        QTest::addColumn<int>("backedUp");
        QTest::newRow("10 records, 3 deleted") << QList<int>{0, -1, 2, 3, -1, 5, 6, 7, -1, 9} << 3 << 7;
        QTest::newRow("every record deleted") << QList<int>{-1, -1, -1, -1} << 4 << 0;
        // Of four records only the -1 is purged; the one with -2 is backed up, so the counts are 1
        // and 3.
        QTest::newRow("slot -2 is damage, kept") << QList<int>{0, -2, -1, 3} << 1 << 3;
        QTest::newRow("empty file") << QList<int>{} << 0 << 0;
    }

    void backupCountsAndLeavesDeletedOut()
    {
        QFETCH(QList<int>, slotNumbers);
        QFETCH(int, purged);
        QFETCH(int, backedUp);
        // Must come before the first call to the store: its constructor points the birthday and
        // backup file names into a temporary directory of this test.
        StoreDir dir;
        const std::vector<BirthdayRecord> records = WithSlots({slotNumbers.begin(), slotNumbers.end()});
        const QByteArray before = RecordBytesOf(records);
        QVERIFY(dir.write("birthday.dat", before));

        const BackupCounts counts = BackupBirthdays();
        QCOMPARE(counts.processed, static_cast<int>(slotNumbers.size()));
        QCOMPARE(counts.purged, purged);
        QCOMPARE(counts.backedUp, backedUp);
        // A record takes 57 bytes, so 7 records make 399 and a backup without live records is an
        // existing file of 0 bytes.
        QCOMPARE(dir.size("Birthday.bak"), backedUp * 57);
        QCOMPARE(dir.read("Birthday.bak"), RecordBytesOf(Renumbered(records)));
        QCOMPARE(dir.read("birthday.dat"), before);
        // Also shows that the part file used while building the backup is gone.
        QCOMPARE(dir.files(), (QStringList{"Birthday.bak", "birthday.dat"}));
    }

    void backupThenRestoreGivesACompactFile()
    {
        StoreDir dir;
        std::vector<BirthdayRecord> records = NumberedRecords(10, {1, 4, 8});
        records[6].Slot = -2;  // damaged: unlisted now, listed after the restore
        QVERIFY(dir.writeRecords("birthday.dat", records));
        // Ten records less three deleted and one damaged leave six in the list.
        QCOMPARE(BuildSortedEntries(ReadAllBirthdays(BirthdayFileName()).records, '/').size(), std::size_t(6));

        const BackupCounts first = BackupBirthdays();
        // The second run reads the same birthday file again, so equal counts show that the first
        // one did not change it.
        const BackupCounts second = BackupBirthdays();
        QCOMPARE(second.processed, first.processed);
        QCOMPARE(second.backedUp, first.backedUp);
        QCOMPARE(first.backedUp, 7);

        QCOMPARE(RestoreBirthdays(), 7);
        QCOMPARE(dir.size("birthday.dat"), 399);
        QCOMPARE(dir.read("birthday.dat"), dir.read("Birthday.bak"));
        const FileContents restored = ReadAllBirthdays(BirthdayFileName());
        QCOMPARE(restored.records, Renumbered(records));
        // The damaged record was given a proper slot by the backup, so it is listed again and the
        // list grows from six to seven.
        QCOMPARE(BuildSortedEntries(restored.records, '/').size(), std::size_t(7));
        BirthdayRecord added = MakeRecord(0, "Added later", Date(2001, 1, 1));
        // The seven restored records hold slots 0 to 6, so the next is 7; the slot 0 given to
        // MakeRecord does not matter.
        QCOMPARE(AppendBirthday(added), 7);
    }

    void backupReplacesTheEarlierOne()
    {
        StoreDir dir;
        // The earlier backup is longer, 5 * 57 = 285 bytes against 114, so writing over it without
        // cutting it would leave old records at the end.
        QVERIFY(dir.writeRecords("Birthday.bak", NumberedRecords(5)));
        const std::vector<BirthdayRecord> records = NumberedRecords(2);
        QVERIFY(dir.writeRecords("birthday.dat", records));
        QCOMPARE(BackupBirthdays().backedUp, 2);
        QCOMPARE(dir.read("Birthday.bak"), RecordBytesOf(records));
    }

    void backupOfAMissingFileKeepsTheOldBackup()
    {
        StoreDir dir;
        const QByteArray old = RecordBytesOf(NumberedRecords(3));
        QVERIFY(dir.write("Birthday.bak", old));
        QCOMPARE(ErrorOf([] { BackupBirthdays(); }), QStringLiteral("File not found"));
        QCOMPARE(dir.read("Birthday.bak"), old);
        // The failed run must create neither an empty birthday file nor leave a part file behind.
        QCOMPARE(dir.files(), QStringList{"Birthday.bak"});
    }

    void moreRecordsThanSlotsWriteNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("message");
        const QString backup = "The birthday file holds more than 32,768 records, more than a backup can number; "
                               "nothing was backed up";
        const QString restore = "Birthday.bak holds more than 32,768 records, more than the birthday file can hold; "
                                "nothing was restored";
        // Slots run from 0 to 32,767, so 32,768 records fit and this is the first count that does
        // not. The row with 70,000 goes past 16 bits as well: cut down to them it would read as
        // 70,000 - 65,536 = 4,464, which looks like a valid count.
        QTest::newRow("backup of 32,769 records") << "backup" << 32769 << backup;
        QTest::newRow("backup of 40,000 records") << "backup" << 40000 << backup;
        QTest::newRow("backup of 70,000 records") << "backup" << 70000 << backup;
        QTest::newRow("restore of 40,000 records") << "restore" << 40000 << restore;
    }

    // Renumbered past slot 32,767 a person would read as deleted (-1) or
    // worse; nothing is written instead, and both files stay as they were.
    void moreRecordsThanSlotsWriteNothing()
    {
        QFETCH(QString, operation);
        QFETCH(int, records);
        QFETCH(QString, message);
        StoreDir dir;
        // The records share slot 7 and none is deleted, so nothing is purged and the full number
        // counts against the limit.
        const QByteArray many = RecordBytesOf(std::vector<BirthdayRecord>(records,
                                                                          MakeRecord(7, "Many", Date(1980, 1, 1))));
        const QByteArray few = RecordBytesOf(NumberedRecords(3));
        // The file being read gets the many records and the one to be replaced gets the few, so a
        // write that started before the check would show in the second.
        QVERIFY(dir.write(operation == "backup" ? "birthday.dat" : "Birthday.bak", many));
        QVERIFY(dir.write(operation == "backup" ? "Birthday.bak" : "birthday.dat", few));
        QCOMPARE(ErrorOf([&] {
                     if (operation == "backup")
                         BackupBirthdays();
                     else
                         RestoreBirthdays();
                 }),
                 message);
        QCOMPARE(dir.read(operation == "backup" ? "birthday.dat" : "Birthday.bak"), many);
        QCOMPARE(dir.read(operation == "backup" ? "Birthday.bak" : "birthday.dat"), few);
        QCOMPARE(dir.files(), (QStringList{"Birthday.bak", "birthday.dat"}));
    }

    // A file is built aside under a name of its own (file.PID.RANDOM.part);
    // what a killed run of this file left is removed by the next one.
    void leftoverPartFiles_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("kept");
        const pid_t ended = EndedProcessId();
        QTest::newRow("old fixed name") << "Birthday.bak.part" << false << false;
        QTest::newRow("of a process that has ended")
            << QString("Birthday.bak.%1.0a1b2c3d.part").arg(ended) << false << false;
        // The parent process is a running process other than this test, so its part file may still
        // be in use and must stay.
        QTest::newRow("of a process still running")
            << QString("Birthday.bak.%1.0a1b2c3d.part").arg(getppid()) << false << true;
        // Its process has ended, so only the name of the file it belongs to keeps it from being
        // removed.
        QTest::newRow("of another file") << QString("birthday.dat.%1.0a1b2c3d.part").arg(ended) << false << true;
        // A folder is neither removed nor in the way: the backup must still succeed beside it.
        QTest::newRow("a folder on the old name") << "Birthday.bak.part" << true << true;
    }

    void leftoverPartFiles()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, folder);
        QFETCH(bool, kept);
        StoreDir dir;
        QVERIFY(dir.writeRecords("birthday.dat", NumberedRecords(3)));
        if (folder)
            QVERIFY(QDir().mkdir(dir.qpath(leftover)));
        else
            QVERIFY(dir.write(leftover, "half a backup"));
        QCOMPARE(ErrorOf([] { BackupBirthdays(); }), QString());
        QStringList expected = {"Birthday.bak", "birthday.dat"};
        if (kept)
            expected << leftover;
        expected.sort();
        // Unlike StoreDir::files(), this also lists folders, which the row with the folder needs.
        // Both lists are sorted the same way because the directory listing may come in another
        // order.
        QStringList files = QDir(dir.qpath("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        files.sort();
        QCOMPARE(files, expected);
        QCOMPARE(dir.read("Birthday.bak"), RecordBytesOf(NumberedRecords(3)));
    }

    void restoreCopiesRecordsUnchanged_data()
    {
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<int>("restored");
        // A restore neither drops nor renumbers: slots 5, -1 and 0 come back as they are, and the
        // deleted record is included in the count of 3.
        QByteArray odd = RecordBytesOf(WithSlots({5, -1, 0}));
        odd[20] = '\xAA';  // past the name: restored as it stands
        QTest::newRow("slotNumbers and spare bytes as they are") << odd << 3;
        QTest::newRow("empty backup empties the file") << QByteArray() << 0;
    }

    void restoreCopiesRecordsUnchanged()
    {
        QFETCH(QByteArray, backup);
        QFETCH(int, restored);
        StoreDir dir;
        QVERIFY(dir.write("Birthday.bak", backup));
        // With four records the old file is longer than either backup, so the comparison fails if
        // its end is left standing.
        QVERIFY(dir.writeRecords("birthday.dat", NumberedRecords(4)));
        QCOMPARE(RestoreBirthdays(), restored);
        QCOMPARE(dir.read("birthday.dat"), backup);
        QCOMPARE(dir.read("Birthday.bak"), backup);
        QCOMPARE(dir.files(), (QStringList{"Birthday.bak", "birthday.dat"}));
    }

    void restoreTakesWholeRecordsOnly()
    {
        StoreDir dir;
        QVERIFY(dir.copyFixture("partial.dat", "Birthday.bak"));
        QVERIFY(dir.write("birthday.dat", {}));
        QCOMPARE(RestoreBirthdays(), 3);
        // Three whole records are 171 bytes; what follows them in the backup is too short for a
        // record and is neither restored nor counted.
        QCOMPARE(dir.read("birthday.dat"), dir.read("Birthday.bak").left(3 * 57));
    }

    void restoreWithoutBackupLeavesTheFileAlone()
    {
        StoreDir dir;
        const QByteArray before = RecordBytesOf(NumberedRecords(4));
        QVERIFY(dir.write("birthday.dat", before));
        QVERIFY(!BackupExists());
        // The missing backup must be noticed before the birthday file is opened for writing, or
        // its four records would be lost.
        QCOMPARE(ErrorOf([] { RestoreBirthdays(); }), QStringLiteral("File not found"));
        QCOMPARE(dir.read("birthday.dat"), before);
        QCOMPARE(dir.files(), QStringList{"birthday.dat"});
        BackupBirthdays();
        QVERIFY(BackupExists());
    }
};

// Runs without an application object, so code under test here cannot rely on one or on its event
// loop.
QTEST_APPLESS_MAIN(TestBackup)
#include "test_backup.moc"
