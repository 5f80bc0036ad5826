#pragma once
// The program's help viewer: topics of the help file on the left, the chosen
// topic on the right, links between topics, Back/Forward and a word search.
//
// The help file is UTF-8 text. Each topic starts with a line
//     @topic <context number> <title>
// followed by its HTML body; text before the first such line is ignored.

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace HelpContext {
constexpr int Contents = 1003;
constexpr int HowToUseHelp = 9000;
}  // namespace HelpContext

struct HelpTopic {
    int context = 0;
    QString title;
    QString html;       // the body as written in the file
    QString plainText;  // title and body without tags, for the search
};

QList<HelpTopic> ParseHelpTopics(const QString &text);

// Indexes of the topics whose text holds every word of words (any case);
// empty when words holds no word.
QList<int> SearchHelpTopics(const QList<HelpTopic> &topics, const QString &words);

// The help file beside path in language ("LumoHelp_fr.hlp" beside
// "LumoHelp.hlp"), or path itself when there is none or language is English.
QString HelpFileInLanguage(const QString &path, const QString &language);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Reads path, or its translation into the interface's language, unless
    // it is the file already shown; a file that failed is read again, so a
    // help file put back later is found.
    void useHelpFile(const QString &path);
    bool hasTopics() const { return !m_topics.isEmpty(); }
    const QList<HelpTopic> &topics() const { return m_topics; }

    void showTopic(int context);
    int currentContext() const;  // 0 when no topic is shown
    void startSearch();          // empties and focuses the search field

    // Shows the viewer above the program's windows, usable even while a
    // modal window of the program is open.
    void present();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const QString &path);
    void showMessage(const QString &headline, const QString &detail = QString());
    void display(int index);
    void goTo(int context);  // shows context and records it for Back
    void stepHistory(int step);
    void openLink(const QUrl &url);
    void fillTopicList();
    void updateButtons();
    void hostUnder(QWidget *host);

    QString m_path;
    QList<HelpTopic> m_topics;
    QList<int> m_history;  // context numbers; m_historyPos indexes the shown one
    int m_historyPos = -1;
    int m_shown = -1;  // index into m_topics, -1 for none

    QPushButton *m_contents;
    QPushButton *m_back;
    QPushButton *m_forward;
    QLineEdit *m_search;
    QLabel *m_found;
    QListWidget *m_list;
    QTextBrowser *m_text;
};
