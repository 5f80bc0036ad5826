// Failing file steps: each one reports the right message and loses no record.
// The fault hook makes the Nth system call fail, for every N an operation
// makes; a real file-size limit and a read-only directory complete the picture.

#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "StoreTestSupport.h"
#include "tests/support/AsUnprivilegedUser.h"
#include "store/Backup.h"
#include "store/LegacyImport.h"

namespace {

const QStringList kLegacyFiles = {"adam.bio", "mia.bio", "zoe.bio"};
const std::vector<std::string> kLegacyNames = {"Adam",
                                               "M\xED"
                                               "a",
                                               "Zo\xEB"};

void Prepare(const StoreDir &dir, const QString &operation)
{
    if (operation == "import") {
        for (const QString &name : kLegacyFiles)
            QVERIFY(dir.copyFixture(name));
        return;
    }
    QVERIFY(dir.writeRecords("birthday.dat", NumberedRecords(5, {1})));
    QVERIFY(dir.writeRecords("Birthday.bak", NumberedRecords(2)));  // an earlier backup
}

void Run(const QString &operation)
{
    BirthdayRecord record = MakeRecord(0, "New", Date(2002, 2, 2));
    if (operation == "read") {
        ReadBirthday(4);
    } else if (operation == "read all") {
        ReadAllBirthdays(BirthdayFileName());
    } else if (operation == "append") {
        AppendBirthday(record);
    } else if (operation == "write") {
        WriteBirthday(3, record);
    } else if (operation == "delete") {
        CurrentRecord = MakeRecord(2, "Person 2", Date(1952, 3, 3));
        MarkBirthdayDeleted(2, CurrentRecord);
    } else if (operation == "backup") {
        BackupBirthdays();
    } else if (operation == "restore") {
        RestoreBirthdays();
    } else {
        PrepareBirthdayFileCore();
    }
}

// A run without faults: what the files were before and after, and how many
// calls it made. dataSync: the first sync after the run's last write, or 0.
int RunWithoutFaults(const QString &operation, Snapshot &before, Snapshot &after, int *dataSync = nullptr)
{
    StoreDir dir;
    Prepare(dir, operation);
    before = Take(dir);
    filehooks::Reset();
    Run(operation);
    const int calls = filehooks::CallsMade();
    if (dataSync) {
        const std::vector<int> writes = filehooks::WriteCalls();
        const std::vector<int> syncs = filehooks::SyncCalls();
        const auto next = writes.empty() ? syncs.end() : std::upper_bound(syncs.begin(), syncs.end(), writes.back());
        *dataSync = next == syncs.end() ? 0 : *next;
    }
    after = Take(dir);
    return calls;
}

// Operations that replace a whole file: a failure leaves every file as it was.
bool ReplacesWholeFiles(const QString &operation)
{
    return operation == "backup" || operation == "restore" || operation == "import";
}

// After an import that did not throw: every legacy record is in birthday.dat
// (in name order) or its file is still on disk, unchanged.
void CheckNoLegacyRecordLost(const StoreDir &dir, const Snapshot &before, int &failedReads, int &failedDeletes)
{
    const Snapshot now = Take(dir);
    const FileContents contents = ReadAllBirthdays(BirthdayFileName());
    std::size_t next = 0;
    for (qsizetype k = 0; k < kLegacyFiles.size(); ++k) {
        const QString &file = kLegacyFiles[k];
        const bool imported = next < contents.records.size() &&
                              contents.records[next].Name == kLegacyNames[static_cast<std::size_t>(k)];
        if (imported) {
            QCOMPARE(contents.records[next].Slot, static_cast<int16_t>(next));
            ++next;
        }
        if (now.contains(file))
            QCOMPARE(now[file], before[file]);
        else
            QVERIFY2(imported, qPrintable(file + " gone but not imported"));
        failedDeletes += imported && now.contains(file);
        failedReads += !imported;
    }
    QCOMPARE(next, contents.records.size());
    for (const QString &name : now.keys())
        QVERIFY2(name == "birthday.dat" || before.contains(name), qPrintable(name + " left behind"));
}

// Ignores SIGXFSZ, as the program does from its start (tests/app/test_program.cpp
// runs the program itself under a limit), and lowers the limit while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        if (active_)
            setrlimit(RLIMIT_FSIZE, &old_);
    }
    bool active() const { return active_; }

