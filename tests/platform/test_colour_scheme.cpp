// Light or dark: the choice as a pure function of the setting and the
// desktop, the desktop's scheme from a fake portal on a private bus, the
// setting in the settings file, and the look applied to open windows.

#include <QtTest>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>

#include "platform/ColourScheme.h"
#include "platform/ProgramLook.h"
#include "store/Errors.h"

// Lets QTest hold these types in data columns and QFETCH read them back. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(LookChoice)
Q_DECLARE_METATYPE(std::optional<DesktopScheme>)

namespace {

// The same path and interface serve for registering the fake portal and for the change signals it
// sends. The classes below repeat the interface as a literal because Q_CLASSINFO takes no
// variable.
const char *const kPath = "/org/freedesktop/portal/desktop";
const char *const kInterface = "org.freedesktop.portal.Settings";

// The older portal's Settings, with Read alone, whose answer is wrapped in
// one variant more; and today's, with ReadOne too.
class OldSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The value as the portal gives it: 0 for no preference, 1 for dark, 2 for light. It is
    // unsigned, as on the bus, and a test may set it out of range.
    uint scheme = 0;

public slots:
    // An unknown key is answered with an empty string, not an error, so a program that asks for
    // the wrong key gets no usable scheme.
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QString());
        // The returned QDBusVariant is one variant on the bus, and the value inside it is a second
        // one, so the reader has to unwrap twice to reach the number.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

// Read and the scheme are inherited, so both methods answer from one value and differ only in how
// deep it is wrapped.
class NewSettings : public OldSettings {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public slots:
    QDBusVariant ReadOne(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QString());
        // Wrapped once only: the number is directly inside the returned variant.
        return QDBusVariant(scheme);
    }
};

// Both must hold, on a lightness scale of 0 to 255: a dark window and light text on it. A palette
// changed by half is therefore not dark, so some tests also compare a light palette's colours with
// those at the start.
bool IsDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 80 && palette.color(QPalette::WindowText).lightness() > 180;
}

// A file that cannot be opened reads as empty.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A failed check here marks the test as failed but leaves only this
// function, so the caller goes on.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// The class starts a message bus of its own, so the tests neither read nor change the real
// desktop's scheme. A fake portal answers on one connection and the code under test listens on
// another. The application's palettes are shared by all the tests and are put back after each.
class TestColourScheme : public QObject {
    Q_OBJECT

    QProcess daemon_;
    QString address_;
    QTemporaryDir dir_;
    QPalette startPalette_;
    QPalette startTips_;

    // The file does not exist until a test writes it or a choice is stored.
    QString settingsFile() const { return dir_.filePath("lumora.ini"); }

