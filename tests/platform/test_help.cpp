/*
 * Tests the help system from the parsing of a topic file up to the viewer window. Most tests bind
 * a help file, call a Help command as a menu or F1 would, and then look up the viewer's widgets by
 * object name to see what they show. The viewer is shared state behind Help: it is created on
 * demand, reused by later commands, and destroyed by Help::quit, which runs after each test. Other
 * tests parse the shipped files directly to check their links and translations. Clicks that must
 * respect modal windows are sent through the native window instead of straight to a widget.
 */
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/InterfaceLanguage.h"
#include "store/FileHooks.h"
#include "tests/support/BindTestFile.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Ends in a slash because file names are appended to it directly.
const QString HelpData = QStringLiteral(LUMORA_TEST_DATA "/help/");
const QString ShippedHelpFile = QStringLiteral(LUMORA_TEST_DATA "/../../resources/LumoHelp.hlp");

HelpViewer *openViewer()
{
    // Null while no viewer is open, as qobject_cast passes a null pointer through. The helpers
    // below use the result unchecked, so a Help command has to come first.
    return qobject_cast<HelpViewer *>(Help::viewer());
}

QTextBrowser *helpText()
{
    return openViewer()->findChild<QTextBrowser *>(QStringLiteral("helpText"));
}

QListWidget *topicList()
{
    return openViewer()->findChild<QListWidget *>(QStringLiteral("helpTopics"));
}

// Keeps the order of the rows, so comparing the result also checks how the list is sorted.
QStringList listedTitles()
{
    QStringList titles;
    for (int row = 0; row < topicList()->count(); ++row)
        titles.append(topicList()->item(row)->text());
    return titles;
}

// A click delivered the way the window system delivers it, so that a window
// blocked by a modal window does not get it.
void clickThroughWindowSystem(QWidget *target, QPoint pos)
{
    // The window needs its native handle, which it has once it has been shown. The position is
    // mapped because the event is sent to the window and Qt then finds the widget under it.
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(window, pos));
}

void clickTopicInList(const QString &title)
{
    QListWidget *list = topicList();
    const QList<QListWidgetItem *> items = list->findItems(title, Qt::MatchExactly);
    // On failure this leaves only the helper: the test is marked as failed, but the caller runs
    // on.
    QVERIFY(!items.isEmpty());
    clickThroughWindowSystem(list->viewport(), list->visualItemRect(items.first()).center());
}

// Where the first link of the shown topic is drawn, in viewport coordinates.
QPoint firstLinkPosition(QTextBrowser *browser)
{
    // Walks the document block by block and, within a block, through its fragments, which are runs
    // of text with one format. A link is a fragment whose format is an anchor.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor()) {
                QTextCursor cursor(browser->document());
                // Aims at the middle of the link, so that the click does not land on its edge. A
                // link of 16 characters at position 40 gives position 48.
                cursor.setPosition(fragment.position() + fragment.length() / 2);
                return browser->cursorRect(cursor).center();
            }
        }
    }
    // A null point means that the topic has no link. The caller checks for it before clicking.
    return {};
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void parsesTopicFile();
    void shippedFileHasEveryContext_data();
    void shippedFileHasEveryContext();
    void shippedFileLinksAreSound();
    void menuCommandsShowTheirTopics();
    void searchListsMatchingTopics_data();
    void searchListsMatchingTopics();
    void linksAndHistory();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void readFaultIsReported_data();
    void readFaultIsReported();
    void oneViewerReusedUntilQuit();
    void usableWhileModalDialogOpen();
    void survivesTheModalDialogItLivedIn();
    void translatedFilesMatchTheEnglish_data();
    void translatedFilesMatchTheEnglish();
    void viewerOpensTheInterfaceLanguagesFile();

private:
    // A member, not a local, because the _data function creates the entries and the test rows open
    // them later. The folder goes when the test object is destroyed.
    QTemporaryDir scratch_;  // help files that are no files
};

void TestHelp::cleanup()
{
    // Leaves no viewer behind, so a test starts without the history, search text or file of the
    // one before.
    Help::quit();
}

