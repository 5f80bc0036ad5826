#include "platform/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "store/UserText.h"

namespace {

const QStringList kTranslated = {QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("de")};

QString g_language = QStringLiteral("en");
// Owned by the application object, so they go with it.
QPointer<QTranslator> g_program;
QPointer<QTranslator> g_qt;

QTranslator *Load(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace

QString InterfaceLanguageFor(const QStringList &uiLanguages)
{
    // The first language the desktop names that the program has decides:
    // "en-GB:fr" stays English rather than falling through to French.
    for (const QString &name : uiLanguages) {
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QStringLiteral("en");
        if (kTranslated.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

bool InstallInterfaceLanguage(const QString &language)
{
    delete g_program;
    delete g_qt;
    g_language = QStringLiteral("en");
    SetUserTextLanguage("en");  // the core's messages follow the windows
    if (!kTranslated.contains(language))
        return language == QLatin1String("en");
    g_program = Load(QStringLiteral("lumora_") + language, QStringLiteral(":/translations"));
    // Qt's file, print, colour and font dialogs; missing when the desktop
    // lacks Qt's translations, and then they stay English.
    g_qt = Load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (g_program)
        g_language = language;
    SetUserTextLanguage(g_language.toStdString());
    return g_program != nullptr;
}

void InstallSystemInterfaceLanguage()
{
    InstallInterfaceLanguage(InterfaceLanguageFor(QLocale::system().uiLanguages()));
}

QString InterfaceLanguage()
{
    return g_language;
}
