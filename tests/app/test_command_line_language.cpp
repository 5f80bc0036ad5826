// The command words in the desktop's language, with no Qt: the language
// chosen from the environment as the windows choose it, their help, usage
// errors and import lines translated, and what scripts read (CSV headers and
// values) the same in every language.

#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/CommandLine.h"
#include "app/CommandText.h"
#include "tests/support/EnglishLeft.h"
#include "tests/support/TestSupport.h"

namespace {

const std::string kFixture = LUMORA_TEST_DATA "/store/commands.dat";
const std::string kAddressBook = LUMORA_TEST_DATA "/contacts/apple_no_year.vcf";
// Day 1 is 0001-01-01: the 2025 years before 2026 hold 739616 days and 22 December is day 356,
// which gives 739972. Passing a fixed day keeps what the commands print independent of the date of
// the test run.
const DayNumber kToday = 739972;  // 2026-12-22

struct Run {
    std::string out;
    std::string err;
    int code;
};

// Runs a command inside the test process, with string streams in place of standard output and
// error. The language is a setting that outlives the call, so it is put back to English afterwards
// and the next run or CommandHelp() starts from a known state.
Run RunIn(const std::string &language, const std::vector<std::string> &words, const std::string &file = kFixture)
{
    SetCommandLanguage(language);
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandWord(words, {file, kToday}, out, err);
    SetCommandLanguage("en");
    return {out.str(), err.str(), code};
}

// An empty value removes the variable instead of setting it to an empty string, so a row can write
// "" for one that is absent.
void SetVariable(const char *name, const QString &value)
{
    if (value.isEmpty())
        unsetenv(name);
    else
        setenv(name, value.toUtf8().constData(), 1);
}

}  // namespace

// Qt Test calls the private slots by itself: a slot ending in _data fills a table, and the test of
// the same name then runs once for each row. Renaming a test means renaming its _data slot too.
class TestCommandLineLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
    void formatFillsEachPlaceOnce();
    void messagesReadInTheLanguage_data();
    void messagesReadInTheLanguage();
    void fileMessagesReadInTheLanguage_data();
    void fileMessagesReadInTheLanguage();
    void scriptsReadTheSameCsv_data();
    void scriptsReadTheSameCsv();
};

// Rows give the four variables in the order of the columns, then the language expected. LANGUAGE,
// LC_ALL and LC_MESSAGES are each shown to win over LANG, and English is the answer when no
// carried language is named.
void TestCommandLineLanguage::languageFromTheEnvironment_data()
{
    QTest::addColumn<QString>("languageList");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG alone") << ""
                                << ""
                                << ""
                                << "fr_FR.UTF-8"
                                << "fr";
    QTest::newRow("LC_ALL before LANG") << ""
                                        << "de_DE.UTF-8"
                                        << ""
                                        << "fr_FR.UTF-8"
                                        << "de";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "es_ES.UTF-8"
                                             << "fr_FR.UTF-8"
                                             << "es";
    // pt_BR heads the list but is passed over, and the search moves on to es instead of falling
    // back to English or to LANG's German.
    QTest::newRow("LANGUAGE's list first") << "pt_BR:es"
                                           << ""
                                           << ""
                                           << "de_DE.UTF-8"
                                           << "es";
    QTest::newRow("English named before French") << "en_GB:fr"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "en";
    // C in LC_ALL means English and hides LANG: if it were skipped like an empty variable, fr_FR
    // would give fr.
    QTest::newRow("C locale") << ""
                              << "C"
                              << ""
                              << "fr_FR.UTF-8"
                              << "en";
    QTest::newRow("a language not carried") << ""
                                            << ""
                                            << ""
                                            << "ja_JP.UTF-8"
                                            << "en";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
}

