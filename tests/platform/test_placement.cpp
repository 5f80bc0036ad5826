/*
 * Checks that a window's frame goes into the settings file on closing and comes back on the next
 * opening, and that a damaged or unusable file costs the window no more than its stored place. The
 * window tests share one path: a fixture binds a temporary settings file, the test may put
 * something in it, a window with a Placement is shown and measured, and closing it writes the file
 * that is then read again or opened by a second window. The last two tests call ReachableFrame()
 * directly with made-up screens, so they need neither window nor file.
 */
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/stat.h>

#include "platform/ErrorHandler.h"
#include "platform/Placement.h"
#include "platform/PlacementGeometry.h"
#include "store/FileHooks.h"
#include "tests/support/BindTestFile.h"

namespace {

const QPoint kDefaultPlace(40, 50);
const QSize kDefaultSize(300, 200);

// A fresh settings file per test and windows that start at a known place.
struct PlacementFixture {
    // Declared before path, whose initialiser asks it for the file name. The folder goes away with
    // the fixture, so tests declare the fixture first and their windows after it, which destroys
    // the windows first.
    QTemporaryDir dir;
    QString path = dir.filePath("lumora.ini");

    // The placement is never handed a path: it finds the file through this binding, so a fixture
    // has to exist before window() is called, although that is static.
    PlacementFixture() { BindTestFile(&ProgramFiles::settingsFile, path); }

    void writeSettings(const QByteArray &contents) const
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // A file that cannot be opened reads as empty, the same as one with nothing in it.
    QByteArray settings() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::unique_ptr<QWidget> window(bool sizeLocked = true, const QString &section = "Main Form")
    {
        // Not setFixedSize(): the lock must come from the placement itself.
        auto window = std::make_unique<QWidget>();
        // resize() sets the size without the frame, while move() places the frame's corner. That
        // is why the tests compare kDefaultPlace with frameGeometry() and kDefaultSize with
        // size().
        window->resize(kDefaultSize);
        window->move(kDefaultPlace);
        // Attached after resize() and move(), which could otherwise overwrite what the placement
        // sets.
        new Placement(window.get(), section, sizeLocked);
        return window;
    }
};

// Right and bottom are one past the last pixel, so QRect::right() and bottom() would each be 1 too
// small. A frame at 40,50 of 304 x 204 gives 40,50,344,254.
QString normPosOf(const QRect &frame)
{
    return QString("%1,%2,%3,%4")
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.left() + frame.width())
        .arg(frame.top() + frame.height());
}

// The frame counts with its decorations, so a title bar sticking out by one pixel is enough for
// false.
bool whollyOnScreen(const QWidget &window)
{
    return QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry());
}

}  // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void writesExactlyTheKeysOnClose();
    void takesThePlaceBack_data();
    void takesThePlaceBack();
    void roundTripThroughTheFile();
    void keepsOtherSectionsAndKeys();
    void damagedFileNeverPutsTheWindowOffScreen_data();
    void damagedFileNeverPutsTheWindowOffScreen();
    void unusableSettingsPathStopsNothing();
    void settingsFileOfAnotherKindIsLeftAlone_data();
    void settingsFileOfAnotherKindIsLeftAlone();
    void failingFileCallsKeepTheOldSettings();
    void reachableFrameAcrossScreens_data();
    void reachableFrameAcrossScreens();
    void unknownDecorationsLeaveRoomForATitleBar();
};

void TestPlacement::writesExactlyTheKeysOnClose()
{
    PlacementFixture f;
    auto window = f.window();
    window->show();
    // Taken while the window is shown: the decorations belong to the frame and are not settled
    // before that.
    const QRect frame = window->frameGeometry();
    // With no decorations the stored rectangle would be the same with or without the frame, and
    // the comparison below could not tell which of them was written.
    QVERIFY(frame.width() > kDefaultSize.width() || frame.height() > kDefaultSize.height());
    window->close();

    const QByteArray expected = "[Main Form]\n"
                                "Flags=0\n"
                                "ShowCmd=1\n"
                                "MinMaxPos=-1,-1,-1,-1\n"
                                "NormPos=" +
                                normPosOf(frame).toLatin1() +
                                "\n"
                                "Visible=1\n";
    // Key order and spelling count; only white space at either end of the file is ignored.
    QCOMPARE(f.settings().trimmed(), expected.trimmed());
}

