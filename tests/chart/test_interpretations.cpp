/*
 * Checks the window that explains one rhythm: which eight lines of text it shows for the language
 * and rhythm in the shared CurrentPerson, and how it is laid out. Each test makes a ChartFixture,
 * sets CurrentPerson, then shows the window and reads the text box back through Lines. The heading
 * label is set by the caller, not by the window.
 */
#include <QtTest>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include "ChartFixture.h"
#include "chart/InterpretationsWindow.h"
#include "platform/ErrorHandler.h"
#include "platform/ShadowLabel.h"
#include "platform/StringTable.h"

namespace {

QPlainTextEdit *TextBox(QWidget *window)
{
    return window->findChild<QPlainTextEdit *>("mmoBioInterpretations");
}

// An empty box has to give an empty list. Splitting an empty string would give a list with one
// empty string in it, and the rows for unknown languages and rhythms would fail.
QStringList Lines(QWidget *window)
{
    const QString text = TextBox(window)->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

// The eight lines of the given string ids; 0 stands for an empty line.
QStringList LinesOf(std::initializer_list<int> ids)
{
    // Id 0 is never looked up. The ids come as three pairs of heading and text, with a 0 between
    // the pairs.
    QStringList lines;
    for (int id : ids)
        lines << (id ? LoadStr(id) : QString());
    return lines;
}

}  // namespace

class TestInterpretations : public QObject {
    Q_OBJECT

private slots:
    // The order is high, low, critical in each language. The ids say which strings are picked, and
    // the openings say what these strings begin with, since the ids alone would not reveal a wrong
    // text in the table. LinesOf runs while the rows are built, before any fixture exists, so the
    // lookup must work without one.
    void linesOfTheLanguageAndRhythm_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rhythm");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("openings");  // of the eight lines
        QTest::newRow("French, Emotional") << 1 << 1 << LinesOf({13, 19, 0, 14, 20, 0, 15, 21})
                                           << QStringList{"Haute:",
                                                          "Joyeux, bonne volonté en général",
                                                          "",
                                                          "Basse:",
                                                          "Sentiments négatifs envers le travail",
                                                          "",
                                                          "Critique:",
                                                          "Potentiel"};
        QTest::newRow("Spanish, Intellectual")
            << 2 << 2 << LinesOf({25, 34, 0, 27, 35, 0, 29, 36})
            << QStringList{"Alto:",    "Los poderes mentales están muy activos",     "",
                           "Bajo:",    "Mayor tendencia a consolidar lo aprendido.", "",
                           "Critico:", "Tome mayor tiempo para pensar las cosas."};
        QTest::newRow("English, Physical") << 0 << 0 << LinesOf({1, 2, 0, 3, 4, 0, 5, 6})
                                           << QStringList{"High:",     "Intense and persevering in sports.",  "",
                                                          "Low:",      "Peaceful, tire easily, love of work", "",
                                                          "Critical:", "Aggressiveness, accident prone"};
        // A language or rhythm outside 0 to 2, on either side, leaves the box empty.
        QTest::newRow("language 3") << 3 << 0 << QStringList{} << QStringList{};
        QTest::newRow("language -1") << -1 << 0 << QStringList{} << QStringList{};
        QTest::newRow("rhythm 3") << 0 << 3 << QStringList{} << QStringList{};
    }
    void linesOfTheLanguageAndRhythm()
    {
        QFETCH(int, language);
        QFETCH(int, rhythm);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, openings);
        ChartFixture f;
        // Set past the fixture's constructor so that codes out of range reach the window as they
        // are.
        CurrentPerson.Language = int16_t(language);
        CurrentPerson.InterpretationRhythm = int16_t(rhythm);
        TfrmBioInterpretations window;
        window.lblInterp->setText("Émotionnelle");
        window.show();

        const QStringList shown = Lines(&window);
        QCOMPARE(shown, lines);
        // Equal sizes are needed before the loop, which uses one index for both lists. In the loop
        // an empty opening demands an empty line, because startsWith with an empty string is true
        // for any text.
        QCOMPARE(shown.size(), openings.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(openings[i].isEmpty() ? shown[i].isEmpty() : shown[i].startsWith(openings[i]),
                     qPrintable(QString::number(i) + ": " + shown[i]));
        QCOMPARE(window.windowTitle(), QString("Interpretations"));
        QCOMPARE(window.lblInterp->text(), QString("Émotionnelle"));
        // The text has to be shown from its top: caret at the start, nothing selected, not
        // scrolled. Filling a box line by line can leave the caret at its end.
        const QTextCursor caret = TextBox(&window)->textCursor();
        QCOMPARE(caret.position(), 0);
        QVERIFY(!caret.hasSelection());
        QCOMPARE(TextBox(&window)->verticalScrollBar()->value(), 0);
    }

    // Showing again refills the box rather than adding to it.
    void nothingAccumulates()
    {
        ChartFixture f(French);
        CurrentPerson.InterpretationRhythm = Emotional;
        TfrmBioInterpretations window;
        window.show();
        const QStringList first = Lines(&window);
        // Makes sure that the comparisons below are not between two empty lists. The same window
        // is shown twice, then a second one beside it, so neither the box nor shared state may
        // keep earlier lines.
        QCOMPARE(first.size(), 8);
        window.close();
        window.show();
        QCOMPARE(Lines(&window), first);
        TfrmBioInterpretations again;
        again.show();
        QCOMPARE(Lines(&again), first);
    }

    void windowAsTheFormDescribes()
    {
        ChartFixture f;
        TfrmBioInterpretations window;
        window.lblInterp->setText("Physical");
        window.show();
        QCOMPARE(window.size(), QSize(248, 263));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The bar and the box fill the window: 52 + 211 = 263 rows. The close item ends at 244,
        // which leaves 4 pixels at the right edge, as above it.
        QCOMPARE(window.findChild<QWidget *>("barAMean")->geometry(), QRect(0, 0, 248, 52));
        QCOMPARE(window.lblInterp->geometry(), QRect(4, 12, 193, 29));
        QCOMPARE(window.lblInterp->parentWidget()->objectName(), QString("barAMean"));
        QCOMPARE(TextBox(&window)->geometry(), QRect(0, 52, 248, 211));
        QVERIFY(TextBox(&window)->isReadOnly());
        // The box takes its spoken name from the heading, which was set before the showing.
        QCOMPARE(TextBox(&window)->accessibleName(), QString("Physical"));
        auto *close = window.findChild<QToolButton *>("btnClose");
        QCOMPARE(close->geometry(), QRect(200, 4, 44, 44));
        QCOMPARE(close->text(), QString("Close"));
        QCOMPARE(close->toolTip(), QString("Close Cyclarion Interpretations"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
LUMORA_TEST_MAIN(TestInterpretations)
#include "test_interpretations.moc"