void TestHelp::parsesTopicFile()
{
    QFile file(HelpData + "topics.hlp");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Parses the text without a viewer, so a failure here points to the parser.
    const QList<HelpTopic> topics = ParseHelpTopics(QString::fromUtf8(file.readAll()));

    QCOMPARE(topics.size(), 3);
    QCOMPARE(topics[0].context, 10);
    QCOMPARE(topics[0].title, QStringLiteral("First topic"));
    QCOMPARE(topics[0].html,
             QStringLiteral("<p>The <b>aardvark</b> lives here. See <a href=\"#20\">the second topic</a>.</p>"));
    QCOMPARE(topics[1].title, QStringLiteral("Zweites Thema: Caf\u00e9"));
    // A mark without a number is text of the topic it stands in.
    QVERIFY(topics[1].html.contains(QStringLiteral("@topic twenty is not a number")));
    QCOMPARE(topics[2].context, 30);
    QCOMPARE(topics[2].title, QStringLiteral("Topic 30"));
    for (const HelpTopic &topic : topics) {
        // Carriage returns must not survive parsing, whichever line endings the file has.
        QVERIFY2(!topic.html.contains(QLatin1Char('\r')), qPrintable(topic.title));
        // The word stands ahead of the first topic, so it must not end up in any of them.
        QVERIFY2(!topic.plainText.contains(QStringLiteral("ghost")), qPrintable(topic.title));
    }
    // plainText is what a reader sees, so the tags found in html must be gone from it.
    QVERIFY(!topics[0].plainText.contains(QStringLiteral("<b>")));
}

void TestHelp::shippedFileHasEveryContext_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("title");
    // The numbers are written out, so a topic that is renumbered or retitled in the shipped file
    // fails here.
    QTest::newRow("age and day-of-birth report") << 1001 << "Age in days and day of birth";
    QTest::newRow("chart window") << 1002 << "The biorhythm chart";
    QTest::newRow("contents") << 1003 << "Contents";
    QTest::newRow("birthday editor") << 1006 << "The birthday editor";
    QTest::newRow("critical days") << 1007 << "Critical days";
    QTest::newRow("upcoming birthdays") << 1010 << "Upcoming birthdays";
    QTest::newRow("compatibility") << 1012 << "Compatibility of two people";
    QTest::newRow("reminders") << 1013 << "Reminders";
    QTest::newRow("importing birthdays") << 1011 << "Importing birthdays from an address book";
    QTest::newRow("how to use help") << 9000 << "How to use help";
}

void TestHelp::shippedFileHasEveryContext()
{
    QFETCH(int, context);
    QFETCH(QString, title);
    // Bound before the command, because showing a topic is what makes the viewer read the file.
    BindTestFile(&ProgramFiles::helpFile, ShippedHelpFile);
    Help::showContext(context);

    QVERIFY(openViewer());
    QVERIFY(openViewer()->isVisible());
    QCOMPARE(openViewer()->currentContext(), context);
    QVERIFY(helpText()->toPlainText().startsWith(title));
    // The list has to follow the topic even though it was opened by number and not from the list.
    QCOMPARE(topicList()->currentItem()->text(), title);
}

