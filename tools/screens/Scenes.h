#pragma once
// The windows and menus the screenshot tool shows, one scene each.

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TfrmMain;

struct Scene {
    QString name;
    // Opens what is to be seen (non-blocking) and returns it, if a window.
    std::function<QWidget *(TfrmMain *main)> open;
    std::function<void(TfrmMain *main, QWidget *shown)> close;
};

std::vector<Scene> AllScenes();

// The birthday editor, its calendar and the two reports in each language.
void AddEditorScenes(std::vector<Scene> &scenes);

// The chart control alone: its looks, its menu and its dialogs.
void AddChartControlScenes(std::vector<Scene> &scenes);

// The chart in each language and span, and an interpretations window in each language.
void AddChartScenes(std::vector<Scene> &scenes);
