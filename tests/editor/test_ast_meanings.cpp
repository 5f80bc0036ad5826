/*
 * Checks the window that explains a sign: its layout, its text for each sign, language and report
 * kind, and the ways to open and close it. The window takes no arguments and reads the global
 * CurrentPerson, so its content depends on what was put there before it is made. Tests reach it
 * along two paths. ShowMeanings goes as a user does, from editor to report to a click or key on
 * the report's picture; ShowDirect sets the globals itself and shows the window without the other
 * two. Texts are compared with the string table, pictures with the cells of signs.png.
 */
#include <QtTest>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "EditorFixture.h"
#include "editor/AgeDayReport.h"
#include "editor/AstMeanings.h"
#include "lang/ZodiacSign.h"
#include "platform/ErrorHandler.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/PicClip.h"
#include "platform/ShadowLabel.h"
#include "platform/SpeedBar.h"
#include "platform/StringTable.h"
#include "tests/SignTexts.h"
#include "tests/support/BindTestFile.h"

namespace {

// Copies of what both windows showed; the two report fields let a test see that the sign is the
// same in the report and in the meanings.
struct MeaningsSeen {
    QString caption;
    QString label;
    QString text;
    QImage picture;
    QString reportSign;    // the report's sign label
    QImage reportPicture;  // the report's picture once the meanings are closed
};

// Signs count from 1 and cells from 0: Aries is cell 0 and Pisces, sign 12, cell 11. A sign
// outside 1 to 12 has no cell, so a caller must rule it out first.
QImage SignCell(int sign)
{
    return PicClip(QPixmap(":/pictures/signs.png"), 4, 3).cell(sign - 1).toImage();
}

QPlainTextEdit *Memo(QWidget *meanings)
{
    return Child<QPlainTextEdit>(meanings, "mmoAstMeaning");
}

// Opens the report with the editor's button, opens the meanings from its
// picture with open, and reads them while they are shown.
MeaningsSeen ShowMeanings(TfrmBioName *editor, const char *button, const std::function<void(QLabel *picture)> &open)
{
    MeaningsSeen seen;
    WhileModal<TfrmAgeDay>([&] { QTest::mouseClick(Button(editor, button), Qt::LeftButton); },
                           [&](TfrmAgeDay *report) {
                               seen.reportSign = Child<ShadowLabel>(report, "lblZodiac")->text();
                               auto *picture = Child<QLabel>(report, "imgZodiac");
                               // The second WhileModal runs inside the reader of the first, so the
                               // meanings open on top of the report that is still shown. open must
                               // bring the window up, by click or key, and the inner reader copies
                               // its content.
                               WhileModal<TfrmAstMeanings>(
                                   [&] { open(picture); },
                                   [&](TfrmAstMeanings *meanings) {
                                       seen.caption = meanings->windowTitle();
                                       seen.label = Child<ShadowLabel>(meanings, "lblSunSign")->text();
                                       seen.text = Memo(meanings)->toPlainText();
                                       seen.picture = Child<QLabel>(meanings, "imgAMean")->pixmap().toImage();
                                   });
                               // Read after the inner WhileModal has returned, which is when the
                               // meanings are closed again and the report is back in front.
                               seen.reportPicture = picture->pixmap().toImage();
                           });
    return seen;
}

void Click(QLabel *picture)
{
    QTest::mouseClick(picture, Qt::LeftButton);
}

// An editor on a new birthday of the given date and language.
std::unique_ptr<TfrmBioName> EditorFor(EditorFixture &f, const QString &date, int language)
{
    auto editor = f.openEditor(EditorModeKind::New);
    TypeInto(NameField(editor.get()), "Ann");
    TypeInto(DateField(editor.get()), date);
    ChooseItem(editor.get(), "rgpLanguage", language);
    return editor;
}

// The meanings window shown directly for a sign, language and report kind.
std::unique_ptr<TfrmAstMeanings> ShowDirect(int sign, int language, int kind)
{
    // The window's sign, language and report kind come from these globals, so they must be set
    // before it is made. SignName is not set here: a test that looks at the label fills it first,
    // by DetermineSunSign or directly.
    CurrentPerson.Sign = int16_t(sign);
    CurrentPerson.Language = int16_t(language);
    CurrentPerson.ReportKind = int16_t(kind);
    auto meanings = std::make_unique<TfrmAstMeanings>();
    // show() returns at once, unlike the modal opening from the report, so the caller can go on
    // working with the open window, which it owns.
    meanings->show();
    return meanings;
}

}  // namespace