void TestHelp::shippedFileLinksAreSound()
{
    QFile file(ShippedHelpFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<HelpTopic> topics = ParseHelpTopics(QString::fromUtf8(file.readAll()));
    QSet<int> contexts;
    // Points into topics, which stays unchanged, so the pointer remains valid to the end of the
    // test.
    const HelpTopic *contents = nullptr;
    for (const HelpTopic &topic : topics) {
        // A number used twice would leave it open which topic a link leads to.
        QVERIFY2(!contexts.contains(topic.context), qPrintable(topic.title));
        contexts.insert(topic.context);
        if (topic.context == HelpContext::Contents)
            contents = &topic;
    }
    QVERIFY(contents);

    // Captures the number of a link to another topic: href="#20" gives 20. The loop runs after all
    // numbers are collected, since a link may point to a topic further down.
    const QRegularExpression link(QStringLiteral("href=\"#(\\d+)\""));
    for (const HelpTopic &topic : topics) {
        for (const auto &match : link.globalMatch(topic.html)) {
            const int target = match.captured(1).toInt();
            QVERIFY2(contexts.contains(target),
                     qPrintable(QStringLiteral("%1 links to %2").arg(topic.title).arg(target)));
        }
        // The closing quote is part of the text searched for. Without it a link to 1001 would also
        // pass for a link to 100.
        const QString fromContents = QStringLiteral("href=\"#%1\"").arg(topic.context);
        QVERIFY2(topic.context == HelpContext::Contents || contents->html.contains(fromContents),
                 qPrintable(topic.title + " is missing from the contents"));
    }
}

void TestHelp::menuCommandsShowTheirTopics()
{
    BindTestFile(&ProgramFiles::helpFile, ShippedHelpFile);
    Help::showHelpOnHelp();
    QCOMPARE(openViewer()->currentContext(), HelpContext::HowToUseHelp);
    Help::showContents();
    QCOMPARE(openViewer()->currentContext(), HelpContext::Contents);

    auto *search = openViewer()->findChild<QLineEdit *>(QStringLiteral("helpSearch"));
    // Left over from an earlier search, as it were: showSearch has to empty the box, move the
    // focus to it and list all topics again.
    search->setText(QStringLiteral("printer"));
    Help::showSearch();
    QVERIFY(search->text().isEmpty());
    QCOMPARE(openViewer()->focusWidget(), search);
    QCOMPARE(topicList()->count(), openViewer()->topics().size());
}

void TestHelp::searchListsMatchingTopics_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("titles");
    const QString first = QStringLiteral("First topic");
    const QString second = QStringLiteral("Zweites Thema: Caf\u00e9");
    const QString third = QStringLiteral("Topic 30");
    QTest::newRow("word of one topic") << "aardvark lives" << QStringList{first};
    QTest::newRow("word of two topics") << "badger" << QStringList{second, third};
    // The words are looked for separately. "badger" is in the second and third topics and
    // "aardvark" in the first and second, so only the second has both.
    QTest::newRow("every word must occur") << "badger aardvark" << QStringList{second};
    QTest::newRow("any letter case") << "BADGER" << QStringList{second, third};
    QTest::newRow("part of a word") << "aardv" << QStringList{first, second};
    QTest::newRow("title counts") << "thema" << QStringList{second};
    // The first topic has a link, so "href" is in its html but not in the text that is searched.
    QTest::newRow("tags are not text") << "href" << QStringList{};
    QTest::newRow("text before the topics is not searched") << "ghost" << QStringList{};
    QTest::newRow("no topic") << "zebra" << QStringList{};
}

void TestHelp::searchListsMatchingTopics()
{
    QFETCH(QString, words);
    QFETCH(QStringList, titles);
    BindTestFile(&ProgramFiles::helpFile, HelpData + "topics.hlp");
    Help::showSearch();
    auto *search = openViewer()->findChild<QLineEdit *>(QStringLiteral("helpSearch"));
    // Typed key by key, so the list has to follow while the words are being entered. No button or
    // Enter key is pressed.
    QTest::keyClicks(search, words);

    QCOMPARE(listedTitles(), titles);

    search->clear();
    // An empty search box stands for no filter, so the three topics of the file are back.
    QCOMPARE(topicList()->count(), 3);
}

