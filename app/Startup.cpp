#include "app/Startup.h"

#include <QCommandLineParser>
#include <QDir>

#include "app/MainWindow.h"
#include "app/Paths.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/Placement.h"
#include "store/BirthdayFile.h"

void BindProgramFiles(const ProgramPaths &paths)
{
    const QString dir = QDir(paths.dataDir).absolutePath() + "/";
    SetBirthdayFileNames((dir + "birthday.dat").toStdString(), (dir + "Birthday.bak").toStdString());
    Placement::setSettingsFile(paths.settingsFile);
    Help::setHelpFile(paths.helpFile);
}

int RunLumora(int argc, char *argv[])
{
    LumoraApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Lumora: birthdays, biorhythms and sun signs.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir("data-dir", "Keep birthday.dat, Birthday.bak and the chart file in <dir>.", "dir");
    const QCommandLineOption configDir("config-dir", "Keep the settings file lumora.ini in <dir>.", "dir");
    parser.addOption(dataDir);
    parser.addOption(configDir);
    parser.process(app);

    BindProgramFiles(ResolvePaths(parser.value(dataDir), parser.value(configDir)));

    TfrmMain window;
    window.show();
    return app.exec();
}
