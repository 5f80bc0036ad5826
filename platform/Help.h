#pragma once
// The help commands, served by the program's own help viewer over the help
// file LumoHelp.hlp (HTML topics keyed by context number).

#include <QString>

class QWidget;  // at global scope, so viewer() below names ::QWidget

namespace Help {

// The help file (store/ProgramFiles.h; found as app/Paths.h says).
QString helpFile();

void showContents();            // context 1003
void showContext(int context);  // 1001 report, 1002 chart, 1003 contents, 1006 editor
void showSearch();              // search over all topics, empty key
void showHelpOnHelp();          // how to use the viewer
void quit();                    // closes the viewer if open

// The viewer window if open (for tests), else nullptr.
QWidget *viewer();

}  // namespace Help
