// The people value: one read of the birthday file gives every record by
// slot, the names in UTF-8 and the list's order, the same order as the
// list's own entries.

#include <QtTest>

#include <cmath>

#include "StoreTestSupport.h"
#include "store/ListEntry.h"
#include "store/People.h"

namespace {

// Deleted records, a slot field that lies, one below -1, names with
// Windows-1252 letters, equal names and dates, and a date that is no date.
std::vector<BirthdayRecord> Mixed()
{
    std::vector<BirthdayRecord> records = {
        MakeRecord(0, "Zo\xEB", Date(1980, 5, 5)),
        MakeRecord(kDeletedSlot, "Gone", Date(1970, 1, 1)),
        MakeRecord(2, "Ann", Date(1980, 5, 5)),
        MakeRecord(9, "Lying slot", Date(1960, 2, 29)),
        MakeRecord(-2, "Damaged slot", Date(1990, 1, 1)),
        MakeRecord(5, "ann", Date(1980, 5, 5)),
        MakeRecord(6, "Ann", Date(1980, 5, 5)),
        MakeRecord(7,
                   "\x8A"
                   "ara",
                   Date(2001, 12, 31)),
        MakeRecord(8, "No date", Date(2000, 1, 1)),
    };
    records[8].BirthDate = std::nan("");
    return records;
}

struct PeopleFixture : TestSeams {
    QTemporaryDir dir;
    std::string path = dir.filePath("birthday.dat").toStdString();

    explicit PeopleFixture(const std::vector<BirthdayRecord> &records)
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(RecordBytesOf(records)) < 0)
            qFatal("cannot write the fixture");
    }
};

}  // namespace

class TestPeople : public QObject {
    Q_OBJECT

private slots:
    void recordsAndNamesBySlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << true << QString::fromUtf8("Zoë");
        QTest::newRow("deleted") << 1 << false << QString();
        QTest::newRow("slot field lies: its position") << 3 << true << QString("Lying slot");
        QTest::newRow("slot field below -1: deleted") << 4 << false << QString();
        QTest::newRow("0x8A letter") << 7 << true << QString::fromUtf8("Šara");
        QTest::newRow("no date, still listed") << 8 << true << QString("No date");
        QTest::newRow("past the last") << 9 << false << QString();
        QTest::newRow("far past") << 40000 << false << QString();
        QTest::newRow("negative") << -1 << false << QString();
    }
    void recordsAndNamesBySlot()
    {
        QFETCH(int, slot);
        QFETCH(bool, live);
        QFETCH(QString, name);
        PeopleFixture fixture(Mixed());
        const People people = ReadPeople(fixture.path, '/').people;
        QCOMPARE(people.records().size(), Mixed().size());
        const BirthdayRecord *person = people.person(slot);
        QCOMPARE(person != nullptr, live);
        if (live) {
            QCOMPARE(person->Slot, int16_t(slot));
            QCOMPARE(person->Name, Mixed()[static_cast<std::size_t>(slot)].Name);
        }
        const std::string_view utf8 = people.name(slot);
        QCOMPARE(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), name);
    }

    // Row k of the entries is the person in listOrder()[k]; each live slot
    // once, none of the deleted.
    void listOrderIsTheEntriesOrder_data()
    {
        QTest::addColumn<bool>("mixed");
        QTest::newRow("mixed") << true;
        QTest::newRow("numbered, some deleted") << false;
    }
    void listOrderIsTheEntriesOrder()
    {
        QFETCH(bool, mixed);
        const std::vector<BirthdayRecord> records = mixed ? Mixed() : NumberedRecords(300, {0, 17, 299});
        PeopleFixture fixture(records);
        const PeopleRead read = ReadPeople(fixture.path, '.');
        const std::vector<int16_t> &order = read.people.listOrder();
        QCOMPARE(order.size(), read.entries.size());
        QList<int> seen;
        for (std::size_t row = 0; row < order.size(); ++row) {
            QCOMPARE(SlotFromEntry(read.entries[row]), int(order[row]));
            const BirthdayRecord *person = read.people.person(order[row]);
            QVERIFY(person);
            QCOMPARE(std::string(read.entries[row]), BuildListEntry(*person, '.'));
            seen << order[row];
        }
        std::sort(seen.begin(), seen.end());
        QVERIFY(std::adjacent_find(seen.begin(), seen.end()) == seen.end());
        QCOMPARE(read.entries.size(), BuildSortedEntries(ReadAllBirthdays(fixture.path).records, '.').size());
        if (mixed)  // same date, same letters in any case: the slot decides
            QCOMPARE((QList<int>{order[1], order[2], order[3], order[4]}), (QList<int>{2, 5, 6, 0}));
    }

    // The list's texts are made from the people when asked for: they stay
    // whole after the read and its people are gone, and another separator
    // changes only the dates.
    void entriesOutliveTheRead()
    {
        PeopleFixture fixture(Mixed());
        ListEntries entries;
        ListEntries dotted;
        std::vector<std::string> expected;
        {
            PeopleRead read = ReadPeople(fixture.path, '/');
            entries = read.entries;
            dotted = read.people.entries('.');
            for (const int16_t slot : read.people.listOrder())
                expected.push_back(BuildListEntry(*read.people.person(slot), '/'));
        }
        QCOMPARE(entries.size(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row) {
            QCOMPARE(entries[row], expected[row]);
            std::string withDots = expected[row];
            if (!withDots.starts_with("????"))
                withDots[4] = withDots[7] = '.';
            else
                withDots = "????.??.??" + withDots.substr(10);
            QCOMPARE(dotted[row], withDots);
        }
    }

    // The read without the list: the same people, no order, no entries; the
    // damage is told either way.
    void unlistedReadKeepsThePeople()
    {
        PeopleFixture fixture(Mixed());
        const PeopleRead listed = ReadPeople(fixture.path, '/');
        const PeopleRead unlisted = ReadPeopleUnlisted(fixture.path);
        QCOMPARE(unlisted.people.records().size(), listed.people.records().size());
        for (std::size_t slot = 0; slot < listed.people.records().size(); ++slot) {
            // As bytes: a date that is no date (NaN) equals nothing.
            QVERIFY(SerializeRecord(unlisted.people.records()[slot]) == SerializeRecord(listed.people.records()[slot]));
            QCOMPARE(unlisted.people.records()[slot].Slot, listed.people.records()[slot].Slot);
            QCOMPARE(unlisted.people.name(long(slot)), listed.people.name(long(slot)));
        }
        QVERIFY(unlisted.people.listOrder().empty());
        QVERIFY(unlisted.entries.empty());
        QVERIFY(!listed.contents.damage.empty());
        QVERIFY(unlisted.contents.damage == listed.contents.damage);
        QVERIFY(listed.contents.records.empty());
    }

    void emptyAndMissingFiles()
    {
        PeopleFixture fixture({});
        const PeopleRead read = ReadPeople(fixture.path, '/');
        QVERIFY(read.people.records().empty());
        QVERIFY(read.people.listOrder().empty());
        QVERIFY(read.people.name(0).empty());
        QVERIFY(!People().person(0));
        QCOMPARE(ErrorOf([&] { ReadPeople(fixture.dir.filePath("none.dat").toStdString(), '/'); }),
                 ErrorOf([&] { ReadAllBirthdays(fixture.dir.filePath("none.dat").toStdString()); }));
        QVERIFY(!ErrorOf([&] { ReadPeopleUnlisted(fixture.dir.filePath("none.dat").toStdString()); }).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestPeople)
#include "test_people.moc"
