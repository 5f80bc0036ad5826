/*
 * Shows the birthday editor, its calendar, the reports it starts and the meanings windows.
 * OpenEditor sets the shared EditorMode before creating the editor; later steps are queued as
 * timers, because a report runs modally inside the editor's button handler. Meanings skips the
 * editor and sets the shared person and sign itself. CloseDialogs takes the windows down in two
 * steps so that a running handler can return before its editor closes.
 */
#include "tools/screens/Scenes.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include "app/MainWindow.h"
#include "editor/AgeDayReport.h"
#include "editor/AstMeanings.h"
#include "editor/BirthdayEditor.h"
#include "lang/ZodiacSign.h"
#include "platform/DateEdit.h"
#include "platform/PickList.h"
#include "store/CurrentState.h"

namespace {

// The list row of a sample person: 0 English, 1 French, 3 Spanish.
TfrmBioName *OpenEditor(TfrmMain *main, int row)
{
    // A row of 0 or more edits that person, and a negative row opens the editor for a new one.
    // Choosing a row in code is not a click, so the click handler is called by hand.
    if (row >= 0) {
        main->list()->setCurrentRow(row);
        main->lstBirthdayClick();
        EditorMode = EditorModeKind::Edit;
    } else {
        EditorMode = EditorModeKind::New;
    }
    auto *editor = new TfrmBioName(main);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
    return editor;
}

// The editor is itself modal, so it can be the active modal widget when no report is open; the
// name check leaves it for the second step. That step looks up the windows afresh after 100 ms,
// well before the runner's next scene at 200 ms.
void CloseDialogs(TfrmMain *, QWidget *)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // A report runs inside the editor's handler: close the report now and the
    // editor once that handler has returned.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->objectName() != "frmBioName")
        modal->close();
    QTimer::singleShot(100, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) && w->isVisible())
                w->close();
    });
}

// The button is a pointer to one of the editor's click handlers, so one function serves both kinds
// of report.
Scene Report(const QString &name, int row, void (TfrmBioName::*button)())
{
    return {name,
            [row, button](TfrmMain *main) -> QWidget * {
                TfrmBioName *editor = OpenEditor(main, row);
                // The report runs modally; start it from the event loop.
                QTimer::singleShot(0, editor, [editor, button] { (editor->*button)(); });
                return editor;
            },
            CloseDialogs};
}

// The report with its sign picture reached by the keyboard.
Scene ReportPictureFocused(const QString &name, int row)
{
    return {name,
            [row](TfrmMain *main) -> QWidget * {
                TfrmBioName *editor = OpenEditor(main, row);
                QTimer::singleShot(0, editor, [editor] { editor->btnAgeDaysClick(); });
                // Fires while the report's own event loop is running, as the handler started above
                // has not returned yet. The 300 ms give the report time to appear and still end
                // before the picture is taken at 700 ms.
                QTimer::singleShot(300, editor, [editor] {
                    if (auto *report = editor->findChild<TfrmAgeDay *>()) {
                        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                        // sendEvent delivers at once and leaves the event with the caller, so it
                        // may live on the stack; postEvent would take ownership and delete it.
                        // Focus moves on the key press, so no release is needed.
                        QApplication::sendEvent(report->focusWidget(), &tab);
                    }
                });
                return editor;
            },
            CloseDialogs};
}

// The meanings as the report's sign picture opens them, over the report.
Scene MeaningsFromReport(const QString &name, int row, void (TfrmBioName::*button)())
{
    return {name,
            [row, button](TfrmMain *main) -> QWidget * {
                TfrmBioName *editor = OpenEditor(main, row);
                QTimer::singleShot(0, editor, [editor, button] { (editor->*button)(); });
                // Three windows end up on top of each other: editor, report and meanings. If the
                // report is not there yet, the scene shows just what has opened so far.
                QTimer::singleShot(300, editor, [editor] {
                    if (auto *report = editor->findChild<TfrmAgeDay *>())
                        report->imgZodiacClick();
                });
                return editor;
            },
            CloseDialogs};
}

// The meanings of a birthday nobody in the sample list has.
Scene Meanings(const QString &name, int day, int month, int16_t language, int16_t kind)
{
    return {name,
            [=](TfrmMain *main) -> QWidget * {
                // The window takes no person or sign as arguments, so the shared state must be
                // complete before it is created. DetermineSunSign is called for its effect on that
                // state.
                CurrentPerson.Language = language;
                CurrentPerson.ReportKind = kind;
                DetermineSunSign(static_cast<uint16_t>(day), static_cast<uint16_t>(month), language);
                auto *meanings = new TfrmAstMeanings(main);
                meanings->setAttribute(Qt::WA_DeleteOnClose);
                meanings->open();
                return meanings;
            },
            CloseDialogs};
}

}  // namespace

void AddEditorScenes(std::vector<Scene> &scenes)
{
    scenes.push_back({"editor_new", [](TfrmMain *main) -> QWidget * { return OpenEditor(main, -1); }, CloseDialogs});
    scenes.push_back({"editor_edit", [](TfrmMain *main) -> QWidget * { return OpenEditor(main, 1); }, CloseDialogs});
    scenes.push_back({"editor_calendar",
                      [](TfrmMain *main) -> QWidget * {
                          TfrmBioName *editor = OpenEditor(main, 0);
                          // The calendar is opened after the editor, since it needs an editor on
                          // screen to be placed against.
                          editor->findChild<DateEdit *>("edtDate")->showCalendar();
                          return editor;
                      },
                      CloseDialogs});
    scenes.push_back(Report("report_age_english", 0, &TfrmBioName::btnAgeDaysClick));
    scenes.push_back(Report("report_day_english", 0, &TfrmBioName::btnDayofBirthClick));
    scenes.push_back(Report("report_age_french", 1, &TfrmBioName::btnAgeDaysClick));
    scenes.push_back(Report("report_day_french", 1, &TfrmBioName::btnDayofBirthClick));
    scenes.push_back(Report("report_age_spanish", 3, &TfrmBioName::btnAgeDaysClick));
    scenes.push_back(Report("report_day_spanish", 3, &TfrmBioName::btnDayofBirthClick));

    scenes.push_back(ReportPictureFocused("report_picture_focused", 0));
    scenes.push_back(MeaningsFromReport("meanings_day_english_sagittarius", 0, &TfrmBioName::btnDayofBirthClick));
    scenes.push_back(MeaningsFromReport("meanings_age_french_scorpio", 1, &TfrmBioName::btnAgeDaysClick));
    scenes.push_back(MeaningsFromReport("meanings_age_spanish_cancer", 3, &TfrmBioName::btnAgeDaysClick));
    // The numbers are day, then month: 1, 4 is 1 April and falls in Aries, and 1, 12 is 1 December
    // and falls in Sagittarius.
    scenes.push_back(Meanings("meanings_age_english_aries", 1, 4, English, AgeReport));
    scenes.push_back(Meanings("meanings_day_english_aries", 1, 4, English, DayOfBirthReport));
    scenes.push_back(Meanings("meanings_day_french_aquarius", 1, 2, French, DayOfBirthReport));
    scenes.push_back(Meanings("meanings_age_french_sagittarius", 1, 12, French, AgeReport));
    scenes.push_back(Meanings("meanings_day_spanish_taurus", 1, 5, Spanish, DayOfBirthReport));
    scenes.push_back(Meanings("meanings_age_spanish_capricorn", 1, 1, Spanish, AgeReport));
}
