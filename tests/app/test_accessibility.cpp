// What a screen reader finds in each window: every control the user can
// reach by keyboard has a name, and no picture is announced without one.
// A new window is one more line in Windows() below.

#include <QtTest>

#include <QComboBox>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QListWidget>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/PeopleOfFile.h"
#include "AppFixture.h"
#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "chart/ChartControl.h"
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
#include "tests/support/BindTestFile.h"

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
        {"critical days, a filter typed", [] { return std::make_unique<TfrmCriticalDays>(PeopleOfFile()); },
         // The field's clear button shows once there is something to clear.
         [](QWidget *window) { window->findChild<QLineEdit *>("edtFilter")->setText("A"); }},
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

// Letter-spaced capitals ("C A P R I C O R N"), which a reader spells.
bool LetterSpaced(const QString &name)
{
    static const QRegularExpression spaced(QStringLiteral(R"(\b(\p{Lu} ){3,}\p{Lu}\b)"));
    return spaced.match(name).hasMatch();
}

// Everything below element that a screen reader would trip over.
void Walk(QAccessibleInterface *element, QStringList &problems, int depth = 0)
{
    if (!element || !element->isValid() || depth > 64)
        return;
    // Even hidden objects are in a reader's tree: none without a role.
    if (element->role() == QAccessible::NoRole)
        problems << "no role (\"invalid\"): " + Describe(element);
    const QAccessible::State state = element->state();
    const QString name = element->text(QAccessible::Name).trimmed();
    // A bare number in a label, shown or not, is read out of context (a
    // record's index kept in a hidden label was heard as "1", "2").
    static const QRegularExpression number(QStringLiteral(R"(^\d+$)"));
    if (element->role() == QAccessible::StaticText && number.match(name).hasMatch())
        problems << "a stray number label \"" + name + "\": " + Describe(element);
    if (state.invisible)
        return;
    if (state.focusable && name.isEmpty())
        problems << "focusable without a name: " + Describe(element);
    if (element->role() == QAccessible::Graphic && name.isEmpty())
        problems << "picture without a name: " + Describe(element);
    if (element->role() == QAccessible::Button && name.isEmpty())
        problems << "button without a name: " + Describe(element);
    // A combo box's value is read from its text (Qt 6.4's bridge offers no
    // selected item).
    if (element->role() == QAccessible::ComboBox) {
        QAccessibleTextInterface *text = element->textInterface();
        const QString value = element->text(QAccessible::Value);
        if (!text || text->text(0, text->characterCount()) != value || value.isEmpty())
            problems << "combo box without its value as text: " + Describe(element);
    }
    if (LetterSpaced(name))
        problems << "spelled letter by letter: " + Describe(element) + " " + name;
    auto *widget = qobject_cast<QWidget *>(element->object());
    // A label tied to a field names it; a name of its own is said beside
    // the label. (A list's label is an instruction, kept in its description.)
    if (widget && !widget->accessibleName().isEmpty() && !qobject_cast<QAbstractItemView *>(widget) &&
        !element->relations(QAccessible::Label).isEmpty())
        problems << "named by its label and by its own name: " + Describe(element);
    // A focusable object holding a focusable copy of itself is heard twice.
    if (state.focusable && element->childCount() == 1) {
        QAccessibleInterface *only = element->child(0);
        if (only && only->state().focusable && only->text(QAccessible::Name).trimmed() == name)
            problems << "holds a copy of itself: " + Describe(element);
    }
    for (int i = 0; i < element->childCount(); ++i)
        Walk(element->child(i), problems, depth + 1);
}

