#pragma once
// A fresh data folder and settings folder for each test, bound as the
// program binds its files at start-up.

#include <QTemporaryDir>

#include "app/Paths.h"
#include "app/Startup.h"
#include "platform/MessageBox.h"
#include "store/BirthdayFile.h"
#include "store/CurrentState.h"

struct AppFixture {
    QTemporaryDir dir;

    AppFixture()
    {
        ResetCurrentState();
        MessageBox::resetForTesting();
        MessageBox::setAutoAnswer(true);
        ProgramPaths paths;
        paths.dataDir = dir.path();
        paths.settingsFile = dir.filePath("lumora.ini");
        paths.helpFile = dir.filePath("LumoHelp.hlp");
        BindProgramFiles(paths);
    }

    QString file(const QString &name) const { return dir.filePath(name); }
};
