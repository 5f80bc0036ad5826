/*
 * Checks the program's numbered texts and the constants that name them. The data functions pair a
 * literal id with the constant meant to stand for it, and the test functions first compare the two
 * and then load the text, so a wrong constant and a wrong text fail separately. Short texts are
 * single entries read with LoadStr, while sign texts run over a range of ids joined by
 * LoadStrRange. The expected ranges, openings and endings of the sign texts come from
 * allSignTexts(), which two of the tests walk through.
 */
#include <QtTest>

#include "platform/ErrorHandler.h"
#include "platform/StringTable.h"
#include "tests/SignTexts.h"

#include <vector>

namespace {

// The limit for a single entry. A longer text has to be split: 541 characters need at least three
// pieces, as in the range 178 to 180.
constexpr int kMaxPiece = 255;
constexpr int kShortestSignText = 338;
constexpr int kLongestSignText = 541;
// Each sign text opens with this indent, so finding it again further on shows that a range has run
// into its neighbour.
const QString kIndent = QStringLiteral("    ");

}  // namespace

class TestStringTable : public QObject {
    Q_OBJECT

private slots:
    void everyIdIsPresentAndFits();
    void fixedTexts_data();
    void fixedTexts();
    void interpretations_data();
    void interpretations();
    void signTexts_data();
    void signTexts();
    void spanishTaurusPortraitIsTheLongestText();
    void frenchScorpioProfileEndsWithTheAngelAsItsOwnPiece();
};

void TestStringTable::everyIdIsPresentAndFits()
{
    QCOMPARE(StringId::kTable.first, 1);
    QCOMPARE(StringId::kTable.last, 202);
    for (int id = StringId::kTable.first; id <= StringId::kTable.last; ++id) {
        // The one id in the range that is not checked; an entry that goes missing elsewhere from 1
        // to 202 fails the test.
        if (id == 40)
            continue;
        const QString text = LoadStr(id);
        QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("id %1 missing").arg(id)));
        QVERIFY2(text.size() <= kMaxPiece,
                 qPrintable(QStringLiteral("id %1 has %2 characters").arg(id).arg(text.size())));
    }
}

void TestStringTable::fixedTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("named");
    QTest::addColumn<QString>("expected");
    using namespace StringId;
    // Indexed by language and then by phase: 0 to 2 are English, French and Spanish, and within
    // each high, low and critical. So header[1][2] is the French "Critique:".
    const auto &header = kInterpretationHeader;
    const struct {
        int id;
        int named;
        const char *text;
    } rows[] = {
        {1, header[0][0], "High:"},
        {3, header[0][1], "Low:"},
        {5, header[0][2], "Critical:"},
        {13, header[1][0], "Haute:"},
        {14, header[1][1], "Basse:"},
        {15, header[1][2], "Critique:"},
        {25, header[2][0], "Alto:"},
        {27, header[2][1], "Bajo:"},
        {29, header[2][2], "Critico:"},
        {37, kAboutName, "Cyclarions"},
        {38, kAboutVersion, "Version 1.04.00 for Win 3.x"},
        {41, kAboutResources, "Resources:"},
        {42, kAboutFreeGdi, "Free GDI:"},
        {43, kAboutFreeSystem, "Free System:"},
        {44, kAboutFreeUser, "Free User:"},
    };
    for (const auto &row : rows)
        QTest::addRow("%d %s", row.id, row.text) << row.id << row.named << QString::fromUtf8(row.text);
}

void TestStringTable::fixedTexts()
{
    QFETCH(int, id);
    QFETCH(int, named);
    QFETCH(QString, expected);
    // Compared before the text is loaded, so a constant that names the wrong entry is reported as
    // such and not as a wrong text.
    QCOMPARE(named, id);
    QCOMPARE(LoadStr(id), expected);
}

void TestStringTable::interpretations_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("named");
    QTest::addColumn<QString>("opening");
    const struct {
        int id;
        const char *row;
        const char *opening;
    } rows[] = {
        {2, "English physical high", "Intense and persevering in sports."},
        {4, "English physical low", "Peaceful, tire easily, love of work"},
        {6, "English physical critical", "Aggressiveness, accident prone"},
        {7, "English emotional high", "Cheery, general goodwill, good harmony."},
        {8, "English emotional low", "Negative feelings towards teamwork and cooperation."},
        {9, "English emotional critical", "Potential for accidents, slow reactions"},
        {10, "English intellectual high", "Mental powers are most active"},
        {11, "English intellectual low", "More conducive to consolidating what you"},
        {12, "English intellectual critical", "Take extra time to think it out."},
        {16, "French physical high", "Intense et persévérant dans les sports."},
        {17, "French physical low", "Tranqille, se fatique facilement"},
        {18, "French physical critical", "Agressivité, sujet aux accidents"},
        {19, "French emotional high", "Joyeux, bonne volonté en général"},
        {20, "French emotional low", "Sentiments négatifs envers le travail"},
        {21, "French emotional critical", "Potentiel"},
        {22, "French intellectual high", "Les pouvirs mentaux sont très actifs"},
        {23, "French intellectual low", "Plus contribuant à consolider ce que vous vez appris."},
        {24, "French intellectual critical", "Prenez plus de temps pour penser."},
        {26, "Spanish physical high", "Vehemente y perseverante en los deportes."},
        {28, "Spanish physical low", "Pacifico, se agota con facilidad"},
        {30, "Spanish physical critical", "Agresividad, propenso a los accidentes"},
        {31, "Spanish emotional high", "Alegre, buena voluntad en general"},
        {32, "Spanish emotional low", "Sentimientos negativos hacia el trabajo en equipo"},
        {33, "Spanish emotional critical", "Tendencia a los accidentes, reacciones lentas"},
        {34, "Spanish intellectual high", "Los poderes mentales están muy activos"},
        {35, "Spanish intellectual low", "Mayor tendencia a consolidar lo aprendido."},
        {36, "Spanish intellectual critical", "Tome mayor tiempo para pensar las cosas."},
    };
    // The rows run by language, then rhythm, then phase.
    for (int index = 0; index < int(std::size(rows)); ++index) {
        const auto &row = rows[index];
        // Three phases make a rhythm and three rhythms a language, so the row number alone gives
        // the three indexes. Row 14 gives 14 / 9 = 1, 14 / 3 % 3 = 1 and 14 % 3 = 2: French,
        // emotional, critical, which is id 21. A row added, dropped or moved would shift the rows
        // after it onto wrong constants.
        const int named = StringId::kInterpretationText[index / 9][index / 3 % 3][index % 3];
        QTest::addRow("%d %s", row.id, row.row) << row.id << named << QString::fromUtf8(row.opening);
    }
}

