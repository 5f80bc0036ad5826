#include "editor/WindowHooks.h"

void OpenChartWindow(QWidget *) {}

void OpenMeaningsWindow(QWidget *) {}
