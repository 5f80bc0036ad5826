// The benchmarks' floor gives exactly the list's entries in the list's order,
// so that timing the two side by side compares the same work.

#include <QtTest>

#include <cmath>

#include "../../bench/BenchData.h"
#include "../../bench/ListFloor.h"
#include "StoreTestSupport.h"
#include "store/ListEntry.h"
#include "store/People.h"

namespace {

// Same dates, names that differ in case, accents and length only, damage
// the list steps over or shows.
void WriteTiesAndDamage(const QString &path)
{
    std::vector<BirthdayRecord> records;
    // The \x8A and \x9A literals are split because "a" is a hex digit: unsplit, the escape would
    // swallow the letters of "ara". The ones before "mile" can stay whole, as "m" ends them.
    const char *names[] = {"anna",
                           "Anna",
                           "ANNA",
                           "Ann",
                           "Annabel",
                           "\xC9mile",
                           "\xE9mile",
                           "Emile",
                           "\x8A"
                           "ara",
                           "\x9A"
                           "ara",
                           "",
                           "Ann ",
                           "Zo\xEB",
                           "Zoe"};
    // The size before the push is the new record's position, so these 14 names get slots 0 to 13.
    for (const char *name : names)
        records.push_back(MakeRecord(static_cast<int16_t>(records.size()), name, Date(1970, 5, 5)));
    records.push_back(MakeRecord(static_cast<int16_t>(records.size()), "no date", Date(1970, 5, 5)));
    records.back().BirthDate = std::nan("");
    records.push_back(MakeRecord(kDeletedSlot, "deleted", Date(1970, 5, 5)));
    records.push_back(MakeRecord(-2, "damaged slot", Date(1970, 5, 5)));
    // One slot twice: only the letters' case tells the entries apart.
    records.push_back(MakeRecord(90, "dup", Date(1970, 5, 5)));
    records.push_back(MakeRecord(90, "Dup", Date(1970, 5, 5)));
    records.push_back(MakeRecord(90, "DUP", Date(1970, 5, 5)));
    records.push_back(MakeRecord(static_cast<int16_t>(records.size()), std::string(40, 'x'), Date(9999, 12, 31)));
    QByteArray bytes = RecordBytesOf(records);
    // Byte 8 of a record, after four 16-bit fields, is its name's length. This is the last of 21
    // records, so the byte changed is 20 * 57 + 8 = 1148.
    bytes[static_cast<int>((records.size() - 1) * kBirthdayRecordSize + 8)] = char(200);  // read as 40
    // Seven bytes are less than one record, so the file ends in an incomplete one.
    bytes.append("partial");
    QFile file(path);
    // QVERIFY leaves the function with a plain return, so this helper has to return void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class TestListFloor : public QObject {
    Q_OBJECT

private slots:
    void sameEntriesInTheSameOrder_data()
    {
        QTest::addColumn<bool>("fullFile");
        QTest::addColumn<bool>("varied");
        QTest::addColumn<char>("separator");
        QTest::newRow("benchmark file") << true << false << '/';
        QTest::newRow("benchmark file, accented names") << true << true << '-';
        // "varied" has no effect here, as WriteTiesAndDamage takes only the path.
        QTest::newRow("ties and damage") << false << false << '.';
    }

    void sameEntriesInTheSameOrder()
    {
        QFETCH(bool, fullFile);
        QFETCH(bool, varied);
        QFETCH(char, separator);
        QTemporaryDir dir;
        const QString path = dir.filePath("birthday.dat");
        if (fullFile)
            WriteFullBirthdayFile(path, varied);
        else
            WriteTiesAndDamage(path);
        const ListEntries entries = ReadBirthdayList(path.toStdString(), separator).entries;
        const FloorEntries floor = FloorListEntries(path.toLocal8Bit().constData(), separator);
        // A size mismatch ends the test here, so the loop below can't index past the shorter list.
        QCOMPARE(floor.spans.size(), entries.size());
        // Two empty lists would also compare equal. The minimum makes sure that entries were
        // really read: over 29000 from the full file, over 10 from the 21 records of the small
        // one.
        QVERIFY(entries.size() > (fullFile ? 29000u : 10u));
        for (std::size_t i = 0; i < entries.size(); ++i)
            QCOMPARE(QString::fromStdString(std::string(floor[i])), QString::fromStdString(std::string(entries[i])));
    }
};

QTEST_APPLESS_MAIN(TestListFloor)
#include "test_list_floor.moc"
