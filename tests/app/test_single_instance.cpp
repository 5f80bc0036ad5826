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

// One started program and all it has logged. A failed check leaves a test function early, so the
// destructor is what ends a program still running; otherwise it would outlive the test and keep
// its socket.
struct Program {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray errors;

    // What it has written to standard error so far.
    const QByteArray &log()
    {
        // Reading empties the process's buffer, so the output is gathered in errors. A line seen
        // once can therefore be looked for again, and counted, in later checks.
        errors += process->readAllStandardError();
        return errors;
    }
    bool said(const QByteArray &line) { return log().contains(line); }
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
    void secondStartGoesToTheFirst_data();
    void secondStartGoesToTheFirst();
    void otherDataFolderRunsAlone();
    void socketOfACrashedProgramIsTakenOver();

private:
    void start(Program &program, const QString &dataDir, const QStringList &more = {});
    bool startListening(Program &program, const QString &dataDir);

    // Shared by all tests of the class, as is config_. What keeps the programs of one test apart
    // from those of another is the fresh data folder each test makes.
    QTemporaryDir runtime_;
    QTemporaryDir config_;
};

void TestSingleInstance::start(Program &program, const QString &dataDir, const QStringList &more)
{
    program.process->setProgram(QStringLiteral(LUMORA_PROGRAM));
    program.process->setArguments(QStringList{"--data-dir", dataDir, "--config-dir", config_.path()} + more);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The tests follow the programs by their log, and these rules turn on the informational lines
    // of the two categories they look for.
    environment.insert("QT_LOGGING_RULES", "lumora.instance.info=true;lumora.help.info=true");
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());  // this test's sockets only
    program.process->setProcessEnvironment(environment);
    program.process->start();
}

bool TestSingleInstance::startListening(Program &program, const QString &dataDir)
{
    start(program, dataDir);
    // Waiting for the start alone is not enough: a second program can find the first only once it
    // listens. The wait also stops when the process ends, so a program that fails at once does not
    // cost the full minute. Its result is dropped because the last line asks again for both
    // conditions.
    if (!program.process->waitForStarted())
        return false;
    (void)
        QTest::qWaitFor([&] { return program.said("listening on") || program.process->state() == QProcess::NotRunning; },
                        kStartBound);
    return program.said("listening on") && program.process->state() == QProcess::Running;
}

void TestSingleInstance::secondStartGoesToTheFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("raises");
    // The line end belongs to the expected text: without it this row would also accept "raise
    // requested with help".
    QTest::newRow("plain") << QStringList{} << QByteArray("raise requested\n") << true;
    QTest::newRow("with help") << QStringList{"--show-help"} << QByteArray("raise requested with help") << true;
    QTest::newRow("tray") << QStringList{"--tray"} << QByteArray("window left as it is") << false;
    QTest::newRow("tray with help") << QStringList{"--tray", "--show-help"}
                                    << QByteArray("help requested, window left as it is") << false;
}

void TestSingleInstance::secondStartGoesToTheFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, request);
    QFETCH(bool, raises);
    QTemporaryDir data;
    // Declared after the folder, so the program is ended before its data folder is removed.
    Program first;
    QVERIFY2(startListening(first, data.path()), first.errors.constData());

    Program second;
    start(second, data.path(), arguments);
    QVERIFY(second.process->waitForFinished(kStartBound));
    QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process->exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.said(request), kStartBound);
    QVERIFY(!second.said("listening on"));
    QCOMPARE(first.process->state(), QProcess::Running);
    if (arguments.contains("--show-help"))  // the viewer reports the file it read
        QTRY_VERIFY_WITH_TIMEOUT(first.said("lumora.help: "), kStartBound);
    else
        QVERIFY(!first.said("lumora.help: "));

    // A later plain start still reaches it and raises the window; once its
    // raise is logged, the second start's would stand before it.
    Program later;
    start(later, data.path());
    QVERIFY(later.process->waitForFinished(kStartBound));
    QCOMPARE(later.process->exitCode(), 0);
    // Counts the raises expected in the first program's log. If the second start raises, it and
    // the later one make 2; after a --tray start only the later one counts, which makes 1. A raise
    // wrongly made for the tray start would show as one "window raised" too many.
    const qsizetype requests = raises ? 2 : 1;
    auto laterRaised = [&] {
        const QByteArray &log = first.log();
        return log.count("raise requested") == requests &&
               log.lastIndexOf("window raised") > log.lastIndexOf("raise requested");
    };
    QTRY_VERIFY_WITH_TIMEOUT(laterRaised(), kStartBound);
    QCOMPARE(first.errors.count("window raised"), requests);
    QCOMPARE(first.process->state(), QProcess::Running);
}

void TestSingleInstance::otherDataFolderRunsAlone()
{
    QTemporaryDir data;
    QTemporaryDir otherData;
    Program first;
    QVERIFY2(startListening(first, data.path()), first.errors.constData());
    Program second;
    // Both programs share the runtime and config folders and differ only in the data folder, so
    // that alone must decide which socket each one uses.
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
    // A socket is not a regular file, so QDir::System is needed to list it. The check makes sure
    // something was left behind for the next program to deal with.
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

// The test has no windows of its own, so it needs no display; the programs it starts bring their
// own offscreen platform.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
