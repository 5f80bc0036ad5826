#include "app/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/LaunchOptions.h"

namespace {

QString Choose(const QString &option, const char *variable, QStandardPaths::StandardLocation fallback)
{
    if (!option.isEmpty())
        return QDir(option).absolutePath();
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    return QStandardPaths::writableLocation(fallback);
}

// Beside the program when run from its build folder; else in the data folder
// of the installation the program belongs to (LUMORA_DATA_FROM_BIN, relative
// to the program's folder), else in the system's data folders.
QString FindHelpFile()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = programDir + "/LumoHelp.hlp";
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    const QString installed = QDir::cleanPath(programDir + "/" LUMORA_DATA_FROM_BIN "/LumoHelp.hlp");
    if (QFileInfo::exists(installed))
        return installed;
    const QString system = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "lumora/LumoHelp.hlp");
    return system.isEmpty() ? installed : system;
}

}  // namespace

QString DataDirectory(const QString &dataDirOption)
{
    return QString::fromStdString(ProgramDataFolder(dataDirOption.toStdString()));
}

ProgramPaths ResolvePaths(const QString &dataDirOption, const QString &configDirOption)
{
    ProgramPaths paths;
    paths.dataDir = DataDirectory(dataDirOption);
    const QString configDir = Choose(configDirOption, "LUMORA_CONFIG_DIR", QStandardPaths::AppConfigLocation);
    QDir().mkpath(paths.dataDir);
    QDir().mkpath(configDir);
    // The settings file is named after the program file.
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    paths.settingsFile = configDir + "/" + (base.isEmpty() ? QString("lumora") : base) + ".ini";
    paths.helpFile = FindHelpFile();
    return paths;
}
