#pragma once
// A fresh data folder and settings folder for each test, bound as the
// program binds its files at start-up, every seam reset and a fixed short
// date format.

#include <QTemporaryDir>

#include "app/Paths.h"
#include "app/Startup.h"
#include "platform/MessageBox.h"
#include "store/BirthdayFile.h"
#include "store/CurrentState.h"
#include "tests/support/TestSupport.h"

struct AppFixture : TestSeams {
    QTemporaryDir dir;

    AppFixture()
    {
        SetShortDateFormatForTesting("dd/MM/yyyy");
        ProgramPaths paths;
        paths.dataDir = dir.path();
        paths.settingsFile = dir.filePath("lumora.ini");
        paths.helpFile = dir.filePath("LumoHelp.hlp");
        BindProgramFiles(paths);
    }

    QString file(const QString &name) const { return dir.filePath(name); }
};
