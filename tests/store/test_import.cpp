// Creation of birthday.dat at start-up and the one-time import of *.bio files.

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "StoreTestSupport.h"
#include "store/LegacyImport.h"

namespace {

// Runs PrepareBirthdayFileCore in a StoreDir filled beforehand with fixture files, then compares
// the ImportResult, the names left in the folder and the exact bytes of birthday.dat. Each test
// sets up its own StoreDir before the call, because the import takes no path and works on that
// folder. Expected records come from the fixtures themselves through ImportedBytes, so a lost,
// shifted or reordered byte shows up. A fixture that cannot be opened yields an empty array here.
QByteArray FixtureBytes(const QString &name)
{
    QFile file(FixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record an import makes of a legacy file: its first 55 bytes behind a slot.
QByteArray ImportedBytes(int16_t slot, const QString &legacyFixture)
{
    // The slot goes in as two bytes, low byte first: slot 1 becomes 01 00, slot 258 would become
    // 02 01. With the 55 bytes behind it a record is 57 bytes long.
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(slot & 0xFF);
    bytes[1] = static_cast<char>((slot >> 8) & 0xFF);
    return bytes + FixtureBytes(legacyFixture).left(55);
}

QStringList Texts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

QStringList ProblemsOf(const ImportResult &result)
{
    return Texts(result.problems);
}

}  // namespace

class TestImport : public QObject {
    Q_OBJECT

private slots:
    // With nothing to import the file is still created, with a size of 0 bytes, and created is
    // set.
    void noLegacyFilesGivesAnEmptyFile()
    {
        StoreDir dir;
        const ImportResult result = PrepareBirthdayFileCore();
        QVERIFY(result.created);
        QCOMPARE(result.imported, 0);
        QVERIFY(result.problems.empty());
        QCOMPARE(dir.files(), QStringList{"birthday.dat"});
        QCOMPARE(dir.size("birthday.dat"), 0);
    }

    void legacyFilesImportedInNameOrder()
    {
        StoreDir dir;
        for (const QString name : {"zoe.bio", "adam.bio", "mia.bio"})  // not in name order on disk
            QVERIFY(dir.copyFixture(name));
        const ImportResult result = PrepareBirthdayFileCore();
        QCOMPARE(result.imported, 3);
        QVERIFY(result.problems.empty());
        // The imported originals are gone from the folder, so a file listed here besides
        // birthday.dat would be one that was not taken in.
        QCOMPARE(dir.files(), QStringList{"birthday.dat"});
        // Slots follow the sorted names, not the order of copying: adam gets 0, mia 1 and zoe 2.
        QCOMPARE(dir.read("birthday.dat"),
                 ImportedBytes(0, "adam.bio") + ImportedBytes(1, "mia.bio") + ImportedBytes(2, "zoe.bio"));
        const BirthdayRecord mia = ReadBirthday(1);
        // The literal is split because "a" is a hex digit and would otherwise be read as part of
        // the \xED escape. The name is compared as its stored Windows-1252 bytes.
        QCOMPARE(mia.Name, std::string("M\xED"
                                       "a"));
        QCOMPARE(mia.Language, 1);
        QCOMPARE(mia.Span, 1);
        QCOMPARE(mia.SpanDays, 93);
        QCOMPARE(mia.BirthDate, EncodeDate(1949, 12, 12).value());
    }

    void onlyTheFirst55BytesAreUsed()
    {
        StoreDir dir;
        QVERIFY(dir.copyFixture("long.bio"));
        // Makes sure the fixture really is longer than 55 bytes; otherwise the test would prove
        // nothing about the 25 bytes dropped.
        QCOMPARE(FixtureBytes("long.bio").size(), 80);
        QCOMPARE(PrepareBirthdayFileCore().imported, 1);
        QCOMPARE(dir.read("birthday.dat"), ImportedBytes(0, "long.bio"));
    }

    void fortyCharacterNameStaysWhole()
    {
        StoreDir dir;
        QVERIFY(dir.copyFixture("forty.bio"));
        QVERIFY(PrepareBirthdayFileCore().problems.empty());
        // This name has exactly 40 characters, the longest a record holds, so it must pass without
        // being cut or reported.
        QCOMPARE(ReadBirthday(0).Name, std::string("Maximiliana Bartholomea Quintessa Ortega"));
    }

    void unreadableFileIsNamedAndKept()
    {
        StoreDir dir;
        for (const QString name : {"adam.bio", "short.bio", "zoe.bio"})
            QVERIFY(dir.copyFixture(name));
        const ImportResult result = PrepareBirthdayFileCore();
        QCOMPARE(ProblemsOf(result), QStringList{"short.bio: Read beyond end of file"});
        QCOMPARE(result.imported, 2);
        QCOMPARE(dir.files(), (QStringList{"birthday.dat", "short.bio"}));
        QCOMPARE(dir.read("short.bio"), FixtureBytes("short.bio"));
        // The failed file uses up no slot: zoe.bio comes after short.bio in name order yet gets
        // slot 1, so the slots stay without a gap.
        QCOMPARE(dir.read("birthday.dat"), ImportedBytes(0, "adam.bio") + ImportedBytes(1, "zoe.bio"));
    }

    // Imported (and so gone from the disk) with a repair: told apart from
    // the files left in place.
    void damagedNameLengthIsImportedAndNoted()
    {
        StoreDir dir;
        // The change is made to a copy in memory and written under a new name; the fixture stays
        // as it is.
        QByteArray bytes = FixtureBytes("adam.bio");
        bytes[6] = static_cast<char>(99);  // the name's length byte
        QVERIFY(dir.write("odd.bio", bytes));
        const ImportResult result = PrepareBirthdayFileCore();
        QCOMPARE(ProblemsOf(result), QStringList());
        QCOMPARE(Texts(result.repaired), QStringList{"odd.bio: name length 99 read as 40"});
        QCOMPARE(dir.files(), QStringList{"birthday.dat"});
        QCOMPARE(result.imported, 1);
        // The length is cut to 40 and not to the name's former length, which the damaged byte no
        // longer tells.
        QCOMPARE(ReadBirthday(0).Name.size(), std::size_t(40));
        // The repaired length is what gets written: a 99 carried over into birthday.dat would be
        // reported as damage here.
        QVERIFY(ReadAllBirthdays(BirthdayFileName()).damage.empty());
    }

    void onlyFilesEndingInBioAnyCase()
    {
        StoreDir dir;
        QVERIFY(dir.copyFixture("adam.bio", "ADAM.BIO"));
        // Holds ".bio" but does not end in it, so it has to stay where it is.
        QVERIFY(dir.copyFixture("mia.bio", "mia.bio.txt"));
        QVERIFY(dir.copyFixture("zoe.bio", "zoe.bak"));
        const ImportResult result = PrepareBirthdayFileCore();
        QCOMPARE(result.imported, 1);
        QVERIFY(result.problems.empty());
        QCOMPARE(dir.files(), (QStringList{"birthday.dat", "mia.bio.txt", "zoe.bak"}));
        QCOMPARE(dir.read("birthday.dat"), ImportedBytes(0, "adam.bio"));
    }

    // What is not a file is named, as is a name that is not UTF-8 (its odd
    // bytes written as \xFF); each one stays as it was.
    void entriesThatCannotBeImportedAreNamed()
    {
        StoreDir dir;
        QVERIFY(dir.copyFixture("adam.bio"));
        QVERIFY(QDir(dir.qpath("")).mkdir("folder.bio"));
        // Opening a named pipe for reading normally blocks until a writer comes, so an import that
        // opened this entry without checking its kind first could hang the test.
        QCOMPARE(mkfifo(dir.path("pipe.bio").c_str(), 0600), 0);
        // The link's target does not exist, which makes the link itself an entry that leads to
        // nothing.
        QVERIFY(QFile::link(dir.qpath("nowhere"), dir.qpath("gone.bio")));
        const std::string badName = dir.path("") + "/\xFF-bad.bio";
        {
            // The C call takes the raw bytes of the name; a QString could not carry the byte FF,
            // which is not valid UTF-8. The nine characters written are fewer than 55, hence "Read
            // beyond end of file".
            std::FILE *file = std::fopen(badName.c_str(), "wb");
            QVERIFY(file);
            std::fputs("too short", file);
            std::fclose(file);
        }
        const ImportResult result = PrepareBirthdayFileCore();
        // The order is that of the names' bytes, taken as unsigned: f, g, p, then FF last.
        QCOMPARE(ProblemsOf(result),
                 (QStringList{"folder.bio: a folder, not a file", "gone.bio: a link to nothing",
                              "pipe.bio: a named pipe, not a file", "\\xFF-bad.bio: Read beyond end of file"}));
        QCOMPARE(result.imported, 1);
        QCOMPARE(dir.read("birthday.dat"), ImportedBytes(0, "adam.bio"));
        struct stat info {};
        // lstat looks at the entry itself. A plain stat would follow gone.bio to its missing
        // target and fail.
        QVERIFY(lstat(badName.c_str(), &info) == 0 && S_ISREG(info.st_mode));
        QVERIFY(lstat(dir.path("pipe.bio").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
        QVERIFY(lstat(dir.path("gone.bio").c_str(), &info) == 0 && S_ISLNK(info.st_mode));
        QVERIFY(QFileInfo(dir.qpath("folder.bio")).isDir());
        unlink(badName.c_str());  // a name QDir cannot decode, so cannot clear away
    }

    void existingFileMeansNothingIsLookedAt_data()
    {
        QTest::addColumn<int>("records");
        // An empty birthday.dat counts as existing too: its presence decides, not its size.
        QTest::newRow("empty birthday.dat") << 0;
        QTest::newRow("two records") << 2;
    }

    void existingFileMeansNothingIsLookedAt()
    {
        QFETCH(int, records);
        StoreDir dir;
        const QByteArray before = RecordBytesOf(NumberedRecords(records));
        QVERIFY(dir.write("birthday.dat", before));
        QVERIFY(dir.copyFixture("adam.bio"));
        QVERIFY(dir.copyFixture("short.bio"));
        QVERIFY(dir.write("birthday.dat.part", "left by a killed restore"));  // cleared at start
        QVERIFY(dir.write("Birthday.bak.part", "left by a killed backup"));
        const ImportResult result = PrepareBirthdayFileCore();
        QVERIFY(!result.created);
        QCOMPARE(result.imported, 0);
        QVERIFY(result.problems.empty());
        QCOMPARE(dir.read("birthday.dat"), before);
        // Both .part files are gone although no import ran, while the .bio files, the readable one
        // included, are still there.
        QCOMPARE(dir.files(), (QStringList{"adam.bio", "birthday.dat", "short.bio"}));
    }
};

QTEST_APPLESS_MAIN(TestImport)
#include "test_import.moc"
