#pragma once
// The language of the windows, menus and messages: the first of the desktop's
// languages that the program carries, English when none is; the core's
// messages (store/UserText.h) follow it. Each person's
// reports and chart words keep that person's own language.

#include <QString>
#include <QStringList>

// "en", "fr", "es" or "de" for a list of languages in QLocale::uiLanguages()
// form, most wanted first ("fr-CA", "de", "en-US").
QString InterfaceLanguageFor(const QStringList &uiLanguages);

// Installs the program's and Qt's own translations of language on the running
// application, replacing any installed before; English installs none, as the
// texts are written in English. Returns false when the program's own
// translation of a language other than English could not be loaded.
bool InstallInterfaceLanguage(const QString &language);

// The language chosen from QLocale::system(): LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG, as on any Linux desktop.
void InstallSystemInterfaceLanguage();

// The language last installed ("en" before any).
QString InterfaceLanguage();
