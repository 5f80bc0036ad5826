// Two writers at once: each change of the birthday file holds its lock, so
// nothing is lost; a writer kept waiting too long says the file is busy and
// writes nothing. The second writer is a forked process, as another program is.

#include <QtTest>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "StoreTestSupport.h"
#include "store/Backup.h"
#include "store/PosixFile.h"

namespace {

// Runs `work` in a child process; its exit status (0 when work returned,
// 1 when it threw).
template <typename Work>
pid_t Fork(Work work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            work();
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    return child;
}

int ExitOf(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void AppendPeople(const std::string &prefix, int count)
{
    for (int k = 0; k < count; ++k) {
        BirthdayRecord record = MakeRecord(0, prefix + std::to_string(k), Date(1970, 1, 1 + k % 28));
        AppendBirthday(record);
    }
}

const QString kBusy = QStringLiteral("birthday.dat is busy: another program is changing it; nothing was written");

}  // namespace

class TestFileLock : public QObject {
    Q_OBJECT

private slots:
    // Both writers' records are all there, each in a slot of its own.
    void concurrentAppendsLoseNothing()
    {
        StoreDir dir;
        QVERIFY(dir.writeRecords("birthday.dat", NumberedRecords(3)));
        constexpr int kEach = 150;
        int start[2];
        QCOMPARE(::pipe(start), 0);
        const pid_t child = Fork([&] {
            char byte = 0;
            ::close(start[1]);
            if (::read(start[0], &byte, 1) != 1)  // both begin together
                throw std::runtime_error("no start");
            AppendPeople("Child ", kEach);
        });
        QVERIFY(child > 0);
        ::close(start[0]);
        QCOMPARE(::write(start[1], "s", 1), ssize_t(1));
        ::close(start[1]);
        AppendPeople("Parent ", kEach);
        QCOMPARE(ExitOf(child), 0);

        // No damage: every slot field is its record's place, no record torn.
        const FileContents contents = ReadAllBirthdays(BirthdayFileName());
        QVERIFY(contents.damage.empty());
        QCOMPARE(contents.records.size(), std::size_t(3 + 2 * kEach));
        std::set<std::string> names;
        for (const BirthdayRecord &record : contents.records)
            names.insert(record.Name);
        QCOMPARE(names.size(), contents.records.size());
    }

    // A writer that waits while the holder replaces the file (as a restore
    // does) writes into the new file, not into the old one now gone.
    void waiterWritesIntoTheFileNowInPlace()
    {
        StoreDir dir;
        QVERIFY(dir.writeRecords("birthday.dat", NumberedRecords(2)));
        const std::vector<BirthdayRecord> restored = NumberedRecords(5);
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        std::optional<posixfile::LockedFile> held(std::in_place, BirthdayFileName(), O_RDONLY);
        const pid_t child = Fork([&] {
            ::close(ready[0]);
            filehooks::OnLockWait([&] { (void)!::write(ready[1], "w", 1); });
            BirthdayRecord record = MakeRecord(0, "Waiter", Date(1999, 9, 9));
            if (AppendBirthday(record) != 5)
                throw std::runtime_error("appended elsewhere");
        });
        QVERIFY(child > 0);
        ::close(ready[1]);
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));  // the child waits for the lock now
        ::close(ready[0]);
        posixfile::ReplaceWholeFile(BirthdayFileName(), [&] {
            const QByteArray bytes = RecordBytesOf(restored);
            return std::vector<unsigned char>(bytes.begin(), bytes.end());
        }());
        held.reset();
        QCOMPARE(ExitOf(child), 0);

        std::vector<BirthdayRecord> expected = restored;
        expected.push_back(MakeRecord(5, "Waiter", Date(1999, 9, 9)));
        QCOMPARE(dir.read("birthday.dat"), RecordBytesOf(expected));
    }

    // Every step that changes the birthday file or its backup waits for the
    // lock, then gives up: the files stay as they were.
    void busyFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step : {"append", "write", "delete", "backup", "restore"})
            QTest::newRow(step) << step;
    }
    void busyFileIsLeftAlone()
    {
        QFETCH(QString, step);
        StoreDir dir;
        QVERIFY(dir.writeRecords("birthday.dat", NumberedRecords(4)));
        QVERIFY(dir.writeRecords("Birthday.bak", NumberedRecords(2)));
        const Snapshot before = Take(dir);
        filehooks::SetLockWait(30);
        int waits = 0;
        filehooks::OnLockWait([&] { ++waits; });
        const posixfile::LockedFile held(BirthdayFileName(), O_RDONLY);
        BirthdayRecord record = MakeRecord(0, "New", Date(2001, 1, 1));
        const QString reported = ErrorOf([&] {
            if (step == "append")
                AppendBirthday(record);
            else if (step == "write")
                WriteBirthday(1, record);
            else if (step == "delete")
                MarkBirthdayDeleted(1, record);
            else if (step == "backup")
                BackupBirthdays();
            else
                RestoreBirthdays();
        });
        QCOMPARE(reported, kBusy);
        QCOMPARE(waits, 1);
        QCOMPARE(Take(dir), before);
    }

    // The lock is the step's alone: once it ends, the next writer goes on at once.
    void lockEndsWithTheStep()
    {
        StoreDir dir;
        QVERIFY(dir.writeRecords("birthday.dat", NumberedRecords(1)));
        filehooks::SetLockWait(0);
        BirthdayRecord record = MakeRecord(0, "New", Date(2001, 1, 1));
        QCOMPARE(AppendBirthday(record), int16_t(1));
        QCOMPARE(ErrorOf([&] { WriteBirthday(0, record); }), QString());
        QCOMPARE(ErrorOf([] { BackupBirthdays(); }), QString());
        QCOMPARE(ErrorOf([] { RestoreBirthdays(); }), QString());
        QCOMPARE(ErrorOf([] { posixfile::LockedFile again(BirthdayFileName(), O_RDONLY); }), QString());
    }
};

QTEST_APPLESS_MAIN(TestFileLock)
#include "test_file_lock.moc"