void TestHelp::linksAndHistory()
{
    BindTestFile(&ProgramFiles::helpFile, HelpData + "topics.hlp");
    Help::showContext(10);
    HelpViewer *viewer = openViewer();
    // The link is located in the text as drawn, so the window has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto *back = viewer->findChild<QPushButton *>(QStringLiteral("helpBack"));
    auto *forward = viewer->findChild<QPushButton *>(QStringLiteral("helpForward"));
    // The first topic shown has nothing before it in the history.
    QVERIFY(!back->isEnabled());

    const QPoint link = firstLinkPosition(helpText());
    QVERIFY(!link.isNull());
    // The link in topic 10 leads to topic 20. Following it must also move the selection in the
    // list.
    QTest::mouseClick(helpText()->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(viewer->currentContext(), 20);
    QCOMPARE(topicList()->currentItem()->text(), QStringLiteral("Zweites Thema: Caf\u00e9"));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    back->click();
    QCOMPARE(viewer->currentContext(), 10);
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(viewer->currentContext(), 20);

    // A new step after going back drops the steps ahead.
    back->click();
    clickTopicInList(QStringLiteral("Topic 30"));
    QCOMPARE(viewer->currentContext(), 30);
    QVERIFY(!forward->isEnabled());
    // The history is now 10, 30, so going back leads to 10 and topic 20 is no longer reachable by
    // the buttons.
    back->click();
    QCOMPARE(viewer->currentContext(), 10);

    Help::showContext(4242);
    // A number without a topic shows a message in place of a topic, and the current context
    // becomes 0.
    QCOMPARE(viewer->currentContext(), 0);
    QVERIFY(helpText()->toPlainText().contains(QStringLiteral("no topic number 4242")));
}

void TestHelp::unreadableFileIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("It is not a regular file.");
    QTest::newRow("missing file") << HelpData + "no-such-file.hlp" << QStringLiteral("File not found");
    QTest::newRow("a folder") << HelpData << notAFile;
    QTest::newRow("not UTF-8") << HelpData + "not-utf8.hlp" << QStringLiteral("It is not UTF-8 text.");
    QTest::newRow("no topic in it") << HelpData + "no-topics.hlp" << QStringLiteral("It holds no help topics.");
    const QString pipe = scratch_.filePath("pipe.hlp");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. The kind
    // of file must therefore be found out without getting stuck.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QTest::newRow("a named pipe") << pipe << notAFile;
    const QString zero = scratch_.filePath("zero.hlp");
    // Reading /dev/zero never reaches an end, so following the link and reading to the end would
    // not return.
    QVERIFY(QFile::link("/dev/zero", zero));
    QTest::newRow("a link to an endless device") << zero << notAFile;
    const QString huge = scratch_.filePath("huge.hlp");
    QFile hugeFile(huge);
    QVERIFY(hugeFile.open(QIODevice::WriteOnly));
    // 16 shifted left by 20 bits is 16777216 bytes, or 16 MiB. One byte more is the smallest size
    // that must be refused.
    QVERIFY(hugeFile.resize((qint64(16) << 20) + 1));  // sparse: cheap to make, not to read
    QTest::newRow("larger than a help file can be") << huge << QStringLiteral("It is larger than 16 MiB.");
}

void TestHelp::unreadableFileIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    BindTestFile(&ProgramFiles::helpFile, path);
    Help::showContext(1006);

    HelpViewer *viewer = openViewer();
    QVERIFY(viewer && viewer->isVisible());
    const QString message = QStringLiteral("The help file %1 could not be opened.").arg(QDir::toNativeSeparators(path));
    // The viewer shows the failure as two paragraphs, which toPlainText joins with a line break.
    QCOMPARE(helpText()->toPlainText(), message + "\n" + reason);
    QCOMPARE(topicList()->count(), 0);
    // With no topics there is nothing to search, so the box is disabled.
    QVERIFY(!viewer->findChild<QLineEdit *>(QStringLiteral("helpSearch"))->isEnabled());

    // Other commands keep the message rather than showing nothing.
    Help::showContents();
    QVERIFY(helpText()->toPlainText().startsWith(message));

    // Once a readable file is there, the next command finds it.
    BindTestFile(&ProgramFiles::helpFile, HelpData + "topics.hlp");
    Help::showContext(20);
    // The viewer that showed the error recovers in place and is not replaced by a new one.
    QCOMPARE(openViewer(), viewer);
    QCOMPARE(viewer->currentContext(), 20);
}

void TestHelp::readFaultIsReported_data()
{
    QTest::addColumn<int>("failFrom");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    // failFrom is the number of the first file call that fails. From 1 the file cannot even be
    // opened. From 2 the first call succeeds, and the error comes from a later one.
    QTest::newRow("open refused") << 1 << EACCES << QStringLiteral("File access denied");
    QTest::newRow("read fails") << 2 << EIO << QStringLiteral("I/O error 5");
}

