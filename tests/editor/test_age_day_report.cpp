/*
 * Checks what the report window of the birthday editor shows and what opening it leaves behind in
 * the file. A test seeds an EditorFixture, opens an editor, fills its fields and clicks a report
 * button through WhileModal, whose second function reads the window while it is shown. What is
 * read there is copied to local variables and compared after the report has closed. Expected ages
 * count up to 1 January 2001, the day the editor takes as today. Dates are typed as
 * day/month/year.
 */
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "EditorFixture.h"
#include "editor/AgeDayReport.h"
#include "platform/ErrorHandler.h"
#include "platform/PicClip.h"
#include "platform/ShadowLabel.h"

namespace {

// The order matters: tests pick entries by index, so labels.at(2) is the birth date and
// labels.at(4) the number of days or the weekday.
const char *const kLabels[] = {"lblName", "lblWhoseBirth", "lblBirthDay", "lblWhichWas", "lblDays", "lblZodiac"};

// Holds copies of what the report showed, so they can be compared after the window has closed.
struct ReportSeen {
    QString caption;
    QStringList labels;  // in the order of kLabels
    QImage sign;
    QSize size;
    QString exitText;
};

// Opens the report with the editor's button and reads it while it is shown.
ReportSeen ShowReport(TfrmBioName *editor, const char *button)
{
    ReportSeen seen;
    const bool opened = WhileModal<TfrmAgeDay>([&] { QTest::mouseClick(Button(editor, button), Qt::LeftButton); },
                                               [&](TfrmAgeDay *report) {
                                                   seen.caption = report->windowTitle();
                                                   for (const char *name : kLabels)
                                                       seen.labels << Child<ShadowLabel>(report, name)->text();
                                                   seen.sign = Child<QLabel>(report, "imgZodiac")->pixmap().toImage();
                                                   seen.size = report->size();
                                                   seen.exitText = Child<QPushButton>(report, "btnExit")->text();
                                               });
    // Without a report the reader did not run and seen stays empty, so the caller's comparisons
    // fail; the warning tells why.
    if (!opened)
        qWarning("no report opened");
    return seen;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name.
class TestAgeDayReport : public QObject {
    Q_OBJECT

private slots:
    void report_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("kind");

        // 2000 was a leap year, so 1 January 2000 to 1 January 2001 is 366 days.
        QTest::newRow("age english, a year old")
            << "btnAgeDays"
            << "01/01/2000" << 0 << "Age in Days - Ann"
            << QStringList{"Ann", "Born on:", "January 1, 2000", "Age in Days", "366", "C A P R I C O R N"} << 10 << 1;
        QTest::newRow("age french, a year old")
            << "btnAgeDays"
            << "01/01/2000" << 1 << "Age in Days - Ann"
            << QStringList{"Ann", "Ne:", "1 janvier 2000", "Age  au Jours", "366", "C A P R I C O R N E"} << 10 << 1;
        // 5 March 1970 to 5 March 2000 is 30 * 365 + 8 leap days = 10958; the 302 days on to 1
        // January 2001 make 11260.
        QTest::newRow("age spanish, 1970")
            << "btnAgeDays"
            << "05/03/1970" << 2 << "Age in Days - Ann"
            << QStringList{"Ann", "Fecha de nacimiento:", "5 de marzo de 1970", "Edad en Días", "11260", "P I C I S"}
            << 12 << 1;
        // The day of birth itself counts as 0, not as 1.
        QTest::newRow("age, born today")
            << "btnAgeDays"
            << "01/01/2001" << 0 << "Age in Days - Ann"
            << QStringList{"Ann", "Born on:", "January 1, 2001", "Age in Days", "0", "C A P R I C O R N"} << 10 << 1;
        // A birth date after today is not refused: the count goes below zero, here 1 minus 11 =
        // -10.
        QTest::newRow("age, born in ten days")
            << "btnAgeDays"
            << "11/01/2001" << 0 << "Age in Days - Ann"
            << QStringList{"Ann", "Born on:", "January 11, 2001", "Age in Days", "-10", "C A P R I C O R N"} << 10 << 1;
        // The day report uses the same window: lblWhichWas and lblDays then hold the phrase and
        // the weekday instead of the age heading and the count.
        QTest::newRow("day english") << "btnDayofBirth"
                                     << "05/03/1970" << 0 << "Day of Birth  - Ann"
                                     << QStringList{"Ann",          "Born on:", "March 5, 1970",
                                                    "which was a ", "thursday", "P I S C E S"}
                                     << 12 << 2;
        QTest::newRow("day french, first day of Aries")
            << "btnDayofBirth"
            << "21/03/1985" << 1 << "Day of Birth  - Ann"
            << QStringList{"Ann", "Ne:", "21 mars 1985", "c'etait ", "jeudi", "B É L I E R"} << 1 << 2;
        QTest::newRow("day spanish, 1970")
            << "btnDayofBirth"
            << "01/01/1970" << 2 << "Day of Birth  - Ann"
            << QStringList{"Ann",    "Fecha de nacimiento:", "1 de enero de 1970", "que fué un ",
                           "jeuves", "C A P R I C O R N I O"}
            << 10 << 2;
        QTest::newRow("day spanish, wednesday")
            << "btnDayofBirth"
            << "22/12/1999" << 2 << "Day of Birth  - Ann"
            << QStringList{"Ann",       "Fecha de nacimiento:", "22 de diciembre de 1999", "que fué un ",
                           "miércoles", "C A P R I C O R N I O"}
            << 10 << 2;
        QTest::newRow("day english, Cancer")
            << "btnDayofBirth"
            << "22/07/1969" << 0 << "Day of Birth  - Ann"
            << QStringList{"Ann", "Born on:", "July 22, 1969", "which was a ", "tuesday", "C A N C E R"} << 4 << 2;
    }
    void report()
    {
        QFETCH(QString, button);
        QFETCH(QString, date);
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QStringList, labels);
        QFETCH(int, sign);
        QFETCH(int, kind);
        EditorFixture f;
        auto editor = f.openEditor(EditorModeKind::New);
        TypeInto(NameField(editor.get()), "Ann");
        TypeInto(DateField(editor.get()), date);
        ChooseItem(editor.get(), "rgpLanguage", language);

        const ReportSeen seen = ShowReport(editor.get(), button.toLatin1());

        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.labels, labels);
        QCOMPARE(seen.size, QSize(426, 223));
        QCOMPARE(seen.exitText, QString("  OK"));
        // Opening the report also leaves its sign and kind in the global CurrentPerson, where the
        // meanings window looks them up.
        QCOMPARE(int(CurrentPerson.Sign), sign);
        QCOMPARE(int(CurrentPerson.ReportKind), kind);
        // Cells count from 0 and signs from 1, so Capricorn, sign 10, is cell 9 of the twelve.
        const PicClip signs(QPixmap(":/pictures/signs.png"), 4, 3);
        // Two null images would compare equal, so a picture that failed to load must be caught
        // before the comparison.
        QVERIFY(!seen.sign.isNull());
        QCOMPARE(seen.sign, signs.cell(sign - 1).toImage());
        // Saved first; afterwards the editor is back, in Edit mode, on the saved record.
        QCOMPARE(f.records().size(), std::size_t(1));
        QCOMPARE(f.records()[0].BirthDate, ParseShortDate(date));
        QCOMPARE(f.records()[0].Language, int16_t(language));
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), QString("Edit - Ann"));
        QCOMPARE(DateField(editor.get())->text(), date);
    }

    // A name too wide for its line is drawn smaller rather than cut off; one
    // too wide even at the smallest size ends in an ellipsis, whole in its tooltip.
    void longNameSeenWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short name keeps the design size") << "Ann" << false << false;
        QTest::newRow("forty characters") << "Maximiliane Josephine von Hohenzollern-S" << true << false;
        QTest::newRow("forty wide letters") << QString(40, 'W') << true << true;
    }
    void longNameSeenWhole()
    {
        QFETCH(QString, name);
        QFETCH(bool, smaller);
        QFETCH(bool, elided);
        // The long names come from a stored record, because the name field stops typing at thirty
        // characters.
        EditorFixture f({MakeRecord(0, name.toStdString(), Date(2000, 1, 1), ThreeMonths)});
        f.choose(0);
        auto editor = f.openEditor(EditorModeKind::Edit);
        // Filled by the reader and compared after it. A failing QCOMPARE leaves only the function
        // it stands in, so inside the reader it would end the lambda and not the test slot.
        int pixels = 0;
        int advance = 0;
        int width = 0;
        bool cut = false;
        QString tooltip, spoken;
        WhileModal<TfrmAgeDay>([&] { QTest::mouseClick(Button(editor.get(), "btnAgeDays"), Qt::LeftButton); },
                               [&](TfrmAgeDay *report) {
                                   auto *label = Child<ShadowLabel>(report, "lblName");
                                   QCOMPARE(label->text(), name);
                                   pixels = label->font().pixelSize();
                                   advance = QFontMetrics(label->font()).horizontalAdvance(name);
                                   // The shadow takes its share of the label, so the text has only
                                   // the rest of the width.
                                   width = label->width() - label->shadowSize();
                                   cut = label->isElided();
                                   tooltip = label->toolTip();
                                   spoken = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
                               });
        QCOMPARE(pixels < 19, smaller);
        QCOMPARE(cut, elided);
        // The ellipsis must agree with the measurement: it appears exactly when the name, in the
        // font finally used, is still wider than the room left for it.
        QCOMPARE(advance > width, elided);
        QCOMPARE(tooltip, elided ? name : QString());
        QCOMPARE(spoken, name);
    }

    // A screen reader hears the whole report as it opens, in reading order,
    // the sign as a word; the labels are not said a second time, and the
    // sign picture is a button named by the sign.
    void reportIsToldWholeOnOpen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("inOrder");
        QTest::newRow("age") << "btnAgeDays" << 0
                             << QStringList{"Ann", "Born on:", "January 1, 2000", "Age in Days", "366", "Capricorn"};
        // The phrase is looked for without the blank that ends the label's text, and 1 January
        // 2000 was a Saturday.
        QTest::newRow("weekday, french")
            << "btnDayofBirth" << 1 << QStringList{"Ann", "Ne:", "1 janvier 2000", "c'etait", "samedi", "Capricorne"};
    }
    void reportIsToldWholeOnOpen()
    {
        QFETCH(QString, button);
        QFETCH(int, language);
        QFETCH(QStringList, inOrder);
        EditorFixture f;
        auto editor = f.openEditor(EditorModeKind::New);
        TypeInto(NameField(editor.get()), "Ann");
        TypeInto(DateField(editor.get()), "01/01/2000");
        ChooseItem(editor.get(), "rgpLanguage", language);
        QString told;
        QAccessible::Role pictureRole = QAccessible::NoRole;
        QString pictureName;
        QStringList labelsShowing;
        WhileModal<TfrmAgeDay>(
            [&] { QTest::mouseClick(Button(editor.get(), button.toLatin1()), Qt::LeftButton); },
            [&](TfrmAgeDay *report) {
                told = QAccessible::queryAccessibleInterface(report)->text(QAccessible::Description);
                QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(Child<QLabel>(report,
                                                                                                    "imgZodiac"));
                pictureRole = picture->role();
                pictureName = picture->text(QAccessible::Name);
                // Labels marked invisible to accessibility are passed over by a screen reader; one
                // that is not is collected by name, so a failure shows which it was.
                for (const char *name : kLabels)
                    if (!QAccessible::queryAccessibleInterface(Child<ShadowLabel>(report, name))->state().invisible)
                        labelsShowing << name;
            });
        // Each search starts behind the previous match, so the parts must come in order without
        // overlap: Ann found at 0 moves the next search to 3. A missing part gives -1.
        qsizetype from = 0;
        for (const QString &part : inOrder) {
            const qsizetype at = told.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(QString("'%1' not after %2 in: %3").arg(part).arg(from).arg(told)));
            from = at + part.size();
        }
        // The label spells the sign with blanks between its letters, which would be read letter by
        // letter; the told text must hold the plain word.
        QVERIFY2(!told.contains("C A P"), qPrintable(told));
        QCOMPARE(labelsShowing, QStringList());
        QCOMPARE(pictureRole, QAccessible::Button);
        QCOMPARE(pictureName, inOrder.last());
    }

    // A changed date is saved and reported at once; the slot stays the same.
    void changedDateIsSavedAndReported()
    {
        EditorFixture f({MakeRecord(0, "Ann", Date(2000, 1, 1), ThreeMonths)});
        f.choose(0);
        auto editor = f.openEditor(EditorModeKind::Edit);
        TypeInto(DateField(editor.get()), "02/01/2000");
        // The report button saves by itself: Save is not clicked in this test.
        const ReportSeen seen = ShowReport(editor.get(), "btnAgeDays");
        QCOMPARE(seen.labels.at(2), QString("January 2, 2000"));
        // 2 January 2000 to 1 January 2001 is 365 days, one less than for 1 January.
        QCOMPARE(seen.labels.at(4), QString("365"));
        // One record in slot 0 means the change replaced the old record and was not appended.
        QCOMPARE(f.records(), std::vector<BirthdayRecord>{MakeRecord(0, "Ann", Date(2000, 1, 2), ThreeMonths)});
    }
};

// Q_OBJECT in a .cpp file needs its generated .moc file included after the class, or the meta
// object's code is missing at link time.
LUMORA_TEST_MAIN(TestAgeDayReport)
#include "test_age_day_report.moc"
