/*
 * Puts together the full list of scenes, each a name with a function to open it and one to close
 * it. Nothing is shown while the list is built; the runner calls the functions later, one scene at
 * a time and in list order. Windows opened with open() are returned and closed through
 * CloseWindow. Calls that block until the user answers are started by a zero timer instead, so
 * their scenes return null and close whatever modal widget is active. Scenes share one main
 * window, so a change made in one stays for the next unless its close function takes it back.
 */
#include "tools/screens/Scenes.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QDialog>
#include <QTimer>
#include <QMenu>
#include <QToolButton>

#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "app/ReminderService.h"
#include "app/RemindersWindow.h"
#include "lists/CompatibilityWindow.h"
#include "lists/CriticalDaysWindow.h"
#include "lists/ImportWindow.h"
#include "lists/UpcomingBirthdaysWindow.h"
#include "lists/PlannerWindow.h"
#include "store/BirthdayFile.h"
#include "store/Cp1252.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/PickList.h"

namespace {

// Opens a main window menu where a click on its button would, with its corner at the button's
// lower left. The button and the menu are looked up by object name and both must exist, as neither
// result is checked.
QMenu *OpenMenu(TfrmMain *main, const char *button, const char *menu)
{
    auto *b = main->findChild<QToolButton *>(button);
    auto *m = main->findChild<QMenu *>(menu);
    // What is connected to aboutToShow runs before the menu is placed, and again in popup(), which
    // emits it too.
    emit m->aboutToShow();
    m->popup(b->mapToGlobal(QPoint(0, b->height())));
    return m;
}

// Compares object names and not the visible texts, so it works in any interface language. If no
// item has the name, nothing is highlighted.
void HighlightItem(QMenu *menu, const char *item)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == item)
            menu->setActiveAction(action);
}

// From here on the dialog deletes itself when closed, so callers pass a new one and do not keep
// the pointer beyond that. open() is modal to the parent but returns at once.
QWidget *OpenDialog(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

// Accepts null, for scenes that have no window to return.
void CloseWindow(TfrmMain *, QWidget *shown)
{
    if (shown)
        shown->close();
}

}  // namespace

