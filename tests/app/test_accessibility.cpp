// What a screen reader finds in each window: every control the user can
// reach by keyboard has a name, and no picture is announced without one.
// A new window is one more line in Windows() below.

#include <QtTest>

#include <QComboBox>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/PeopleOfFile.h"
#include "AppFixture.h"
#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "chart/ChartWindow.h"
#include "lists/CompatibilityWindow.h"
#include "lists/CriticalDaysWindow.h"
#include "app/ReminderService.h"
#include "app/RemindersWindow.h"
#include "lists/ImportWindow.h"
#include "lists/UpcomingBirthdaysWindow.h"
#include "chart/InterpretationsWindow.h"
#include "editor/AgeDayReport.h"
#include "editor/BirthdayEditor.h"
#include "editor/AstMeanings.h"
#include "lang/Vocabulary.h"
#include "lang/ZodiacSign.h"
#include "platform/DateEdit.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/PickList.h"
#include "platform/Placement.h"
#include "platform/ShadowLabel.h"
#include "store/LegacyImport.h"

namespace {

struct WindowCase {
    const char *name;
    // Makes the window; what it needs of the program-wide state is set here.
    std::function<std::unique_ptr<QWidget>()> make;
    // Run once the window is shown, to bring up what it opens in place (a pop-up).
    std::function<void(QWidget *)> afterShow = {};
};

void SomeoneChosen()
{
    CurrentPerson.Name = "Ann";
    CurrentPerson.BirthDate = Date(1970, 3, 5);
    CurrentPerson.Span = OneMonth;
    CurrentPerson.SpanDays = SpanDaysOf(OneMonth);
    CurrentPerson.Language = English;
    CurrentRecord = MakeRecord(0, "Ann", Date(1970, 3, 5));
    AppendBirthday(CurrentRecord);
    FillReportWords(English);
    DetermineSunSign(5, 3, English);
    CurrentPerson.ReportKind = AgeReport;
}

const std::vector<WindowCase> &Windows()
{
    static const std::vector<WindowCase> windows = {
        {"main window, someone chosen",
         [] {
             SomeoneChosen();
             auto window = std::make_unique<TfrmMain>();
             window->list()->setCurrentRow(0);
             window->lstBirthdayClick();
             return window;
         }},
        {"birthday editor, new",
         [] {
             EditorMode = EditorModeKind::New;
             return std::make_unique<TfrmBioName>();
         }},
        {"birthday editor, edit, calendar open",
         [] {
             SomeoneChosen();
             EditorMode = EditorModeKind::Edit;
             return std::make_unique<TfrmBioName>();
         },
         [](QWidget *editor) { editor->findChild<DateEdit *>("edtDate")->showCalendar(); }},
        {"age and day-of-birth report",
         [] {
             SomeoneChosen();
             return std::make_unique<TfrmAgeDay>(nullptr);
         }},
        {"astrological meanings",
         [] {
             SomeoneChosen();
             return std::make_unique<TfrmAstMeanings>(nullptr);
         }},
        {"chart window",
         [] {
             SomeoneChosen();
             return std::make_unique<TfrmBioChart>(nullptr);
         }},
        {"interpretations",
         [] {
             SomeoneChosen();
             auto window = std::make_unique<TfrmBioInterpretations>(nullptr);
             window->lblInterp->setText("Physical");  // as the chart window does before showing it
             return window;
         }},
        {"critical days", [] { return std::make_unique<TfrmCriticalDays>(PeopleOfFile()); }},
        {"upcoming birthdays",
         [] {
             SomeoneChosen();
             return std::make_unique<TfrmUpcomingBirthdays>(PeopleOfFile());
         },
         [](QWidget *window) { window->findChild<QComboBox *>("cboRange")->setCurrentIndex(2); }},
        {"compatibility",
         [] {
             SomeoneChosen();
             return std::make_unique<TfrmCompatibility>(PeopleOfFile());
         }},
        {"import birthdays",
         [] {
             const ContactFile found = ReadContactText("BEGIN:VCARD\nFN:Ann\nBDAY:1970-03-05\nEND:VCARD\n"
                                                       "BEGIN:VCARD\nFN:Ben\nBDAY:--01-02\nEND:VCARD\nstray\n");
             return std::make_unique<TfrmImportBirthdays>("people.vcf", found, std::vector<BirthdayRecord>{});
         }},
        {"reminders",
         [] {
             SomeoneChosen();
             return std::make_unique<TfrmReminders>(BoundReminderFile(), "lumora", PeopleOfFile());
         }},
        {"about box", [] { return std::make_unique<TfrmAbout>(nullptr); }},
        {"help", [] { return std::make_unique<HelpViewer>(); }},
    };
    return windows;
}

QString Describe(QAccessibleInterface *element)
{
    QObject *object = element->object();
    QString who = QStringLiteral("an item");
    if (object) {
        who = QString("%1 '%2'").arg(object->metaObject()->className(), object->objectName());
        if (QObject *parent = object->parent())
            who += QString(" in %1 '%2'").arg(parent->metaObject()->className(), parent->objectName());
    }
    return QStringLiteral("%1 (role %2)").arg(who).arg(int(element->role()));
}

// Everything shown below element that a screen reader would trip over.
void Walk(QAccessibleInterface *element, QStringList &problems, int depth = 0)
{
    if (!element || !element->isValid() || depth > 64)
        return;
    const QAccessible::State state = element->state();
    if (state.invisible)
        return;
    const QString name = element->text(QAccessible::Name).trimmed();
    if (state.focusable && name.isEmpty())
        problems << "focusable without a name: " + Describe(element);
    if (element->role() == QAccessible::Graphic && name.isEmpty())
        problems << "picture without a name: " + Describe(element);
    for (int i = 0; i < element->childCount(); ++i)
        Walk(element->child(i), problems, depth + 1);
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyReachableControlIsNamed_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < Windows().size(); ++i)
            QTest::newRow(Windows()[i].name) << int(i);
    }

    void everyReachableControlIsNamed()
    {
        QFETCH(int, index);
        AppFixture f;
        Placement::setSettingsFile(f.file("lumora.ini"));
        TfrmBioChart::setTemplateFile(f.file("USERLAST.CHT"));
        PrepareBirthdayFileCore();
        const WindowCase &window = Windows()[index];
        std::unique_ptr<QWidget> shown = window.make();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        if (window.afterShow)
            window.afterShow(shown.get());

        QStringList problems;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                Walk(QAccessible::queryAccessibleInterface(top), problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The walk above sees what it is meant to see.
    void walkFindsAnUnnamedControlAndPicture()
    {
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *picture = new QLabel(&window);
        picture->setPixmap(QPixmap(8, 8));
        picture->move(0, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList problems;
        Walk(QAccessible::queryAccessibleInterface(&window), problems);
        QCOMPARE(problems.size(), 2);
        field->setAccessibleName("Field");
        picture->setAccessibleName("Picture");
        problems.clear();
        Walk(QAccessible::queryAccessibleInterface(&window), problems);
        QCOMPARE(problems, QStringList());
    }
};

LUMORA_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
