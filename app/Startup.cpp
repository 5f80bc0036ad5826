#include "app/Startup.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "app/MainWindow.h"
#include "app/PlannerCommand.h"
#include "app/Paths.h"
#include "app/ReminderService.h"
#include "app/SingleInstance.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/InterfaceLanguage.h"
#include "platform/ProgramLook.h"
#include "store/BirthdayFile.h"
#include "store/Clock.h"
#include "store/PosixFile.h"
#include "store/ProgramFiles.h"

void BindProgramFiles(const ProgramPaths &paths)
{
    const std::string folder = QFile::encodeName(QDir(paths.dataDir).absolutePath() + "/").toStdString();
    BindFiles({.birthdayFile = BirthdayFileIn(folder),
               .backupFile = BackupFileIn(folder),
               .chartTemplateFile = folder + "USERLAST.CHT",
               .settingsFile = QFile::encodeName(paths.settingsFile).toStdString(),
               .reminderFile = QFile::encodeName(ReminderFileBeside(paths.settingsFile)).toStdString(),
               .helpFile = QFile::encodeName(paths.helpFile).toStdString()});
}

namespace {

struct CommandLine {
    QString dataDir;
    QString configDir;
    bool showHelp = false;
    bool tray = false;
    QStringList words;  // a command word and what follows it
};

// Parsed before the windowing system starts, so that --help, --version and
// the command words work without a display.
CommandLine ParseCommandLine(const QCoreApplication &parsing)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // as Qt's -platform
    // Everything after the command word belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.setApplicationDescription(QCoreApplication::translate("Startup",
                                                                 "Lumora: birthdays, biorhythms and sun signs.") +
                                     "\n\n" + QString::fromStdString(CommandHelp()).trimmed());
    parser.addPositionalArgument(
        "command",
        QCoreApplication::translate("Startup", "A command word for scripts (see above); without one the window opens."),
        "[command [arguments]]");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        "data-dir",
        QCoreApplication::translate("Startup", "Keep birthday.dat, Birthday.bak and the chart file in <dir>."), "dir");
    const QCommandLineOption configDir("config-dir",
                                       QCoreApplication::translate("Startup",
                                                                   "Keep the settings file lumora.ini in <dir>."),
                                       "dir");
    const QCommandLineOption
        showHelp("show-help",
                 QCoreApplication::translate("Startup", "Open the help window at its contents as the program starts."));
    parser.addOption(dataDir);
    parser.addOption(configDir);
    parser.addOption(showHelp);
    const QCommandLineOption
        tray("tray", QCoreApplication::translate("Startup",
                                                 "Start in the tray with the reminders, without opening the window."));
    parser.addOption(tray);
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
    // --help and --version end the program here; so does a fault in the
    // command line, with the exit code of a usage error.
    if (!parser.parse(parsing.arguments())) {
        std::cerr << "lumora: " << parser.errorText().toStdString() << " (see lumora --help)\n";
        std::exit(kCommandUsageError);
    }
    if (parser.isSet("help"))
        parser.showHelp(kCommandDone);
    if (parser.isSet("version"))
        parser.showVersion();
    return {parser.value(dataDir), parser.value(configDir), parser.isSet(showHelp), parser.isSet(tray),
            parser.positionalArguments()};
}

// A command word runs here and the program ends: no window, no display, and
// the data folder is neither created nor written.
int RunCommandWords(const CommandLine &options)
{
    std::vector<std::string> words;
    for (const QString &word : options.words)
        words.push_back(word.toStdString());
    CommandSetting setting;
    setting.birthdayFile = BirthdayFileIn(ProgramDataFolder(options.dataDir.toStdString()));
    setting.now = Now();
    return RunCommandWord(words, setting, std::cout, std::cerr);
}

}  // namespace

int RunLumora(int argc, char *argv[])
{
    // Under a file-size limit a write then fails with EFBIG, reported as
    // "Disk full", instead of the signal ending the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    CommandLine options;
    {
        QCoreApplication parsing(argc, argv);
        parsing.setApplicationName("lumora");
        parsing.setApplicationVersion(LUMORA_VERSION);
        InstallSystemInterfaceLanguage();  // --help reads in the desktop's language
        options = ParseCommandLine(parsing);
        if (!options.words.isEmpty() && !NeedsWindowLibrary(options.words.front().toStdString()))
            return RunCommandWords(options);
    }
    if (!options.words.isEmpty()) {
        // A word that draws (the planner's PDF) needs fonts, never a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const CommandRuntimeFolder runtime;
        QGuiApplication drawing(argc, argv);
        InstallSystemInterfaceLanguage();
        ProvideWindowCommand("planner", &PlannerCommand);
        return RunCommandWords(options);
    }
    LumoraApplication app(argc, argv);
    InstallSystemInterfaceLanguage();  // before the first window is made
    const ProgramPaths paths = ResolvePaths(options.dataDir, options.configDir);
    // A second start on the same data folder goes to the running program.
    SingleInstance instance(SingleInstance::serverName(paths.dataDir));
    switch (instance.passToRunning({.raiseWindow = !options.tray, .showHelp = options.showHelp})) {
    case SingleInstance::Outcome::Passed: return 0;
    case SingleInstance::Outcome::NoneRunning: instance.listen(); break;
    case SingleInstance::Outcome::NoAnswer: break;
    }
    BindProgramFiles(paths);
    // Light or dark before the first window is made.
    ProgramLook look(paths.settingsFile);

    TfrmMain window(nullptr, TfrmMain::FirstRead::AfterFirstPaint);
    window.showLookChoice(look.choice());
    QObject::connect(&window, &TfrmMain::lookChosen, &look,
                     [&look](LookChoice choice) { Guarded([&] { look.choose(choice); }); });
    ReminderService reminders(BoundReminderFile(), window.people());
    QObject::connect(&window, &TfrmMain::peopleChanged, &reminders, [&] { reminders.setPeople(window.people()); });
    auto raiseWindow = [&window] {
        qCInfo(lcInstance) << "window raised";
        window.show();
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.raise();
        window.activateWindow();
    };
    QObject::connect(&reminders, &ReminderService::openRequested, &window, raiseWindow);
    QObject::connect(&instance, &SingleInstance::requested, &window, [raiseWindow](SingleInstance::Request request) {
        if (request.raiseWindow)
            raiseWindow();
        if (request.showHelp)
            Help::showContents();
    });
    QObject::connect(&reminders, &ReminderService::settingsRequested, &window,
                     [&window] { Guarded([&window] { window.mniRemindersClick(); }); });
    QObject::connect(&reminders, &ReminderService::quitRequested, &app, &QApplication::quit);
    reminders.setTrayVisible(true);
    // In the tray only when there is a tray to sit in.
    const bool inTray = options.tray && reminders.tray();
    app.setQuitOnLastWindowClosed(!inTray);
    if (inTray) {
        window.finishFirstRead();
        look.followDesktop();
    } else {
        look.followDesktopOncePainted(&window);
        window.show();
    }
    if (options.showHelp)
        Help::showContents();
    // What came due while the program was not running, if it is still today;
    // checked a moment after start so that its work comes after the window's
    // first paint.
    constexpr int kFirstCheckMilliseconds = 1500;
    QTimer::singleShot(kFirstCheckMilliseconds, &reminders, [&reminders] { reminders.check(); });
    return app.exec();
}
