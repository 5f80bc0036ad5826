/*
 * Supplies an empty body so that calls to the hook link.
 */
#include "editor/WindowHooks.h"

void OpenChartWindow(QWidget *) {}
