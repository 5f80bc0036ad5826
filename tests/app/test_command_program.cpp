// The program itself with a command word: no display needed, nothing in the
// data folder written or created.

#include <QtTest>

namespace {

// code stays -1 when the program could not be started or ran past the time limit, and is set to -1
// after a crash. No test expects that value, so such runs fail at the check of the code.
struct Run {
    int code = -1;
    QString out, err;
    QByteArray outBytes;  // standard output as it came
};

// No display of any kind: a window would fail to start.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "LUMORA_DATA_DIR", "LUMORA_CONFIG_DIR"})
        environment.remove(name);
    // The xcb platform needs an X server. Naming it also replaces an inherited value such as
    // offscreen, under which a window could open unseen and the test would prove nothing.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

Run RunProgram(const QStringList &arguments, const QProcessEnvironment &environment = WithoutDisplay())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(LUMORA_PROGRAM, arguments);
    Run run;
    if (!process.waitForFinished(30000))
        return run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The raw bytes are kept next to the text because a PDF sent to standard output would not
    // survive decoding as UTF-8.
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Two states are equal when names, bytes and time of change all agree. The time can catch a file
// rewritten with the same content, the names a leftover beside it.
struct FolderState {
    QStringList names;
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FolderState &) const = default;
};

FolderState StateOf(const QString &folder)
{
    QFile file(folder + "/birthday.dat");
    file.open(QIODevice::ReadOnly);
    return {QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), file.readAll(),
            QFileInfo(file).lastModified()};
}

}  // namespace