void TestCommandLineLanguage::languageFromTheEnvironment()
{
    QFETCH(QString, languageList);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // Taken before the first change, and in the same order as names below, since the loop pairs
    // the two arrays by index.
    const QByteArray saved[] = {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    SetVariable("LANGUAGE", languageList);
    SetVariable("LC_ALL", lcAll);
    SetVariable("LC_MESSAGES", lcMessages);
    SetVariable("LANG", lang);
    // Kept in a variable so that the environment is restored before the comparison. QCOMPARE
    // returns from the function when it fails, and a restore placed after it would be missed,
    // leaving this row's variables to later rows.
    const std::string language = CommandLanguageFromEnvironment();
    const char *names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (int k = 0; k < 4; ++k)
        SetVariable(names[k], QString::fromLocal8Bit(saved[k]));
    QCOMPARE(QString::fromStdString(language), chosen);
}

void TestCommandLineLanguage::formatFillsEachPlaceOnce()
{
    // A value put in is not searched for places again, so the %2 inside the first value stays
    // text. Replacing %1 and then %2 over the whole string would give "ab of b".
    QCOMPARE(FormatText("%1 of %2", {"a%2", "b"}), std::string("a%2 of b"));
    QCOMPARE(FormatText("%2, %1", {"x", "y"}), std::string("y, x"));
    // A place with no value and a per cent sign stay as they are.
    QCOMPARE(FormatText("%3 at 100 %", {"x"}), std::string("%3 at 100 %"));
}

void TestCommandLineLanguage::messagesReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"fr", "es", "de"})
        QTest::newRow(language) << QString(language);
}

// Each message differs from the English one but keeps what it names: the
// option, the command, the person's line of the address book.
void TestCommandLineLanguage::messagesReadInTheLanguage()
{
    QFETCH(QString, language);
    const std::string lang = language.toStdString();
    // Command lines that must be refused, for reasons such as an unknown option, a slot that is no
    // number or a month 13. A case added here has to end with code 2.
    const std::vector<std::vector<std::string>> cases = {
        {"list", "--bogus"},
        {"bogus"},
        {"values", "--slot", "x"},
        {"values", "--from", "2026-13-01", "--slot", "0"},
        {"compatibility", "--slot", "0"},
        {"export-ics"},
        {"list", "extra"},
    };
    for (const std::vector<std::string> &words : cases) {
        const Run english = RunIn("en", words);
        const Run translated = RunIn(lang, words);
        const QString where = QString::fromStdString(words.front() + " " + (words.size() > 1 ? words[1] : ""));
        QCOMPARE(translated.code, english.code);
        QVERIFY2(english.code == 2, qPrintable(where));
        QVERIFY2(translated.err != english.err, qPrintable(where + ": " + QString::fromStdString(translated.err)));
        QVERIFY2(translated.err.rfind("lumora", 0) == 0, qPrintable(where));
        // A typed word must reappear in the translation if the English message quotes it. Words of
        // one or two characters are left out, because "x" or "0" could turn up in a sentence by
        // chance.
        for (const std::string &word : words)
            if (english.err.find(word) != std::string::npos && word.size() > 2)
                QVERIFY2(translated.err.find(word) != std::string::npos,
                         qPrintable(where + " lost " + QString::fromStdString(word)));
    }
    // CommandHelp() follows the current setting, so its text is copied while lang is set. English
    // must be back before the comparison, or the help would be compared with itself.
    SetCommandLanguage(lang);
    const std::string help = CommandHelp();
    SetCommandLanguage("en");
    QVERIFY(help != CommandHelp());
    // Command names are not translated: each must still stand in the help after two spaces, as in
    // "  list".
    for (const CommandWord &word : CommandWords())
        QVERIFY(help.find("  " + std::string(word.name)) != std::string::npos);

    // Import's lines: the verdict in the language, the birthday and name as read.
    const Run english = RunIn("en", {"import", kAddressBook, "--dry-run"});
    const Run translated = RunIn(lang, {"import", kAddressBook, "--dry-run"});
    QCOMPARE(translated.code, 0);
    QVERIFY(english.out.find("skipped: no year of birth\t") != std::string::npos);
    QVERIFY(translated.out.find("no year of birth") == std::string::npos);
    std::istringstream englishLines(english.out), translatedLines(translated.out);
    // Lines are compared in pairs from their first tab on, as the verdict before it may differ and
    // the rest must not. Both lines need a tab, since substr throws std::out_of_range when find
    // returns npos.
    for (std::string e, t; std::getline(englishLines, e) && std::getline(translatedLines, t);)
        QCOMPARE(QString::fromStdString(t.substr(t.find('\t'))), QString::fromStdString(e.substr(e.find('\t'))));
}

