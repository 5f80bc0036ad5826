/*
 * Tests how a day and month lead to a sun sign, and how sign and language lead to its name. The
 * results are checked twice: from the functions that return them, and from DetermineSunSign(),
 * which stores them in the global CurrentPerson. That global is set to marker values before each
 * row, so the failure cases can tell a field that was kept from one that was written.
 */
#include <QtTest>

#include "lang/ZodiacSign.h"
#include "store/CurrentState.h"

namespace {

const char *const kLanguageNames[3] = {"english", "french", "spanish"};

// Sign names by sign (1..12) and language, as the reports show them.
const char *const kNames[12][3] = {
    {"A R I E S", "B É L I E R", "A R I E S"},
    {"T A U R U S", "T A U R E A U", "T A U R O"},
    {"G E M I N I", "G É M E A U", "G E M E N I S"},
    {"C A N C E R", "C A N C E R", "C A N C E R"},
    {"L E O", "L I O N", "L E O"},
    {"V I R G O", "V I E R G E", "V I R G O"},
    {"L I B R A", "B A L A N C E", "L I B R A"},
    {"S C O R P I O", "S C O R P I O N", "E S C O R P I O N"},
    {"S A G I T T A R I U S", "S A G I T T A I R E", "S A G I T A R I O"},
    {"C A P R I C O R N", "C A P R I C O R N E", "C A P R I C O R N I O"},
    {"A Q U A R I U S", "V E R S E A U", "A C U A R I O"},
    {"P I S C E S", "P O I S S O N S", "P I C I S"},
};

// Per month: the last day of the sign carried over from the month before,
// that sign, and the sign beginning in the month.
struct Boundary {
    // In January, {19, 10, 11} means that days 1 to 19 belong to sign 10 and day 20 starts sign
    // 11.
    int lastDay;
    int earlier;
    int later;
};
// Indexed by month - 1. The later sign of one month is the earlier sign of the next, and
// December's 10 leads back to January's.
const Boundary kBoundaries[12] = {
    {19, 10, 11}, {18, 11, 12}, {20, 12, 1}, {19, 1, 2}, {20, 2, 3}, {20, 3, 4},
    {22, 4, 5},   {22, 5, 6},   {22, 6, 7},  {22, 7, 8}, {21, 8, 9}, {21, 9, 10},
};

void Forget()
{
    // 99 lies outside the signs 1 to 12 and "previous" is no sign's name, so neither can be
    // mistaken for a result.
    CurrentPerson.Sign = 99;
    CurrentPerson.SignName = "previous";
}

}  // namespace

class TestZodiac : public QObject {
    Q_OBJECT

private slots:
    void init() { Forget(); }

    void signs_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("name");
        // Both sides of every month's boundary, and the month's first day.
        for (int month = 1; month <= 12; ++month) {
            const Boundary &b = kBoundaries[month - 1];
            for (int language = 0; language < 3; ++language) {
                // Three days per month are enough to fix the boundary. For March they are 1 and 20
                // with sign 12, then 21 with sign 1.
                for (auto [day, sign] :
                     {std::pair{1, b.earlier}, std::pair{b.lastDay, b.earlier}, std::pair{b.lastDay + 1, b.later}})
                    QTest::addRow("%02d-%02d %s", month, day, kLanguageNames[language])
                        << day << month << language << sign << QString::fromUtf8(kNames[sign - 1][language]);
            }
        }
        // Days outside the month compare as unsigned numbers: the later sign.
        QTest::newRow("day 0 of January") << 0 << 1 << 0 << 11 << "A Q U A R I U S";
        // The table above stops at day 19 for February; the leap day is simply later than 18 and
        // needs no year.
        QTest::newRow("29 February") << 29 << 2 << 0 << 12 << "P I S C E S";
        QTest::newRow("31 April") << 31 << 4 << 1 << 2 << "T A U R E A U";
        // The largest uint16_t value. The column is int, so 65535 reaches the cast in signs()
        // unchanged.
        QTest::newRow("day 65535 of March") << 65535 << 3 << 1 << 1 << "B É L I E R";
        QTest::newRow("31 December") << 31 << 12 << 2 << 10 << "C A P R I C O R N I O";
    }
    void signs()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, language);
        QFETCH(int, sign);
        QFETCH(QString, name);
        // The pure functions, then the procedure that stores their results.
        const auto pure = SunSignOf(static_cast<uint16_t>(day), static_cast<uint16_t>(month));
        // Stops the row here if there is no sign, before the result is dereferenced.
        QVERIFY(pure);
        QCOMPARE(int(*pure), sign);
        QCOMPARE(QString::fromStdString(SignNameOf(*pure, static_cast<int16_t>(language)).value()), name);
        // The stored values must match the same expectations as the pure results, so the two ways
        // cannot drift apart unnoticed.
        DetermineSunSign(static_cast<uint16_t>(day), static_cast<uint16_t>(month), static_cast<int16_t>(language));
        QCOMPARE(int(CurrentPerson.Sign), sign);
        QCOMPARE(QString::fromStdString(CurrentPerson.SignName), name);
    }

    void monthOutsideYearChangesNothing_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("0") << 0;
        QTest::newRow("13") << 13;
        QTest::newRow("65535") << 65535;
    }
    void monthOutsideYearChangesNothing()
    {
        QFETCH(int, month);
        QCOMPARE(SunSignOf(10, static_cast<uint16_t>(month)), std::nullopt);
        // Day 10 and language 0 are valid, so the month alone must keep both fields from changing.
        DetermineSunSign(10, static_cast<uint16_t>(month), 0);
        QCOMPARE(int(CurrentPerson.Sign), 99);
        QCOMPARE(CurrentPerson.SignName, std::string("previous"));
    }

    // The sign is stored before the language is looked at.
    void otherLanguageSetsSignKeepsName_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }
    void otherLanguageSetsSignKeepsName()
    {
        QFETCH(int, language);
        QCOMPARE(SignNameOf(Cancer, static_cast<int16_t>(language)), std::nullopt);
        // 22 July is the last day of sign 4, so the sign changes from 99 to 4 while the name keeps
        // its marker. A caller can therefore be left with a new sign beside an old name.
        DetermineSunSign(22, 7, static_cast<int16_t>(language));
        QCOMPARE(int(CurrentPerson.Sign), 4);
        QCOMPARE(CurrentPerson.SignName, std::string("previous"));
    }
};

// Creates no application object, so these tests cannot rely on one. The .moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestZodiac)
#include "test_zodiac.moc"
