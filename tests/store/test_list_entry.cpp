// The text of the birthday list's entries, the slot each carries, their order.

#include <QtTest>

#include <algorithm>
#include <cmath>

#include "StoreTestSupport.h"
#include "store/ListEntry.h"
#include "store/People.h"

namespace {

// Checks the text form of a birthday list entry in both directions. BuildListEntry turns a record
// into date, tab, name in UTF-8, 40 blanks and slot number; SlotFromEntry and VisibleEntryText
// take such a text apart again. BuildSortedEntries builds the entries of a whole file, leaves out
// records without a live slot and sorts the rest by date, then name. The run of 40 blanks held
// here parts the name from the slot, so its length must agree with what BuildListEntry writes.
const std::string kBlanks(40, ' ');

// Cuts out the text between the tab and the first run of 40 blanks. In "1964/07/21", tab, "Ann",
// blanks, "7" the tab is at 10 and the blanks start at 14, which leaves 14 - 10 - 1 = 3
// characters. A name ending in a blank would lose it here, so the tests that use this avoid such
// names.
std::vector<std::string> NamesOf(const ListEntries &entries)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string entry = entries[i];
        const auto tab = entry.find('\t');
        names.emplace_back(entry.substr(tab + 1, entry.find(kBlanks) - tab - 1));
    }
    return names;
}

}  // namespace

class TestListEntry : public QObject {
    Q_OBJECT

private slots:
    void entryText_data()
    {
        QTest::addColumn<QByteArray>("name");  // as stored, Windows-1252
        QTest::addColumn<int>("slot");
        QTest::addColumn<char>("separator");
        QTest::addColumn<double>("birthDate");
        QTest::addColumn<QString>("expected");
        const double july21 = EncodeDate(1964, 7, 21).value();
        QTest::newRow("slash") << QByteArray("Ann") << 7 << '/' << july21 << "1964/07/21\tAnn" + QString(40, ' ') + "7";
        QTest::newRow("dot, slot 0") << QByteArray("Ann") << 0 << '.' << july21
                                     << "1964.07.21\tAnn" + QString(40, ' ') + "0";
        // The whole part of the number is the day and the fraction the time. Rounding 0.99 up
        // would show the 22nd.
        QTest::newRow("time of day dropped")
            << QByteArray("Ann") << 12 << '-' << july21 + 0.99 << "1964-07-21\tAnn" + QString(40, ' ') + "12";
        // Day 1.0 is 1 January of year 1, and the year is filled up to four digits.
        QTest::newRow("year 1 padded") << QByteArray("Old") << 3 << '/' << 1.0
                                       << "0001/01/01\tOld" + QString(40, ' ') + "3";
        // The stored bytes EB and 80 are ë and € in Windows-1252; the entry must hold them as
        // UTF-8. 32767 is the highest slot an int16_t can carry.
        QTest::newRow("cp1252 name shown as text")
            << QByteArray("Zo\xEB \x80") << 32767 << '/' << july21
            << QStringLiteral("1964/07/21\tZo\u00EB \u20AC") + QString(40, ' ') + "32767";
        QTest::newRow("empty name") << QByteArray() << 5 << '/' << july21 << "1964/07/21\t" + QString(40, ' ') + "5";
        QTest::newRow("date that is no date") << QByteArray("Nan") << 1 << '/' << std::nan("")
                                              << QStringLiteral("????"
                                                                "/??"
                                                                "/??\tNan") +
                                                     QString(40, ' ') + "1";
    }