// A scene's name is also its picture's file name and its name on the command line, so names must
// be unique; a second scene of the same name would overwrite the first one's picture.
std::vector<Scene> AllScenes()
{
    std::vector<Scene> scenes;
    // Comes first, while no other scene has yet selected a person or changed the main window. The
    // empty close function is allowed, as the runner tests for it.
    scenes.push_back({"main", [](TfrmMain *) -> QWidget * { return nullptr; }, {}});
    scenes.push_back({"main_selected",
                      [](TfrmMain *main) -> QWidget * {
                          // Row 1 exists only if the list holds at least two people; otherwise the
                          // scene shows the list as it is.
                          if (main->list()->count() > 1) {
                              main->list()->setCurrentRow(1);
                              main->lstBirthdayClick();
                          }
                          return nullptr;
                      },
                      {}});
    scenes.push_back({"menu_bio",
                      [](TfrmMain *main) -> QWidget * {
                          QMenu *menu = OpenMenu(main, "btnBio", "pumBio");
                          HighlightItem(menu, "mniSetupPrinter");
                          return menu;
                      },
                      CloseWindow});
    scenes.push_back({"menu_look",
                      [](TfrmMain *main) -> QWidget * {
                          QMenu *menu = OpenMenu(main, "btnBio", "pumBio");
                          HighlightItem(menu, "mniLook");
                          auto *look = main->findChild<QMenu *>("mniLook");
                          // The submenu is placed beside its item, whose geometry is known once
                          // the menu is on screen, hence the 100 ms.
                          QTimer::singleShot(100, menu, [menu, look] {
                              const QRect item = menu->actionGeometry(look->menuAction());
                              look->popup(menu->mapToGlobal(item.topRight()));
                          });
                          return menu;
                      },
                      [](TfrmMain *main, QWidget *shown) {
                          // The submenu goes first, since it hangs on the menu that is closed
                          // after it.
                          main->findChild<QMenu *>("mniLook")->close();
                          shown->close();
                      }});
    // Modal, as the program shows them: started from the event loop.
    auto closeModal = [](TfrmMain *, QWidget *) {
        // If the dialog never came up there is no active modal widget, and there is nothing to
        // close.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    };
    scenes.push_back({"message_box",
                      [](TfrmMain *main) -> QWidget * {
                          // The call blocks until the box is answered. Run directly, it would keep
                          // this function from returning, and the picture, which is timed from
                          // that return, would not be taken.
                          QTimer::singleShot(0, main, [main] {
                              MessageBox::error(main, "The look cannot be kept in /home/ann/.config/lumora/lumora.ini: "
                                                      "Permission denied");
                          });
                          return nullptr;
                      },
                      closeModal});
    scenes.push_back({"file_dialog",
                      [](TfrmMain *main) -> QWidget * {
                          QTimer::singleShot(0, main, [main] {
                              FileDialog::saveFileName(main, "Save Chart as Image", "chart.png", "PNG image (*.png)");
                          });
                          return nullptr;
                      },
                      closeModal});
    scenes.push_back({"menu_help", [](TfrmMain *main) -> QWidget * { return OpenMenu(main, "btnHelp", "pumHelp"); },
                      CloseWindow});
    scenes.push_back({"about", [](TfrmMain *main) { return OpenDialog(new TfrmAbout(main)); }, CloseWindow});
    // The help has no widget to hand back, so it is both opened and closed through Help.
    scenes.push_back({"help",
                      [](TfrmMain *) -> QWidget * {
                          Help::showContents();
                          return nullptr;
                      },
                      [](TfrmMain *, QWidget *) { Help::quit(); }});
    scenes.push_back({"setup_printer",
                      [](TfrmMain *main) -> QWidget * {
                          // The dialog runs modally; start it from the event loop.
                          QTimer::singleShot(0, main, [main] { main->mniSetupPrinterClick(); });
                          return nullptr;
                      },
                      [](TfrmMain *, QWidget *) {
                          if (QWidget *modal = QApplication::activeModalWidget())
                              modal->close();
                      }});
    scenes.push_back({"critical_days",
                      [](TfrmMain *main) { return OpenDialog(new TfrmCriticalDays(main->people(), main)); },
                      CloseWindow});
    // The other look chosen in the menu while a window is open: it turns at
    // once (and back when the scene closes).
    scenes.push_back({"critical_days_look_turned",
                      [](TfrmMain *main) {
                          QWidget *shown = OpenDialog(new TfrmCriticalDays(main->people(), main));
                          // Lightness runs from 0 to 255, and a window colour below the middle
                          // counts as dark. The look to switch to is the opposite one: a
                          // background of lightness 240 triggers mniLookDark.
                          const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
                          // The 200 ms let the window appear in the old look first, so that the
                          // picture shows an open window that has changed.
                          QTimer::singleShot(200, main, [main, dark] {
                              main->findChild<QAction *>(dark ? "mniLookLight" : "mniLookDark")->trigger();
                          });
                          return shown;
                      },
                      [](TfrmMain *main, QWidget *shown) {
                          shown->close();
                          // The palette is read again and not remembered. It has been turned by
                          // now, so triggering the opposite of what it shows restores the look the
                          // run began with, which the following scenes rely on.
                          const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
                          main->findChild<QAction *>(dark ? "mniLookLight" : "mniLookDark")->trigger();
                      }});
    // Doubles and triples first, as a click on the last heading shows them.
    scenes.push_back({"critical_days_doubles",
                      [](TfrmMain *main) {
                          auto *window = new TfrmCriticalDays(main->people(), main);
                          // Range and sorting are set before the window opens, so it appears
                          // already in order. Columns count from 0, so 4 is the fifth heading.
                          window->findChild<QComboBox *>("cboRange")->setCurrentIndex(3);
                          window->findChild<QTableView *>("tblCritical")->sortByColumn(4, Qt::DescendingOrder);
                          return OpenDialog(window);
                      },
                      CloseWindow});
    scenes.push_back({"upcoming_birthdays",
                      [](TfrmMain *main) {
                          QWidget *window = OpenDialog(new TfrmUpcomingBirthdays(main->people(), main));
                          window->findChild<QComboBox *>("cboRange")->setCurrentIndex(2);  // a year
                          return window;
                      },
                      CloseWindow});
    scenes.push_back({"compatibility",
                      [](TfrmMain *main) { return OpenDialog(new TfrmCompatibility(main->people(), main)); },
                      CloseWindow});
    scenes.push_back({"year_planner",
                      [](TfrmMain *main) {
                          QWidget *window = OpenDialog(new TfrmYearPlanner(main->people(), main));
                          // The choice of chosen people is switched on before any of them is
                          // ticked.
                          window->findChild<QRadioButton *>("rbtChosen")->setChecked(true);
                          auto *list = window->findChild<QListWidget *>("lstPeople");
                          // Ticks the first and third person. With two people in the list only row
                          // 0 is ticked, and with none the loop does nothing.
                          for (int row : {0, 2})
                              if (row < list->count())
                                  list->item(row)->setCheckState(Qt::Checked);
                          return window;
                      },
                      CloseWindow});
    scenes.push_back({"reminders",
                      [](TfrmMain *main) {
                          return OpenDialog(new TfrmReminders(BoundReminderFile(), "lumora", main->people(), main));
                      },
                      CloseWindow});
    scenes.push_back(
        {"import_birthdays",
         [](TfrmMain *main) {
             // A phone's export: one to add, one already listed, and the reasons.
             const char card[] =
                 "BEGIN:VCARD\nVERSION:3.0\nFN:Hedy Lamarr\nBDAY:1914-11-09\nEND:VCARD\n"
                 "BEGIN:VCARD\nVERSION:3.0\nFN:Bob Builder\nBDAY:--07-04\nEND:VCARD\n"
                 "BEGIN:VCARD\nVERSION:3.0\nFN:Noah Nobody\nEND:VCARD\n"
                 "BEGIN:VCARD\nVERSION:3.0\nFN:\xce\xa3\xcf\x89\xce\xba\xcf\x81\xce\xac\xcf\x84\xce\xb7\xcf\x82\nBDAY:2001-05-20\nEND:VCARD\n"
                 "not a card\n";
             // A reference into the main window's own records, passed on to the import window for
             // comparison with what was found.
             const std::vector<BirthdayRecord> &records = main->people()->records();
             ContactFile found = ReadContactText(card);
             // Copies the first person on file into the found contacts, so that a duplicate turns
             // up whatever people the data directory holds. With an empty file this step is left
             // out.
             if (!records.empty()) {
                 FoundContact listed;
                 // Stored names are in code page 1252, while contacts carry UTF-8. Without the
                 // conversion a name with accents would not match its own record.
                 listed.name = Cp1252ToUtf8(records.front().Name);
                 // A stored date that cannot be decoded falls back to 1 January 2000, so the
                 // contact still has a complete date.
                 const DateParts born = DecodeDate(records.front().BirthDate).value_or(DateParts{2000, 1, 1});
                 listed.year = born.year, listed.month = born.month, listed.day = born.day;
                 // Goes in second place: found contacts A, B become A, listed, B. Position begin()
                 // + 1 exists only if at least one contact was read, so the first card above has
                 // to stay a readable one.
                 found.contacts.insert(found.contacts.begin() + 1, listed);
             }
             return OpenDialog(new TfrmImportBirthdays("contacts.vcf", found, records, main));
         },
         CloseWindow});
    // The rows differ in what they lack. 1985 was not a leap year, so 29 February is no date in
    // it; another row has no year, and the last has no date at all. One name holds an escape
    // character, and one is long enough to test the width of the window.
    scenes.push_back({"import_birthdays_csv",
                      [](TfrmMain *main) {
                          // A German mail program's export: the columns it was read from, and the
                          // reasons, a control character and a folded run of warnings among them.
                          const char csv[] = "Vorname,Nachname,Anzeigename,Geburtsjahr,Geburtsmonat,Geburtstag,\r\n"
                                             "J\xc3\xbcrgen,M\xc3\xbcller,J\xc3\xbcrgen M\xc3\xbcller,1960,8,15,\r\n"
                                             "Anna,Schmidt,,1985,2,29,\r\n"
                                             "Klaus,Fischer,,,3,14,\r\n"
                                             "\"Eve\x1b[31m\",Rot,,1990,1,1,\r\n"
                                             "Maximilian Alexander,Konstantin von Hohenberg-Lichtenstein,,1975,6,1,\r\n"
                                             "Greta,Wei\xc3\x9f,,,,,\r\n";
                          // The reader gets the text alone, so it must tell a table from cards by
                          // their content. The file name goes only to the window, and no such file
                          // is opened.
                          return OpenDialog(new TfrmImportBirthdays("Adressbuch.csv", ReadContactText(csv),
                                                                    main->people()->records(), main));
                      },
                      CloseWindow});
    // Appended last, in this order, which is also the order in which they are shown.
    AddEditorScenes(scenes);
    AddChartControlScenes(scenes);
    AddChartScenes(scenes);
    return scenes;
}