    // Two connections to the private bus: the portal's and the program's.
    static QDBusConnection Connect(const QString &address, const QString &name)
    {
        // Qt keeps connections by name, so two names for one address give two separate
        // connections, and messages between them really cross the bus. The names have to be
        // released with disconnectFromBus before they are used again.
        return QDBusConnection::connectToBus(address, name);
    }

private slots:
    void initTestCase()
    {
        // --nofork keeps the daemon as this process's child, so that it can be ended later, and
        // --print-address=1 makes it write the bus address to its standard output, which is read
        // below.
        daemon_.start("dbus-daemon", {"--config-file=/usr/share/dbus-1/session.conf", "--nofork", "--print-address=1"});
        QVERIFY(daemon_.waitForStarted());
        // Output may arrive in pieces, so the address is read only once its line is complete. A
        // daemon that ends or stays silent makes the wait fail instead of looping forever.
        while (!daemon_.canReadLine())
            QVERIFY(daemon_.waitForReadyRead());
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        QVERIFY(!address_.isEmpty());
        startPalette_ = QApplication::palette();
        startTips_ = QToolTip::palette();
        // The tests take the palette at the start as the light one, so under a dark one their
        // comparisons would mean nothing.
        QVERIFY(!IsDark(startPalette_));
    }
    // Every test starts light, from no settings file.
    void cleanup()
    {
        // Both palettes belong to the whole application, so a dark look left by one test would
        // otherwise be the next one's start. Tooltips have a palette of their own.
        QApplication::setPalette(startPalette_);
        QToolTip::setPalette(startTips_);
        QFile::remove(settingsFile());
    }
    void cleanupTestCase()
    {
        // The daemon is waited for, so the QProcess is not destroyed while its program still runs.
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    void choice_data()
    {
        QTest::addColumn<LookChoice>("choice");
        QTest::addColumn<std::optional<DesktopScheme>>("desktop");
        QTest::addColumn<bool>("dark");
        // An empty optional means that no portal answered; NoPreference is an answer. Both lead to
        // the light look when the desktop is followed.
        const std::optional<DesktopScheme> none, dark = DesktopScheme::Dark, light = DesktopScheme::Light,
                                                 neither = DesktopScheme::NoPreference;
        QTest::newRow("follow: no portal") << LookChoice::FollowDesktop << none << false;
        QTest::newRow("follow: no preference") << LookChoice::FollowDesktop << neither << false;
        QTest::newRow("follow: light") << LookChoice::FollowDesktop << light << false;
        QTest::newRow("follow: dark") << LookChoice::FollowDesktop << dark << true;
        // From here on the user's choice goes against the desktop or lacks one, and the choice
        // decides.
        QTest::newRow("light on a dark desktop") << LookChoice::Light << dark << false;
        QTest::newRow("dark on a light desktop") << LookChoice::Dark << light << true;
        QTest::newRow("dark without a portal") << LookChoice::Dark << none << true;
    }
    void choice()
    {
        QFETCH(LookChoice, choice);
        QFETCH(std::optional<DesktopScheme>, desktop);
        QFETCH(bool, dark);
        QCOMPARE(IsDarkLook(choice, desktop), dark);
        // A default QPalette is the application's, light at this point. The light look must return
        // it unchanged and the dark look must differ from it.
        const QPalette standard;
        const QPalette palette = LookPalette(IsDarkLook(choice, desktop), standard);
        QCOMPARE(palette == standard, !dark);
        if (dark) {
            QVERIFY(palette.color(QPalette::Window).lightness() < 80);
            QVERIFY(palette.color(QPalette::WindowText).lightness() > 180);
            // Base and Text colour the entry fields and lists, which IsDark does not look at.
            QVERIFY(palette.color(QPalette::Base).lightness() < 80);
            QVERIFY(palette.color(QPalette::Text).lightness() > 180);
        }
    }

    void settingText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LookChoice>("choice");
        QTest::newRow("follow") << "follow" << LookChoice::FollowDesktop;
        QTest::newRow("light") << "light" << LookChoice::Light;
        QTest::newRow("dark") << "dark" << LookChoice::Dark;
        // The words are matched by case, and one that is not known falls back to following the
        // desktop without an error.
        QTest::newRow("unknown") << "DARK" << LookChoice::FollowDesktop;
    }
    void settingText()
    {
        QFETCH(QString, text);
        QFETCH(LookChoice, choice);
        QCOMPARE(LookChoiceOf(text.toStdString()), choice);
        // A choice written as text and read back must be the same choice; in the "unknown" row
        // this tests the fallback's own text.
        QCOMPARE(LookChoiceOf(LookChoiceText(choice)), choice);
        // No stored text at all also means following the desktop.
        QCOMPARE(LookChoiceOf(std::nullopt), LookChoice::FollowDesktop);
    }