    void entryText()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, slot);
        QFETCH(char, separator);
        QFETCH(double, birthDate);
        QFETCH(QString, expected);
        BirthdayRecord record;
        record.Slot = static_cast<int16_t>(slot);
        record.Name = name.toStdString();
        record.BirthDate = birthDate;
        QCOMPARE(QString::fromStdString(BuildListEntry(record, separator)), expected);
    }

    void slotFromEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 0") << "1964/07/21\tAnn" + QString(40, ' ') + "0" << 0;
        QTest::newRow("slot 7") << "1964/07/21\tAnn" + QString(40, ' ') + "7" << 7;
        QTest::newRow("slot 32767") << "1964/07/21\tAnn" + QString(40, ' ') + "32767" << 32767;
        // Digits at the end of a full 40-character name must not run into the slot: the answer is
        // 12, not 99 or 9912.
        QTest::newRow("name of 40 with digits")
            << "1964/07/21\t" + QString(38, 'x') + "99" + QString(40, ' ') + "12" << 12;
        // The digits of the date are not taken for a slot when no number ends the text; -1 says
        // there is none.
        QTest::newRow("no slot number") << QStringLiteral("1964/07/21\tAnn") << -1;
        QTest::newRow("blanks only") << QString(40, ' ') << -1;
        QTest::newRow("empty") << QString() << -1;
        // Reading the slot asks for neither a tab nor the full 40 blanks.
        QTest::newRow("short text, a number") << QStringLiteral(" 42") << 42;
    }

    void slotFromEntry()
    {
        QFETCH(QString, entry);
        QFETCH(int, slot);
        QCOMPARE(SlotFromEntry(entry.toStdString()), slot);
    }

    void slotOfEveryBuiltEntryReadsBack()
    {
        // The values cover one, two and five digits, the step from 9 to 10 and both ends of the
        // range, each behind a name of full length.
        for (int slot : {0, 9, 10, 12345, 32767}) {
            const std::string entry = BuildListEntry(MakeRecord(static_cast<int16_t>(slot), std::string(40, 'N'),
                                                                Date(1999, 9, 9)),
                                                     '/');
            QCOMPARE(SlotFromEntry(entry), slot);
        }
    }

    void visibleText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("visible");
        const QString blanks(40, ' ');
        QTest::newRow("built entry") << "1964/07/21\tAnn" + blanks + "7" << QStringLiteral("1964/07/21\tAnn");
        // The name's own last blank makes a run of 41. Just the 40 next to the slot are dropped,
        // so cutting at the first blank of the run would lose part of the name.
        QTest::newRow("name ending in blanks and digits")
            << "1964/07/21\tAnn 2 " + blanks + "32767" << QStringLiteral("1964/07/21\tAnn 2 ");
        QTest::newRow("empty name") << "1964/07/21\t" + blanks + "0" << QStringLiteral("1964/07/21\t");
        QTest::newRow("no slot number") << QStringLiteral("1964/07/21\tAnn") << QStringLiteral("1964/07/21\tAnn");
        // With 39 blanks the text does not count as a built entry and comes back whole, number
        // included.
        QTest::newRow("too few blanks") << "1964/07/21\tAnn" + QString(39, ' ') + "7"
                                        << "1964/07/21\tAnn" + QString(39, ' ') + "7";
        QTest::newRow("empty") << QString() << QString();
    }

    void visibleText()
    {
        QFETCH(QString, entry);
        QFETCH(QString, visible);
        const std::string text = entry.toStdString();
        QCOMPARE(QString::fromStdString(std::string(VisibleEntryText(text))), visible);
    }

    void order_data()
    {
        QTest::addColumn<QByteArrayList>("namesInFileOrder");  // as stored, Windows-1252
        QTest::addColumn<QStringList>("expectedNames");
        // All on one date: only the names decide.
        QTest::newRow("case ignored") << QByteArrayList{"carl", "Bob", "anna"} << QStringList{"anna", "Bob", "carl"};
        QTest::newRow("shorter name first") << QByteArrayList{"Anna", "Ann"} << QStringList{"Ann", "Anna"};
        // Upper and lower case count as equal, so the letter after the v decides: a, b, c. É comes
        // before Š as in Unicode, although the stored byte 8A is smaller than C9; sorting the raw
        // bytes would fail this row.
        QTest::newRow("accented capitals folded")
            << QByteArrayList{"\xC9vc", "\xE9vb", "\xC9va",
                              "\x8A"
                              "a",
                              "\x9A"
                              "b"}
            << QStringList{"\u00C9va", "\u00E9vb", "\u00C9vc", "\u0160a", "\u0161b"};
    }

    void order()
    {
        QFETCH(QByteArrayList, namesInFileOrder);
        QFETCH(QStringList, expectedNames);
        std::vector<BirthdayRecord> records;
        // The slot is the number of records added so far, so the records are numbered 0, 1, 2 in
        // file order.
        for (const QByteArray &name : namesInFileOrder)
            records.push_back(MakeRecord(static_cast<int16_t>(records.size()), name.toStdString(), Date(1970, 5, 5)));
        std::vector<std::string> expected;
        for (const QString &name : expectedNames)
            expected.push_back(name.toUtf8().toStdString());
        QCOMPARE(NamesOf(BuildSortedEntries(records, '/')), expected);
    }

    void oldestFirstAndLiveOnly()
    {
        std::vector<BirthdayRecord> records = {
            MakeRecord(0, "March 1950", Date(1950, 3, 5)),      MakeRecord(kDeletedSlot, "deleted", Date(1900, 1, 1)),
            MakeRecord(2, "December 1949", Date(1949, 12, 12)), MakeRecord(-2, "damaged slot", Date(1901, 1, 1)),
            MakeRecord(4, "Zed 1950", Date(1950, 3, 5)),
        };
        const ListEntries entries = BuildSortedEntries(records, '/');
        // The records marked deleted and the one with slot -2 are left out, though their dates are
        // the oldest. The two entries of 5 March 1950 are told apart by name.
        QCOMPARE(NamesOf(entries), (std::vector<std::string>{"December 1949", "March 1950", "Zed 1950"}));
        QCOMPARE(SlotFromEntry(entries[0]), 2);
        QVERIFY(BuildSortedEntries({MakeRecord(kDeletedSlot, "gone", Date(1950, 1, 1))}, '/').empty());
    }

    void fullFileSortsToAConsistentOrder()
    {
        // 32,768 records on few dates, so that names decide often; some dates
        // cannot be shown and some records are deleted.
        std::vector<BirthdayRecord> records;
        for (int k = 0; k < kMaxRecords; ++k) {
            // 7919 shares no factor with 1000, so 1000 records in a row get 1000 different
            // numbers. Records 0 and 3000 are both "B0" in 1950, so the sort also meets equal
            // dates with equal names.
            std::string name = (k % 2 ? "b" : "B") + std::to_string((k * 7919) % 1000);
            records.push_back(MakeRecord(static_cast<int16_t>(k), name, Date(1950 + k % 3, 1, 1)));
            // Odd records get a NaN, even ones 0.0, the day before the first valid date; both are
            // shown as question marks. A NaN compares false with everything, which could upset a
            // sort that used the raw number.
            if (k % 997 == 5)
                records.back().BirthDate = k % 2 ? std::nan("") : 0.0;
            if (k % 1000 == 999)
                records.back().Slot = kDeletedSlot;
        }
        const ListEntries entries = BuildSortedEntries(records, '/');
        // k % 1000 == 999 holds for 999, 1999 and so on to 31999, which makes 32 deleted records
        // and leaves 32,736 entries.
        QCOMPARE(entries.size(), std::size_t(kMaxRecords - 32));
        std::vector<bool> seen(kMaxRecords, false);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // No entry may sort before the one ahead of it; equal neighbours are allowed.
            if (i > 0)
                QVERIFY2(!EntryLess(entries[i], entries[i - 1]), std::string(entries[i]).c_str());
            const int slot = SlotFromEntry(entries[i]);
            // No slot turns up twice. Together with the size checked above, this means that each
            // live record is in the list exactly once.
            QVERIFY(slot >= 0 && slot < kMaxRecords && !seen[static_cast<std::size_t>(slot)]);
            QVERIFY(slot % 1000 != 999);
            seen[static_cast<std::size_t>(slot)] = true;
        }
        // The blank after B0 closes the name, so that a longer name starting with B0 would not
        // match.
        QVERIFY(entries.front().starts_with("1950/01/01\tB0 "));
        // Dates that cannot be shown come after all the real ones, as "?" does after the digits.
        QVERIFY(entries.back().starts_with("????"
                                           "/??"
                                           "/??\t"));
    }
};

QTEST_APPLESS_MAIN(TestListEntry)
#include "test_list_entry.moc"
