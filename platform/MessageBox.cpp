/*
 * Shows modal message boxes, or answers them without showing them when a test has arranged it. The
 * public functions choose icon, caption and buttons and hand over to ask(), which records the
 * call, then looks for a queued answer, then for automatic answering, and opens a real box only
 * when neither applies. The queue, the automatic switch, the record and the count are shared by
 * the whole process, so what one test leaves behind reaches the next.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QPushButton>
#include <deque>

QString ApplicationTitle()
{
    return QStringLiteral("Lumora");
}

namespace MessageBox {
namespace {

std::deque<QMessageBox::StandardButton> queuedAnswers;
bool autoAnswer = false;
Shown last;
int count = 0;

// The text is the untranslated source string, marked with QT_TRANSLATE_NOOP by the callers; ask()
// translates it as the box is built, so the language then installed counts.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    const char *text;
};

QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
                                std::initializer_list<ButtonSpec> buttons, QMessageBox::StandardButton escapeAnswer,
                                const QString &details = {})
{
    // Recorded before any return, so that answered boxes count like shown ones.
    last = Shown{caption, text, icon, details};
    ++count;
    // A queued answer wins over autoAnswer and is returned without a check that the box has such a
    // button.
    if (!queuedAnswers.empty()) {
        const auto answer = queuedAnswers.front();
        queuedAnswers.pop_front();
        return answer;
    }
    if (autoAnswer)
        return escapeAnswer;

    // The program's texts break lines with a lone CR; the label wants LF.
    QString shownText = text;
    // CR LF pairs go first: the other way round, each would become two line breaks. The record in
    // last keeps the text as it was passed.
    shownText.replace("\r\n", "\n").replace(u'\r', u'\n');
    QMessageBox box(icon, caption, shownText, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName("messageBox");
    // However long, the details scroll in their own area under "Show Details...".
    if (!details.isEmpty())
        box.setDetailedText(details);
    for (const auto &button : buttons) {
        QPushButton *b = box.addButton(button.button);
        b->setText(QCoreApplication::translate("MessageBox", button.text));
    }
    // This must follow the loop, as box.button() finds only buttons already added.
    box.setEscapeButton(box.button(escapeAnswer));
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // Closing the box without a button counts as its escape answer.
    return clicked ? box.standardButton(clicked) : escapeAnswer;
}

}  // namespace

void information(QWidget *parent, const QString &text)
{
    ask(parent, QMessageBox::Information, QCoreApplication::translate("MessageBox", "Information"), text,
        {{QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "&OK")}}, QMessageBox::Ok);
}

// Any answer other than Yes, a queued Cancel included, gives false.
bool warningYesNo(QWidget *parent, const QString &text)
{
    return ask(parent, QMessageBox::Warning, QCoreApplication::translate("MessageBox", "Warning"), text,
               {{QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "&Yes")},
                {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "&No")}},
               QMessageBox::No) == QMessageBox::Yes;
}

void error(QWidget *parent, const QString &text)
{
    ask(parent, QMessageBox::Critical, ApplicationTitle(), text,
        {{QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "&OK")}}, QMessageBox::Ok);
}

void error(QWidget *parent, const QString &summary, const QString &details)
{
    ask(parent, QMessageBox::Critical, ApplicationTitle(), summary,
        {{QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "&OK")}}, QMessageBox::Ok, details);
}

void setNextAnswer(QMessageBox::StandardButton answer)
{
    queuedAnswers.push_back(answer);
}

void setAutoAnswer(bool on)
{
    autoAnswer = on;
}

Shown lastShown()
{
    return last;
}

int shownCount()
{
    return count;
}

// Leaves autoAnswer as it was set.
void resetForTesting()
{
    queuedAnswers.clear();
    last = Shown{};
    count = 0;
}

}  // namespace MessageBox