// The stored numbers include the frame, which adds 4 each way here: 120 to 624 is 504, which gives
// a window 500 wide. An invalid QSize stands for a window that only has to fit the screen.
void TestPlacement::takesThePlaceBack_data()
{
    QTest::addColumn<bool>("sizeLocked");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QPoint>("framePlace");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximised");

    QTest::newRow("size-locked window: position only")
        << true << QByteArray("ShowCmd=1\nNormPos=120,130,624,534\n") << QPoint(120, 130) << kDefaultSize << false;
    // A locked size rules out maximising as well, so only the corner is used from this section.
    QTest::newRow("size-locked window stored maximised opens normal")
        << true << QByteArray("ShowCmd=3\nNormPos=120,130,424,334\n") << QPoint(120, 130) << kDefaultSize << false;
    QTest::newRow("resizable window: position and size")
        << false << QByteArray("ShowCmd=1\nNormPos=120,130,624,534\n") << QPoint(120, 130) << QSize(500, 400) << false;
    // A window that came back minimised would be out of the user's sight, so the stored state
    // gives way and only the rectangle is used.
    QTest::newRow("resizable window stored minimised opens normal")
        << false << QByteArray("ShowCmd=2\nNormPos=120,130,624,534\n") << QPoint(120, 130) << QSize(500, 400) << false;
    QTest::newRow("resizable window larger than the screen is fitted")
        << false << QByteArray("ShowCmd=1\nNormPos=10,10,5000,5000\n") << QPoint(0, 0) << QSize() << false;
    // Opens maximised, yet the stored rectangle must survive as the normal geometry for a later
    // restore.
    QTest::newRow("resizable window stored maximised")
        << false << QByteArray("ShowCmd=3\nNormPos=120,130,624,534\n") << QPoint(120, 130) << QSize(500, 400) << true;
}

// Puts a stored section in the file first, then opens a window whose own place and size differ
// from it, so a match can only come from the file.
void TestPlacement::takesThePlaceBack()
{
    QFETCH(bool, sizeLocked);
    QFETCH(QByteArray, section);
    QFETCH(QPoint, framePlace);
    QFETCH(QSize, size);
    QFETCH(bool, maximised);

    PlacementFixture f;
    f.writeSettings("[Main Form]\nFlags=0\nMinMaxPos=-1,-1,-1,-1\nVisible=1\n" + section);
    auto window = f.window(sizeLocked);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(window->isMaximized(), maximised);
    // The window may be maximised, when geometry() would give the screen-filling rectangle.
    const QRect normal = window->normalGeometry();
    // normalGeometry() leaves the frame out. Its left and top widths are measured on the live
    // window and taken off again below to get the frame's corner; right and bottom are not needed.
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(), 0, 0);
    QCOMPARE(normal.topLeft() - QPoint(frame.left(), frame.top()), framePlace);
    if (size.isValid()) {
        QCOMPARE(normal.size(), size);
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(window->frameGeometry()));
    }
}

void TestPlacement::roundTripThroughTheFile()
{
    PlacementFixture f;
    auto first = f.window(false, "Cyclarion Chart");
    first->show();
    // Differs from the default place and size, so the second window cannot match by simply staying
    // where it was made.
    first->setGeometry(QRect(QPoint(210, 160), QSize(420, 310)));
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    const QRect frame = first->frameGeometry();
    first->close();

    auto second = f.window(false, "Cyclarion Chart");
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QCOMPARE(second->frameGeometry(), frame);
    QCOMPARE(second->size(), QSize(420, 310));
}

