// A second start of the window program on the same data folder raises the
// running window (a --tray start leaves it as it is) and ends; another data
// folder gets its own program.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Bounds for a loaded machine, not expected times.
constexpr int kStartBound = 60000;

struct Program {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray errors;

    bool said(const QByteArray &line)
    {
        errors += process->readAllStandardError();
        return errors.contains(line);
    }
    ~Program()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
};

}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartRaisesTheFirst_data();
    void secondStartRaisesTheFirst();
    void secondTrayStartLeavesTheFirst_data();
    void secondTrayStartLeavesTheFirst();
    void otherDataFolderRunsAlone();
    void socketOfACrashedProgramIsTakenOver();

private:
    void start(Program &program, const QString &dataDir, const QStringList &more = {});
    bool startListening(Program &program, const QString &dataDir);

    QTemporaryDir runtime_;
    QTemporaryDir config_;
};

void TestSingleInstance::start(Program &program, const QString &dataDir, const QStringList &more)
{
    program.process->setProgram(QStringLiteral(LUMORA_PROGRAM));
    program.process->setArguments(QStringList{"--data-dir", dataDir, "--config-dir", config_.path()} + more);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "lumora.instance.info=true;lumora.help.info=true");
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());  // this test's sockets only
    program.process->setProcessEnvironment(environment);
    program.process->start();
}

bool TestSingleInstance::startListening(Program &program, const QString &dataDir)
{
    start(program, dataDir);
    if (!program.process->waitForStarted())
        return false;
    (void)
        QTest::qWaitFor([&] { return program.said("listening on") || program.process->state() == QProcess::NotRunning; },
                        kStartBound);
    return program.said("listening on") && program.process->state() == QProcess::Running;
}

void TestSingleInstance::secondStartRaisesTheFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("plain") << QStringList{} << QByteArray("raise requested\n");
    QTest::newRow("with help") << QStringList{"--show-help"} << QByteArray("raise requested with help");
}

void TestSingleInstance::secondStartRaisesTheFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, request);
    QTemporaryDir data;
    Program first;
    QVERIFY2(startListening(first, data.path()), first.errors.constData());

    Program second;
    start(second, data.path(), arguments);
    QVERIFY(second.process->waitForFinished(kStartBound));
    QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process->exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.said(request), kStartBound);
    QTRY_VERIFY_WITH_TIMEOUT(first.said("window raised"), kStartBound);
    QVERIFY(!second.said("listening on"));
    QCOMPARE(first.process->state(), QProcess::Running);
    if (arguments.contains("--show-help"))  // the viewer reports the file it read
        QTRY_VERIFY_WITH_TIMEOUT(first.said("lumora.help: "), kStartBound);
    else
        QVERIFY(!first.said("lumora.help: "));
}

void TestSingleInstance::secondTrayStartLeavesTheFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("tray") << QStringList{"--tray"} << QByteArray("window left as it is");
    QTest::newRow("tray with help") << QStringList{"--tray", "--show-help"}
                                    << QByteArray("help requested, window left as it is");
}

void TestSingleInstance::secondTrayStartLeavesTheFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, request);
    QTemporaryDir data;
    Program first;
    QVERIFY2(startListening(first, data.path()), first.errors.constData());

    Program second;
    start(second, data.path(), arguments);
    QVERIFY(second.process->waitForFinished(kStartBound));
    QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process->exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.said(request), kStartBound);
    QVERIFY(!second.said("listening on"));
    if (arguments.contains("--show-help"))
        QTRY_VERIFY_WITH_TIMEOUT(first.said("lumora.help: "), kStartBound);

    // A later plain start still reaches it; had the tray start raised the
    // window, its line would stand before this one's.
    Program later;
    start(later, data.path());
    QVERIFY(later.process->waitForFinished(kStartBound));
    QCOMPARE(later.process->exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.said("raise requested\n"), kStartBound);
    QTRY_VERIFY_WITH_TIMEOUT(first.said("window raised"), kStartBound);
    QCOMPARE(first.errors.count("window raised"), 1);
    QCOMPARE(first.process->state(), QProcess::Running);
}

void TestSingleInstance::otherDataFolderRunsAlone()
{
    QTemporaryDir data;
    QTemporaryDir otherData;
    Program first;
    QVERIFY2(startListening(first, data.path()), first.errors.constData());
    Program second;
    QVERIFY2(startListening(second, otherData.path()), second.errors.constData());
    QVERIFY(!first.said("raise requested"));
}

void TestSingleInstance::socketOfACrashedProgramIsTakenOver()
{
    QTemporaryDir data;
    {
        Program crashed;
        QVERIFY2(startListening(crashed, data.path()), crashed.errors.constData());
        crashed.process->kill();  // no chance to remove its socket
        QVERIFY(crashed.process->waitForFinished());
    }
    QVERIFY(!QDir(runtime_.path()).entryList(QDir::System | QDir::Files | QDir::Hidden).isEmpty());
    Program next;
    QVERIFY2(startListening(next, data.path()), next.errors.constData());

    // and it is the one a later start reaches
    Program later;
    start(later, data.path());
    QVERIFY(later.process->waitForFinished(kStartBound));
    QCOMPARE(later.process->exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(next.said("raise requested"), kStartBound);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
