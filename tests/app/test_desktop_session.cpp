// The main window and the editor opened and closed as on a desktop session:
// dialogs stay on their owner, placement is kept, and the platform has no
// complaint. Runs offscreen, and under a Wayland compositor where one can be
// started (CTest app_test_desktop_session_wayland).

#include <QtTest>

#include "AppFixture.h"
#include "app/MainWindow.h"
#include "editor/BirthdayEditor.h"
#include "platform/ErrorHandler.h"
#include "tests/support/WhileModal.h"

namespace {
QStringList platformWarnings;
QtMessageHandler previousHandler = nullptr;

// Warnings of the windowing platform, which a user would see on every start.
void CollectPlatformWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type >= QtWarningMsg && QByteArray(context.category ? context.category : "").startsWith("qt.qpa"))
        platformWarnings << QString("%1: %2").arg(context.category, text);
    if (previousHandler)
        previousHandler(type, context, text);
}
}  // namespace

class TestDesktopSession : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        platformWarnings.clear();
        previousHandler = qInstallMessageHandler(CollectPlatformWarnings);
    }
    void cleanup() { qInstallMessageHandler(previousHandler); }

    void mainWindowAndEditorOpenAndCloseQuietly()
    {
        const QString expected = qEnvironmentVariable("LUMORA_EXPECT_PLATFORM");
        if (!expected.isEmpty())
            QCOMPARE(QGuiApplication::platformName(), expected);
        AppFixture f;
        QSize shownSize;
        {
            TfrmMain window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            shownSize = window.size();
            bool editorOnOwner = false;
            const bool opened = WhileModal<TfrmBioName>([&] { window.mniNewClick(); },
                                                        [&](TfrmBioName *editor) {
                                                            QVERIFY(QTest::qWaitForWindowExposed(editor));
                                                            editorOnOwner = editor->windowHandle() &&
                                                                            editor->windowHandle()->transientParent() ==
                                                                                window.windowHandle();
                                                        });
            QVERIFY(opened);
            QVERIFY2(editorOnOwner, "the editor is not kept on the main window");
            window.close();
        }
        QVERIFY2(platformWarnings.isEmpty(), qPrintable(platformWarnings.join('\n')));

        // A second start shows the window at the size it had.
        TfrmMain again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.size(), shownSize);
        again.close();
        QVERIFY2(platformWarnings.isEmpty(), qPrintable(platformWarnings.join('\n')));
    }
};

LUMORA_TEST_MAIN(TestDesktopSession)
#include "test_desktop_session.moc"
