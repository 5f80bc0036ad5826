/*
 * Tests the functions that put report words and a person's age into shared globals, ReportWords
 * and CurrentPerson. Before each test row all the word fields get a marker text, so a comparison
 * afterwards shows both what was written and what was left alone. Expected words are compared
 * exactly, accents and blanks included. The age tests also replace the current time, which is put
 * back after each row.
 */
#include <QtTest>

#include <cmath>

#include "store/Clock.h"
#include "lang/Vocabulary.h"
#include "store/CurrentState.h"

namespace {

// Must differ from every expected word, or an untouched field could pass for a written one.
const char *const kSentinel = "unchanged";

void FillEveryWordWithSentinel()
{
    // Names the same twelve fields in the same order as AllWords(). A new field has to be added to
    // both lists, and to the count in outOfRangeChangesNothing().
    for (std::string *field :
         {&ReportWords.BornOn, &ReportWords.WhichWas, &ReportWords.AgeIn, &ReportWords.Days, &ReportWords.Physical,
          &ReportWords.Emotional, &ReportWords.Intellectual, &ReportWords.Low, &ReportWords.Critical,
          &ReportWords.High, &ReportWords.MonthName, &ReportWords.WeekdayName})
        *field = kSentinel;
}

QStringList AllWords()
{
    QStringList words;
    // The order matters: the ten fixed words come first, then month and weekday, which is how
    // fixedWords() builds its expected list.
    for (const std::string *field :
         {&ReportWords.BornOn, &ReportWords.WhichWas, &ReportWords.AgeIn, &ReportWords.Days, &ReportWords.Physical,
          &ReportWords.Emotional, &ReportWords.Intellectual, &ReportWords.Low, &ReportWords.Critical,
          &ReportWords.High, &ReportWords.MonthName, &ReportWords.WeekdayName})
        words << QString::fromStdString(*field);
    return words;
}

QString Word(const std::string &text)
{
    return QString::fromStdString(text);
}

// Used only to label test rows; the index is the language number passed to the functions.
const char *const kLanguageNames[3] = {"english", "french", "spanish"};

DayNumber Date(int year, int month, int day)
{
    // The result is unwrapped without a check, so this helper is only for dates that exist. It is
    // streamed into double columns, and QtTest wants the types to match.
    return EncodeDate(year, month, day).value();
}

}  // namespace

