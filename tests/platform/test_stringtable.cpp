#include <QtTest>

#include "platform/ErrorHandler.h"
#include "platform/StringTable.h"

#include <vector>

namespace {

constexpr int kMaxPiece = 255;
constexpr int kShortestSignText = 338;
constexpr int kLongestSignText = 541;
const QString kIndent = QStringLiteral("    ");

const char *const kLanguages[] = {"English", "French", "Spanish"};

const QStringList kProfileLabels[] = {
    {"SIGN SYMBOL", "RULING PLANET", "KEYPHRASE", "TRAITS", "QUALITY", "ELEMENT", "METAL", "GEM",
     "COLOR(S)"},
    {"SYMBOLE DU SIGNE", "PLANETE DOMINANTE", "PHRASE CLÉ", "TRAITS", "QUALITÉ", "ÉLÉMENT",
     "MÉTAL", "PIERRE PRÉCIEUSE", "COULEUR(S)"},
    {"SIMBOLO", "PLANETA DOMINANTE", "FRASE PRINCIPAL", "ATRIBUTOS", "CUALIDAD", "ELEMENTO",
     "METAL", "JOYA", "COLOR(ES)"},
};

struct IdRange {
    int first;
    int last;
};

// One sign's mottos and angel sentences by language, and its resource ranges:
// profiles English, French, Spanish, then portraits in the same order.
struct Sign {
    const char *name;
    const char *mottos[3];
    const char *angelSentences[3];
    IdRange ranges[6];
};

const Sign kSigns[] = {
    {"Aries",
     {"PROJECTING SELF", "DÉSIRE IMPRESSIONNER", "SER PROMINENTE"},
     {"ARIES protecting angel is MALCHIDAEL", "l'ange protecteur du BÉLIER est MALCHIDAEL",
      "el ángel protector de ARIES es MALCHIDAEL"},
     {{45, 46}, {118, 119}, {146, 147}, {69, 70}, {93, 94}, {175, 177}}},
    {"Taurus",
     {"BECOMING MY POTENTIAL", "VISE DON POTENTIEL", "POTENCIAL APROPIADO"},
     {"TAURUS protecting angel is ASMODEL", "l'ange protecteur du TAUREAU est ASMODEL",
      "el ángel protector de TAURO es ASMODEL"},
     {{47, 48}, {120, 121}, {148, 149}, {71, 72}, {95, 96}, {178, 180}}},
    {"Gemini",
     {"CONNECTING MY LINKAGE", "RACCORDER MES LIENS", "RELACIONANDO MIS LAZOS"},
     {"GEMINI protecting angel is AMBRIEL", "l'ange protecteur des GÉMEAUX est AMBRIEL",
      "el ángel protector de GÉMINIS es AMBRIEL"},
     {{49, 50}, {122, 123}, {150, 151}, {73, 74}, {97, 98}, {181, 183}}},
    {"Cancer",
     {"EXPRESSING FEELING CONCRETELY", "EXPRIME SES SENTIMENTS CONCRÉTEMENT",
      "EXPRESION CONCRETA DE SENTIMIENTOS"},
     {"CANCER protecting angel is MURIEL", "l'ange protecteur du CANCER est MURIEL",
      "el ángel protector de CÁNCER es MURIEL"},
     {{51, 52}, {124, 125}, {152, 153}, {75, 76}, {99, 100}, {184, 185}}},
    {"Leo",
     {"EXPRESSING CREATIVE WILL", "EXPRIME UNE VOLONTÉ CRÉATIVE", "EXPRESA VOLUNTAD CREATIVA"},
     {"LEO protecting angel is VERCHIERI", "l'ange protecteur du LION est VERCHIERI",
      "el ángel protector de LEO es VERCHIERI"},
     {{53, 54}, {126, 127}, {154, 155}, {77, 78}, {101, 102}, {186, 187}}},
    {"Virgo",
     {"HAVING IT ALL", "TOUT AVOIR", "LO TIENE TODO"},
     {"VIRGO protecting angel is HAMALIEL", "l'ange protecteur de la VIERGE est HAMALIEL",
      "el ángel protector de VIRGO es HAMALIEL"},
     {{55, 56}, {128, 129}, {156, 157}, {79, 80}, {103, 104}, {188, 189}}},
    {"Libra",
     {"RELATING TO OTHERS", "ALLIE AVEC LES AUTRES", "RELACIONANDOSE DON OTROS"},
     {"LIBRA protecting angel is ZURIEL", "l'ange protecteur de la BALANCE est ZURIEL",
      "el ángel protector de LIBRA es ZURIEL"},
     {{57, 58}, {130, 131}, {158, 159}, {81, 82}, {105, 106}, {190, 191}}},
    {"Scorpio",
     {"REBIRTH & UNITY", "LA RENAISSANCE ET L'UNITÉ", "RENACIMIENTO Y UNIDAD"},
     {"SCORPIO protecting angel is BARBIEL", "l'ange protecteur du SCORPION est BARBIEL",
      "el ángel protector de ESCORPIO es BARBIEL"},
     {{59, 60}, {132, 134}, {160, 162}, {83, 84}, {107, 108}, {192, 193}}},
    {"Sagittarius",
     {"MENTAL ALIGNMENT THROUGH PERCEPTION", "ALIGNEMENT MENTAL A TRAVERS LA PERCEPTION",
      "ADAPTACION MENTAL A TRAVES DE LA PERCEPCION"},
     {"SAGITTARIUS protecting angel is ADUACHIEL",
      "l'ange protecteur du SAGITTAIRE est ADUACHIEL",
      "el ángel protector de SAGITARIO es ADUACHIEL"},
     {{61, 62}, {135, 136}, {163, 165}, {85, 86}, {109, 110}, {194, 195}}},
    {"Capricorn",
     {"EXPRESSING PRACTICAL APPLICATION", "S'EXPRIME PAR L'APPLICATION DU PRATIQUE",
      "EXPRESA APLICACION PRACTICA"},
     {"CAPRICORN protecting angel is HANEB", "l'ange protecteur du CAPRICORNE est HANEB",
      "el ángel protector de CAPRICORNIO es HANEB"},
     {{63, 64}, {137, 139}, {166, 168}, {87, 88}, {111, 112}, {196, 197}}},
    {"Aquarius",
     {"CONVERTING IDEALS TO CONCRETE FORM", "CONVERTIT SE IDÉES EN DES FORMES CONCRETES",
      "CONVIERTE IDEALES A FORMAS CONCRETAS"},
     {"AQUARIUS protecting angel is GAMBRIEL", "l'ange protecteur du VERSEAU est GAMBRIEL",
      "el ángel protector de ACUARIO es GAMBRIEL"},
     {{65, 66}, {140, 142}, {169, 171}, {89, 90}, {113, 115}, {198, 200}}},
    {"Pisces",
     {"EXPRESSING TO FIND THE REAL SELF", "S'EMPRIME EN SE TROUVANT SOI-MEME",
      "EXPRESA DESEO DE ENCONTRAR EL YO VERDADERO"},
     {"PISCES protecting angel is BAREHIEL", "l'ange protecteur des POISSONS est BAREHIEL",
      "el ángel protector de PISCIS es BAREHIEL"},
     {{67, 68}, {143, 145}, {172, 174}, {91, 92}, {116, 117}, {201, 202}}},
};

// One assembled text of the meanings window, with what must open and close it.
struct SignText {
    QString name;
    IdRange range;
    bool profile;
    int language;
    int sign;
    QString opening;
    QString ending;
};

std::vector<SignText> allSignTexts()
{
    std::vector<SignText> texts;
    for (int signIndex = 0; signIndex < int(std::size(kSigns)); ++signIndex) {
        const Sign &sign = kSigns[signIndex];
        for (int column = 0; column < 6; ++column) {
            const bool profile = column < 3;
            const int language = column % 3;
            SignText text;
            text.name = QStringLiteral("%1 %2 %3")
                            .arg(QLatin1String(sign.name), QLatin1String(profile ? "profile" : "portrait"),
                                 QLatin1String(kLanguages[language]));
            text.range = sign.ranges[column];
            text.profile = profile;
            text.language = language;
            text.sign = signIndex + 1;
            if (profile) {
                text.opening = QString::fromUtf8(sign.mottos[language]) + " * " +
                               kProfileLabels[language].first() + " - ";
                text.ending = " * " + QString::fromUtf8(sign.angelSentences[language]);
            }
            texts.push_back(text);
        }
    }
    return texts;
}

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
    QVERIFY2(text.size() >= 102 && text.size() <= 136,
             qPrintable(QStringLiteral("%1 characters").arg(text.size())));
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
        const StringId::Range named =
            (text.profile ? StringId::kProfile : StringId::kPortrait)[text.language][text.sign - 1];
        QTest::newRow(qPrintable(text.name)) << text.range.first << text.range.last << named.first
                                             << named.last << text.profile << text.language
                                             << opening << ending;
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

