// The compatibility window: the two people chosen, their three figures and
// mean, the chart control drawing both curves of the chosen rhythm from
// today, F1, names.

#include <QtTest>

#include <QAccessible>

#include <QComboBox>
#include <QLabel>

#include "chart/ChartControl.h"
#include "cycles/Compatibility.h"
#include "lists/CompatibilityWindow.h"
#include "cycles/CycleModel.h"
#include "platform/ErrorHandler.h"
#include "tests/support/PeopleOfFile.h"
#include "tests/support/HelpKey.h"
#include "store/BirthdayFile.h"
#include "store/PosixFile.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/BindTestFile.h"

namespace {

// Today is 1 January 2001 (ChartFixture); slot 1 is deleted.
struct WindowFixture : ChartFixture {
    // Writes the records back to back into a fresh birthday file and binds the program's file
    // names to the fixture's folder, so a window built from PeopleOfFile afterwards shows just
    // these people. An empty vector gives a file of zero bytes.
    explicit WindowFixture(const std::vector<BirthdayRecord> &records)
    {
        const std::string path = dir.filePath("birthday.dat").toStdString();
        BindTestFile(&ProgramFiles::birthdayFile, path);
        BindTestFile(&ProgramFiles::backupFile, dir.filePath("Birthday.bak"));
        std::vector<unsigned char> bytes;
        for (const BirthdayRecord &record : records) {
            const RecordBytes one = SerializeRecord(record);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        posixfile::ReplaceWholeFile(path, bytes);
    }
};

std::vector<BirthdayRecord> Everyone()
{
    // File order is Zed, Ann, Bea, while birth order is Ann, Zed, Bea, so a box filled in file
    // order would not match the indexes used below. Ghost must not be counted.
    return {MakeRecord(0, "Zed", Date(1985, 8, 8)), MakeRecord(kDeletedSlot, "Ghost", Date(1970, 1, 1)),
            MakeRecord(2, "Ann", Date(1980, 5, 5)), MakeRecord(3, "Bea", Date(1990, 1, 1))};
}

QString Text(QWidget *window, const char *name)
{
    // The name must be the object name of an existing label, since the pointer found is used at
    // once.
    return window->findChild<QLabel *>(name)->text();
}

QComboBox *Box(QWidget *window, const char *name)
{
    return window->findChild<QComboBox *>(name);
}

}  // namespace

class TestCompatibilityWindow : public QObject {
    Q_OBJECT

private slots:
    void figuresAndCurvesOfTheTwo()
    {
        WindowFixture fixture(Everyone());
        // Set before the window is built, because the first box is expected to open on the current
        // record.
        CurrentRecord = Everyone()[0];  // Zed, chosen in the main list
        TfrmCompatibility window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The list's order, by birth: Ann, Zed, Bea; Zed first, the next one second.
        QCOMPARE(Box(&window, "cboFirst")->count(), 3);
        QCOMPARE(Box(&window, "cboFirst")->currentText(), QString("Zed (08/08/1985)"));
        // Zed stands at index 1 by birth, so the one after him is Bea at index 2.
        QCOMPARE(Box(&window, "cboSecond")->currentText(), QString("Bea (01/01/1990)"));
        // Changing the index by code still emits the box's signal, which is what brings new
        // figures and new curves.
        Box(&window, "cboSecond")->setCurrentIndex(0);  // Ann
        // The twins of the command tests: 4, 21, 58, mean 28.
        QCOMPARE(Text(&window, "lblPhysical"), QString("Physical: 4 %"));
        QCOMPARE(Text(&window, "lblEmotional"), QString("Emotional: 21 %"));
        QCOMPARE(Text(&window, "lblIntellectual"), QString("Intellectual: 58 %"));
        // The mean is rounded, not cut: 4 + 21 + 58 = 83, and 83 / 3 = 27.67 shows as 28.
        QCOMPARE(Text(&window, "lblMean"), QString("Mean: 28 %"));

        const ChartContent &content = window.chart()->content();
        QCOMPARE(content.SeriesCount, 2);
        QCOMPARE(content.PointCount, TfrmCompatibility::kChartDays);
        QCOMPARE(content.Legends[0], std::string("Zed"));
        QCOMPARE(content.Legends[1], std::string("Ann"));
        // The first and last labels fix the span at 31 points, today being point 0 and 31 January
        // point 30.
        QCOMPARE(content.Labels.front(), std::string("01/01/2001"));
        QCOMPARE(content.Labels.back(), std::string("31/01/2001"));
        const DayNumber today = Date(2001, 1, 1);
        // The first day, one inside and the last, so a curve shifted by one day or cut short is
        // noticed.
        for (int day : {0, 17, 30}) {
            // A rhythm's value depends on the days lived: on day 0 Zed is 5625 days old and Ann
            // 7546.
            QCOMPARE(content.Values[0][day], double(RhythmValue(Physical, today + day - Date(1985, 8, 8))));
            QCOMPARE(content.Values[1][day], double(RhythmValue(Physical, today + day - Date(1980, 5, 5))));
        }
        // The rhythm box redraws the curves for the same two people, and the title must then begin
        // with the new rhythm's name.
        Box(&window, "cboRhythm")->setCurrentIndex(2);  // intellectual
        QCOMPARE(window.chart()->content().Values[1][5],
                 double(RhythmValue(Intellectual, today + 5 - Date(1980, 5, 5))));
        QVERIFY(window.chart()->content().Title.find("Intellectual") == 0);
    }

    void fewerThanTwoPeople()
    {
        {
            // With one person both boxes can only hold that person, which gives full agreement.
            // The inner block destroys this window and its fixture before the next fixture binds
            // the same file names again.
            WindowFixture fixture({MakeRecord(0, "Solo", Date(1990, 6, 1))});
            TfrmCompatibility window(PeopleOfFile());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(Text(&window, "lblMean"), QString("Mean: 100 %"));  // with oneself
        }
        WindowFixture fixture({});
        TfrmCompatibility window(PeopleOfFile());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With nobody to compare, the hint takes the place of the first figure and the mean stays
        // blank; a null QString compares equal to an empty one.
        QCOMPARE(Text(&window, "lblPhysical"), QString("Add two people to the list to compare them."));
        QCOMPARE(Text(&window, "lblMean"), QString());
    }

    void f1OpensItsTopic()
    {
        WindowFixture fixture(Everyone());
        TfrmCompatibility window(PeopleOfFile());
        CheckF1OpensTopic(&window, TfrmCompatibility::kHelpContext);
    }

    void controlsHaveNames()
    {
        WindowFixture fixture(Everyone());
        TfrmCompatibility window(PeopleOfFile());
        for (const char *box : {"cboFirst", "cboSecond", "cboRhythm"})
            QVERIFY2(!QAccessible::queryAccessibleInterface(Box(&window, box))->text(QAccessible::Name).isEmpty(), box);
        // The buddy is the control that takes the focus when the label's Alt key is pressed, so
        // each label has to point at its own box.
        QCOMPARE(window.findChild<QLabel *>("lblFirst")->buddy(), Box(&window, "cboFirst"));
        QCOMPARE(window.findChild<QLabel *>("lblSecond")->buddy(), Box(&window, "cboSecond"));
        QCOMPARE(window.findChild<QLabel *>("lblRhythm")->buddy(), Box(&window, "cboRhythm"));
    }
};

LUMORA_TEST_MAIN(TestCompatibilityWindow)
#include "test_compatibility_window.moc"