private:
    rlimit old_{};
    bool active_ = false;
};

}  // namespace

class TestFileFaults : public QObject {
    Q_OBJECT

private slots:
    void failingCall_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        for (const QString operation :
             {"read", "read all", "append", "write", "delete", "backup", "restore", "import"}) {
            QTest::addRow("%s, disk full", qPrintable(operation)) << operation << ENOSPC << "Disk full";
            QTest::addRow("%s, access denied", qPrintable(operation)) << operation << EACCES << "File access denied";
        }
        QTest::newRow("restore, other error") << "restore" << EIO << "I/O error 5";
    }

    void failingCall()
    {
        QFETCH(QString, operation);
        QFETCH(int, error);
        QFETCH(QString, message);

        Snapshot before;
        Snapshot after;
        int dataSync = 0;
        const int calls = RunWithoutFaults(operation, before, after, &dataSync);
        QVERIFY(calls >= 3);
        // What is written must reach the disk before it counts as done.
        if (before != after)
            QVERIFY2(dataSync > 0, "the data written is not synced");

        int thrown = 0;
        int keptInPlace = 0;
        int failedReads = 0;
        int failedDeletes = 0;
        for (int n = 1; n <= calls; ++n) {
            StoreDir dir;
            Prepare(dir, operation);
            filehooks::FailCallNumber(n, error);
            const QString reported = ErrorOf([&] { Run(operation); });
            filehooks::Reset();
            const QByteArray where = operation.toUtf8() + ", failing call " + QByteArray::number(n);
            const Snapshot now = Take(dir);
            const QString target = operation == "backup" ? "Birthday.bak" : "birthday.dat";
            if (n == dataSync)  // the written data may be lost: it must not stand
                QVERIFY2(reported == message && now == before, qPrintable(where + ", the sync: " + reported));
            if (reported == message + ": the new " + target + " is in place, but may not be safe on disk yet") {
                // The folder's sync after the rename: the new file stands (an
                // import keeps its old files too), and the failure is told.
                ++thrown;
                ++keptInPlace;
                Snapshot expected = before;
                expected[target] = after[target];
                QVERIFY2(ReplacesWholeFiles(operation) && now == expected, where);
            } else if (!reported.isEmpty()) {
                ++thrown;
                QVERIFY2(reported == message, qPrintable(where + ": " + reported));
                if (ReplacesWholeFiles(operation) || operation.startsWith("read"))
                    QVERIFY2(now == before, where);
                else  // a step after the write failed: the write itself stands
                    QVERIFY2(now == before || now == after, where);
            } else if (operation == "import") {
                CheckNoLegacyRecordLost(dir, before, failedReads, failedDeletes);
                if (QTest::currentTestFailed())
                    return;
            } else {
                QVERIFY2(now == after, where);
            }
        }
        QVERIFY(thrown > 0);
        if (ReplacesWholeFiles(operation))
            QVERIFY2(keptInPlace > 0, "a failed sync of the folder was reported as success");
        if (operation == "import") {
            QVERIFY2(failedReads > 0, "a failed legacy read went on with the rest");
            QVERIFY2(failedDeletes > 0, "a failed delete was ignored");
        }
    }

    void shortWriteThenFailure_data()
    {
        QTest::addColumn<QString>("operation");
        for (const QString operation : {"append", "write", "delete"})
            QTest::newRow(qPrintable(operation)) << operation;
    }

    // A write that puts only part of a record, then fails to put the rest,
    // leaves the old record (or no new one), never half of each.
    void shortWriteThenFailure()
    {
        QFETCH(QString, operation);
        Snapshot before;
        Snapshot after;
        const int calls = RunWithoutFaults(operation, before, after);
        int thrown = 0;
        for (int n = 1; n < calls; ++n) {
            StoreDir dir;
            Prepare(dir, operation);
            filehooks::FailCallNumber(n + 1, ENOSPC);
            filehooks::ShortenWriteAtCall(n, 20);
            const QString reported = ErrorOf([&] { Run(operation); });
            filehooks::Reset();
            const QByteArray where = operation.toUtf8() + ", short call " + QByteArray::number(n);
            const Snapshot now = Take(dir);
            thrown += !reported.isEmpty();
            QVERIFY2(reported.isEmpty() || reported == "Disk full", qPrintable(where + ": " + reported));
            QVERIFY2(now == before || now == after, where);
        }
        QVERIFY(thrown > 0);
    }

    // The same with a fault that lasts, so that the old bytes cannot be put
    // back either: the message names the person whose record may be damaged.
    void shortWriteThenLastingFailure_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("person");
        QTest::newRow("append") << "append"
                                << "the new record of New (slot 5) may be left incomplete";
        QTest::newRow("write") << "write"
                               << "the record of Person 3 (slot 3) may now be part old, part new";
        // (A deletion changes the slot field alone, in the record's first
        // bytes: cut short after them, it is whole.)
    }
    void shortWriteThenLastingFailure()
    {
        QFETCH(QString, operation);
        QFETCH(QString, person);
        Snapshot before;
        Snapshot after;
        const int calls = RunWithoutFaults(operation, before, after);
        int damaged = 0;
        for (int n = 1; n < calls; ++n) {
            StoreDir dir;
            Prepare(dir, operation);
            filehooks::FailFromCallNumber(n + 1, EIO);
            filehooks::ShortenWriteAtCall(n, 20);
            const QString reported = ErrorOf([&] { Run(operation); });
            filehooks::Reset();
            const QByteArray where = operation.toUtf8() + ", short call " + QByteArray::number(n);
            const Snapshot now = Take(dir);
            if (now == before || now == after)
                continue;
            ++damaged;
            QVERIFY2(reported.startsWith("I/O error 5; " + person), qPrintable(where + ": " + reported));
        }
        QVERIFY(damaged > 0);
    }

    void fileSizeLimitIsDiskFull_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("limit");
        QTest::newRow("append in the middle of a record") << "append" << 5 * 57 + 20;
        QTest::newRow("backup") << "backup" << 100;
        QTest::newRow("restore") << "restore" << 100;
        QTest::newRow("import") << "import" << 100;
    }

    void fileSizeLimitIsDiskFull()
    {
        QFETCH(QString, operation);
        QFETCH(int, limit);
        StoreDir dir;
        Prepare(dir, operation);
        const Snapshot before = Take(dir);
        QString reported;
        {
            FileSizeLimit lowered(static_cast<rlim_t>(limit));
            if (!lowered.active())
                QSKIP("the file-size limit cannot be lowered here");
            reported = ErrorOf([&] { Run(operation); });
        }
        QCOMPARE(reported, QStringLiteral("Disk full"));
        QCOMPARE(Take(dir), before);
    }

    void readOnlyPlaces_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("directoryReadOnly");
        QTest::newRow("append to a read-only file") << "append" << false;
        QTest::newRow("backup in a read-only directory") << "backup" << true;
        QTest::newRow("restore in a read-only directory") << "restore" << true;
    }

    void readOnlyPlaces()
    {
        QFETCH(QString, operation);
        QFETCH(bool, directoryReadOnly);
        StoreDir dir;
        Prepare(dir, operation);
        const Snapshot before = Take(dir);
        RunAsUnprivilegedUser(dir.path(""), [&] {
            const std::string target = directoryReadOnly ? dir.path("") : BirthdayFileName();
            QCOMPARE(::chmod(target.c_str(), directoryReadOnly ? 0555 : 0444), 0);
            const QString reported = ErrorOf([&] { Run(operation); });
            ::chmod(target.c_str(), directoryReadOnly ? 0755 : 0644);
            QCOMPARE(reported, QStringLiteral("File access denied"));
            QCOMPARE(Take(dir), before);
        });
    }

    void unreadableLegacyFileStays()
    {
        StoreDir dir;
        Prepare(dir, "import");
        RunAsUnprivilegedUser(dir.path(""), [&] {
            QCOMPARE(::chmod(dir.path("mia.bio").c_str(), 0), 0);
            const ImportResult result = PrepareBirthdayFileCore();
            ::chmod(dir.path("mia.bio").c_str(), 0644);
            QCOMPARE(result.problems, std::vector<std::string>{"mia.bio: File access denied"});
            QCOMPARE(result.imported, 2);
            QCOMPARE(dir.files(), (QStringList{"birthday.dat", "mia.bio"}));
        });
    }
};

QTEST_APPLESS_MAIN(TestFileFaults)
#include "test_file_faults.moc"