// The section already holds a foreign key and an old NormPos. Closing must replace the value in
// place and leave the comment line, the other key and the neighbouring sections as they were.
void TestPlacement::keepsOtherSectionsAndKeys()
{
    PlacementFixture f;
    f.writeSettings("; kept by hand\n"
                    "[Edit Form]\nFlags=0\nShowCmd=1\nMinMaxPos=-1,-1,-1,-1\nNormPos=1,2,3,4\nVisible=0\n"
                    "[Main Form]\nRemark=keep me\nNormPos=10,10,20,20\n"
                    "[Zebra]\nanswer=42\n");
    auto window = f.window();
    window->show();
    const QRect frame = window->frameGeometry();
    window->close();

    const QString text = QString::fromLatin1(f.settings());
    QVERIFY2(text.contains("; kept by hand"), qPrintable(text));
    QVERIFY2(text.contains("[Edit Form]\nFlags=0\nShowCmd=1\nMinMaxPos=-1,-1,-1,-1\nNormPos=1,2,3,4\nVisible=0\n"),
             qPrintable(text));
    QVERIFY2(text.contains("[Zebra]\nanswer=42"), qPrintable(text));
    QVERIFY2(text.contains("Remark=keep me"), qPrintable(text));
    QVERIFY2(text.contains("NormPos=" + normPosOf(frame) + "\n"), qPrintable(text));
    // A second heading would mean the section was appended instead of updated.
    QCOMPARE(text.count("[Main Form]"), 1);
    // One in Edit Form and one in Main Form; a third would be the old value left beside the new
    // one.
    QCOMPARE(text.count("NormPos="), 2);
}

// Two outcomes are expected. A rectangle that cannot be read, or that shows on no part of the
// screen, leaves the window at its default place; one that shows at least partly is pulled in
// until the whole frame fits.
void TestPlacement::damagedFileNeverPutsTheWindowOffScreen_data()
{
    QTest::addColumn<QByteArray>("contents");  // null: no file at all
    QTest::addColumn<QPoint>("framePlace");

    const QByteArray head = "[Main Form]\nFlags=0\nShowCmd=1\nMinMaxPos=-1,-1,-1,-1\n";
    QTest::newRow("no file") << QByteArray() << kDefaultPlace;
    // Empty but not null, so the file is created with no bytes, unlike in the row above.
    QTest::newRow("empty file") << QByteArray("") << kDefaultPlace;
    // The length is given because the first byte is zero and would otherwise end the array at
    // once.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[Main Form\x00NormPos=\x01\x02", 24) << kDefaultPlace;
    QTest::newRow("another window's section only")
        << QByteArray("[Edit Form]\nNormPos=120,130,424,334\n") << kDefaultPlace;
    QTest::newRow("no NormPos key") << head << kDefaultPlace;
    QTest::newRow("letters") << head + "NormPos=abc,def,ghi,jkl\n" << kDefaultPlace;
    QTest::newRow("three numbers") << head + "NormPos=120,130,424\n" << kDefaultPlace;
    QTest::newRow("five numbers") << head + "NormPos=120,130,424,334,5\n" << kDefaultPlace;
    QTest::newRow("trailing letters") << head + "NormPos=120,130,424,334px\n" << kDefaultPlace;
    QTest::newRow("empty value") << head + "NormPos=\n" << kDefaultPlace;
    QTest::newRow("quoted") << head + "NormPos=\"120,130,424,334\"\n" << kDefaultPlace;
    QTest::newRow("beyond any integer") << head + "NormPos=99999999999999999999,0,1,1\n" << kDefaultPlace;
    // 4294967416 is 2^32 + 120 and 4294967720 is 2^32 + 424. Cut to 32 bits they would pass for
    // the good place 120,130,424,334, so the range has to be checked before narrowing.
    QTest::newRow("wrapping round 32 bits") << head + "NormPos=4294967416,130,4294967720,334\n" << kDefaultPlace;
    QTest::newRow("huge coordinates") << head + "NormPos=2000000,2000000,2000304,2000204\n" << kDefaultPlace;
    // Gives a width of 120 - 424 = -304.
    QTest::newRow("right and bottom before left and top") << head + "NormPos=424,334,120,130\n" << kDefaultPlace;
    QTest::newRow("far right of every screen") << head + "NormPos=5000,100,5304,304\n" << kDefaultPlace;
    QTest::newRow("far above every screen") << head + "NormPos=100,-5000,404,-4796\n" << kDefaultPlace;
    QTest::newRow("far left and up") << head + "NormPos=-9000,-9000,-8696,-8796\n" << kDefaultPlace;
    // The lower 104 rows are on the screen, so the frame is moved down and keeps its 100 from the
    // left.
    QTest::newRow("title bar above the screen") << head + "NormPos=100,-100,404,104\n" << QPoint(100, 0);
    // A strip of 10 pixels shows. The frame is 304 wide, so it moves left to 800 - 304 = 496.
    QTest::newRow("hanging off the right edge") << head + "NormPos=790,100,1094,304\n" << QPoint(800 - 304, 100);
    QTest::newRow("only a corner on the screen") << head + "NormPos=720,720,1024,924\n"
                                                 << QPoint(800 - 304, 800 - 204);
    QTest::newRow("bottom below the screen") << head + "NormPos=100,700,404,904\n" << QPoint(100, 800 - 204);
    // A bad ShowCmd does not spoil a good NormPos: the two are judged apart.
    QTest::newRow("garbage ShowCmd, good place")
        << QByteArray("[Main Form]\nShowCmd=zz\nNormPos=120,130,424,334\n") << QPoint(120, 130);
    QTest::newRow("blanks around the numbers") << head + "NormPos= 120 , 130 , 424 , 334 \n" << QPoint(120, 130);
    QTest::newRow("other letter case") << QByteArray("[main form]\nnormpos=120,130,424,334\n") << QPoint(120, 130);
}