// Each test starts the built program as a process of its own. Tests that need birthdays copy
// commands.dat into a temporary folder as birthday.dat and pass that folder with --data-dir, so
// the program works on the copy and not on the fixture.
class TestCommandProgram : public QObject {
    Q_OBJECT

private slots:
    void wordsRunWithoutDisplayAndOnlyRead_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("outStart");
        QTest::newRow("list") << QStringList{"list"} << 0 << QString::fromUtf8("0\t1867-11-07\tMarie Curie\ten\t31\n");
        // A fixed --from and a single day make the output the same on whatever day the test runs.
        // These CSV lines end in carriage return and line feed, while those of list end in a line
        // feed alone.
        QTest::newRow("values") << QStringList{"values", "--slot", "1", "--from", "2000-02-29", "--days", "1"} << 0
                                << "date,physical,emotional,intellectual\r\n2000-02-29,50,50,50\r\n";
        QTest::newRow("critical")
            << QStringList{"critical", "--slot", "5", "--from", "2030-06-15", "--days", "1"} << 0
            << "date,slot,name,rhythms\r\n2030-06-15,5,Future Fay,physical+emotional+intellectual\r\n";
        // CALENDAR stands for a path the test fills in later, since the temporary folder does not
        // exist yet when the table is built.
        QTest::newRow("export-ics") << QStringList{"export-ics", "CALENDAR"} << 0 << "";
        QTest::newRow("unknown word") << QStringList{"nonsense"} << 2 << "";
        QTest::newRow("ambiguous name") << QStringList{"values", "--name", "Ann Twin"} << 2 << "";
        QTest::newRow("a word's help") << QStringList{"list", "--help"} << 0 << "Usage: lumora [--data-dir DIR] list\n";
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << "";
        QTest::newRow("an option without its value") << QStringList{"--config-dir"} << 2 << "";
        QTest::newRow("an unknown option before a word") << QStringList{"--bogus", "list"} << 2 << "";
    }
    void wordsRunWithoutDisplayAndOnlyRead()
    {
        QFETCH(QStringList, words);
        QFETCH(int, code);
        QFETCH(QString, outStart);
        // The calendar goes to a second folder: written into data, it would itself change the
        // state compared after the run.
        QTemporaryDir data, elsewhere;
        QVERIFY(QFile::copy(LUMORA_TEST_DATA "/store/commands.dat", data.filePath("birthday.dat")));
        words.replaceInStrings("CALENDAR", elsewhere.filePath("lumora.ics"));
        const FolderState before = StateOf(data.path());

        const Run run = RunProgram(QStringList{"--data-dir", data.path()} + words);
        QCOMPARE(run.code, code);
        // An empty outStart means no output at all. startsWith with an empty string is true for
        // any output and would check nothing.
        if (outStart.isEmpty())
            QCOMPARE(run.out, QString());
        else
            QVERIFY2(run.out.startsWith(outStart), qPrintable(run.out));
        QCOMPARE(run.err.isEmpty(), code == 0);
        QVERIFY(StateOf(data.path()) == before);
        if (words.first() == "export-ics")
            QVERIFY(QFile::exists(elsewhere.filePath("lumora.ics")));
    }

    // The planner draws with Qt's PDF writer, still without any display.
    void plannerWritesAPdfWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("inText");
        QTest::addColumn<QStringList>("notInText");
        // The number in brackets is the planner's year less the year of birth: for Marie Curie,
        // born in 1867, 2027 - 1867 = 160.
        QTest::newRow("everyone") << QStringList{"planner", "--year", "2027", "PDF"} << 0
                                  << QStringList{"November 2027", "Marie Curie (160)", "Ann Twin (47)"}
                                  << QStringList{};
        QTest::newRow("one slot") << QStringList{"planner", "--year", "2027", "--slot", "0", "PDF"} << 0
                                  << QStringList{"Marie Curie (160)"} << QStringList{"Ann Twin"};
        QTest::newRow("standard output")
            << QStringList{"planner", "--year", "2027", "-"} << 0 << QStringList{"January 2027"} << QStringList{};
        QTest::newRow("no year") << QStringList{"planner", "PDF"} << 2 << QStringList{} << QStringList{};
        QTest::newRow("year past 9999") << QStringList{"planner", "--year", "10000", "PDF"} << 2 << QStringList{}
                                        << QStringList{};
        QTest::newRow("no such slot") << QStringList{"planner", "--year", "2027", "--slot", "9", "PDF"} << 2
                                      << QStringList{} << QStringList{};
    }
    void plannerWritesAPdfWithoutDisplay()
    {
        QFETCH(QStringList, words);
        QFETCH(int, code);
        QFETCH(QStringList, inText);
        QFETCH(QStringList, notInText);
        QTemporaryDir data, elsewhere;
        QVERIFY(QFile::copy(LUMORA_TEST_DATA "/store/commands.dat", data.filePath("birthday.dat")));
        const QString pdf = elsewhere.filePath("planner.pdf");
        words.replaceInStrings("PDF", pdf);
        const FolderState before = StateOf(data.path());

        const Run run = RunProgram(QStringList{"--data-dir", data.path()} + words);
        QVERIFY2(run.code == code, qPrintable(run.err));
        QVERIFY(StateOf(data.path()) == before);
        // A refused command has to leave no file, not even an empty one. The checks below need a
        // PDF, so the row ends here.
        if (code != 0) {
            QVERIFY(run.err.contains("lumora planner: "));
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        // Standard output is stored under the path the other rows write to, so the same checks
        // serve both. The block matters: out is flushed and closed when it ends, before the file
        // is opened again for reading.
        if (words.last() == "-") {
            QFile out(pdf);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(run.outBytes);
        }
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        // pdftotext is an outside tool. By now the exit code, the data folder and the PDF
        // signature have been checked, so without it just the text goes unread.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed: the PDF's text is not read back");
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString &part : inText)
            QVERIFY2(read.contains(part), qPrintable(part));
        for (const QString &part : notInText)
            QVERIFY2(!read.contains(part), qPrintable(part));
    }

    // Qt's application object, which the planner needs, wants a runtime
    // folder; without one set (a root shell, cron) the word still says nothing
    // but its own errors, and leaves no folder behind.
    void plannerIsQuietWithoutRuntimeFolder_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::newRow("done") << QStringList{"planner", "--year", "2027", "PDF"} << 0 << QString();
        QTest::newRow("an error of its own") << QStringList{"planner", "--year", "2027", "--slot", "9", "PDF"} << 2
                                             << QStringLiteral("lumora planner: no birthday has slot 9\n");
    }
    void plannerIsQuietWithoutRuntimeFolder()
    {
        QFETCH(QStringList, words);
        QFETCH(int, code);
        QFETCH(QString, err);
        QTemporaryDir data, elsewhere, temporary;
        QVERIFY(QFile::copy(LUMORA_TEST_DATA "/store/commands.dat", data.filePath("birthday.dat")));
        words.replaceInStrings("PDF", elsewhere.filePath("planner.pdf"));
        QProcessEnvironment environment = WithoutDisplay();
        environment.remove("XDG_RUNTIME_DIR");
        // When XDG_RUNTIME_DIR is missing, Qt can warn on standard error and fall back to a folder
        // under the temporary directory. Pointing TMPDIR at an empty folder of the test's own lets
        // the last check see such a folder.
        environment.insert("TMPDIR", temporary.path());

        const Run run = RunProgram(QStringList{"--data-dir", data.path()} + words, environment);
        QCOMPARE(run.code, code);
        QCOMPARE(run.err, err);
        QCOMPARE(QFile::exists(elsewhere.filePath("planner.pdf")), code == 0);
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A data folder that does not exist is reported and not created.
    // A data folder not used yet lists nobody, and reading does not create it.
    void missingFolderIsNotCreated()
    {
        QTemporaryDir parent;
        const QString folder = parent.filePath("none");
        const Run run = RunProgram({"--data-dir", folder, "list"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QString());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Standard output on a full disk: an error, not success.
    void fullDiskIsAnError()
    {
        QTemporaryDir data;
        QVERIFY(QFile::copy(LUMORA_TEST_DATA "/store/commands.dat", data.filePath("birthday.dat")));
        QProcess process;
        // On Linux a write to /dev/full fails for want of space. With a buffered stream the error
        // may show no earlier than the flush, so a program that settles its exit code before
        // flushing would report success here.
        process.setStandardOutputFile("/dev/full");
        process.start(LUMORA_PROGRAM, {"--data-dir", data.path(), "critical", "--days", "365"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("the output could not be written"));
    }

    // A command word runs on the core alone: the dynamic loader's log of the
    // run names no Qt library. The window program's --version, for contrast,
    // maps Qt: the log is read right.
    void commandWordsMapNoQt_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("qtMapped");
        QTest::newRow("list") << QStringList{"list"} << false;
        QTest::newRow("critical after Qt's own option")
            << QStringList{"-platform", "offscreen", "critical", "--days", "2"} << false;
        QTest::newRow("a word that fails") << QStringList{"values", "--slot", "99"} << false;
        QTest::newRow("--version") << QStringList{"--version"} << true;
    }
    void commandWordsMapNoQt()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, qtMapped);
        QTemporaryDir data, log;
        QVERIFY(QFile::copy(LUMORA_TEST_DATA "/store/commands.dat", data.filePath("birthday.dat")));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With LD_DEBUG=libs glibc's loader logs its search for libraries. LD_DEBUG_OUTPUT sends
        // that log to a file with the process number added to its name, such as ld.4711, instead
        // of standard error.
        environment.insert("LD_DEBUG", "libs");
        environment.insert("LD_DEBUG_OUTPUT", log.filePath("ld"));
        process.setProcessEnvironment(environment);
        process.start(LUMORA_PROGRAM, QStringList{"--data-dir", data.path()} + words);
        QVERIFY(process.waitForFinished(30000));
        QString loaded;
        // The log's full name is not known beforehand, and a child process could write one of its
        // own, so the files in the folder are read together.
        for (const QString &name : QDir(log.path()).entryList(QDir::Files)) {
            QFile file(log.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            loaded += QString::fromUtf8(file.readAll());
        }
        // A dynamically linked program needs libc, so finding its name proves that the log was
        // written. With an empty log the rows that expect no Qt would pass without having shown
        // anything.
        QVERIFY2(loaded.contains("libc.so"), "the loader wrote no log");
        QCOMPARE(loaded.contains("libQt6"), qtMapped);
    }

    void helpListsTheWords()
    {
        const Run run = RunProgram({"--help"});
        QCOMPARE(run.code, 0);
        // The pattern wants a new line, two spaces, the word and a space, so it matches an entry
        // in the list of commands and not the same word inside a sentence.
        for (const char *word : {"list", "values", "critical", "export-ics"})
            QVERIFY2(run.out.contains(QRegularExpression(QString("\\n  %1 ").arg(word))), word);
    }
};

// No application object is made for the tests. QProcess works without an event loop as long as its
// waitFor functions are used, which is how the tests here run the program.
QTEST_APPLESS_MAIN(TestCommandProgram)
#include "test_command_program.moc"