    // Read at start without blocking, from today's portal and an older one,
    // then followed as the desktop changes.
    void portal_data()
    {
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<uint>("value");
        // The suffix matters: the value's type has to be exactly the column's uint.
        QTest::newRow("ReadOne, dark") << true << 1u;
        QTest::newRow("Read only, light") << false << 2u;
        // 7 is none of the three known values and must be read as no preference, not cast to a
        // scheme that does not exist.
        QTest::newRow("Read only, out of range") << false << 7u;
    }
    void portal()
    {
        QFETCH(bool, hasReadOne);
        QFETCH(uint, value);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        QDBusConnection portalBus = Connect(address_, "portal-" + tag);
        // The names are given up whatever the outcome, for the next row.
        const auto release = qScopeGuard([&] {
            QDBusConnection::disconnectFromBus("portal-" + tag);
            QDBusConnection::disconnectFromBus("program-" + tag);
        });
        QVERIFY(portalBus.isConnected());
        NewSettings newSettings;
        OldSettings oldSettings;
        // The reference picks the portal for this row. Registering it still exports ReadOne where
        // there is one, because Qt asks the object itself for its methods.
        OldSettings &settings = hasReadOne ? newSettings : oldSettings;
        settings.scheme = value;
        // The object is in place before the service name is taken, and both before the watcher is
        // made, so its first question finds an answer.
        QVERIFY(portalBus.registerObject(kPath, &settings, QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));

        QDBusConnection programBus = Connect(address_, "program-" + tag);
        DesktopSchemeWatcher watcher(programBus);
        // The answer is handled only when the event loop runs, so the spy is in place before it
        // can arrive, and the scheme is still empty on the next line.
        QSignalSpy changed(&watcher, &DesktopSchemeWatcher::changed);
        QVERIFY(!watcher.scheme());  // the constructor did not wait for the answer
        QVERIFY(changed.wait());
        QCOMPARE(watcher.scheme(), value <= 2 ? DesktopScheme(value) : DesktopScheme::NoPreference);
        // Then the desktop changes.
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
        // The signal carries the namespace, the key and the value in a variant. The new value
        // always differs from the first: 2 becomes 1, while 1 and 7 become 2, so each row must see
        // a change.
        signal << QString("org.freedesktop.appearance") << QString("color-scheme")
               << QVariant::fromValue(QDBusVariant(uint(value == 2 ? 1 : 2)));
        QVERIFY(portalBus.send(signal));
        // One change from the first answer and one from the signal.
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(watcher.scheme(), value == 2 ? DesktopScheme::Dark : DesktopScheme::Light);

        portalBus.unregisterObject(kPath);
        // The service name must be free again, or the next row could not take it.
        QVERIFY(portalBus.unregisterService("org.freedesktop.portal.Desktop"));
    }
    // The choice is kept in lumora.ini's [Look] section beside the windows'
    // places, which stay as they were.
    void settingRoundTrip_data()
    {
        QTest::addColumn<LookChoice>("choice");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("follow") << LookChoice::FollowDesktop << QByteArray("Scheme=follow");
        QTest::newRow("light") << LookChoice::Light << QByteArray("Scheme=light");
        QTest::newRow("dark") << LookChoice::Dark << QByteArray("Scheme=dark");
    }
    void settingRoundTrip()
    {
        QFETCH(LookChoice, choice);
        QFETCH(QByteArray, line);
        // The windows' part of the file must come through byte for byte, so it is compared as text
        // and not by its values.
        const QByteArray placement = "[Main Form]\nFlags=0\nNormPos=10,20,680,445\n";
        WriteAll(settingsFile(), placement);
        QString error;
        QVERIFY2(StoreLookChoice(settingsFile(), choice, &error), qPrintable(error));
        QCOMPARE(StoredLookChoice(settingsFile()), choice);
        const QByteArray text = ReadAll(settingsFile());
        QVERIFY2(text.startsWith(placement), text.constData());
        QVERIFY2(text.contains("[Look]\n" + line + "\n"), text.constData());
        // Changed again, the file keeps one line of it.
        QVERIFY(StoreLookChoice(settingsFile(), LookChoice::Dark, &error));
        QVERIFY(StoreLookChoice(settingsFile(), choice, &error));
        QCOMPARE(ReadAll(settingsFile()), text);
    }

