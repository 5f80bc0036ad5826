/*
 * Expands a constant table of twelve signs into 72 texts, six to a sign, that a test can loop over
 * or load as QtTest rows. Languages are indexes from 0 to 2 shared by the language names, the
 * profile labels, the mottos and the angel sentences, so all of these must keep the same order.
 * allSignTexts builds the list anew at each call, and AddSignTextRows copies its numbers, but not
 * the openings and endings, into the running test's data table.
 */
#pragma once
// The astrological texts as they are meant to read: for each sign its mottos
// and angel sentences in the three languages and the string ids of its six
// texts (profiles English, French, Spanish, then portraits), with the field
// labels of the profiles.

#include <QString>
#include <QStringList>
#include <QTest>
#include <vector>

#include "store/CurrentState.h"

// The position here is the language number that SignText carries and that the other arrays are
// indexed by.
inline const char *const kLanguages[] = {"English", "French", "Spanish"};

// One list per language, in the order of kLanguages. The first label of each list goes into the
// expected opening of a profile, so it must stay first. QString reads these plain literals as
// UTF-8, which the accented labels depend on.
inline const QStringList kProfileLabels[] = {
    {"SIGN SYMBOL", "RULING PLANET", "KEYPHRASE", "TRAITS", "QUALITY", "ELEMENT", "METAL", "GEM", "COLOR(S)"},
    {"SYMBOLE DU SIGNE", "PLANETE DOMINANTE", "PHRASE CLÉ", "TRAITS", "QUALITÉ", "ÉLÉMENT", "MÉTAL",
     "PIERRE PRÉCIEUSE", "COULEUR(S)"},
    {"SIMBOLO", "PLANETA DOMINANTE", "FRASE PRINCIPAL", "ATRIBUTOS", "CUALIDAD", "ELEMENTO", "METAL", "JOYA",
     "COLOR(ES)"},
};

// Both ends belong to the range: the English profile of Aries is 45 and 46, and that of Taurus
// starts at 47.
struct IdRange {
    int first;
    int last;
};

// One sign's mottos and angel sentences by language, and its resource ranges:
// profiles English, French, Spanish, then portraits in the same order.
struct Sign {
    // Read as Latin-1 when the row names are built, so it should stay plain ASCII; the mottos and
    // sentences are decoded as UTF-8 instead.
    const char *name;
    const char *mottos[3];
    const char *angelSentences[3];
    // Indexed by language for a profile and by language + 3 for a portrait.
    IdRange ranges[6];
};

// The position gives the sign's number, counted from 1, so a row moved or inserted renumbers those
// after it. Ranges hold two or three ids: the French profile of Scorpio has three, 132 to 134,
// where that of Libra has two.
inline const Sign kSigns[] = {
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
     {"EXPRESSING FEELING CONCRETELY", "EXPRIME SES SENTIMENTS CONCRÉTEMENT", "EXPRESION CONCRETA DE SENTIMIENTOS"},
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
     {"SAGITTARIUS protecting angel is ADUACHIEL", "l'ange protecteur du SAGITTAIRE est ADUACHIEL",
      "el ángel protector de SAGITARIO es ADUACHIEL"},
     {{61, 62}, {135, 136}, {163, 165}, {85, 86}, {109, 110}, {194, 195}}},
    {"Capricorn",
     {"EXPRESSING PRACTICAL APPLICATION", "S'EXPRIME PAR L'APPLICATION DU PRATIQUE", "EXPRESA APLICACION PRACTICA"},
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
    // Sign, kind and language, such as "Aries profile English"; the three together make it unique,
    // so a failing row can be told from the others.
    QString name;
    IdRange range;
    bool profile;
    int language;
    // Counted from 1, unlike language, which counts from 0: Aries is 1 and Pisces 12.
    int sign;
    // Set for profiles only; a portrait leaves this and ending as null strings.
    QString opening;
    QString ending;
};

// Texts come out sign by sign, the three profiles before the three portraits, so a text's index is
// (sign - 1) * 6 + column. The French portrait of Taurus is sign 2, column 4, hence index 10, with
// the ids 95 to 96.
inline std::vector<SignText> allSignTexts()
{
    std::vector<SignText> texts;
    for (int signIndex = 0; signIndex < int(std::size(kSigns)); ++signIndex) {
        const Sign &sign = kSigns[signIndex];
        for (int column = 0; column < 6; ++column) {
            // The six columns follow Sign::ranges: 0 to 2 are profiles, 3 to 5 portraits, and the
            // remainder by 3 gives the language in both halves. Column 4 is thus a portrait in
            // language 1, French.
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
                // For Aries in English this gives "PROJECTING SELF * SIGN SYMBOL - ", that is, the
                // motto followed by the first field label. The ending is " * " and the angel
                // sentence.
                text.opening = QString::fromUtf8(sign.mottos[language]) + " * " + kProfileLabels[language].first() +
                               " - ";
                text.ending = " * " + QString::fromUtf8(sign.angelSentences[language]);
            }
            texts.push_back(text);
        }
    }
    return texts;
}

// A row for each text, named after it, with the columns sign, language,
// kind (the report it follows), first and last (its string ids).
inline void AddSignTextRows()
{
    // QtTest wants the columns declared before the first row, and the values streamed below must
    // match them in order and type. That is why the report kind is cast to int.
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // A profile is filed under AgeReport and a portrait under DayOfBirthReport. The temporary
    // vector lives until the loop ends, so the references into it stay valid throughout.
    for (const SignText &text : allSignTexts())
        QTest::newRow(qPrintable(text.name))
            << text.sign << text.language << int(text.profile ? AgeReport : DayOfBirthReport) << text.range.first
            << text.range.last;
}
