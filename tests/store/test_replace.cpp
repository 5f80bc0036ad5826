// Replacing a whole file: a link keeps leading to the replaced file, what is
// no file is refused before anything is written, the mode stays, and a run
// ended by a signal leaves no part file behind.

#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "StoreTestSupport.h"
#include "store/PosixFile.h"

namespace {

std::vector<unsigned char> Bytes(const QByteArray &text)
{
    return {text.begin(), text.end()};
}

// Every entry of a folder, links and pipes too, by name.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool IsLink(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

class TestReplace : public QObject {
    Q_OBJECT

private slots:
    // The link stays a link, the file it leads to gets the content, and the
    // part file was made beside that file: no folder keeps one.
    void linkLeadsToTheReplacedFile_data()
    {
        QTest::addColumn<QString>("linkTarget");  // as written in the link; "OTHER" is the other folder
        QTest::addColumn<QString>("file");        // the file that gets the content
        QTest::addColumn<bool>("existed");
        QTest::newRow("beside it") << "real.dat"
                                   << "HERE/real.dat" << true;
        QTest::newRow("in another folder, absolute") << "OTHER/real.dat"
                                                     << "OTHER/real.dat" << true;
        QTest::newRow("in another folder, relative") << "../other/real.dat"
                                                     << "OTHER/real.dat" << true;
        QTest::newRow("through a second link") << "hop"
                                               << "OTHER/real.dat" << true;
        QTest::newRow("to a file not made yet") << "OTHER/new.dat"
                                                << "OTHER/new.dat" << false;
    }
    void linkLeadsToTheReplacedFile()
    {
        QFETCH(QString, linkTarget);
        QFETCH(QString, file);
        QFETCH(bool, existed);
        QTemporaryDir root;
        const QString here = root.filePath("here");
        const QString other = root.filePath("other");
        QVERIFY(QDir().mkpath(here) && QDir().mkpath(other));
        auto place = [&](QString text) { return text.replace("HERE", here).replace("OTHER", other); };
        if (existed) {
            QFile old(place(file));
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        QVERIFY(QFile::link(other + "/real.dat", here + "/hop"));
        QVERIFY(QFile::link(place(linkTarget), here + "/link.dat"));
        const QStringList hereBefore = Entries(here);

        posixfile::ReplaceWholeFile((here + "/link.dat").toStdString(), Bytes("new content"));

        QVERIFY(IsLink(here + "/link.dat"));
        QFile replaced(place(file));
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QCOMPARE(replaced.readAll(), QByteArray("new content"));
        QCOMPARE(Entries(here), hereBefore);
        const QStringList otherExpected = file.startsWith("OTHER") ? QStringList{QFileInfo(file).fileName()}
                                                                   : QStringList{};
        QCOMPARE(Entries(other), otherExpected);
    }

    // A folder, named pipe, device or socket of that name (or a link to
    // one) is refused with its kind, and nothing is written anywhere.
    void whatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("message");
        for (const bool link : {false, true}) {
            const char *how = link ? ", through a link" : "";
            QTest::addRow("folder%s", how) << "folder" << link << "out.ics is a folder, not a file";
            QTest::addRow("named pipe%s", how) << "pipe" << link << "out.ics is a named pipe, not a file";
            QTest::addRow("device%s", how) << "device" << link << "out.ics is a device, not a file";
            QTest::addRow("socket%s", how) << "socket" << link << "out.ics is a socket, not a file";
        }
    }
    void whatIsNoFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString thing = dir.filePath(throughLink ? "thing" : "out.ics");
        const QByteArray name = QFile::encodeName(thing);
        int listening = -1;
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(thing));
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == "device") {
            // A null device of our own where that is allowed; else a link to the system's.
            if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QVERIFY(QFile::link("/dev/null", thing));
        } else {
            listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
            QCOMPARE(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        }
        if (throughLink)
            QVERIFY(QFile::link(thing, dir.filePath("out.ics")));
        const QStringList before = Entries(dir.path());

        const QString reported = ErrorOf([&] {
            posixfile::ReplaceWholeFile(dir.filePath("out.ics").toStdString(), Bytes("text"));
        });
        if (listening >= 0)
            ::close(listening);
        QCOMPARE(reported, message);
        QCOMPARE(Entries(dir.path()), before);
        QVERIFY(!QFileInfo(thing).isFile() || kind == "folder");
    }

    // The new file has the old one's permissions, whatever the umask says.
    void modeIsKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("private") << 0600;
        QTest::newRow("group may read") << 0640;
        QTest::newRow("everyone may read") << 0644;
        QTest::newRow("runnable") << 0755;
        QTest::newRow("read-only") << 0444;
    }
    void modeIsKept()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const std::string path = dir.filePath("file").toStdString();
        posixfile::ReplaceWholeFile(path, Bytes("old"));
        QCOMPARE(::chmod(path.c_str(), static_cast<mode_t>(mode)), 0);
        const mode_t umask = ::umask(077);  // the strictest a user may have
        posixfile::ReplaceWholeFile(path, Bytes("new"));
        ::umask(umask);
        struct stat info {};
        QCOMPARE(::stat(path.c_str(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), mode);
        QCOMPARE(Entries(dir.path()), QStringList{"file"});
    }

    // Written in pieces; dropped before it is put in place, the old file
    // stays and no part file does.
    void replacementInPieces()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("file").toStdString();
        posixfile::ReplaceWholeFile(path, Bytes("old"));
        {
            posixfile::Replacement dropped(path);
            dropped.Write("half", 4);
            QCOMPARE(Entries(dir.path()).size(), 2);  // the file and its part file
        }
        QCOMPARE(Entries(dir.path()), QStringList{"file"});
        QCOMPARE(posixfile::ReadWholeFile(path, 100), Bytes("old"));
        posixfile::Replacement whole(path);
        whole.Write("one ", 4);
        whole.Write("two", 3);
        QVERIFY(whole.Commit());
        QCOMPARE(posixfile::ReadWholeFile(path, 100), Bytes("one two"));
        QCOMPARE(Entries(dir.path()), QStringList{"file"});
    }

    // A file made only where none is: one that came meanwhile stays.
    void createKeepsAFileThatCameMeanwhile()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("file").toStdString();
        QVERIFY(posixfile::CreateWholeFile(path, Bytes("first")));
        QVERIFY(!posixfile::CreateWholeFile(path, Bytes("second")));
        QCOMPARE(posixfile::ReadWholeFile(path, 100), Bytes("first"));
        QCOMPARE(Entries(dir.path()), QStringList{"file"});
    }

    // A run ended by a signal midway removes its part file; the old file stays.
    void signalRemovesThePartFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGPIPE") << int(SIGPIPE);
    }
    void signalRemovesThePartFile()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const std::string path = dir.filePath("export.ics").toStdString();
        posixfile::ReplaceWholeFile(path, Bytes("old"));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            posixfile::RemovePartFilesOnSignals();
            posixfile::Replacement replacement(path);
            replacement.Write("a part", 6);
            (void)!::write(ready[1], "r", 1);
            for (;;)
                ::pause();
        }
        QVERIFY(child > 0);
        ::close(ready[1]);
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(Entries(dir.path()).size(), 2);  // the part file is there
        QCOMPARE(::kill(child, signal), 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
        QCOMPARE(Entries(dir.path()), QStringList{"export.ics"});
        QCOMPARE(posixfile::ReadWholeFile(path, 100), Bytes("old"));
    }
};

QTEST_APPLESS_MAIN(TestReplace)
#include "test_replace.moc"
