/*
 * Passes the help commands on to a single viewer window. The commands that show something first go
 * through openViewer, which creates the viewer if needed, points it at the help file and raises
 * it; then they ask it for a topic or the search.
 */
#include "platform/Help.h"

#include "platform/HelpViewer.h"
#include "store/ProgramFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

namespace {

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

QString helpFile()
{
    const std::string &bound = BoundFiles().helpFile;
    if (bound.empty())
        return QCoreApplication::applicationDirPath() + QStringLiteral("/LumoHelp.hlp");
    return QFile::decodeName(bound.c_str());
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
    // Deleting null does nothing, and the QPointer clears itself, so a later command builds a new
    // viewer.
    delete g_viewer;
}

QWidget *viewer()
{
    return g_viewer;
}

}  // namespace Help
