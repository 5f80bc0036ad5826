#include "app/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString HelpFileBesideProgram()
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + "/LumoHelp.hlp";
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    const QString installed =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, "lumora/LumoHelp.hlp");
    return installed.isEmpty() ? besideProgram : installed;
}

}  // namespace

ProgramPaths ResolvePaths(const QString &dataDirOption, const QString &configDirOption)
{
    ProgramPaths paths;
    paths.dataDir = Choose(dataDirOption, "LUMORA_DATA_DIR", QStandardPaths::AppLocalDataLocation);
    const QString configDir =
        Choose(configDirOption, "LUMORA_CONFIG_DIR", QStandardPaths::AppConfigLocation);
    QDir().mkpath(paths.dataDir);
    QDir().mkpath(configDir);
    // The settings file is named after the program file.
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    paths.settingsFile = configDir + "/" + (base.isEmpty() ? QString("lumora") : base) + ".ini";
    paths.helpFile = HelpFileBesideProgram();
    return paths;
}
