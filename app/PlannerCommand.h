#pragma once
// The planner command word: `planner --year YYYY [--slot N]... FILE`, the
// year planner's pages as a PDF file (- for standard output). It draws with
// Qt, so the window program runs it, under a GUI application object.

#include <QTemporaryDir>

#include <optional>

#include "app/CommandLine.h"

int PlannerCommand(const CommandContext &context);

// While no XDG_RUNTIME_DIR is set (a root shell, cron), Qt's application
// object warns on standard error that it picks one. A command word's output
// stays clean: made before the application object, this gives it a private
// folder of its own, removed when this goes.
class CommandRuntimeFolder {
public:
    CommandRuntimeFolder();
    ~CommandRuntimeFolder();
    CommandRuntimeFolder(const CommandRuntimeFolder &) = delete;
    CommandRuntimeFolder &operator=(const CommandRuntimeFolder &) = delete;

private:
    std::optional<QTemporaryDir> folder_;
};
