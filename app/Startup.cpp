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

namespace {

struct CommandLine {
    QString dataDir;
    QString configDir;
    bool showHelp = false;
};

// Parsed before the windowing system starts, so that --help and --version
// work without a display.
CommandLine ParseCommandLine(int argc, char *argv[])
{
    QCoreApplication parsing(argc, argv);
    parsing.setApplicationName("lumora");
    parsing.setApplicationVersion(LUMORA_VERSION);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // as Qt's -platform
    parser.setApplicationDescription("Lumora: birthdays, biorhythms and sun signs.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir("data-dir", "Keep birthday.dat, Birthday.bak and the chart file in <dir>.", "dir");
    const QCommandLineOption configDir("config-dir", "Keep the settings file lumora.ini in <dir>.", "dir");
    const QCommandLineOption showHelp("show-help", "Open the help window at its contents as the program starts.");
    parser.addOption(dataDir);
    parser.addOption(configDir);
    parser.addOption(showHelp);
    // Qt's own options (-platform, -style ...) are left for the application object.
    auto addQtOption = [&parser](const char *name, bool takesValue) {
        QCommandLineOption option(name, QString(), takesValue ? "value" : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
                             "stylesheet", "session", "qwindowgeometry", "qwindowtitle", "qwindowicon"})
        addQtOption(name, true);
    for (const char *name : {"reverse", "widgetcount"})
        addQtOption(name, false);
    parser.process(parsing);  // --help, --version and bad options end the program here
    return {parser.value(dataDir), parser.value(configDir), parser.isSet(showHelp)};
}

}  // namespace

int RunLumora(int argc, char *argv[])
{
    const CommandLine options = ParseCommandLine(argc, argv);
    LumoraApplication app(argc, argv);
    BindProgramFiles(ResolvePaths(options.dataDir, options.configDir));

    TfrmMain window;
    window.show();
    if (options.showHelp)
        Help::showContents();
    return app.exec();
}
