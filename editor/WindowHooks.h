#pragma once
// Windows opened from the editor and from the report that are not part of
// this program yet. Each is to create its window with owner as parent, show
// it modally and free it when it closes; until the window exists the call
// returns at once and shows nothing.

class QWidget;

// The biorhythm chart, opened by the editor's Bio button.
void OpenChartWindow(QWidget *owner);