void TestPlacement::damagedFileNeverPutsTheWindowOffScreen()
{
    QFETCH(QByteArray, contents);
    QFETCH(QPoint, framePlace);
    // The expected places are worked out for a screen of exactly this size, so another one fails
    // here and not in a puzzling row further down.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));

    PlacementFixture f;
    // A null array means that the file must not even exist; an empty one is written.
    if (!contents.isNull())
        f.writeSettings(contents);
    auto window = f.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QVERIFY2(whollyOnScreen(*window),
             qPrintable(QString("frame at %1,%2").arg(window->frameGeometry().left()).arg(window->frameGeometry().top())));
    // Being on the screen is not enough: the place must be the row's own, and the size stays
    // locked whatever the file says.
    QCOMPARE(window->frameGeometry().topLeft(), framePlace);
    QCOMPARE(window->size(), kDefaultSize);

    // Closing mends the section.
    const QRect frame = window->frameGeometry();
    window->close();
    // The second window reads what the first one wrote on closing, so it must open on the same
    // frame with nothing left to correct.
    auto again = f.window();
    again->show();
    QCOMPARE(again->frameGeometry(), frame);
}

void TestPlacement::unusableSettingsPathStopsNothing()
{
    PlacementFixture f;
    QVERIFY(QDir().mkpath(f.path));  // a folder where the file should be
    auto window = f.window();
    window->show();
    QCOMPARE(window->frameGeometry().topLeft(), kDefaultPlace);
    // ignoreMessage() also demands the message: the test fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write the window placement"));
    window->close();
    QVERIFY(QFileInfo(f.path).isDir());
}

void TestPlacement::settingsFileOfAnotherKindIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to an endless device") << "/dev/zero";
    QTest::newRow("regular file over 1 MiB") << "big";
}

// Neither read nor waited for nor written over: the window keeps its own place.
// The settings file is read and written through the file layer: a failing
// call of it leaves the window at its own place and the file as it was.
void TestPlacement::failingFileCallsKeepTheOldSettings()
{
    PlacementFixture f;
    const QByteArray placed = "[Main Form]\nNormPos=120,130,424,334\n";
    f.writeSettings(placed);
    // Set only after the fixture has written the file, so that it meets the placement's calls and
    // not the test's own.
    filehooks::FailFromCallNumber(1, EIO);
    auto window = f.window();
    window->show();
    // Reset before comparing: a failed QCOMPARE leaves the function at once and would leave the
    // hook set for the tests that follow.
    filehooks::Reset();
    QCOMPARE(window->frameGeometry().topLeft(), kDefaultPlace);
    filehooks::FailFromCallNumber(1, ENOSPC);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write the window placement.*Disk full"));
    window->close();
    filehooks::Reset();
    QCOMPARE(f.settings(), placed);
    // A write that fails midway must leave no second file in the folder either.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"lumora.ini"});
}