// A window is a frame or a dialog to a reader, never a filler.
void CheckWindowRole(QAccessibleInterface *window, QStringList &problems)
{
    const QAccessible::Role role = window->role();
    if (role != QAccessible::Window && role != QAccessible::Dialog && role != QAccessible::PopupMenu &&
        role != QAccessible::ToolTip)
        problems << "a window that is not a frame: " + Describe(window);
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
        BindTestFile(&ProgramFiles::settingsFile, f.file("lumora.ini"));
        BindTestFile(&ProgramFiles::chartTemplateFile, f.file("USERLAST.CHT"));
        PrepareBirthdayFileCore();
        const WindowCase &window = Windows()[index];
        std::unique_ptr<QWidget> shown = window.make();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        if (window.afterShow)
            window.afterShow(shown.get());

        QStringList problems;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible()) {
                Walk(QAccessible::queryAccessibleInterface(top), problems);
                if (top->isWindow() && !top->inherits("QCalendarWidget") && top->windowType() != Qt::Popup)
                    CheckWindowRole(QAccessible::queryAccessibleInterface(top), problems);
            }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // Check boxes in lists: a checkable item says "not checked" while it is
    // not (Qt 6.4's bridge passes on "checked" but not that an item can be),
    // and again after Space; rows the import keeps out are unavailable.
    void listCheckStatesAreTold_data()
    {
        QTest::addColumn<int>("window");  // index into Windows()
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("uncheckedRow");
        QTest::addColumn<int>("keptOutRow");
        for (size_t i = 0; i < Windows().size(); ++i) {
            if (QString(Windows()[i].name) == "import birthdays")
                QTest::newRow("import") << int(i) << "lstPeople" << -1 << 1;
            if (QString(Windows()[i].name) == "reminders")
                QTest::newRow("reminders") << int(i) << "lstPeople" << 0 << -1;
        }
    }

    void listCheckStatesAreTold()
    {
        QFETCH(int, window);
        QFETCH(QString, list);
        QFETCH(int, uncheckedRow);
        QFETCH(int, keptOutRow);
        AppFixture f;
        PrepareBirthdayFileCore();
        std::unique_ptr<QWidget> shown = Windows()[window].make();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        auto *view = shown->findChild<QAbstractItemView *>(list);
        QVERIFY(view);
        view->setEnabled(true);
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table);
        auto name = [&](int row) { return table->cellAt(row, 0)->text(QAccessible::Name); };
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            QAccessibleInterface *cell = table->cellAt(row, 0);
            const bool keptOut = row == keptOutRow;
            // Unavailable: Qt 6.4 leaves a tree item's disabled state out, so in words too.
            QCOMPARE(cell->state().disabled || name(row).endsWith(" unavailable"), keptOut);
            QCOMPARE(cell->state().checkable, !keptOut);
            const bool checked = cell->state().checked;
            QCOMPARE(name(row).endsWith("not checked"), !checked && !keptOut);
            // A tree's cell says nothing of its state to Orca: "checked" in words too.
            if (qobject_cast<QTreeView *>(view))
                QCOMPARE(name(row).endsWith(", checked"), checked && !keptOut);
        }
        if (uncheckedRow < 0) {
            // Uncheck the first and hear it.
            uncheckedRow = 0;
            view->model()->setData(view->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        }
        QVERIFY2(name(uncheckedRow).endsWith(", not checked"), qPrintable(name(uncheckedRow)));
        view->setFocus();
        view->setCurrentIndex(view->model()->index(uncheckedRow, 0));
        QTest::keyClick(view, Qt::Key_Space);
        QVERIFY(table->cellAt(uncheckedRow, 0)->state().checked);
        QVERIFY2(!name(uncheckedRow).contains("not checked"), qPrintable(name(uncheckedRow)));
        if (qobject_cast<QTreeView *>(view))
            QVERIFY2(name(uncheckedRow).endsWith(", checked"), qPrintable(name(uncheckedRow)));
        QVERIFY(!name(uncheckedRow).isEmpty());
    }

    // The import list's instruction is heard with it; the range's value
    // is heard with its label; a list that gets the focus has a current row.
    void instructionsValuesAndCurrentRows()
    {
        AppFixture f;
        PrepareBirthdayFileCore();
        for (const WindowCase &window : Windows()) {
            const QString name = window.name;
            if (name != "import birthdays" && name != "upcoming birthdays" && name != "reminders")
                continue;
            std::unique_ptr<QWidget> shown = window.make();
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
            if (name == "import birthdays") {
                QAccessibleInterface
                    *people = QAccessible::queryAccessibleInterface(shown->findChild<QTreeWidget *>("lstPeople"));
                QVERIFY2(people->text(QAccessible::Description).contains("Check the ones to import"),
                         qPrintable(people->text(QAccessible::Description)));
                const QString opening = QAccessible::queryAccessibleInterface(shown.get())->text(QAccessible::Description);
                QVERIFY2(opening.contains("2 people found") && opening.contains("Check the ones to import"),
                         qPrintable(opening));
            } else if (name == "upcoming birthdays") {
                auto *range = shown->findChild<QComboBox *>("cboRange");
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(range);
                QCOMPARE(face->text(QAccessible::Name), range->currentText());
                QVERIFY(!face->relations(QAccessible::Label).isEmpty());
            } else {
                auto *people = shown->findChild<QListWidget *>("lstPeople");
                people->setEnabled(true);
                QVERIFY(!people->currentIndex().isValid());
                shown->activateWindow();
                people->setFocus();
                QTRY_VERIFY(people->hasFocus());
                QCOMPARE(people->currentIndex().row(), 0);
            }
        }
    }

    // The chart's menu items say what they set, never a bare number.
    void chartMenuItemsSayWhatTheySet()
    {
        AppFixture f;
        ChartControl chart;
        std::unique_ptr<QMenu> menu(chart.createMenu(nullptr));
        QStringList bare;
        std::function<void(QMenu *)> visit = [&](QMenu *m) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(m);
            for (int i = 0; i < face->childCount(); ++i) {
                const QString said = face->child(i)->text(QAccessible::Name);
                if (!said.isEmpty() && said.trimmed().toInt() != 0)
                    bare << said;
            }
            for (QAction *action : m->actions())
                if (action->menu())
                    visit(action->menu());
        };
        visit(menu.get());
        QCOMPARE(bare, QStringList());
    }

    // A menu popped up from a button is found among the program's children,
    // where its parent says it is (Qt leaves pop-ups out, and a reader then
    // takes such a menu for a stale object); it is gone again once closed.
    void poppedUpMenuIsInTheTree()
    {
        AppFixture f;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *menu = window.findChild<QMenu *>("pumBio");
        QVERIFY(menu);
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
        const int windowsOnly = application->childCount();
        menu->popup(window.mapToGlobal(QPoint(4, 24)));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(face->parent(), application);
        const int index = application->indexOfChild(face);
        QVERIFY2(index >= 0, "the menu's parent does not hold it");
        QCOMPARE(application->child(index), face);
        QCOMPARE(application->childCount(), windowsOnly + 1);
        menu->hide();
        QTRY_COMPARE(application->childCount(), windowsOnly);
        QCOMPARE(application->indexOfChild(face), -1);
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
