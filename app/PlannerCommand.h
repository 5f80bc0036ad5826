#pragma once
// The planner command word: `planner --year YYYY [--slot N]... FILE`, the
// year planner's pages as a PDF file (- for standard output). It draws with
// Qt, so the window program runs it, under a GUI application object.

#include "app/CommandLine.h"

int PlannerCommand(const CommandContext &context);
