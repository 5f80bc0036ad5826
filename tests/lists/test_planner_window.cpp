// The year planner window: this year and everyone at first, the people
// checked in its list, a PDF saved (".pdf" added to a bare name) or printed
// to a file where no printer is installed, and a choice of nobody refused.

#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include "lists/PlannerWindow.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/HelpKey.h"
#include "tests/support/PeopleOfFile.h"

namespace {

// Slots 0 and 1 match the rows of the window's list, so checking row 1 below chooses slot 1.
std::vector<BirthdayRecord> TwoPeople()
{
    return {MakeRecord(0, "Ann", Date(1970, 1, 1)), MakeRecord(1, "Bob", Date(1980, 1, 15))};
}

// If pdftotext cannot start, the text is empty and the caller's search for the month's title
// fails.
QString PdfText(const QString &path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// Each test declares the fixture before the window, so the fixture is set up before PeopleOfFile()
// is called and is destroyed only after the window.
class TestPlannerWindow : public QObject {
    Q_OBJECT

private slots:
    void opensOnThisYearForEveryone()
    {
        EditorFixture fixture(TwoPeople());
        TfrmYearPlanner window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The fixture's today is 1 January 2001, so the year does not depend on the machine's
        // clock.
        QCOMPARE(window.year(), 2001);
        QVERIFY(Child<QRadioButton>(&window, "rbtEveryone")->isChecked());
        auto *list = Child<QListWidget>(&window, "lstPeople");
        QCOMPARE(list->count(), 2);
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->item(0)->text(), QString("Ann (born 01/01/1970)"));
        QVERIFY(list->item(0)->flags() & Qt::ItemIsUserCheckable);
        // With everyone chosen no slots are listed: an empty list means all the people here, not
        // none.
        QVERIFY(window.chosenSlots().empty());
    }

    void f1OpensItsTopic()
    {
        EditorFixture fixture(TwoPeople());
        TfrmYearPlanner window(PeopleOfFile());
        CheckF1OpensTopic(&window, TfrmYearPlanner::kHelpContext);
    }

    void savesThePdfOfTheCheckedPeople_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The ending is recognised in either case: "plan" gains ".pdf", but "plan.PDF" is kept and
        // does not become "plan.PDF.pdf".
        QTest::newRow("name without .pdf") << "plan"
                                           << "plan.pdf";
        QTest::newRow("name with .PDF") << "plan.PDF"
                                        << "plan.PDF";
    }
    void savesThePdfOfTheCheckedPeople()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        EditorFixture fixture(TwoPeople());
        TfrmYearPlanner window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Child<QSpinBox>(&window, "spnYear")->setValue(2027);
        Child<QRadioButton>(&window, "rbtChosen")->setChecked(true);
        auto *list = Child<QListWidget>(&window, "lstPeople");
        // The list was disabled while everyone was chosen; the other radio button must enable it
        // before people can be checked.
        QVERIFY(list->isEnabled());
        list->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(window.chosenSlots(), std::vector<std::int16_t>{1});

        // The answer has to be set before the click, which then takes it as the file name instead
        // of waiting for a user.
        FileDialog::setNextAnswer(fixture.dir.filePath(typed));
        window.btnSavePdfClick();
        QFile pdf(fixture.dir.filePath(written));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with these five bytes, so this much is checked even where pdftotext is
        // missing.
        QVERIFY(pdf.read(5) == "%PDF-");
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed: the PDF's text is not read back");
        const QString text = PdfText(pdf.fileName());
        QVERIFY(text.contains("January 2027"));
        // Bob, born in 1980, turns 47 in 2027; Ann was left unchecked and must not appear.
        QVERIFY(text.contains("Bob (47)"));
        QVERIFY(!text.contains("Ann"));
    }

    void nobodyCheckedIsRefused()
    {
        EditorFixture fixture(TwoPeople());
        TfrmYearPlanner window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Child<QRadioButton>(&window, "rbtChosen")->setChecked(true);
        // A file name is ready although none should be used: if the choice of nobody were let
        // through, never.pdf would be written and the last check would find it.
        FileDialog::setNextAnswer(fixture.dir.filePath("never.pdf"));
        // Guarded gives false when the action was refused, and the reason is then read from the
        // last message box.
        QVERIFY(!Guarded([&] { window.btnSavePdfClick(); }));
        QVERIFY(MessageBox::lastShown().text.contains("Check the people"));
        QVERIFY(!QFile::exists(fixture.dir.filePath("never.pdf")));
    }
};

LUMORA_TEST_MAIN(TestPlannerWindow)
#include "test_planner_window.moc"