// An EditorFixture is set up in each test, even where no editor is opened: the ini file is written
// in its directory.
class TestAstMeanings : public QObject {
    Q_OBJECT

private slots:
    void windowAsDesigned()
    {
        EditorFixture f;
        // Day 1 of month 8 is Leo; the call also fills CurrentPerson.SignName with the spaced name
        // the label shows.
        DetermineSunSign(1, 8, English);  // Leo
        auto meanings = ShowDirect(Leo, English, AgeReport);
        QCOMPARE(meanings->windowTitle(), QString("Astrological Meanings"));
        QCOMPARE(meanings->size(), QSize(339, 262));
        QCOMPARE(meanings->minimumSize(), meanings->maximumSize());

        QPlainTextEdit *memo = Memo(meanings.get());
        // The bar takes the top 52 pixels and the memo the 210 below it, which fills the height of
        // 262.
        QCOMPARE(memo->geometry(), QRect(0, 52, 339, 210));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(memo->font().family(), QString("Comic Sans MS"));
        QCOMPARE(memo->font().pixelSize(), 13);
        QVERIFY(!memo->accessibleName().isEmpty());

        auto *bar = Child<SpeedBar>(meanings.get(), "barAMean");
        QCOMPARE(bar->geometry(), QRect(0, 0, 339, 52));
        QCOMPARE(bar->property("section").toString(), QString("Form Close"));

        auto *label = Child<ShadowLabel>(meanings.get(), "lblSunSign");
        QCOMPARE(label->parentWidget(), bar);
        QCOMPARE(label->geometry(), QRect(68, 16, 213, 29));
        QCOMPARE(label->text(), QString("L E O"));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->shadowSize(), 2);
        QCOMPARE(label->font().family(), QString("Arial"));
        QCOMPARE(label->font().pixelSize(), 19);
        QVERIFY(label->font().bold());

        auto *picture = Child<QLabel>(meanings.get(), "imgAMean");
        QCOMPARE(picture->parentWidget(), bar);
        QCOMPARE(picture->geometry(), QRect(8, 8, 45, 41));
        // Scaling happens only when the label is drawn; pixmap() still gives the unscaled cell, so
        // the comparison below holds although the label is 45 by 41.
        QVERIFY(picture->hasScaledContents());
        QCOMPARE(picture->pixmap().toImage(), SignCell(Leo));
        QCOMPARE(picture->accessibleName(), QString("Leo"));

        auto *close = Child<QToolButton>(meanings.get(), "btnClose");
        QCOMPARE(close->parentWidget(), bar);
        QCOMPARE(close->size(), QSize(44, 44));
        // The label ends at pixel 68 + 213 - 1 = 280 and the window's last column is 338, so the
        // 44 pixel button must fit in that stretch.
        QVERIFY(close->x() >= label->geometry().right() && close->geometry().right() < 339);
        QCOMPARE(close->text(), QString("Close"));
        QCOMPARE(close->property("caption").toString(), QString("Close Astrological Meanings"));
        QCOMPARE(close->toolTip(), QString("Close Astrological Meanings"));
        QCOMPARE(close->statusTip(), QString());
        QCOMPARE(close->accessibleName(), QString("Close Astrological Meanings"));
        QVERIFY(!close->icon().isNull());

