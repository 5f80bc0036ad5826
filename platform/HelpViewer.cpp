/*
 * Parses a marked-up text file into topics and shows them in a window with a filtered list, a text
 * pane and a Back/Forward history. Loading a file replaces the topics and empties the history;
 * after that the list, the links and outside callers all reach a topic through goTo, which records
 * it and calls display, while stepHistory moves within the record without adding to it. Topics are
 * identified by context number in the history and in links, but by index in the list rows and in
 * m_shown. An application-wide event filter moves the window under whichever modal window is open.
 */
#include "platform/HelpViewer.h"

#include "platform/Accessibility.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "platform/InterfaceLanguage.h"
#include "store/Errors.h"
#include "store/PosixFile.h"

// Which help file was read, for QT_LOGGING_RULES="lumora.help.info=true".
Q_LOGGING_CATEGORY(lcHelp, "lumora.help", QtWarningMsg)

namespace {

const QString TopicMark = QStringLiteral("@topic ");
// Far above what the shipped files hold; a bound so that a wrong file is
// not read whole.
constexpr std::size_t kMaxHelpFileSize = std::size_t(16) << 20;

void finishTopic(HelpTopic &topic, const QStringList &bodyLines)
{
    // The title is put before the body so that a search finds its words too; the line break keeps
    // the title's last word from running into the body's first.
    topic.html = bodyLines.join(QLatin1Char('\n')).trimmed();
    topic.plainText = topic.title + QLatin1Char('\n') + QTextDocumentFragment::fromHtml(topic.html).toPlainText();
}

// If a file uses a number twice, the first topic wins. Links, list rows and history steps all
// resolve their context number here.
int indexOfContext(const QList<HelpTopic> &topics, int context)
{
    for (int i = 0; i < topics.size(); ++i)
        if (topics[i].context == context)
            return i;
    return -1;
}

}  // namespace

// Lines gather in body and reach their topic only when the next valid mark, or the end of the
// text, closes it; hence the second finishTopic after the loop, without which the last topic would
// have no text.
QList<HelpTopic> ParseHelpTopics(const QString &text)
{
    QList<HelpTopic> topics;
    QStringList body;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(TopicMark)) {
            const QString rest = line.mid(TopicMark.size()).trimmed();
            // "@topic 1003 Contents" leaves "1003 Contents": gap is 4, the number 1003 and the
            // title "Contents". For "@topic 1003" gap is -1, left(-1) returns the whole string, so
            // the number still parses and the title becomes "Topic 1003".
            const qsizetype gap = rest.indexOf(QLatin1Char(' '));
            bool isNumber = false;
            const int context = rest.left(gap).toInt(&isNumber);
            // A mark without a valid number stays in the text, where the
            // author sees it.
            if (isNumber && context > 0) {
                if (!topics.isEmpty())
                    finishTopic(topics.last(), body);
                body.clear();
                HelpTopic topic;
                topic.context = context;
                topic.title = gap < 0 ? QString() : rest.mid(gap + 1).trimmed();
                if (topic.title.isEmpty())
                    topic.title = QCoreApplication::translate("HelpViewer", "Topic %1").arg(context);
                topics.append(topic);
                continue;
            }
        }
        if (!topics.isEmpty())
            body.append(line);
    }
    if (!topics.isEmpty())
        finishTopic(topics.last(), body);
    return topics;
}

QList<int> SearchHelpTopics(const QList<HelpTopic> &topics, const QString &words)
{
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> found;
    if (wanted.isEmpty())
        return found;
    for (int i = 0; i < topics.size(); ++i) {
        // Words match as substrings, in any order: "art" also finds a topic that says "chart".
        const bool holdsAll = std::all_of(wanted.begin(), wanted.end(), [&](const QString &word) {
            return topics[i].plainText.contains(word, Qt::CaseInsensitive);
        });
        if (holdsAll)
            found.append(i);
    }
    return found;
}

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpViewer"));
    SetAccessibleRole(this, QAccessible::Window);  // a frame, not a filler
    setWindowTitle(tr("Lumora Help"));
    // An open help window must not keep the program running after its main
    // window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_contents = new QPushButton(tr("&Contents"), this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_back = new QPushButton(tr("&Back"), this);
    m_back->setObjectName(QStringLiteral("helpBack"));
    m_back->setShortcut(QKeySequence::Back);
    m_forward = new QPushButton(tr("&Forward"), this);
    m_forward->setObjectName(QStringLiteral("helpForward"));
    m_forward->setShortcut(QKeySequence::Forward);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setPlaceholderText(tr("Words to look for"));
    EnableClearButton(m_search);
    auto *searchLabel = new QLabel(tr("&Search for:"), this);
    searchLabel->setBuddy(m_search);
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("helpFound"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("helpTopics"));
    m_list->setAccessibleName(tr("Topics"));

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(searchLabel);
    leftLayout->addWidget(m_search);
    leftLayout->addWidget(m_found);
    leftLayout->addWidget(m_list);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setAccessibleName(tr("Help topic"));
    m_text->setOpenLinks(false);  // links name topics, not documents

    auto *split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(m_text);
    // Only the text pane stretches, so a wider window leaves the list at its width. The sizes
    // below add up to the 800 pixels of the initial window.
    split->setStretchFactor(1, 1);
    split->setSizes({270, 530});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split);
    resize(800, 560);

    connect(m_contents, &QPushButton::clicked, this, [this] { goTo(HelpContext::Contents); });
    connect(m_back, &QPushButton::clicked, this, [this] { stepHistory(-1); });
    connect(m_forward, &QPushButton::clicked, this, [this] { stepHistory(+1); });
    connect(m_search, &QLineEdit::textChanged, this, &HelpViewer::fillTopicList);
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Selecting a row emits currentItemChanged, which opens the topic through the connection
        // below.
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
    });
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // item is null when no row is current any more.
        if (item)
            goTo(m_topics[item->data(Qt::UserRole).toInt()].context);
    });
    connect(m_text, &QTextBrowser::anchorClicked, this, &HelpViewer::openLink);
    // The window is not set to delete itself on closing, so Escape only hides it, and its topic
    // and history are still there when it is presented again.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);

    // The filter sits on the application because it has to see other windows being shown and
    // hidden.
    qApp->installEventFilter(this);
    updateButtons();
}

