// The year planner's PDF read back: twelve landscape pages of the locale's
// paper with the fonts embedded, each month's title, the birthdays with the
// age turned, a crowded day's "+N more", and the legend.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "lists/PlannerPages.h"
#include "platform/ErrorHandler.h"
#include "store/Errors.h"
#include "tests/support/TestSupport.h"

namespace {

// Gives the program's standard output, or an empty string when it cannot start, runs past a minute
// or exits with an error. The callers tell failure by the expected text being absent.
QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Ann and Ben share 4 May; forty people born on 10 June 1990 crowd that day.
SharedPeople Fixture()
{
    // The name in slot 2 holds ë as the single byte EB, while the page text is compared in UTF-8,
    // so the conversion on the way to the PDF is tested too.
    std::vector<BirthdayRecord> records = {MakeRecord(0, "Ann", Date(1980, 5, 4)),
                                           MakeRecord(1, "Ben", Date(1981, 5, 4)),
                                           MakeRecord(2, "Zo\xEB", Date(2000, 2, 29))};
    // Slots 3 to 42 make the forty, and slot numbers go on from the three people above.
    for (std::int16_t slot = 3; slot < 43; ++slot)
        records.push_back(MakeRecord(slot, "Crowd " + std::to_string(slot), Date(1990, 6, 10)));
    return std::make_shared<const People>(records, std::vector<std::int16_t>{});
}

}  // namespace

class TestPlannerPages : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Returns the file's path, or an empty one when it cannot be opened or written. The QFile is
    // closed as the function returns, so the whole PDF is on disk before another program reads it.
    QString writePdf(const PlannerPages &pages, const QString &name)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pages.pdf()) < 0)
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, not this function alone.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdffonts) is not installed");
    }

    void paperOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("paper");
        // In points, 72 to the inch: landscape A4 is 841.89 by 595.28, rounded to 842 by 595, and
        // Letter's 11 by 8.5 inches are 792 by 612.
        QTest::newRow("France: A4") << "fr_FR"
                                    << "842 x 595";
        QTest::newRow("United States: Letter") << "en_US"
                                               << "792 x 612";
    }
    void paperOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, paper);
        const QString path = writePdf(PlannerPages(Fixture(), 2027, {}, QLocale(locale)), locale + ".pdf");
        QVERIFY(!path.isEmpty());
        const QString info = Run("pdfinfo", {path});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+12\\n")), qPrintable(info));
        const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(info);
        QVERIFY(size.hasMatch());
        // The size may be printed with decimals, so both sides are rounded before they are
        // compared as text.
        QCOMPARE(QString("%1 x %2").arg(qRound(size.captured(1).toDouble())).arg(qRound(size.captured(2).toDouble())),
                 paper);
        const QString fonts = Run("pdffonts", {path});
        QVERIFY2(fonts.contains("Liberation"), qPrintable(fonts));
        // Columns: name, type, encoding, emb, sub, uni, object, generation.
        for (const QString &line : fonts.split('\n').mid(2, -1)) {
            const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            // A font type may contain a space, as "CID TrueType" does, so "emb" is counted from
            // the end: the fourth of eight columns is the fifth from last. The empty piece after
            // the last newline has too few fields and is passed over.
            if (fields.size() >= 5)
                QVERIFY2(fields[fields.size() - 5] == "yes", qPrintable("not embedded: " + line));
        }
    }

    void pagesSayWhatFallsOnEachDay()
    {
        const QString path = writePdf(PlannerPages(Fixture(), 2027, {}, QLocale("en_GB")), "year.pdf");
        QVERIFY(!path.isEmpty());
        // pdftotext ends each page with a form feed, so page n is at index n - 1 and a piece may
        // follow the last page; hence at least 12, not exactly 12.
        const QStringList pages = Run("pdftotext", {"-layout", path, "-"}).split('\f');
        QVERIFY(pages.size() >= 12);
        QVERIFY(pages[0].contains("January 2027"));
        QVERIFY(pages[11].contains("December 2027"));
        QVERIFY(pages[1].contains(QString::fromUtf8("Zoë (27)")));  // 29 February on the 28th
        // The age is the one reached in the planner's year: 2027 - 1980 = 47, and 46 for Ben, born
        // a year later.
        QVERIFY(pages[4].contains("Ann (47)"));
        QVERIFY(pages[4].contains("Ben (46)"));
        // How many names fit in a day's box depends on the layout, so any number of hidden people
        // will do.
        QVERIFY2(pages[5].contains(QRegularExpression("\\+\\d+ more")), qPrintable(pages[5]));
        QVERIFY(pages[0].contains("Triple critical day"));
        QVERIFY(pages[0].contains("Monday"));
        // Weeks from Monday in Britain: the first head of the grid.
        QVERIFY(pages[0].indexOf("Monday") < pages[0].indexOf("Sunday"));
    }

    void chosenPeopleOnly()
    {
        // The list holds slots, and 1 is Ben's; the empty list in the other tests takes in
        // everyone.
        const QString path = writePdf(PlannerPages(Fixture(), 2027, {1}, QLocale("en_GB")), "ben.pdf");
        const QStringList pages = Run("pdftotext", {"-layout", path, "-"}).split('\f');
        QVERIFY(pages.size() >= 12);
        QVERIFY(pages[4].contains("Ben (46)"));
        // Ann's birthday is on the same day as Ben's, so her absence shows that people are
        // filtered, not days.
        QVERIFY(!pages[4].contains("Ann"));
        QVERIFY(!pages[5].contains("Crowd"));
    }

    void yearOutsideTheCalendarIsRefused()
    {
        // The constructor itself must throw, since pdf() is not called here.
        QVERIFY_THROWS_EXCEPTION(LumoraError, PlannerPages(Fixture(), 10000, {}));
    }
};

LUMORA_TEST_MAIN(TestPlannerPages)
#include "test_planner_pages.moc"
