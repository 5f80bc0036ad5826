#include "platform/Help.h"

#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QString g_helpFile;
QPointer<HelpViewer> g_viewer;  // one viewer, reused; null once it is gone

HelpViewer *openViewer()
{
    if (!g_viewer)
        g_viewer = new HelpViewer;
    g_viewer->useHelpFile(Help::helpFile());
    g_viewer->present();
    return g_viewer;
}

}  // namespace

namespace Help {

void setHelpFile(const QString &path)
{
    g_helpFile = path;
}

QString helpFile()
{
    if (g_helpFile.isEmpty())
        return QCoreApplication::applicationDirPath() + QStringLiteral("/LumoHelp.hlp");
    return g_helpFile;
}

void showContents()
{
    openViewer()->showTopic(HelpContext::Contents);
}

void showContext(int context)
{
    openViewer()->showTopic(context);
}

void showSearch()
{
    openViewer()->startSearch();
}

void showHelpOnHelp()
{
    openViewer()->showTopic(HelpContext::HowToUseHelp);
}

void quit()
{
    delete g_viewer;
}

QWidget *viewer()
{
    return g_viewer;
}

}  // namespace Help