    void damagedSettingReadsAsFollow_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("no section") << QByteArray("[Main Form]\nFlags=0\n");
        QTest::newRow("unknown word") << QByteArray("[Look]\nScheme=purple\n");
        QTest::newRow("empty value") << QByteArray("[Look]\nScheme=\n");
        QTest::newRow("capitals") << QByteArray("[Look]\nScheme=DARK\n");
        // The length is given because the content has zero bytes, at the first of which a plain
        // string would end: 3 + 6 + 1 + 11 + 1 = 22.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00[Look]\x00Scheme=dark\x01", 22);
    }
    void damagedSettingReadsAsFollow()
    {
        QFETCH(QByteArray, content);
        // With no content nothing is written, and cleanup has removed the file of the row before.
        if (!content.isEmpty())
            WriteAll(settingsFile(), content);
        QCOMPARE(StoredLookChoice(settingsFile()), LookChoice::FollowDesktop);
        ProgramLook look(settingsFile());
        QCOMPARE(look.choice(), LookChoice::FollowDesktop);
        // followDesktop has not been called, so there is no desktop scheme and following it means
        // light.
        QVERIFY(!look.dark());
    }

    // Dark chosen: applied as the look is made, before the first window is
    // made and without a desktop to ask; a window drawn over its own
    // pictures keeps the light look, a window it opens does not. A window
    // already open follows.
    void darkChosenAppliesAtOnce()
    {
        WriteAll(settingsFile(), "[Look]\nScheme=dark\n");
        // This dialog is shown before the look exists, so it has to be changed while open. That
        // may take a turn of the event loop, hence the retrying check at the end.
        QDialog before;
        before.show();
        ProgramLook look(settingsFile());
        QVERIFY(look.dark());
        QVERIFY(IsDark(QApplication::palette()));
        QDialog plain;
        QWidget pictures;
        KeepLightLook(&pictures);
        // The dialog has the light window as its parent, yet must take the application's dark
        // palette.
        QDialog opened(&pictures);
        QVERIFY(IsDark(plain.palette()));
        QVERIFY(IsDark(opened.palette()));
        QVERIFY(IsDark(QMessageBox().palette()));
        // The tooltips' palette is separate from the application's and has to be darkened as well.
        QVERIFY(QToolTip::palette().color(QPalette::ToolTipBase).lightness() < 100);
        // Single colours are compared with those at the start, since a palette set on one widget
        // need not equal the application's as a whole.
        QCOMPARE(pictures.palette().color(QPalette::WindowText), startPalette_.color(QPalette::WindowText));
        QCOMPARE(pictures.palette().color(QPalette::Base), startPalette_.color(QPalette::Base));
        QTRY_VERIFY(IsDark(before.palette()));
    }

    // Following the desktop: light until the portal answers, never waited
    // for; then each change of the desktop reaches the open windows, and a
    // choice of the user's is applied at once and kept.
    void followsTheDesktopLive()
    {
        QDBusConnection portalBus = Connect(address_, "portal-live");
        const auto release = qScopeGuard([&] {
            QDBusConnection::disconnectFromBus("portal-live");
            QDBusConnection::disconnectFromBus("program-live");
        });
        NewSettings settings;
        settings.scheme = 1;  // dark at start
        QVERIFY(portalBus.registerObject(kPath, &settings, QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));

        QDialog plain;
        plain.show();
        QWidget pictures;
        KeepLightLook(&pictures);
        pictures.show();
        ProgramLook look(settingsFile());
        // Made before the desktop is followed, so that the first change is counted too.
        QSignalSpy darkChanged(&look, &ProgramLook::darkChanged);
        look.followDesktop(Connect(address_, "program-live"));
        // The portal already says dark, but its answer needs the event loop, which has not run
        // since the question was sent.
        QVERIFY(!look.dark());  // not waited for
        QTRY_VERIFY(IsDark(plain.palette()));
        // Exactly one change, from light to dark, when the answer came.
        QCOMPARE(darkChanged.count(), 1);
        QCOMPARE(pictures.palette().color(QPalette::Window), startPalette_.color(QPalette::Window));

        // Sends the portal's change signal and returns whether it could be sent. The portal's own
        // value stays 1, so after a turn to 2 the look has to take the scheme from the signal;
        // asking again would give dark.
        auto desktopTurns = [&](uint scheme) {
            QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
            signal << QString("org.freedesktop.appearance") << QString("color-scheme")
                   << QVariant::fromValue(QDBusVariant(scheme));
            return portalBus.send(signal);
        };
        QVERIFY(desktopTurns(2));
        QTRY_VERIFY(!IsDark(plain.palette()));
        QCOMPARE(plain.palette().color(QPalette::Window), startPalette_.color(QPalette::Window));

        look.choose(LookChoice::Dark);  // over a light desktop
        QTRY_VERIFY(IsDark(plain.palette()));
        QCOMPARE(StoredLookChoice(settingsFile()), LookChoice::Dark);
        // No new signal is sent here: the look must go back to light from the last scheme it
        // heard, the 2 sent above.
        look.choose(LookChoice::FollowDesktop);
        QTRY_VERIFY(!IsDark(plain.palette()));
        // The desktop's changes count again once it is followed; the stored choice stays "follow"
        // and does not become the scheme that resulted.
        QVERIFY(desktopTurns(1));
        QTRY_VERIFY(IsDark(plain.palette()));
        QCOMPARE(StoredLookChoice(settingsFile()), LookChoice::FollowDesktop);

        portalBus.unregisterObject(kPath);
        QVERIFY(portalBus.unregisterService("org.freedesktop.portal.Desktop"));
    }

    // At start the desktop is asked only once the first window has been
    // painted, so the first frame waits for no bus.
    void desktopAskedOnceTheWindowIsPainted()
    {
        QDBusConnection portalBus = Connect(address_, "portal-painted");
        const auto release = qScopeGuard([&] {
            QDBusConnection::disconnectFromBus("portal-painted");
            QDBusConnection::disconnectFromBus("program-painted");
        });
        NewSettings settings;
        settings.scheme = 1;
        QVERIFY(portalBus.registerObject(kPath, &settings, QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));
        ProgramLook look(settingsFile());
        QLabel window("Cyclarions");
        int joined = 0;
        // The function makes the connection only when it is called, so the count tells when, and
        // how often, the look joins the bus.
        look.followDesktopOncePainted(&window, [&] {
            ++joined;
            return Connect(address_, "program-painted");
        });
        // The window is not shown yet, so running the events paints nothing and must not join the
        // bus.
        QCoreApplication::processEvents();
        QCOMPARE(joined, 0);
        window.show();
        QTRY_COMPARE(joined, 1);
        QTRY_VERIFY(look.dark());
        // Another paint is asked for; the bus must not be joined a second time.
        window.update();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(joined, 1);
        portalBus.unregisterObject(kPath);
        QVERIFY(portalBus.unregisterService("org.freedesktop.portal.Desktop"));
    }

    // A choice that cannot be kept is told, and applied all the same.
    void unkeptChoiceIsToldButApplied()
    {
        // A plain file stands where the path needs a folder, so lumora.ini cannot be created
        // there, whatever rights the tests run with.
        WriteAll(dir_.filePath("file"), "not a folder");
        ProgramLook look(dir_.filePath("file/lumora.ini"));
        QString told;
        // If nothing is thrown, the text stays empty and the check on its beginning fails.
        try {
            look.choose(LookChoice::Dark);
        } catch (const LumoraError &e) {
            told = QString::fromUtf8(e.what());
        }
        // Only the part up to the colon is fixed; the reason after it may vary with the system.
        QVERIFY2(told.startsWith("The look cannot be kept in " + dir_.filePath("file/lumora.ini") + ": "),
                 qPrintable(told));
        // The choice holds for this run although choose() threw.
        QVERIFY(look.dark());
        QVERIFY(IsDark(QApplication::palette()));
    }
};

// Makes the QApplication whose palettes the tests read and change, then runs the private slots.
QTEST_MAIN(TestColourScheme)
#include "test_colour_scheme.moc"