class TestVocabulary : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each data row, not just once per test function, so no row sees words
    // left by the one before.
    void init() { FillEveryWordWithSentinel(); }
    // Runs after a failed row too, so a fixed time set by ageInDays() cannot leak into later
    // tests.
    void cleanup() { SetNowForTesting(std::nullopt); }

    void fixedWords_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("words");  // BornOn .. High
        QTest::newRow("english") << 0 << QStringList{"Born on:",  "which was a ", "Age in", "Days",     "Physical",
                                                     "Emotional", "Intellectual", "low",    "critical", "high"};
        QTest::newRow("french") << 1
                                << QStringList{"Ne:",          "c'etait ",       "Age  au", "Jours",    "Physique",
                                               "Émotionnelle", "Intellectuelle", "basse",   "critique", "haute"};
        QTest::newRow("spanish")
            << 2 << QStringList{"Fecha de nacimiento:", "que fué un ", "Edad en", "Días", "Fisico", "Emocional",
                                "Intelectual",          "bajo",        "critico", "alto"};
    }
    void fixedWords()
    {
        QFETCH(int, language);
        QFETCH(QStringList, words);
        // Fills ten of the twelve fields in one call; the two sentinels appended below prove that
        // it leaves the others alone.
        FillReportWords(static_cast<int16_t>(language));
        QStringList expected = words;
        expected << kSentinel << kSentinel;  // month and weekday are not fixed words
        QCOMPARE(AllWords(), expected);
    }

    void monthNames_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");
        const char *const names[3][12] = {
            {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
             "November", "December"},
            {"janvier", "fevrier", "mars", "avril", "mai", "juin", "juillet", "aout", "septembre", "octobre",
             "novembre", "decembre"},
            {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
             "noviembre", "diciembre"},
        };
        for (int language = 0; language < 3; ++language)
            for (int month = 1; month <= 12; ++month)
                QTest::addRow("%s %d", kLanguageNames[language], month)
                    << language << month << QString::fromUtf8(names[language][month - 1]);
    }
    void monthNames()
    {
        QFETCH(int, language);
        QFETCH(int, month);
        QFETCH(QString, name);
        SetMonthName(static_cast<int16_t>(month), static_cast<int16_t>(language));
        QCOMPARE(Word(ReportWords.MonthName), name);
    }

    void weekdayNames_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("name");
        // Weekday 1 is Sunday, the numbering that weekdayOfBirth_data() relies on as well.
        const char *const names[3][7] = {
            {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"},
            {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
            {"domingo", "lunes", "martes", "miércoles", "jeuves", "viernes", "sábado"},
        };
        for (int language = 0; language < 3; ++language)
            for (int weekday = 1; weekday <= 7; ++weekday)
                QTest::addRow("%s %d", kLanguageNames[language], weekday)
                    << language << weekday << QString::fromUtf8(names[language][weekday - 1]);
    }
    void weekdayNames()
    {
        QFETCH(int, language);
        QFETCH(int, weekday);
        QFETCH(QString, name);
        SetWeekdayName(static_cast<int16_t>(weekday), static_cast<int16_t>(language));
        QCOMPARE(Word(ReportWords.WeekdayName), name);
    }

    // Any of these leaves all twelve fields as they were.
    void outOfRangeChangesNothing_data()
    {
        // Selects the function to call in the switch below. The fill takes no number, so its rows
        // carry a 0 there that is not used.
        QTest::addColumn<int>("operation");  // 0 fill, 1 month, 2 weekday
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::newRow("fill language 3") << 0 << 3 << 0;
        QTest::newRow("fill language -1") << 0 << -1 << 0;
        QTest::newRow("month 0") << 1 << 0 << 0;
        QTest::newRow("month 13") << 1 << 0 << 13;
        QTest::newRow("month -1") << 1 << 1 << -1;
        // The month itself is valid here, so a wrong language alone must stop the write. The
        // weekday rows with number 3 check the same.
        QTest::newRow("month 5, language 3") << 1 << 3 << 5;
        QTest::newRow("weekday 0") << 2 << 0 << 0;
        QTest::newRow("weekday 8") << 2 << 2 << 8;
        QTest::newRow("weekday 3, language 3") << 2 << 3 << 3;
        // The smallest int16_t value, so the cast in the test keeps it unchanged.
        QTest::newRow("weekday 3, language -32768") << 2 << -32768 << 3;
    }
    void outOfRangeChangesNothing()
    {
        QFETCH(int, operation);
        QFETCH(int, language);
        QFETCH(int, number);
        const auto lang = static_cast<int16_t>(language);
        const auto n = static_cast<int16_t>(number);
        switch (operation) {
        case 0: FillReportWords(lang); break;
        case 1: SetMonthName(n, lang); break;
        case 2: SetWeekdayName(n, lang); break;
        }
        // Comparing all twelve fields, not just the one the function would write, also catches a
        // write to the wrong field.
        QCOMPARE(AllWords(), QStringList(12, kSentinel));
    }

    // (day number mod 7) + 1, so multiples of 7 are Sundays.
    void weekdayOfBirth_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        // 10957 days after 1970-01-01, as ageInDays_data() shows. 10957 mod 7 is 2, so the weekday
        // moves on from Thursday to Saturday.
        QTest::newRow("2000-01-01 english") << Date(2000, 1, 1) << 0 << "saturday";
        QTest::newRow("2000-01-01 french") << Date(2000, 1, 1) << 1 << "samedi";
        QTest::newRow("2000-01-01 spanish") << Date(2000, 1, 1) << 2 << "sábado";
        QTest::newRow("1970-01-01 english") << Date(1970, 1, 1) << 0 << "thursday";
        QTest::newRow("1970-01-01 french") << Date(1970, 1, 1) << 1 << "jeudi";
        QTest::newRow("1970-01-01 spanish") << Date(1970, 1, 1) << 2 << "jeuves";
        // 1 mod 7 + 1 is 2, and weekday 2 is Monday.
        QTest::newRow("day 1 is a monday") << 1.0 << 0 << "monday";
        // 7 mod 7 + 1 is 1, so the count wraps round to Sunday instead of reaching 8.
        QTest::newRow("day 7 is a sunday") << 7.0 << 0 << "sunday";
        QTest::newRow("9999-12-31") << Date(9999, 12, 31) << 2 << "viernes";
        // The fraction has to be cut off, not rounded: rounding up 0.99 would give Friday.
        QTest::newRow("time of day ignored") << Date(1970, 1, 1) + 0.99 << 0 << "thursday";
        QTest::newRow("1969-12-31 wednesday") << Date(1969, 12, 31) << 2 << "miércoles";
    }
    void weekdayOfBirth()
    {
        QFETCH(double, date);
        QFETCH(int, language);
        QFETCH(QString, name);
        SetWeekdayOfBirth(date, static_cast<int16_t>(language));
        QCOMPARE(Word(ReportWords.WeekdayName), name);
    }

    void weekdayOfBirthOtherLanguageChangesNothing()
    {
        // The date is valid, so only language 3 can be the reason that nothing is written.
        SetWeekdayOfBirth(Date(2000, 1, 1), 3);
        QCOMPARE(Word(ReportWords.WeekdayName), QString(kSentinel));
    }

    void ageInDays_data()
    {
        QTest::addColumn<double>("now");
        QTest::addColumn<double>("birth");
        QTest::addColumn<double>("age");
        // 2000 has a 29 February, so the span is 366 days and not 365.
        QTest::newRow("a leap year later") << Date(2001, 1, 1) << Date(2000, 1, 1) << 366.0;
        QTest::newRow("born today") << Date(2001, 1, 1) << Date(2001, 1, 1) << 0.0;
        QTest::newRow("born yesterday") << Date(2001, 1, 1) << Date(2000, 12, 31) << 1.0;
        // A birth date in the future gives a negative age; it is not held at zero.
        QTest::newRow("born in ten days") << Date(2001, 1, 1) << Date(2001, 1, 11) << -10.0;
        // Without dropping the 0.9 the age would come out as 366.9.
        QTest::newRow("evening: time of day dropped") << Date(2001, 1, 1) + 0.9 << Date(2000, 1, 1) << 366.0;
        // 30 years of 365 days are 10950, plus 7 leap days from 1972 to 1996.
        QTest::newRow("1970 to 2000") << Date(2000, 1, 1) << Date(1970, 1, 1) << 10957.0;
        QTest::newRow("year 1 to 9999") << Date(9999, 12, 31) << Date(1, 1, 1) << 3652058.0;
    }
    void ageInDays()
    {
        QFETCH(double, now);
        QFETCH(double, birth);
        QFETCH(double, age);
        // Today() is the midnight of now.
        QCOMPARE(AgeInDays(birth, std::floor(now)), age);
        // The time has to be fixed before ComputeAgeInDays() runs, because that function takes
        // only the birth date and finds today by itself.
        SetNowForTesting(now);
        // No row expects 12345, so a missing store is noticed even where the right age is 0.
        CurrentPerson.AgeInDays = 12345;
        ComputeAgeInDays(birth);
        QCOMPARE(CurrentPerson.AgeInDays, age);
    }
};

QTEST_APPLESS_MAIN(TestVocabulary)
#include "test_vocabulary.moc"