QString HelpFileInLanguage(const QString &path, const QString &language)
{
    if (language.isEmpty() || language == QLatin1String("en"))
        return path;
    const QFileInfo english(path);
    // completeBaseName drops only the last suffix: "a.b.hlp" in "fr" gives "a.b_fr.hlp".
    const QString translated = english.dir().filePath(english.completeBaseName() + QLatin1Char('_') + language +
                                                      QLatin1Char('.') + english.suffix());
    return QFileInfo(translated).isFile() ? translated : path;
}

void HelpViewer::useHelpFile(const QString &path)
{
    // The translated path is settled before the comparison, since m_path holds the file really
    // read; a change of language therefore loads the other file.
    const QString chosen = HelpFileInLanguage(path, InterfaceLanguage());
    if (chosen != m_path || !hasTopics())
        load(chosen);
}

void HelpViewer::load(const QString &path)
{
    m_path = path;
    m_topics.clear();
    m_history.clear();
    m_historyPos = -1;

    QString reason;
    try {
        // One byte more than the limit shows a file grown past it.
        const std::vector<unsigned char> bytes = posixfile::ReadWholeFile(QFile::encodeName(path).toStdString(),
                                                                          kMaxHelpFileSize + 1);
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The first check that fails gives the reason. m_topics is filled only by the last one, so
        // a file that is too large or badly encoded leaves it empty, which is how the code below
        // recognises a failure. The shift by 20 turns bytes into MiB: the limit of 16777216 is
        // shown as 16.
        if (bytes.size() > kMaxHelpFileSize)
            reason = tr("It is larger than %1 MiB.").arg(kMaxHelpFileSize >> 20);
        else if (const QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size()))); utf8.hasError())
            reason = tr("It is not UTF-8 text.");
        else if ((m_topics = ParseHelpTopics(text)).isEmpty())
            reason = tr("It holds no help topics.");
    } catch (const NotAFileError &) {
        reason = tr("It is not a regular file.");
    } catch (const LumoraError &error) {
        reason = QString::fromStdString(error.what());
    }

    if (hasTopics())
        qCInfo(lcHelp, "read %lld topics from %s", qlonglong(m_topics.size()), qPrintable(path));
    else
        qCInfo(lcHelp, "cannot read %s: %s", qPrintable(path), qPrintable(reason));
    // Runs after a failure too, to empty the list; after a success, words still in the search
    // field filter the new topics.
    fillTopicList();
    if (!hasTopics())
        showMessage(tr("The help file %1 could not be opened.").arg(QDir::toNativeSeparators(path)), reason);
    m_search->setEnabled(hasTopics());
    m_contents->setEnabled(hasTopics());
    updateButtons();
}

void HelpViewer::showTopic(int context)
{
    // Without topics the message from load stays up; goTo would replace it with one about a
    // missing topic number.
    if (hasTopics())
        goTo(context);
}

int HelpViewer::currentContext() const
{
    return m_shown < 0 ? 0 : m_topics[m_shown].context;
}

void HelpViewer::startSearch()
{
    // Clearing a filled field emits textChanged, which brings the full topic list back.
    m_search->clear();
    m_search->setFocus(Qt::OtherFocusReason);
}

void HelpViewer::present()
{
    // Comes before show() because changing the parent hides the window. With no modal window open
    // the host is null and the viewer stands on its own.
    hostUnder(QApplication::activeModalWidget());
    show();
    raise();
    activateWindow();
}

