// The shipped program itself, started as a user starts it, under limits the
// windowing code cannot simulate.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void fileSizeLimitIsDiskFull();
    void missingWindowProgramIsSaidInTheLanguage_data();
    void missingWindowProgramIsSaidInTheLanguage();
    void withoutEitherModuleTheMessageIsEnglish();
    void launcherMapsTheCLibraryAlone();
};

void TestProgram::missingWindowProgramIsSaidInTheLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("said");
    QTest::newRow("C") << "C"
                       << "lumora: the window program could not be loaded (lumora_window.so is missing)\n";
    QTest::newRow("fr") << "fr_FR.UTF-8"
                        << "lumora: le programme à fenêtres n'a pas pu être chargé (lumora_window.so est absent)\n";
    QTest::newRow("es") << "es_ES.UTF-8"
                        << "lumora: no se pudo cargar el programa de ventanas (falta lumora_window.so)\n";
    QTest::newRow("de") << "de_DE.UTF-8"
                        << "lumora: das Fensterprogramm konnte nicht geladen werden (lumora_window.so fehlt)\n";
}

namespace {

QProcessEnvironment InLanguage(const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", lang);
    return environment;
}

}  // namespace

// The launcher and its command module (the translations), with no window
// program beside them or installed.
void TestProgram::missingWindowProgramIsSaidInTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString launcher = folder.filePath("lumora");
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_PROGRAM), launcher));
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_COMMAND_MODULE),
                        folder.filePath(QFileInfo(LUMORA_COMMAND_MODULE).fileName())));
    QProcess program;
    program.setProcessEnvironment(InLanguage(lang));
    program.start(launcher, {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), said);
}

// The launcher alone: a command word, for want of both modules, ends as a
// window start does, in English.
void TestProgram::withoutEitherModuleTheMessageIsEnglish()
{
    QTemporaryDir folder;
    const QString launcher = folder.filePath("lumora");
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_PROGRAM), launcher));
    QProcess program;
    program.setProcessEnvironment(InLanguage("fr_FR.UTF-8"));
    program.start(launcher, {"list"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             "lumora: the window program could not be loaded (lumora_window.so is missing)\n");
}

// Each library the launcher maps is searched first by every lookup of the
// modules' libraries as they are bound: it maps the C library alone.
void TestProgram::launcherMapsTheCLibraryAlone()
{
#ifdef LUMORA_SANITIZED
    QSKIP("the sanitizers' runtime brings the C++ library");
#endif
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_TRACE_LOADED_OBJECTS", "1");  // the loader lists them and ends
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMORA_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    QStringList mapped;
    for (const QString &line : QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        mapped << line.trimmed().section(' ', 0, 0);
    QVERIFY2(mapped.contains("libc.so.6"), qPrintable(mapped.join(' ')));
    for (const QString &library : mapped)
        QVERIFY2(library == "libc.so.6" || library.startsWith("linux-vdso") || library.contains("/ld-linux"),
                 qPrintable(library));
}

// Three old files to import make 171 bytes of birthday.dat, more than the
// 100 bytes allowed: the write fails, is reported, and leaves nothing behind.
void TestProgram::fileSizeLimitIsDiskFull()
{
    QTemporaryDir data;
    QTemporaryDir config;
    const QStringList legacy = {"adam.bio", "mia.bio", "zoe.bio"};
    for (const QString &name : legacy)
        QVERIFY(QFile::copy(QStringLiteral(LUMORA_TEST_DATA "/store/") + name, data.filePath(name)));

    QProcess program;
    program.setProgram(QStringLiteral(LUMORA_PROGRAM));
    program.setArguments({"--data-dir", data.path(), "--config-dir", config.path()});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it, whatever this test inherited
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    program.start();
    QVERIFY(program.waitForStarted());

    QByteArray errors;
    auto reported = [&] {
        errors += program.readAllStandardError();
        return errors.contains("Disk full.") || program.state() == QProcess::NotRunning;
    };
    QTRY_VERIFY_WITH_TIMEOUT(reported(), 30000);
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    QVERIFY2(running, qPrintable(QString("the program ended, exit code %1, signal exit %2: %3")
                                     .arg(program.exitCode())
                                     .arg(program.exitStatus() == QProcess::CrashExit)
                                     .arg(QString::fromUtf8(errors))));

    // The old files stay for the next start; no half-built birthday file.
    QCOMPARE(QDir(data.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), legacy);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
