#include "tools/screens/Scenes.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QDialog>
#include <QTimer>
#include <QMenu>
#include <QToolButton>

#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "chart/CriticalDaysWindow.h"
#include "platform/Help.h"
#include "platform/PickList.h"

namespace {

QMenu *OpenMenu(TfrmMain *main, const char *button, const char *menu)
{
    auto *b = main->findChild<QToolButton *>(button);
    auto *m = main->findChild<QMenu *>(menu);
    emit m->aboutToShow();
    m->popup(b->mapToGlobal(QPoint(0, b->height())));
    return m;
}

void HighlightItem(QMenu *menu, const char *item)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == item)
            menu->setActiveAction(action);
}

QWidget *OpenDialog(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void CloseWindow(TfrmMain *, QWidget *shown)
{
    if (shown)
        shown->close();
}

}  // namespace

std::vector<Scene> AllScenes()
{
    std::vector<Scene> scenes;
    scenes.push_back({"main", [](TfrmMain *) -> QWidget * { return nullptr; }, {}});
    scenes.push_back({"main_selected",
                      [](TfrmMain *main) -> QWidget * {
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
    scenes.push_back({"menu_help",
                      [](TfrmMain *main) -> QWidget * { return OpenMenu(main, "btnHelp", "pumHelp"); },
                      CloseWindow});
    scenes.push_back({"about", [](TfrmMain *main) { return OpenDialog(new TfrmAbout(main)); }, CloseWindow});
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
    scenes.push_back({"critical_days", [](TfrmMain *main) { return OpenDialog(new TfrmCriticalDays(main)); },
                      CloseWindow});
    // Doubles and triples first, as a click on the last heading shows them.
    scenes.push_back({"critical_days_doubles",
                      [](TfrmMain *main) {
                          auto *window = new TfrmCriticalDays(main);
                          window->findChild<QComboBox *>("cboRange")->setCurrentIndex(3);
                          window->findChild<QTableView *>("tblCritical")->sortByColumn(4, Qt::DescendingOrder);
                          return OpenDialog(window);
                      },
                      CloseWindow});
    AddEditorScenes(scenes);
    AddChartControlScenes(scenes);
    AddChartScenes(scenes);
    return scenes;
}
