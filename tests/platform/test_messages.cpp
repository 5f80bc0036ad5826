// The program's error boxes: numbers grouped as the system groups them, and
// a long list kept out of the box's own height.

#include <QtTest>

#include <QLocale>
#include <QMessageBox>
#include <QScreen>

#include "platform/ErrorHandler.h"
#include "platform/MessageBox.h"
#include "store/Errors.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WhileModal.h"

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void fileFullGroupsTheCountAsTheSystemDoes()
    {
        TestSeams seams;
        // Run once in the C locale and once in German (see CMakeLists.txt).
        const QString group = QLocale::system().groupSeparator();
        // Makes sure the run has the locale it was started for. The text below is built from the
        // same separator, so a lost setting would go unnoticed there. With a comma, 32768 must
        // read 32,768.
        QCOMPARE(group, qEnvironmentVariable("LUMORA_EXPECT_GROUP", ","));
        ReportError(FileFullError(32768));
        QCOMPARE(MessageBox::lastShown().text,
                 "The birthday file is full: it already holds 32" + group + "768 records.");
        QCOMPARE(MessageBox::lastShown().caption, QString("Lumora"));
    }

    void longDetailsScrollInsideABoxThatFitsTheScreen()
    {
        TestSeams seams;
        // With automatic answers off a real box opens, which the second function below can measure
        // while it is up.
        MessageBox::setAutoAnswer(false);
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << QString("birthday.dat: record %1: the birth date is not a date of the years 1 to 9999").arg(i);
        QSize size;
        QString details;
        const bool shown = WhileModal<QMessageBox>(
            [&] { MessageBox::error(nullptr, "The birthday file is damaged.", lines.join('\n')); },
            [&](QMessageBox *box) {
                size = box->size();
                details = box->detailedText();
            });
        // If no box came up, size would still be a default QSize, whose height of -1 passes the
        // last check.
        QVERIFY(shown);
        QCOMPARE(details, lines.join('\n'));
        QCOMPARE(MessageBox::lastShown().details, lines.join('\n'));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Laid out in full, 300 lines at even 10 pixels each would take 3000 pixels, far more than
        // half a usual screen.
        QVERIFY2(size.height() < screen.height() / 2, qPrintable(QString::number(size.height())));
    }
};

LUMORA_TEST_MAIN(TestMessages)
#include "test_messages.moc"
