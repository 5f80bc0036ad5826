// Light or dark: the choice as a pure function of the setting and the
// desktop, and the desktop's scheme from a fake portal on a private bus.

#include <QtTest>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

#include "platform/ColourScheme.h"

Q_DECLARE_METATYPE(LookChoice)
Q_DECLARE_METATYPE(std::optional<DesktopScheme>)

namespace {

const char *const kPath = "/org/freedesktop/portal/desktop";
const char *const kInterface = "org.freedesktop.portal.Settings";

// The older portal's Settings, with Read alone, whose answer is wrapped in
// one variant more; and today's, with ReadOne too.
class OldSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;

public slots:
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QString());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

class NewSettings : public OldSettings {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public slots:
    QDBusVariant ReadOne(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QString());
        return QDBusVariant(scheme);
    }
};

}  // namespace

class TestColourScheme : public QObject {
    Q_OBJECT

    QProcess daemon_;
    QString address_;

    // Two connections to the private bus: the portal's and the program's.
    static QDBusConnection Connect(const QString &address, const QString &name)
    {
        return QDBusConnection::connectToBus(address, name);
    }

private slots:
    void initTestCase()
    {
        daemon_.start("dbus-daemon", {"--config-file=/usr/share/dbus-1/session.conf", "--nofork", "--print-address=1"});
        QVERIFY(daemon_.waitForStarted());
        while (!daemon_.canReadLine())
            QVERIFY(daemon_.waitForReadyRead());
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        QVERIFY(!address_.isEmpty());
    }
    void cleanupTestCase()
    {
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    void choice_data()
    {
        QTest::addColumn<LookChoice>("choice");
        QTest::addColumn<std::optional<DesktopScheme>>("desktop");
        QTest::addColumn<bool>("dark");
        const std::optional<DesktopScheme> none, dark = DesktopScheme::Dark, light = DesktopScheme::Light,
                                                 neither = DesktopScheme::NoPreference;
        QTest::newRow("follow: no portal") << LookChoice::FollowDesktop << none << false;
        QTest::newRow("follow: no preference") << LookChoice::FollowDesktop << neither << false;
        QTest::newRow("follow: light") << LookChoice::FollowDesktop << light << false;
        QTest::newRow("follow: dark") << LookChoice::FollowDesktop << dark << true;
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
        const QPalette standard;
        const QPalette palette = LookPalette(IsDarkLook(choice, desktop), standard);
        QCOMPARE(palette == standard, !dark);
        if (dark) {
            QVERIFY(palette.color(QPalette::Window).lightness() < 80);
            QVERIFY(palette.color(QPalette::WindowText).lightness() > 180);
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
        QTest::newRow("unknown") << "DARK" << LookChoice::FollowDesktop;
    }
    void settingText()
    {
        QFETCH(QString, text);
        QFETCH(LookChoice, choice);
        QCOMPARE(LookChoiceOf(text.toStdString()), choice);
        QCOMPARE(LookChoiceOf(LookChoiceText(choice)), choice);
        QCOMPARE(LookChoiceOf(std::nullopt), LookChoice::FollowDesktop);
    }

    // Read at start without blocking, from today's portal and an older one,
    // then followed as the desktop changes.
    void portal_data()
    {
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<uint>("value");
        QTest::newRow("ReadOne, dark") << true << 1u;
        QTest::newRow("Read only, light") << false << 2u;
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
        OldSettings &settings = hasReadOne ? newSettings : oldSettings;
        settings.scheme = value;
        QVERIFY(portalBus.registerObject(kPath, &settings, QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));

        QDBusConnection programBus = Connect(address_, "program-" + tag);
        DesktopSchemeWatcher watcher(programBus);
        QSignalSpy changed(&watcher, &DesktopSchemeWatcher::changed);
        QVERIFY(!watcher.scheme());  // the constructor did not wait for the answer
        QVERIFY(changed.wait());
        QCOMPARE(watcher.scheme(), value <= 2 ? DesktopScheme(value) : DesktopScheme::NoPreference);
        // Then the desktop changes.
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
        signal << QString("org.freedesktop.appearance") << QString("color-scheme")
               << QVariant::fromValue(QDBusVariant(uint(value == 2 ? 1 : 2)));
        QVERIFY(portalBus.send(signal));
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(watcher.scheme(), value == 2 ? DesktopScheme::Dark : DesktopScheme::Light);

        portalBus.unregisterObject(kPath);
        QVERIFY(portalBus.unregisterService("org.freedesktop.portal.Desktop"));
    }
};

QTEST_MAIN(TestColourScheme)
#include "test_colour_scheme.moc"