void HelpViewer::showMessage(const QString &headline, const QString &detail)
{
    // goTo ignores a request for the index in m_shown, so it is reset here; otherwise the topic
    // that the message replaced could not be opened again.
    m_shown = -1;
    // Both texts are escaped, so a path or reason containing "<" or "&" appears literally.
    QString html = QStringLiteral("<p><b>") + headline.toHtmlEscaped() + QStringLiteral("</b></p>");
    if (!detail.isEmpty())
        html += QStringLiteral("<p>") + detail.toHtmlEscaped() + QStringLiteral("</p>");
    m_text->setHtml(html);
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(-1);
}

void HelpViewer::display(int index)
{
    m_shown = index;
    const HelpTopic &topic = m_topics[index];
    m_text->setHtml(QStringLiteral("<h1>") + topic.title.toHtmlEscaped() + QStringLiteral("</h1>") + topic.html);
    // Signals are blocked because selecting a row would call goTo again. The selection is cleared
    // first, so a topic that the current search filters out leaves no other row marked.
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(-1);
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(Qt::UserRole).toInt() == index)
            m_list->setCurrentRow(row);
}

void HelpViewer::goTo(int context)
{
    const int index = indexOfContext(m_topics, context);
    if (index < 0) {
        showMessage(tr("This help file has no topic number %1.").arg(context));
        return;
    }
    if (index == m_shown)
        return;
    // Opening a topic after going back drops the entries ahead: with 1003, 1001, 1002 and position
    // 1, opening 1006 leaves 1003, 1001, 1006 and position 2. On an empty history the position is
    // -1 and the size becomes 0.
    m_history.resize(m_historyPos + 1);
    m_history.append(context);
    m_historyPos = m_history.size() - 1;
    display(index);
    updateButtons();
}

void HelpViewer::stepHistory(int step)
{
    const int pos = m_historyPos + step;
    if (pos < 0 || pos >= m_history.size())
        return;
    m_historyPos = pos;
    // The lookup finds a topic because goTo records only numbers it has found, and load clears the
    // history along with the topics.
    display(indexOfContext(m_topics, m_history[pos]));
    updateButtons();
}

void HelpViewer::openLink(const QUrl &url)
{
    // A link such as "#1002" has only a fragment and opens topic 1002; a fragment that is not a
    // number does nothing. Other links go to the desktop.
    if (url.scheme().isEmpty() && url.path().isEmpty()) {
        bool isNumber = false;
        const int context = url.fragment().toInt(&isNumber);
        if (isNumber)
            goTo(context);
        return;
    }
    QDesktopServices::openUrl(url);
}

void HelpViewer::fillTopicList()
{
    QList<int> listed;
    const QString words = m_search->text();
    if (words.trimmed().isEmpty()) {
        for (int i = 0; i < m_topics.size(); ++i)
            listed.append(i);
        m_found->hide();
    } else {
        listed = SearchHelpTopics(m_topics, words);
        m_found->setText(listed.isEmpty()     ? tr("No topic holds these words.")
                         : listed.size() == 1 ? tr("1 topic found:")
                                              : tr("%1 topics found:").arg(listed.size()));
        m_found->show();
    }
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (int index : listed) {
        auto *item = new QListWidgetItem(m_topics[index].title, m_list);
        // A row's number differs from its topic's index once the list is filtered: if topics 2 and
        // 5 match, rows 0 and 1 carry 2 and 5.
        item->setData(Qt::UserRole, index);
        if (index == m_shown)
            m_list->setCurrentItem(item);
    }
}

void HelpViewer::updateButtons()
{
    m_back->setEnabled(m_historyPos > 0);
    m_forward->setEnabled(m_historyPos >= 0 && m_historyPos + 1 < m_history.size());
}

// A window of the program blocked by a modal window takes no input; as a
// window of that modal window's own, the viewer stays usable. It moves back
// out as soon as that window hides, so it is not destroyed along with it.
void HelpViewer::hostUnder(QWidget *host)
{
    // Returning early for an unchanged parent avoids the hiding that setParent brings.
    if (host == this || parentWidget() == host)
        return;
    const QRect place = geometry();
    const bool wasVisible = isVisible();
    // The flags are passed along with Qt::Window because a plain setParent would make the viewer a
    // child area inside the host. The call also hides the window and may move it, hence the saved
    // geometry and the second show().
    setParent(host, windowFlags() | Qt::Window);
    setGeometry(place);
    if (wasVisible)
        show();
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    const bool showOrHide = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    // The viewer's own events are left out, as hostUnder itself hides and shows it. A hidden
    // viewer is not moved when a modal window opens, since present() finds the host later.
    if (showOrHide && watched != this && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->isModal()) {
            if (event->type() == QEvent::Show && isVisible()) {
                hostUnder(window);
            } else if (event->type() == QEvent::Hide && window == parentWidget()) {
                QWidget *next = QApplication::activeModalWidget();
                // While its Hide event is handled, the closing window may still count as the
                // active modal one; the viewer must not stay under it. If another modal window is
                // active, the viewer moves there.
                hostUnder(next == window ? nullptr : next);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