    const QString text = LoadStrRange(first, last);
    QVERIFY2(text.size() >= kShortestSignText && text.size() <= kLongestSignText,
             qPrintable(QStringLiteral("%1 characters").arg(text.size())));
    QVERIFY2(text.startsWith(kIndent + opening) && text.at(kIndent.size()) != u' ',
             qPrintable(text.left(80)));
    // A second indent would mean the range runs into the next text.
    QVERIFY(!text.mid(1).contains(kIndent));
    QVERIFY(!text.contains(u'\n'));
    QVERIFY2(text.endsWith(ending), qPrintable(text.right(60)));

    if (profile) {
        qsizetype at = 0;
        for (const QString &label : kProfileLabels[language]) {
            at = text.indexOf(" * " + label + " - ", at);
            QVERIFY2(at >= 0, qPrintable(label));
        }
    } else {
        QVERIFY(!text.contains(" * "));
    }
}

void TestStringTable::spanishTaurusPortraitIsTheLongestText()
{
    QCOMPARE(LoadStrRange(178, 180).size(), kLongestSignText);
    for (const SignText &text : allSignTexts()) {
        if (text.range.first == 178)
            continue;
        QVERIFY2(LoadStrRange(text.range.first, text.range.last).size() < kLongestSignText,
                 qPrintable(text.name));
    }
}

void TestStringTable::frenchScorpioProfileEndsWithTheAngelAsItsOwnPiece()
{
    QCOMPARE(LoadStr(134), QStringLiteral("l'ange protecteur du SCORPION est BARBIEL"));
    QVERIFY(LoadStr(133).endsWith(u' '));
    QVERIFY(!LoadStr(133).endsWith(QStringLiteral("  ")));
    QVERIFY(LoadStrRange(132, 134).endsWith(" * l'ange protecteur du SCORPION est BARBIEL"));
}

LUMORA_TEST_MAIN(TestStringTable)
#include "test_stringtable.moc"