// The file is read through the file layer, whose faults the message names.
void TestHelp::readFaultIsReported()
{
    QFETCH(int, failFrom);
    QFETCH(int, error);
    QFETCH(QString, reason);
    const QString path = HelpData + "topics.hlp";
    BindTestFile(&ProgramFiles::helpFile, path);
    // Clears the fault even when a failed check leaves the test early. Otherwise file access in
    // the tests that follow would fail as well.
    const auto noFaults = qScopeGuard([] { filehooks::Reset(); });
    filehooks::FailFromCallNumber(failFrom, error);
    Help::showContext(20);
    // Reset before the checks, so that the second showContext below can read the file.
    filehooks::Reset();

    HelpViewer *viewer = openViewer();
    QVERIFY(viewer && viewer->isVisible());
    const QString message = QStringLiteral("The help file %1 could not be opened.").arg(QDir::toNativeSeparators(path));
    QCOMPARE(helpText()->toPlainText(), message + "\n" + reason);
    QCOMPARE(viewer->currentContext(), 0);

    // The fault gone, the next command reads the file.
    Help::showContext(20);
    QCOMPARE(viewer->currentContext(), 20);
}

void TestHelp::oneViewerReusedUntilQuit()
{
    BindTestFile(&ProgramFiles::helpFile, ShippedHelpFile);
    // Relies on cleanup having closed the viewer of the test before.
    QVERIFY(!Help::viewer());
    Help::showContents();
    // A QPointer turns null when its widget is destroyed, which is how the test can tell a hidden
    // viewer from a deleted one.
    QPointer<QWidget> first = Help::viewer();
    QCOMPARE(first->objectName(), QStringLiteral("helpViewer"));
    QCOMPARE(first->windowTitle(), QStringLiteral("Lumora Help"));
    QVERIFY(first->isWindow());

    // Closing only hides the viewer. The next command has to show the same window again.
    first->close();
    Help::showContext(1002);
    QCOMPARE(Help::viewer(), first.data());
    QVERIFY(first->isVisible());

    Help::quit();
    QVERIFY(first.isNull());
    QVERIFY(!Help::viewer());
    Help::quit();  // with no viewer open
}

void TestHelp::usableWhileModalDialogOpen()
{
    BindTestFile(&ProgramFiles::helpFile, ShippedHelpFile);
    Help::showContents();  // opened before the dialog
    QDialog dialog;
    // An application-modal dialog blocks input to the program's other windows, and the viewer has
    // to be exempt from that.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    clickTopicInList(QStringLiteral("Printing"));
    QCOMPARE(openViewer()->currentContext(), 2003);

    // The viewer is already open, so this checks that a command given while the dialog is up
    // leaves it clickable.
    Help::showContext(1006);  // as F1 in the dialog does
    QCOMPARE(openViewer()->currentContext(), 1006);
    clickTopicInList(QStringLiteral("The biorhythm chart"));
    QCOMPARE(openViewer()->currentContext(), 1002);

    // A second modal window over the first one.
    QDialog inner(&dialog);
    inner.setWindowModality(Qt::ApplicationModal);
    inner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inner));
    clickTopicInList(QStringLiteral("Contents"));
    QCOMPARE(openViewer()->currentContext(), 1003);

    inner.hide();
    // One modal dialog is still open after the inner one has gone, and the viewer must stay usable
    // under it.
    clickTopicInList(QStringLiteral("Printing"));
    QCOMPARE(openViewer()->currentContext(), 2003);
}

void TestHelp::survivesTheModalDialogItLivedIn()
{
    BindTestFile(&ProgramFiles::helpFile, ShippedHelpFile);
    // On the heap, because the test itself deletes the dialog while the viewer is open.
    auto *dialog = new QDialog;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    Help::showContext(1006);
    QPointer<QWidget> viewer = Help::viewer();
    const QPoint place = viewer->pos();

    // Deleting a widget deletes its children. A viewer that belongs to the dialog would go with
    // it, so it has to be detached in time, and still be visible at the same place.
    delete dialog;
    QVERIFY(!viewer.isNull());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->pos(), place);
    QCOMPARE(openViewer()->currentContext(), 1006);
    clickTopicInList(QStringLiteral("Printing"));
    QCOMPARE(openViewer()->currentContext(), 2003);
}

