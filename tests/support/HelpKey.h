#pragma once
// F1 in a window opens the help viewer at that window's own topic.

#include <QString>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "store/ProgramFiles.h"
#include "tests/support/BindTestFile.h"

// Binds a help file holding the contents and the topic context, shows
// window, presses F1 there and checks the viewer shows context. The
// contents topic is there so that a window opening the wrong topic, or none,
// still gets a shown topic to fail on.
inline void CheckF1OpensTopic(QWidget *window, int context)
{
    QTemporaryFile help;
    QVERIFY(help.open());
    help.write(QStringLiteral("@topic %1 Contents\n<p>x</p>\n@topic %2 The window\n<p>y</p>\n")
                   .arg(HelpContext::Contents)
                   .arg(context)
                   .toUtf8());
    help.close();
    BindTestFile(&ProgramFiles::helpFile, help.fileName());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_F1);
    auto *viewer = qobject_cast<HelpViewer *>(Help::viewer());
    QVERIFY(viewer);
    QCOMPARE(viewer->currentContext(), context);
    Help::quit();
}
