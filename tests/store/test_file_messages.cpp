// What the main window tells about old files imported and about a damaged
// birthday file, and that the file-full message groups as it is told.

#include <QtTest>

#include "store/Errors.h"
#include "store/FileMessages.h"

namespace {

// Checks the wording that ImportMessage, DamageMessage and FileFullError produce, comparing
// summaries and error texts in full so that a changed plural, blank line or separator fails a
// test. No birthday file is read: the tests fill ImportResult and FileContents by hand, and the
// helper here supplies numbered lines such as "f0.bio: unreadable" and "f1.bio: unreadable". A
// FileMessage has two halves, a short summary and details, and the details take over the full
// lists when these are too long for the summary.
std::vector<std::string> Files(int count, const std::string &what)
{
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i)
        files.push_back("f" + std::to_string(i) + ".bio: " + what);
    return files;
}

}  // namespace

class TestFileMessages : public QObject {
    Q_OBJECT
private slots:
    void importTellsLeftAndRepairedApart_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("repaired");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("details");
        QTest::newRow("nothing to tell") << 0 << 0 << QString() << QString();
        QTest::newRow("one left in place")
            << 1 << 0 << "1 old birthday file could not be imported and was left in place:\nf0.bio: unreadable"
            << QString();
        QTest::newRow("two repaired, none left")
            << 0 << 2
            << "2 old birthday files were imported with a repair:\nf0.bio: name length 57 read as 40\n"
               "f1.bio: name length 57 read as 40"
            << QString();
        // The two groups are parted by one blank line, files left in place first; each group picks
        // its own singular or plural.
        QTest::newRow("both groups")
            << 1 << 1
            << "1 old birthday file could not be imported and was left in place:\nf0.bio: unreadable\n\n"
               "1 old birthday file was imported with a repair:\nf0.bio: name length 57 read as 40"
            << QString();
        // With 12 + 3 names the summary keeps just the counts, each sentence ending in a full stop
        // instead of a colon and a list. The expected details are the opening words; the test
        // looks for the rest itself.
        QTest::newRow("too many for the box: counts, and the lists as details")
            << 12 << 3
            << "12 old birthday files could not be imported and were left in place.\n"
               "3 old birthday files were imported with a repair."
            << "12 old birthday files could not be imported and were left in place:";
    }

    void importTellsLeftAndRepairedApart()
    {
        QFETCH(int, left);
        QFETCH(int, repaired);
        QFETCH(QString, summary);
        QFETCH(QString, details);
        ImportResult result;
        result.problems = Files(left, "unreadable");
        result.repaired = Files(repaired, "name length 57 read as 40");
        const FileMessage message = ImportMessage(result);
        QCOMPARE(QString::fromStdString(message.summary), summary);
        QVERIFY2(QString::fromStdString(message.details).startsWith(details), message.details.c_str());
        if (!details.isEmpty()) {
            // Twelve files are numbered f0 to f11, so finding f11 shows that the list runs to its
            // last name.
            QVERIFY(message.details.find("f11.bio: unreadable") != std::string::npos);
            QVERIFY(message.details.find("\n\n3 old birthday files were imported with a repair:\nf0.bio") !=
                    std::string::npos);
        }
    }

    void damageIsSummedUpWithTheFullListAsDetails()
    {
        QCOMPARE(DamageMessage(FileContents{}).summary, std::string());
        FileContents contents;
        contents.fileName = "birthday.dat";
        contents.recordCount = 310;
        // 300 bad dates, one name length and one torn record make 302 damages, while the summary
        // counts them by kind against recordCount, 310.
        for (long k = 0; k < 300; ++k)
            contents.damage.push_back({FileDamage::Kind::NotADate, k, 0});
        contents.damage.push_back({FileDamage::Kind::NameLength, 301, 57});
        contents.damage.push_back({FileDamage::Kind::PartialRecord, -1, 20});
        const FileMessage message = DamageMessage(contents);
        QCOMPARE(QString::fromStdString(message.summary),
                 QString("The birthday file is damaged: 300 birth dates that are no dates, 1 name length over 40, "
                         "1 torn last record among its 310 records. The readable birthdays are listed; the "
                         "details say what is wrong where."));
        const QStringList lines = QString::fromStdString(message.details).split('\n');
        // One line for each damage and no newline at the end, which would make split() return 303
        // parts.
        QCOMPARE(lines.size(), 302);
        // The details must hold the DamageTexts lines in the same order.
        QCOMPARE(lines, [&] {
            QStringList texts;
            for (const std::string &text : DamageTexts(contents))
                texts << QString::fromStdString(text);
            return texts;
        }());
    }

    void fileFullGroupsWithTheSeparatorGiven()
    {
        // 32768 is grouped in threes from the right; what() takes a comma, message() the separator
        // handed in.
        const FileFullError full(32768);
        QCOMPARE(QString::fromStdString(full.what()),
                 QString("The birthday file is full: it already holds 32,768 records"));
        QCOMPARE(QString::fromStdString(full.message(".")),
                 QString("The birthday file is full: it already holds 32.768 records"));
        // U+202F, the narrow no-break space, takes three bytes in UTF-8, so the separator has to
        // be a string and not a single char.
        QCOMPARE(QString::fromStdString(full.message("\u202f")),
                 QString("The birthday file is full: it already holds 32\u202f768 records"));
    }
};

QTEST_APPLESS_MAIN(TestFileMessages)
#include "test_file_messages.moc"