        // The text has the first focus; Tab goes on to Close.
        QCOMPARE(meanings->focusWidget(), memo);
        QVERIFY(memo->tabChangesFocus());
        QVERIFY(close->focusPolicy() & Qt::TabFocus);

        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!meanings->isVisible());
        // By the time the window has closed, the settings file in the fixture's directory holds a
        // section for it.
        QFile ini(f.dir.filePath("lumora.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("[Astrology Meanings]"));
    }

    // The cases the meanings were made for, opened as the user does.
    void openedFromTheReport_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("button");
        // first and last are numbers in the string table; the text is made of that run of strings.
        // English age texts show the step: Aries is 45 to 46 and Leo, four signs on, 53 to 54,
        // which is two strings a sign. Longer texts take three, such as 178 to 180.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("length");  // 0: not known to the letter
        QTest::newRow("english 1 April, age") << "01/04/1990" << 0 << "btnAgeDays" << 45 << 46 << "A R I E S" << 1
                                              << "    PROJECTING SELF * SIGN SYMBOL - RAM"
                                              << " * ARIES protecting angel is MALCHIDAEL" << 0;
        QTest::newRow("english 1 April, day")
            << "01/04/1990" << 0 << "btnDayofBirth" << 69 << 70 << "A R I E S" << 1 << "    Aries' symbol is the Ram"
            << "" << 0;
        // The one row with a known length: its three strings joined must give 541 characters.
        QTest::newRow("spanish 1 May, day, the longest")
            << "01/05/1990" << 2 << "btnDayofBirth" << 178 << 180 << "T A U R O" << 2 << "    "
            << "" << 541;
        QTest::newRow("french 1 November, age") << "01/11/1990" << 1 << "btnAgeDays" << 132 << 134 << "S C O R P I O N"
                                                << 8 << "    LA RENAISSANCE ET L'UNITÉ * "
                                                << " * l'ange protecteur du SCORPION est BARBIEL" << 0;
        QTest::newRow("french 21 March, day")
            << "21/03/1990" << 1 << "btnDayofBirth" << 93 << 94 << "B É L I E R" << 1 << "    "
            << "" << 0;
        QTest::newRow("spanish 23 October, age") << "23/10/1990" << 2 << "btnAgeDays" << 160 << 162
                                                 << "E S C O R P I O N" << 8 << "    RENACIMIENTO Y UNIDAD * "
                                                 << " * el ángel protector de ESCORPIO es BARBIEL" << 0;
    }
    void openedFromTheReport()
    {
        QFETCH(QString, date);
        QFETCH(int, language);
        QFETCH(QString, button);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, label);
        QFETCH(int, sign);
        QFETCH(QString, opening);
        QFETCH(QString, ending);
        QFETCH(int, length);
        EditorFixture f;
        auto editor = EditorFor(f, date, language);

        const MeaningsSeen seen = ShowMeanings(editor.get(), button.toLatin1(), Click);

        QCOMPARE(seen.caption, QString("Astrological Meanings"));
        QCOMPARE(seen.label, label);
        QCOMPARE(seen.reportSign, label);
        QCOMPARE(seen.text, LoadStrRange(first, last));
        // The text starts with an indent of exactly four blanks, so the fifth character, at index
        // 4, must not be a blank.
        QVERIFY2(seen.text.startsWith(opening) && seen.text.at(4) != u' ', qPrintable(seen.text.left(60)));
        QVERIFY2(seen.text.endsWith(ending), qPrintable(seen.text.right(60)));
        if (length)
            QCOMPARE(seen.text.size(), length);
        QCOMPARE(seen.picture, SignCell(sign));
        // Back in the report, its picture is still the sign's.
        QCOMPARE(seen.reportPicture, SignCell(sign));
    }

    // The report's picture shows that it can be clicked, and the keyboard opens it too.
    void pictureOpensFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void pictureOpensFromTheKeyboard()
    {
        QFETCH(int, key);
        EditorFixture f;
        auto editor = EditorFor(f, "01/04/1990", English);
        bool reachable = false;
        QString focusedFirst;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        const MeaningsSeen seen = ShowMeanings(editor.get(), "btnAgeDays", [&](QLabel *picture) {
            // OK keeps the focus the report opens with, so Enter there closes it.
            focusedFirst = picture->window()->focusWidget()->objectName();
            reachable = picture->focusPolicy() & Qt::TabFocus;
            cursor = picture->cursor().shape();
            QCOMPARE(picture->accessibleName(), QString("Aries"));
            // Moves the focus only after the first focus widget was noted above, or that would be
            // the picture itself.
            picture->setFocus();
            QTest::keyClick(picture, Qt::Key(key));
        });
        QCOMPARE(focusedFirst, QString("btnExit"));
        QVERIFY(reachable);
        QCOMPARE(cursor, Qt::PointingHandCursor);
        QCOMPARE(seen.text, LoadStrRange(45, 46));
    }

    // Another key on the picture opens nothing.
    void otherKeysOpenNothing()
    {
        EditorFixture f;
        auto editor = EditorFor(f, "01/04/1990", English);
        // Starts as true, so the test fails when the report does not open and the inner check is
        // not made.
        bool opened = true;
        WhileModal<TfrmAgeDay>([&] { QTest::mouseClick(Button(editor.get(), "btnAgeDays"), Qt::LeftButton); },
                               [&](TfrmAgeDay *report) {
                                   auto *picture = Child<QLabel>(report, "imgZodiac");
                                   picture->setFocus();
                                   opened = WhileModal<TfrmAstMeanings>([&] { QTest::keyClick(picture, Qt::Key_A); },
                                                                        [](TfrmAstMeanings *) {});
                               });
        QVERIFY(!opened);
    }

    // A second opening shows the same text again, and another sign's text
    // keeps nothing of the one before it.
    void eachOpeningStartsAfresh()
    {
        EditorFixture f;
        auto editor = EditorFor(f, "01/11/1990", French);
        QStringList texts;
        WhileModal<TfrmAgeDay>([&] { QTest::mouseClick(Button(editor.get(), "btnAgeDays"), Qt::LeftButton); },
                               [&](TfrmAgeDay *report) {
                                   // The report stays open between the two openings, so anything
                                   // left over from the first would show up in the second text.
                                   for (int opening = 0; opening < 2; ++opening)
                                       WhileModal<TfrmAstMeanings>([&] { Click(Child<QLabel>(report, "imgZodiac")); },
                                                                   [&](TfrmAstMeanings *meanings) {
                                                                       texts << Memo(meanings)->toPlainText();
                                                                   });
                               });
        // QCOMPARE leaves the test when it fails, so the two entries read below exist.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], LoadStrRange(132, 134));
        QCOMPARE(texts[1], texts[0]);

        // The second half changes sign and language in one go; a remainder of the French Scorpio
        // text would make the comparison with strings 53 to 54 fail.
        DetermineSunSign(1, 8, English);
        auto leo = ShowDirect(Leo, English, AgeReport);
        QCOMPARE(Memo(leo.get())->toPlainText(), LoadStrRange(53, 54));
    }

    // A sign, language or report kind outside its values gives an empty text
    // under the label.
    void outsideValuesGiveAnEmptyText_data()
    {
        // Valid values are 1 to 12 for the sign, 0 to 2 for the language, and age or day of birth
        // for the kind. After a first row of zeros, each row puts just one value outside: the
        // kind, then the language, then the sign.
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("signName");
        QTest::newRow("nothing determined yet") << 0 << 0 << 0 << "";
        QTest::newRow("no report yet") << 1 << 0 << 0 << "A R I E S";
        QTest::newRow("language 3") << 1 << 3 << int(AgeReport) << "A R I E S";
        QTest::newRow("sign 13") << 13 << 0 << int(DayOfBirthReport) << "A R I E S";
    }
    void outsideValuesGiveAnEmptyText()
    {
        QFETCH(int, sign);
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(QString, signName);
        EditorFixture f;
        // The label takes its text from SignName, not from the number in Sign: with sign 13 it
        // still shows the name put here.
        CurrentPerson.SignName = signName.toStdString();
        auto meanings = ShowDirect(sign, language, kind);
        QCOMPARE(Memo(meanings.get())->toPlainText(), QString());
        QCOMPARE(Child<ShadowLabel>(meanings.get(), "lblSunSign")->text(), signName);
        const QImage picture = Child<QLabel>(meanings.get(), "imgAMean")->pixmap().toImage();
        // The picture depends on the sign alone: sign 1 with language 3 still has cell 0. Outside
        // 1 to 12 the window has no picture, and SignCell must not be asked.
        QCOMPARE(picture, sign >= 1 && sign <= 12 ? SignCell(sign) : QImage());
    }

    // Every sign's name, in each language, is seen whole in the label with its shadow.
    void everySignNameFitsTheLabel()
    {
        EditorFixture f;
        for (int16_t language = 0; language < 3; ++language) {
            // The first of each month falls in each of the twelve signs once.
            for (uint16_t month = 1; month <= 12; ++month) {
                DetermineSunSign(1, month, language);
                auto meanings = ShowDirect(CurrentPerson.Sign, language, AgeReport);
                auto *label = Child<ShadowLabel>(meanings.get(), "lblSunSign");
                QCOMPARE(label->text(), QString::fromStdString(CurrentPerson.SignName));
                // The shadow is drawn beside the text and needs its 2 pixels too, so in a label
                // 213 wide the name may take 211.
                const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + label->shadowSize();
                QVERIFY2(needed <= label->width(), qPrintable(label->text()));
            }
        }
    }

    // Each activation puts the sign's picture in again.
    void activationPutsThePictureBack()
    {
        EditorFixture f;
        DetermineSunSign(1, 3, Spanish);  // Pisces
        auto meanings = ShowDirect(Pisces, Spanish, DayOfBirthReport);
        auto *picture = Child<QLabel>(meanings.get(), "imgAMean");
        // Without emptying the label first, the picture from the opening would hide a missing
        // update.
        picture->clear();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(meanings.get(), &activate);
        QCOMPARE(picture->pixmap().toImage(), SignCell(Pisces));
    }

    // F1 opens the help file's topic on this window.
    void f1ShowsTheMeaningsTopic()
    {
        EditorFixture f;
        // Points the program at the help file in the resources directory before F1 asks for it.
        BindTestFile(&ProgramFiles::helpFile, QStringLiteral(LUMORA_TEST_DATA "/../../resources/LumoHelp.hlp"));
        auto meanings = ShowDirect(Aries, English, AgeReport);
        meanings->activateWindow();
        // Waits until the window really is active; activation is asynchronous and the key might
        // otherwise come too early.
        QVERIFY(QTest::qWaitForWindowActive(meanings.get()));
        QTest::keyClick(Memo(meanings.get()), Qt::Key_F1);
        auto *viewer = qobject_cast<HelpViewer *>(Help::viewer());
        QVERIFY(viewer);
        // Noted before Help::quit() and compared after it, so a failed comparison cannot leave the
        // help viewer open.
        const int shown = viewer->currentContext();
        Help::quit();
        QCOMPARE(shown, 2007);
    }

    void escapeCloses()
    {
        EditorFixture f;
        auto meanings = ShowDirect(Aries, English, AgeReport);
        QTest::keyClick(Memo(meanings.get()), Qt::Key_Escape);
        QVERIFY(!meanings->isVisible());
    }

    // Every text is the one its sign, language and kind choose, and wraps
    // inside the memo: no line wider than the memo, and what does not fit
    // can be scrolled to.
    void everyTextWrapsInTheMemo_data() { AddSignTextRows(); }
    void everyTextWrapsInTheMemo()
    {
        QFETCH(int, sign);
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(int, first);
        QFETCH(int, last);
        EditorFixture f;
        auto meanings = ShowDirect(sign, language, kind);
        QPlainTextEdit *memo = Memo(meanings.get());
        QCOMPARE(memo->toPlainText(), LoadStrRange(first, last));
        // One block means the joined strings form a single paragraph, so the layout of the first
        // block covers the whole text.
        QCOMPARE(memo->document()->blockCount(), 1);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);

        const QTextLayout *layout = memo->document()->firstBlock().layout();
        // The viewport leaves out the scroll bar, which is shown even when not needed; the
        // document margin is lost on both the left and the right.
        const qreal room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        // More than one line proves the text was wrapped, and makes the last-line index below
        // valid.
        QVERIFY(layout->lineCount() > 1);
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY2(layout->lineAt(i).naturalTextWidth() <= room,
                     qPrintable(QStringLiteral("line %1 is %2 wide, room %3")
                                    .arg(i)
                                    .arg(layout->lineAt(i).naturalTextWidth())
                                    .arg(room)));
        // The last line's lower edge plus the bottom margin is the height the text needs. Either
        // that fits the viewport, or the scroll bar must have a range to reach the rest.
        const qreal bottom = layout->lineAt(layout->lineCount() - 1).rect().bottom() +
                             memo->document()->documentMargin();
        QVERIFY(bottom <= memo->viewport()->height() || memo->verticalScrollBar()->maximum() > 0);
    }
};

LUMORA_TEST_MAIN(TestAstMeanings)
#include "test_ast_meanings.moc"