void TestCommandLineLanguage::fileMessagesReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("file");  // the birthday file
    const QString store = LUMORA_TEST_DATA "/store/";
    const QString contacts = LUMORA_TEST_DATA "/contacts/";
    struct Case {
        const char *name;
        QStringList words;
        QString file;
    };
    const Case cases[] = {
        {"damaged records and a slot with no date", {"values", "--slot", "0"}, store + "bad-dates.dat"},
        {"a torn last record", {"list"}, store + "partial.dat"},
        {"a word of the window program", {"planner", "--year", "2026", "-"}, store + "commands.dat"},
        {"address book, broken CSV", {"import", contacts + "broken.csv", "--dry-run"}, store + "commands.dat"},
        {"address book, CSV without columns",
         {"import", contacts + "no_columns.csv", "--dry-run"},
         store + "commands.dat"},
        {"address book, ambiguous CSV", {"import", contacts + "ambiguous.csv", "--dry-run"}, store + "commands.dat"},
        {"address book, broken vCard", {"import", contacts + "broken.vcf", "--dry-run"}, store + "commands.dat"},
    };
    // Languages times cases gives 3 x 7 = 21 rows, named like "fr, a torn last record". A case
    // added to the array is checked in each language without further work.
    for (const QString language : {"fr", "es", "de"})
        for (const Case &c : cases)
            QTest::addRow("%s, %s", qPrintable(language), c.name) << language << c.words << c.file;
}

// What a command says about the files it reads, in each language: the same
// lines, and no English left in them (tests/support/EnglishLeft.h).
void TestCommandLineLanguage::fileMessagesReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    QFETCH(QString, file);
    std::vector<std::string> arguments;
    for (const QString &word : words)
        arguments.push_back(word.toStdString());
    const Run english = RunIn("en", arguments, file.toStdString());
    const Run translated = RunIn(language.toStdString(), arguments, file.toStdString());
    QVERIFY2(!english.err.empty(), "nothing was said");
    QCOMPARE(translated.code, english.code);
    QVERIFY2(translated.err != english.err, translated.err.c_str());
    // The wording may be longer or shorter, but a message dropped, added or split in translation
    // would change the number of lines.
    QCOMPARE(std::count(translated.err.begin(), translated.err.end(), '\n'),
             std::count(english.err.begin(), english.err.end(), '\n'));
    // The files' names and a vCard's own words stay as they are.
    const QStringList kept = {
        file,        QFileInfo(file).fileName(), words.size() > 1 ? words[1] : QString(), "BEGIN:VCARD",
        "END:VCARD", "lumora " + words[0] + ":"};
    const QStringList left = EnglishLeft(QString::fromStdString(english.err), QString::fromStdString(translated.err),
                                         language.toStdString(), kept);
    QVERIFY2(left.isEmpty(),
             qPrintable("still English: " + left.join(" / ") + "\nin: " + QString::fromStdString(translated.err)));
}

void TestCommandLineLanguage::scriptsReadTheSameCsv_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("values") << QStringList{"values", "--slot", "0", "--days", "3"};
    QTest::newRow("critical") << QStringList{"critical", "--days", "60"};
    QTest::newRow("upcoming") << QStringList{"upcoming", "--days", "365"};
    QTest::newRow("compatibility") << QStringList{"compatibility", "--slot", "0", "--slot", "1"};
    QTest::newRow("list") << QStringList{"list"};
}

void TestCommandLineLanguage::scriptsReadTheSameCsv()
{
    QFETCH(QStringList, words);
    std::vector<std::string> arguments;
    for (const QString &word : words)
        arguments.push_back(word.toStdString());
    // The English output is the reference. It must come from a successful run and hold something,
    // or empty outputs would pass as equal.
    const Run english = RunIn("en", arguments);
    QCOMPARE(english.code, 0);
    QVERIFY(!english.out.empty());
    for (const char *language : {"fr", "es", "de"})
        QCOMPARE(QString::fromStdString(RunIn(language, arguments).out), QString::fromStdString(english.out));
}

// A QCoreApplication is created, with no need of a display. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCommandLineLanguage)
#include "test_command_line_language.moc"