void TestPlacement::settingsFileOfAnotherKindIsLeftAlone()
{
    QFETCH(QString, kind);
    PlacementFixture f;
    // A good place that differs from the default: a window that opened at 120,130 would show that
    // the big file had been read after all.
    const QByteArray placed = "[Main Form]\nNormPos=120,130,424,334\n";
    QByteArray big;
    if (kind == "fifo") {
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
        // plain open would hang the test.
        QCOMPARE(mkfifo(QFile::encodeName(f.path).constData(), 0600), 0);
    } else if (kind == "big") {
        // The 36 bytes of the section plus 1048576 make a file just over the limit, and the
        // filling is one long comment line.
        big = placed + QByteArray(1 << 20, ';');
        f.writeSettings(big);
    } else {
        // For this row the kind is itself the target of the link.
        QVERIFY(QFile::link(kind, f.path));
    }
    auto window = f.window();
    window->show();
    QCOMPARE(window->frameGeometry().topLeft(), kDefaultPlace);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write the window placement.*left as it is"));
    window->close();

    const QFileInfo info(f.path);
    if (kind == "fifo") {
        struct stat st {};
        // lstat() neither opens the FIFO nor follows a link, so it cannot block and would notice a
        // regular file put in its place.
        QCOMPARE(lstat(QFile::encodeName(f.path).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else if (kind == "big") {
        QVERIFY(f.settings() == big);
    } else {
        // Still a link with the same target, not a file that has taken its name.
        QCOMPARE(info.symLinkTarget(), kind);
    }
}

// The screens stand side by side, the first 1920 x 1080 and the second 1280 x 1024, so below the
// second one lies a gap 56 pixels high that belongs to no screen.
void TestPlacement::reachableFrameAcrossScreens_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QRect>("expected");  // null: nowhere

    QTest::newRow("on the second screen") << QRect(2000, 100, 400, 300) << false << QRect(2000, 100, 400, 300);
    QTest::newRow("across both, title bar reachable")
        << QRect(1700, 100, 400, 300) << false << QRect(1700, 100, 400, 300);
    // Starts at 1030, below the second screen's last row at 1023, and lies wholly to the right of
    // the first.
    QTest::newRow("in the gap below the shorter screen") << QRect(2000, 1030, 400, 300) << false << QRect();
    QTest::newRow("title bar above the second screen")
        << QRect(2500, -50, 400, 300) << false << QRect(2500, 0, 400, 300);
    QTest::newRow("below the first screen's bottom edge")
        << QRect(300, 1070, 400, 300) << false << QRect(300, 780, 400, 300);
    // -590 + 670 leaves 80 columns and 1080 - 956 leaves 124 rows in view. Both directions are
    // corrected: left to 0 and top to 1080 - 440 = 640.
    QTest::newRow("80 x 124 of it on the first screen")
        << QRect(-590, 956, 670, 440) << false << QRect(0, 640, 670, 440);
    QTest::newRow("title bar reachable, bottom below the screen")
        << QRect(300, 900, 400, 300) << false << QRect(300, 780, 400, 300);
    QTest::newRow("off the second screen's right edge")
        << QRect(3000, 200, 400, 300) << false << QRect(2800, 200, 400, 300);
    // Reaches 1180 pixels into the second screen as well, but is fitted to the first one alone.
    QTest::newRow("larger than the screen, resizable")
        << QRect(100, 100, 3000, 2000) << true << QRect(0, 0, 1920, 1080);
    // The size may not change, so the frame cannot fit; its top left corner goes to the screen's
    // corner, which keeps the title bar in reach.
    QTest::newRow("larger than the screen, size locked")
        << QRect(100, -200, 2500, 1500) << false << QRect(0, 0, 2500, 1500);
}

void TestPlacement::reachableFrameAcrossScreens()
{
    QFETCH(QRect, frame);
    QFETCH(bool, resizable);
    QFETCH(QRect, expected);

    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const auto placed = ReachableFrame(frame, 24, resizable, screens);
    // No result turns into a null rectangle, which is how the rows write nowhere.
    QCOMPARE(placed.value_or(QRect()), expected);
}

void TestPlacement::unknownDecorationsLeaveRoomForATitleBar()
{
    const QList<QRect> screen = {QRect(0, 0, 1920, 1080)};
    const QRect atTheBottom(100, 780, 400, 300);
    QCOMPARE(ReachableFrame(atTheBottom, 24, false, screen).value_or(QRect()), atTheBottom);
    // 780 + 300 touches the bottom edge at 1080. With 24 that is left alone, but with 0 the frame
    // must end at 1060, which keeps 20 pixels free.
    QCOMPARE(ReachableFrame(atTheBottom, 0, false, screen).value_or(QRect()), QRect(100, 760, 400, 300));
}

LUMORA_TEST_MAIN(TestPlacement)
#include "test_placement.moc"
