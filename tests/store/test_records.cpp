// Byte layout of the two record kinds and the Windows-1252 names they hold.

#include <QtTest>

#include <cmath>

#include "StoreTestSupport.h"
#include "store/Cp1252.h"
#include "store/PersonRecord.h"

namespace {

// The QByteArray constructor copies the bytes, so the result stays valid after a temporary array
// from a Serialize call is gone.
QByteArray Bytes(const unsigned char *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

template <std::size_t N>
QByteArray Bytes(const std::array<unsigned char, N> &array)
{
    return Bytes(array.data(), N);
}

// Name field as stored: length byte, characters, zeros up to 40.
QByteArray NameField(const QByteArray &characters)
{
    // The first argument is a count and the second the byte to repeat. "Zo\xEB" gives 03 5A 6F EB
    // and 37 zeros, 41 bytes in all. The characters must number at most 40, or the field comes out
    // longer than that.
    QByteArray field(1, static_cast<char>(characters.size()));
    field += characters;
    field += QByteArray(40 - characters.size(), '\0');
    return field;
}

QByteArray AllBytes()
{
    QByteArray all;
    // The counter is an int because an 8-bit type could never reach 256 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    return all;
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void recordFieldsAtTheirOffsets()
    {
        // Each field gets a different value, so two swapped fields would show. 258 is 0x0102 and
        // must be stored as 02 01, which pins the low byte first.
        BirthdayRecord record;
        record.Slot = 258;
        record.SpanDays = 93;
        record.Span = 1;
        record.Language = 2;
        record.Name = "Zo\xEB";
        record.BirthDate = 730120;  // 1 January 2000

        // The hex is written by hand, so a mistake made alike in writing and parsing can't hide.
        // Offsets: slot 0, span days 2, span 4, language 6, name length 8, characters 9 to 48,
        // date 49 to 56 as a little-endian double.
        const QByteArray expected = QByteArray::fromHex("0201"
                                                        "5d00"
                                                        "0100"
                                                        "0200") +
                                    NameField("Zo\xEB") + QByteArray::fromHex("0000000010482641");
        QCOMPARE(expected.size(), 57);
        QCOMPARE(Bytes(SerializeRecord(record)), expected);
        QCOMPARE(ParseRecord(reinterpret_cast<const unsigned char *>(expected.constData())), record);
    }

    void legacyFieldsAtTheirOffsets()
    {
        LegacyBirthdayRecord record;
        record.SpanDays = 186;
        record.Span = 2;
        record.Language = 1;
        record.Name = "Ann";
        // Dates are day numbers: from here to 730120 in the test above are 10957 days, which is 30
        // years of 365 days and 7 leap days.
        record.BirthDate = 719163;  // 1 January 1970

        // The same layout without the leading slot, so every field sits two bytes earlier: name
        // length at 6, date at 47, 55 bytes in all.
        const QByteArray expected = QByteArray::fromHex("ba00"
                                                        "0200"
                                                        "0100") +
                                    NameField("Ann") + QByteArray::fromHex("0000000076f22541");
        QCOMPARE(expected.size(), 55);
        QCOMPARE(Bytes(SerializeLegacyRecord(record)), expected);

        const LegacyBirthdayRecord
            parsed = ParseLegacyRecord(reinterpret_cast<const unsigned char *>(expected.constData()));
        QCOMPARE(parsed.SpanDays, 186);
        QCOMPARE(parsed.Span, 2);
        QCOMPARE(parsed.Language, 1);
        QCOMPARE(parsed.Name, std::string("Ann"));
        QCOMPARE(parsed.BirthDate, 719163.0);
    }

    void signedFieldsAndFractionsSurvive()
    {
        BirthdayRecord record;
        // -2 has to come back as -2: parsing keeps a negative slot as stored and doesn't turn it
        // into kDeletedSlot.
        record.Slot = -2;
        record.SpanDays = -32768;
        record.Span = 32767;
        record.BirthDate = 1.5;
        const QByteArray bytes = Bytes(SerializeRecord(record));
        // Two's complement, low byte first: -2 is FE FF, -32768 is 00 80 and 32767 is FF 7F, so
        // both ends of the 16-bit range are covered.
        QCOMPARE(bytes.left(6), QByteArray::fromHex("feff"
                                                    "0080"
                                                    "ff7f"));
        // 1.5 is the double 0x3FF8000000000000. The date is stored as it is, not rounded to a
        // whole day.
        QCOMPARE(bytes.right(8), QByteArray::fromHex("000000000000f83f"));
        QCOMPARE(ParseRecord(SerializeRecord(record).data()), record);
    }

    void legacyFileFromDiskParses()
    {
        // Packed by tools/make_fixtures.py, not by the code under test.
        QFile file(FixturePath("mia.bio"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // ParseLegacyRecord gets a bare pointer and no length, so the size has to be checked
        // before the call.
        QCOMPARE(bytes.size(), 55);
        const LegacyBirthdayRecord legacy = ParseLegacyRecord(reinterpret_cast<const unsigned char *>(bytes.constData()));
        QCOMPARE(legacy.SpanDays, 93);
        QCOMPARE(legacy.Span, 1);
        QCOMPARE(legacy.Language, 1);
        QCOMPARE(legacy.Name, std::string("M\xED"
                                          "a"));
        QCOMPARE(legacy.BirthDate, EncodeDate(1949, 12, 12).value());

        const BirthdayRecord record = FromLegacy(legacy, 4);
        QCOMPARE(record.Slot, 4);
        // FromLegacy adds just the slot: without its first two bytes the new record equals the old
        // file byte for byte.
        QCOMPARE(Bytes(SerializeRecord(record)).mid(2), bytes);
    }

    void bytesAfterTheNameAreWrittenAsZeros()
    {
        // A record read with garbage after its name writes it back clean.
        QByteArray dirty = Bytes(SerializeRecord(MakeRecord(0, "Al", Date(1960, 1, 1))));
        // "Al" has its length at 8 and its letters at 9 and 10. The loop fills the unused rest of
        // the name, 11 to 48, and stops before the date at 49.
        for (int i = 11; i < 49; ++i)
            dirty[i] = '\xAA';
        const BirthdayRecord parsed = ParseRecord(reinterpret_cast<const unsigned char *>(dirty.constData()));
        QCOMPARE(parsed.Name, std::string("Al"));
        QCOMPARE(Bytes(SerializeRecord(parsed)).mid(8, 41), NameField("Al"));
    }

    void nameLongerThanFortyIsCut()
    {
        // 49 characters, nine more than the field holds. Written uncut, they would run into the
        // date.
        BirthdayRecord record = MakeRecord(0, std::string(45, 'n') + "tail", Date(1960, 1, 1));
        const QByteArray bytes = Bytes(SerializeRecord(record));
        QCOMPARE(bytes.size(), 57);
        QCOMPARE(bytes.mid(8, 41), NameField(QByteArray(40, 'n')));
        // The date's bytes are compared with those of a record that has an empty name, so they
        // can't depend on the name's length.
        QCOMPARE(bytes.right(8), Bytes(SerializeRecord(MakeRecord(0, "", Date(1960, 1, 1)))).right(8));
    }

    void nameLengthOverFortyIsReadAsForty_data()
    {
        QTest::addColumn<int>("lengthByte");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("40 is whole") << 40 << false;
        QTest::newRow("41") << 41 << true;
        QTest::newRow("255") << 255 << true;
    }

    void nameLengthOverFortyIsReadAsForty()
    {
        QFETCH(int, lengthByte);
        QFETCH(bool, damaged);
        BirthdayRecord record = MakeRecord(3, std::string(40, 'x'), Date(1970, 1, 1));
        RecordBytes bytes = SerializeRecord(record);
        // Only the length byte changes and the 40 characters stay. A stored 41 or 255 must
        // therefore parse to the very record that was serialized.
        bytes[8] = static_cast<unsigned char>(lengthByte);
        LegacyRecordBytes legacyBytes{};
        // Dropping the two slot bytes turns the 57-byte record into the 55-byte legacy form, with
        // the changed length byte now at index 6.
        std::copy(bytes.begin() + 2, bytes.end(), legacyBytes.begin());

        // The stored length is reported raw, 255 as 255. The limit of 40 applies when the record
        // is parsed.
        QCOMPARE(StoredNameLength(bytes.data()), lengthByte);
        QCOMPARE(StoredLegacyNameLength(legacyBytes.data()), lengthByte);
        // The flag starts as the opposite of what is expected, so the parser must set it in both
        // cases: to true for damage and to false for a whole name.
        bool flagged = !damaged;
        QCOMPARE(ParseRecord(bytes.data(), &flagged), record);
        QCOMPARE(flagged, damaged);
        flagged = !damaged;
        QCOMPARE(ParseLegacyRecord(legacyBytes.data(), &flagged).Name, record.Name);
        QCOMPARE(flagged, damaged);
    }

    void everyNameByteSurvivesRecordAndText()
    {
        // 256 byte values in 7 names of at most 40 characters.
        const QByteArray all = AllBytes();
        // Starts run 0, 40 and so on to 240. The last chunk has just 16 bytes, as mid() stops at
        // the end of the array.
        for (int start = 0; start < 256; start += 40) {
            const QByteArray chunk = all.mid(start, 40);
            // The size is passed along because the first chunk holds a zero byte, which would end
            // a C string at once.
            const std::string name(chunk.constData(), static_cast<std::size_t>(chunk.size()));
            const BirthdayRecord record = MakeRecord(1, name, Date(1980, 6, 15));
            QCOMPARE(ParseRecord(SerializeRecord(record).data()).Name, name);
            QCOMPARE(Utf8ToCp1252(Cp1252ToUtf8(name)), std::optional<std::string>(name));
        }
    }

    void cp1252ToUtf8_data()
    {
        QTest::addColumn<QByteArray>("cp1252");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Ann-Marie 3") << QStringLiteral("Ann-Marie 3");
        QTest::newRow("euro 0x80") << QByteArray("\x80") << QStringLiteral("\u20AC");
        QTest::newRow("s caron 0x8A") << QByteArray("\x8A") << QStringLiteral("\u0160");
        QTest::newRow("quotes 0x93 0x94") << QByteArray("\x93\x94") << QStringLiteral("\u201C\u201D");
        QTest::newRow("y diaeresis 0x9F") << QByteArray("\x9F") << QStringLiteral("\u0178");
        // These five bytes have no character in Windows-1252. Each maps to the code point of the
        // same number, so a name holding one still converts back unchanged.
        QTest::newRow("unassigned 0x81 0x8D 0x8F 0x90 0x9D")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
        QTest::newRow("latin-1 range") << QByteArray("\xA0\xE9\xF1\xFF") << QStringLiteral("\u00A0\u00E9\u00F1\u00FF");
    }

    void cp1252ToUtf8()
    {
        QFETCH(QByteArray, cp1252);
        QFETCH(QString, text);
        const std::string bytes = cp1252.toStdString();
        const std::string utf8 = text.toUtf8().toStdString();
        QCOMPARE(Cp1252ToUtf8(bytes), utf8);
        // The same row is checked backwards, so each pair must be exact in both directions.
        QCOMPARE(Utf8ToCp1252(utf8), std::optional<std::string>(bytes));
    }

    void textWithoutCp1252Form_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        // U+0080 is refused although U+0081 above is accepted: byte 0x80 already means the euro
        // sign, so storing it would bring back another character.
        QTest::newRow("C1 control U+0080 (0x80 is the euro)") << QByteArray("\xC2\x80");
        QTest::newRow("C1 control U+0082") << QByteArray("\xC2\x82");
        QTest::newRow("cyrillic") << QStringLiteral("\u0416").toUtf8();
        QTest::newRow("emoji") << QStringLiteral("\U0001F600").toUtf8();
        // From here on the bytes are not valid UTF-8. C0 AF is a two-byte form of "/", and ED A0
        // 80 encodes U+D800, half of a surrogate pair.
        QTest::newRow("stray continuation byte") << QByteArray("a\x80z");
        QTest::newRow("truncated sequence") << QByteArray("\xC3");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
    }

    void textWithoutCp1252Form()
    {
        QFETCH(QByteArray, utf8);
        QCOMPARE(Utf8ToCp1252(utf8.toStdString()), std::nullopt);
        PersonState person;
        person.Name = utf8.toStdString();
        // One name that can't be converted makes the whole conversion fail, instead of giving a
        // record with a changed or shortened name.
        QCOMPARE(RecordFromPerson(person, 0, 0), std::nullopt);
    }

    void recordAndPersonConvertBothWays()
    {
        // The name is 47 bytes, 7 and then 40 times "x", longer than a record holds. The literal
        // is split after \xE9 because the next "e" is a hex digit.
        const BirthdayRecord stored{7,
                                    93,
                                    ThreeMonths,
                                    French,
                                    "Ren\xE9"
                                    "e \x80" +
                                        std::string(40, 'x'),
                                    EncodeDate(1961, 4, 30).value()};
        PersonState person;
        person.Sign = 2;  // not in a record: kept
        PersonFromRecord(stored, person);
        // Nothing is cut in this direction: the person gets all 47 characters, which take 50 bytes
        // in UTF-8.
        QCOMPARE(person.Name, "Ren\u00E9e \u20AC" + std::string(40, 'x'));
        QCOMPARE(person.Span, stored.Span);
        QCOMPARE(person.SpanDays, stored.SpanDays);
        QCOMPARE(person.Language, stored.Language);
        QCOMPARE(person.BirthDate, stored.BirthDate);
        QCOMPARE(person.Sign, int16_t(2));

        // Back, with the name cut to what a record holds.
        const auto record = RecordFromPerson(person, 7, stored.BirthDate);
        QVERIFY(record);
        // The cut counts Windows-1252 bytes, not UTF-8 bytes. Of 40, the first 7 are "Ren\xE9e
        // \x80" and 33 are "x"; cutting the UTF-8 text at 40 bytes would leave only 30 of them.
        QCOMPARE(record->Name, stored.Name.substr(0, kNameCapacity));
        BirthdayRecord expected = stored;
        expected.Name.resize(kNameCapacity);
        QCOMPARE(*record, expected);
    }
};

QTEST_APPLESS_MAIN(TestRecords)
#include "test_records.moc"