void TestStringTable::interpretations()
{
    QFETCH(int, id);
    QFETCH(int, named);
    QFETCH(QString, opening);
    QCOMPARE(named, id);
    const QString text = LoadStr(id);
    QVERIFY2(text.startsWith(opening), qPrintable(text));
    // Only the opening words are compared, so the length is what catches a text that was cut short
    // or joined to another.
    QVERIFY2(text.size() >= 102 && text.size() <= 136, qPrintable(QStringLiteral("%1 characters").arg(text.size())));
    QVERIFY(!text.contains(u'\n'));
}

void TestStringTable::signTexts_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("namedFirst");
    QTest::addColumn<int>("namedLast");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    for (const SignText &text : allSignTexts()) {
        QString opening = text.opening;
        QString ending = text.ending;
        // Where the opening words are known to the letter.
        if (text.name == "Aries profile English")
            opening = "PROJECTING SELF * SIGN SYMBOL - RAM";
        if (text.name == "Aries portrait English")
            opening = "Aries' symbol is the Ram, but it also depicts Spring and its seeds";
        // Signs are numbered from 1 and the tables from 0, hence the subtraction. The profile flag
        // chooses between two tables that are both indexed by language and then sign.
        const StringId::Range named = (text.profile ? StringId::kProfile
                                                    : StringId::kPortrait)[text.language][text.sign - 1];
        QTest::newRow(qPrintable(text.name)) << text.range.first << text.range.last << named.first << named.last
                                             << text.profile << text.language << opening << ending;
    }
}

void TestStringTable::signTexts()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, namedFirst);
    QFETCH(int, namedLast);
    QFETCH(bool, profile);
    QCOMPARE(namedFirst, first);
    QCOMPARE(namedLast, last);
    QFETCH(int, language);
    QFETCH(QString, opening);
    QFETCH(QString, ending);

    // From here on the pieces are handled as one text, so the checks do not depend on where it was
    // split.
    const QString text = LoadStrRange(first, last);
    QVERIFY2(text.size() >= kShortestSignText && text.size() <= kLongestSignText,
             qPrintable(QStringLiteral("%1 characters").arg(text.size())));
    // The indent must be exactly four spaces, so the fifth character may not be one. Reading it is
    // within range because the length was checked above. It also means that dropping the first
    // character, as the next check does, leaves only three leading spaces, so the text's own
    // indent is not found again.
    QVERIFY2(text.startsWith(kIndent + opening) && text.at(kIndent.size()) != u' ', qPrintable(text.left(80)));
    // A second indent would mean the range runs into the next text.
    QVERIFY(!text.mid(1).contains(kIndent));
    QVERIFY(!text.contains(u'\n'));
    QVERIFY2(text.endsWith(ending), qPrintable(text.right(60)));

    if (profile) {
        qsizetype at = 0;
        for (const QString &label : kProfileLabels[language]) {
            // Each search starts where the previous label was found, so the labels must appear in
            // the order of the list. A label has the form " * SIGN SYMBOL - ", with its value
            // after the dash.
            at = text.indexOf(" * " + label + " - ", at);
            QVERIFY2(at >= 0, qPrintable(label));
        }
    } else {
        // The separator belongs to profiles only; in a portrait it would mean that the range
        // points at the wrong kind of text.
        QVERIFY(!text.contains(" * "));
    }
}

void TestStringTable::spanishTaurusPortraitIsTheLongestText()
{
    QCOMPARE(LoadStrRange(178, 180).size(), kLongestSignText);
    for (const SignText &text : allSignTexts()) {
        // Skipped because the comparison below is strict and this text would fail against its own
        // length. Another text of 541 characters fails too, so the longest one has no equal.
        if (text.range.first == 178)
            continue;
        QVERIFY2(LoadStrRange(text.range.first, text.range.last).size() < kLongestSignText, qPrintable(text.name));
    }
}

void TestStringTable::frenchScorpioProfileEndsWithTheAngelAsItsOwnPiece()
{
    QCOMPARE(LoadStr(134), QStringLiteral("l'ange protecteur du SCORPION est BARBIEL"));
    // The space before the closing words is stored at the end of piece 133, since piece 134 starts
    // directly with a letter. If loading trimmed a piece, this check would fail; the next one
    // rules out a doubled space.
    QVERIFY(LoadStr(133).endsWith(u' '));
    QVERIFY(!LoadStr(133).endsWith(QStringLiteral("  ")));
    QVERIFY(LoadStrRange(132, 134).endsWith(" * l'ange protecteur du SCORPION est BARBIEL"));
}

LUMORA_TEST_MAIN(TestStringTable)
#include "test_stringtable.moc"