namespace {

// A file that cannot be opened gives an empty list, the same as one without topics.
QList<HelpTopic> ReadTopics(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseHelpTopics(QString::fromUtf8(file.readAll()));
}

QList<int> LinkTargets(const HelpTopic &topic)
{
    QList<int> targets;
    const QRegularExpression link(QStringLiteral("href=\"#(\\d+)\""));
    for (const auto &match : link.globalMatch(topic.html))
        targets << match.captured(1).toInt();
    // Sorted because a translated sentence may name its links in another order. Repeated links
    // stay in the list, so their number has to match too.
    std::sort(targets.begin(), targets.end());
    return targets;
}

}  // namespace

void TestHelp::translatedFilesMatchTheEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"fr", "es", "de"})
        QTest::newRow(language) << QString(language);
}

// Each translation has every topic of the English file, in the same order,
// with its own title, its text in other words and the same links.
void TestHelp::translatedFilesMatchTheEnglish()
{
    QFETCH(QString, language);
    const QList<HelpTopic> english = ReadTopics(ShippedHelpFile);
    const QString translatedPath = HelpFileInLanguage(ShippedHelpFile, language);
    // HelpFileInLanguage gives back the path it was passed when there is no translation, which
    // would compare the English file with itself.
    QVERIFY2(translatedPath != ShippedHelpFile, "no translated help file beside the English one");
    const QList<HelpTopic> translated = ReadTopics(translatedPath);
    // Has to hold before the loop, which uses one index for both lists.
    QCOMPARE(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        const QString where = english[i].title;
        QCOMPARE(translated[i].context, english[i].context);
        QVERIFY2(translated[i].title != english[i].title, qPrintable(where + ": the title is not translated"));
        QVERIFY2(translated[i].plainText != english[i].plainText, qPrintable(where));
        QVERIFY2(LinkTargets(translated[i]) == LinkTargets(english[i]), qPrintable(where + ": other links"));
    }
}

void TestHelp::viewerOpensTheInterfaceLanguagesFile()
{
    // A folder of its own, holding just the English and the French file, so that German is certain
    // to have none.
    QTemporaryDir dir;
    const QString english = dir.filePath("LumoHelp.hlp");
    QVERIFY(QFile::copy(ShippedHelpFile, english));
    // The translation lies beside the English file, with the language code added to the name.
    QVERIFY(QFile::copy(HelpFileInLanguage(ShippedHelpFile, "fr"), dir.filePath("LumoHelp_fr.hlp")));
    BindTestFile(&ProgramFiles::helpFile, english);
    // Shows the contents and returns the selected title. The viewer stays open between calls, so a
    // change of language has to make it switch files.
    const auto contentsTitle = [] {
        Help::showContents();
        return topicList()->currentItem()->text();
    };
    // The interface language outlives this test, so it is put back even if a check fails on the
    // way.
    const auto restoreEnglish = qScopeGuard([] { InstallInterfaceLanguage("en"); });

    QVERIFY(InstallInterfaceLanguage("fr"));
    QCOMPARE(contentsTitle(), QStringLiteral("Sommaire"));
    // No German file here: the English one.
    QVERIFY(InstallInterfaceLanguage("de"));
    QCOMPARE(contentsTitle(), QStringLiteral("Contents"));
    QVERIFY(InstallInterfaceLanguage("en"));
    QCOMPARE(contentsTitle(), QStringLiteral("Contents"));
    // French comes round again after the fallback and English, to show that the earlier choice of
    // file is not kept.
    QVERIFY(InstallInterfaceLanguage("fr"));
    QCOMPARE(contentsTitle(), QStringLiteral("Sommaire"));
}

LUMORA_TEST_MAIN(TestHelp)
#include "test_help.moc"
