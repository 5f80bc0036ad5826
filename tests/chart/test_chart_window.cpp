/*
 * Drives the chart window and compares what it asks of its chart control with call lists built
 * here by hand. A ChartFixture comes first in each test, because the window takes its person from
 * the shared CurrentPerson and its template path from the fixture. Tests that hand the window a
 * RecordingChartCalls read the calls back as text, one string per call, and may refuse one
 * property to provoke an error. The remaining tests let the window make its own ChartControl and
 * look at real focus, menus, template files and exported values.
 */
#include <QtTest>

#include <QAccessible>
#include <QDate>
#include <QToolButton>

#include "ChartFixture.h"
#include "RecordingChartCalls.h"
#include "chart/ChartControl.h"
#include "cycles/CycleModel.h"
#include "chart/InterpretationsWindow.h"
#include "platform/ErrorHandler.h"
#include "platform/ShadowLabel.h"

namespace {

// The rhythm names stand in the chart's order, Physical, Intellectual, Emotional, and the levels
// from low to high. ExpectedCalls numbers them 0 to 2 in that order, so reordering the fields
// would also break the positional initializers in WordsOf.
struct Words {
    QString physical, intellectual, emotional, low, critical, high;
};

// The words are written out here rather than fetched from the program's string table, so a wrong
// entry there shows up as a failed comparison. A language other than French or Spanish gets the
// English words.
Words WordsOf(int16_t language)
{
    switch (language) {
    case French: return {"Physique", "Intellectuelle", "Émotionnelle", "basse", "critique", "haute"};
    case Spanish: return {"Fisico", "Intelectual", "Emocional", "bajo", "critico", "alto"};
    default: return {"Physical", "Intellectual", "Emotional", "low", "critical", "high"};
    }
}

// The calls the window is to make, from the table of calls: today is
// 1 January 2001 at 09:36, so point i carries the values of the day
// today - 31 + i under that day's date and the time of showing.
QStringList ExpectedCalls(const QString &templatePath, int16_t language, int spanDays, const QString &name)
{
    const Words w = WordsOf(language);
    // The chart starts 31 days before today, so a span of 31 days gives 62 points, with today at
    // index 31 and the last point 30 days ahead.
    const int n = spanDays + 31;
    const double age = Date(2001, 1, 1) - Date(1970, 3, 5);
    // The second entry packs two numbers into one: the last point index in the high 16 bits and 3
    // in the low ones. For 62 points that is 61 * 65536 + 3 = 3997699.
    QStringList calls{"text 78 " + templatePath,
                      QStringLiteral("int 15 1 %1").arg((n - 1) * 65536 + 3),
                      "text 69 0 " + w.physical,
                      "text 69 1 " + w.intellectual,
                      "text 69 2 " + w.emotional,
                      "real 26 0 0",
                      "text 72 0 " + w.low,
                      "text 72 1 " + w.critical,
                      "text 72 2 " + w.high,
                      "real 26 4 50",
                      "number 86 0",
                      "int 61 2 256",
                      "text 63 2 Cyclarion Chart for " + name + " born on 05/03/1970"};
    // Only the first rhythm's loop also sends a date for each point, so it yields two calls per
    // point. The two loops after it send values alone, because the points are the same days.
    for (int i = 0; i < n; ++i) {
        calls << QStringLiteral("real 17 %1 %2").arg(i).arg(RhythmValue(Physical, age - 31 + i));
        calls << QStringLiteral("text 68 %1 %2 09:36:00")
                     .arg(i)
                     .arg(QDate(2001, 1, 1).addDays(i - 31).toString("dd/MM/yyyy"));
    }
    calls << "number 86 1";
    for (int i = 0; i < n; ++i)
        calls << QStringLiteral("real 17 %1 %2").arg(i).arg(RhythmValue(Intellectual, age - 31 + i));
    calls << "number 86 2";
    for (int i = 0; i < n; ++i)
        calls << QStringLiteral("real 17 %1 %2").arg(i).arg(RhythmValue(Emotional, age - 31 + i));
    calls << "int 16 1 0";
    return calls;
}

// A missing item ends the whole program through qFatal, so callers may use the result without a
// null check. QVERIFY would not do here, as it returns without a value and this function has to
// return one.
QToolButton *Item(QWidget *window, const char *name)
{
    auto *item = window->findChild<QToolButton *>(name);
    if (!item)
        qFatal("no item %s", name);
    return item;
}

}  // namespace

class TestChartWindow : public QObject {
    Q_OBJECT

private slots:
    void showingMakesTheCallsInOrder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("points");
        const char *languages[] = {"English", "French", "Spanish"};
        const char *spans[] = {"1 month", "3 months", "6 months"};
        // Each count is the span in days plus the 31 days before today: 31 + 31, 93 + 31 and 186 +
        // 31. The loop indexes below double as the language and span codes passed to the fixture,
        // so the order of these arrays must follow those codes.
        const int points[] = {62, 124, 217};
        for (int language = 0; language < 3; ++language)
            for (int span = 0; span < 3; ++span)
                QTest::addRow("%s, %s", languages[language], spans[span]) << language << span << points[span];
    }
    void showingMakesTheCallsInOrder()
    {
        QFETCH(int, language);
        QFETCH(int, span);
        QFETCH(int, points);
        // The braces matter: with round brackets, int16_t(language) and int16_t(span) could be
        // read as parameters, and the line would declare a function instead of a fixture. The
        // fixture and the recorder are declared before the window so that they are destroyed after
        // it.
        ChartFixture f{int16_t(language), int16_t(span)};
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();

        const QStringList expected = ExpectedCalls(f.templateFile(), int16_t(language), SpanDaysOf(span), "Ann");
        // Checks the expected list itself before it is used: 13 calls of setup, two per point for
        // the first rhythm, one per point for the other two, two calls that switch rhythm and a
        // closing one. With 62 points that makes 264.
        QCOMPARE(expected.count(), 13 + 2 * points + 1 + points + 1 + points + 1);
        QCOMPARE(control.calls, expected);
        QCOMPARE(chart.windowTitle(), QString("Cyclarions - Ann"));
        const Words w = WordsOf(int16_t(language));
        QCOMPARE(Item(&chart, "btnPhysical")->text(), w.physical);
        QCOMPARE(Item(&chart, "btnIntellectual")->text(), w.intellectual);
        QCOMPARE(Item(&chart, "btnEmotional")->text(), w.emotional);
        // Each caption is read whole, not cut short, and all three in one face.
        for (const char *name : {"btnPhysical", "btnIntellectual", "btnEmotional"}) {
            QToolButton *item = Item(&chart, name);
            // The caption must leave at least 6 pixels of the item's width free, measured in the
            // item's own font, so a longer translation fails here.
            QVERIFY2(QFontMetrics(item->font()).horizontalAdvance(item->text()) <= item->width() - 6, name);
            QCOMPARE(item->font(), Item(&chart, "btnPhysical")->font());
        }
        QCOMPARE(CurrentPerson.AgeInDays, Date(2001, 1, 1) - Date(1970, 3, 5));
        QCOMPARE(MessageBox::shownCount(), 0);
    }

    // Today's values stand under today's date: worked out by hand for a
    // person 366 days old (day 21 of 23, 3 of 33, 2 of 28).
    void todaysPointCarriesTodaysValues()
    {
        ChartFixture f;
        // Replaces the fixture's birth date before the window is shown, since the values are
        // worked out from CurrentPerson at the showing. The year 2000 was a leap year, hence 366
        // days.
        CurrentPerson.BirthDate = Date(2000, 1, 1);
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        QVERIFY(control.calls.contains("real 17 31 26"));
        QVERIFY(control.calls.contains("text 68 31 01/01/2001 09:36:00"));
        QVERIFY(control.calls.contains("text 68 0 01/12/2000 09:36:00"));
        QVERIFY(control.calls.contains("text 68 61 31/01/2001 09:36:00"));
        // The same point numbers come back for each rhythm, so these two values are found by
        // position after the call that switches rhythm. One step skips that call, and 31 more
        // reach today, as there is a single call per point in these blocks.
        const qsizetype intellectual = control.calls.indexOf("number 86 1");
        const qsizetype emotional = control.calls.indexOf("number 86 2");
        QCOMPARE(control.calls.at(intellectual + 1 + 31), QString("real 17 31 70"));
        QCOMPARE(control.calls.at(emotional + 1 + 31), QString("real 17 31 64"));
    }

    // Beside the numbered calls: each extra cycle's legend in the person's
    // language and its values, today's worked out by hand for a person 366
    // days old (day 24 of 38, 22 of 43, 30 of 48, 48 of 53).
    void extraCyclesInThePersonsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("legends");
        QTest::newRow("English") << int(English) << QStringList{"Intuitive", "Aesthetic", "Awareness", "Spiritual"};
        QTest::newRow("French") << int(French) << QStringList{"Intuitif", "Esthétique", "Conscience", "Spirituel"};
        QTest::newRow("Spanish") << int(Spanish) << QStringList{"Intuitivo", "Estético", "Conciencia", "Espiritual"};
    }
    void extraCyclesInThePersonsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, legends);
        ChartFixture f{int16_t(language)};
        CurrentPerson.BirthDate = Date(2000, 1, 1);
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        QCOMPARE(control.extraCycles.size(), 4);
        const int today[] = {24, 48, 25, 31};
        for (int c = 0; c < 4; ++c) {
            // An entry is the cycle's index, its legend and then 62 values, separated by blanks.
            // Splitting on the blank relies on each legend being a single word; today's value is
            // then at 2 + 31.
            const QStringList words = control.extraCycles[c].split(' ');
            QCOMPARE(words.size(), 2 + 62);
            QCOMPARE(words[0], QString::number(c));
            QCOMPARE(words[1], legends[c]);
            QCOMPARE(words[2 + 31], QString::number(today[c]));
        }
    }

    // The two blanks in the expected title are the one before and the one after the missing name.
    void emptyNameLeavesTheFixedWords()
    {
        ChartFixture f(English, OneMonth, "");
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        QCOMPARE(chart.windowTitle(), QString("Cyclarions - "));
        QVERIFY(control.calls.contains("text 63 2 Cyclarion Chart for  born on 05/03/1970"));
    }

    // A refused property stops the showing there; the error is reported
    // once and the window stays up.
    void refusedPropertySkipsTheRest()
    {
        ChartFixture f;
        RecordingChartCalls control;
        // The two calls left in the record are the template read and the packed point count. The
        // refused call, the first legend, is not recorded.
        control.refuse = 69;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        QCOMPARE(control.calls.count(), 2);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastShown().caption, QString("Lumora"));
        QCOMPARE(MessageBox::lastShown().text, QString("Error setting property at index #69."));
        QVERIFY(chart.isVisible());
    }

    void closingWritesTheTemplate_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close item") << "item";
        QTest::newRow("system menu") << "close";
        QTest::newRow("Escape key") << "escape";
    }
    void closingWritesTheTemplate()
    {
        QFETCH(QString, how);
        ChartFixture f;
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        // The click and the key need a window that is really on screen. The record is emptied
        // after that, so what it holds at the end comes from closing alone, and the exact list
        // also shows that the template is written once.
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        control.calls.clear();
        if (how == "item")
            QTest::mouseClick(Item(&chart, "btnClose"), Qt::LeftButton);
        else if (how == "close")
            chart.close();
        else
            QTest::keyClick(&chart, Qt::Key_Escape);
        QVERIFY(!chart.isVisible());
        QCOMPARE(control.calls, QStringList{"text 77 " + f.templateFile()});
    }

    // A template that cannot be written is reported, and the window closes all the same.
    void failingTemplateWriteStillCloses()
    {
        ChartFixture f;
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        // Set after the showing, so that it is the write at closing that meets the refusal.
        control.refuse = 77;
        chart.close();
        QVERIFY(!chart.isVisible());
        QCOMPARE(MessageBox::lastShown().text, QString("Error setting property at index #77."));
    }

    void printItemAsksTheControlToPrint()
    {
        ChartFixture f;
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        control.calls.clear();
        QTest::mouseClick(Item(&chart, "SpeedItem4"), Qt::LeftButton);
        QCOMPARE(control.calls, QStringList{"number 84 0"});
        QVERIFY(chart.isVisible());
    }

    // Emotional is rhythm 1 and Intellectual 2, though the chart lists Intellectual first.
    void rhythmItemOpensItsInterpretations_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("rhythm");
        QTest::addColumn<QString>("heading");
        QTest::newRow("physical") << "btnPhysical" << 0 << "Physique";
        QTest::newRow("intellectual") << "btnIntellectual" << 2 << "Intellectuelle";
        QTest::newRow("emotional") << "btnEmotional" << 1 << "Émotionnelle";
    }
    void rhythmItemOpensItsInterpretations()
    {
        QFETCH(QString, item);
        QFETCH(int, rhythm);
        QFETCH(QString, heading);
        ChartFixture f(French);
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        chart.show();
        control.calls.clear();
        // The values are carried out of the callbacks and compared afterwards, because a failing
        // QCOMPARE inside a lambda would leave just the lambda and let the test run on.
        QString shownHeading;
        QWidget *owner = nullptr;
        const bool opened = WhileModal<TfrmBioInterpretations>(
            [&] { QTest::mouseClick(Item(&chart, item.toLatin1()), Qt::LeftButton); },
            [&](TfrmBioInterpretations *window) {
                shownHeading = window->lblInterp->text();
                owner = window->parentWidget();
            });
        QVERIFY(opened);
        QCOMPARE(shownHeading, heading);
        QCOMPARE(owner, &chart);
        QCOMPARE(CurrentPerson.InterpretationRhythm, int16_t(rhythm));
        QVERIFY(chart.isVisible());
        QVERIFY(control.calls.isEmpty());
        // No child of that type may remain, so the window has to be destroyed after use and not
        // merely hidden, or one would pile up under the chart with each click.
        QVERIFY(chart.findChildren<TfrmBioInterpretations *>().isEmpty());
    }

    // The three rhythm items touch, each 66 pixels wide: 235, 301, 367. The print item follows
    // after a gap of 11 pixels at 444, and the close item touches it at 510.
    void itemsStandWhereTheFormPutsThem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("physical") << "btnPhysical" << 235 << "Physical Interpretation";
        QTest::newRow("intellectual") << "btnIntellectual" << 301 << "Intellectual Interpretation";
        QTest::newRow("emotional") << "btnEmotional" << 367 << "Emotional Interpretation";
        QTest::newRow("print") << "SpeedItem4" << 444 << "Print Cyclarion Chart";
        QTest::newRow("close") << "btnClose" << 510 << "Close Cyclarion Chart";
    }
    void itemsStandWhereTheFormPutsThem()
    {
        QFETCH(QString, item);
        QFETCH(int, x);
        QFETCH(QString, tooltip);
        ChartFixture f;
        RecordingChartCalls control;
        TfrmBioChart chart(nullptr, &control);
        QToolButton *button = Item(&chart, item.toLatin1());
        QCOMPARE(button->geometry(), QRect(x, 4, 66, 44));
        QCOMPARE(button->parentWidget()->geometry(), QRect(0, 362, 581, 52));
        QCOMPARE(button->toolTip(), tooltip);
        // The stored hint is the tooltip text with a bar at its end, while the tooltip itself goes
        // without the bar.
        QCOMPARE(button->property("hint").toString(), tooltip + "|");
        QVERIFY(!button->icon().pixmap(24, 24).isNull());
        QVERIFY(!button->icon().pixmap(24, 24, QIcon::Disabled).isNull());
    }

    // Shift+F10 on the chart opens the chart's menu, as the menu key does.
    void shiftF10OpensTheChartMenu()
    {
        ChartFixture f;
        TfrmBioChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QWidget *control = chart.findChild<QWidget *>("chtBio");
        control->setFocus();
        // The key is sent to the native window and Qt passes it on to the widget in focus, so the
        // chart must have the focus first. Focus and popup both arrive through the event loop,
        // hence the waiting forms of the checks.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(chart.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("pumChart"));
        QApplication::activePopupWidget()->close();
        chart.close();
    }

    // With its own chart control: six months drawn without an error, the
    // template written at closing and read again by the next showing.
    void windowAsTheFormDescribes()
    {
        ChartFixture f(English, SixMonths);
        auto chart = std::make_unique<TfrmBioChart>();
        QCOMPARE(chart->size(), QSize(581, 414));
        QCOMPARE(chart->minimumSize(), chart->maximumSize());
        auto *control = chart->findChild<ChartControl *>("chtBio");
        QVERIFY(control);
        // The chart takes rows 0 to 360 and the item bar starts at 362, so the 414 rows of the
        // window are filled but for one between them.
        QCOMPARE(control->geometry(), QRect(0, 0, 581, 361));
        chart->show();
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(control->content().PointCount, 217);
        QCOMPARE(control->content().Title, std::string("Cyclarion Chart for Ann born on 05/03/1970"));
        // Every control the keyboard reaches has a name a screen reader speaks.
        for (QWidget *widget : chart->findChildren<QWidget *>()) {
            // A widget that hands its focus on (the chart's viewport) is not reached on its own.
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || !widget->isVisibleTo(chart.get()))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), widget->metaObject()->className());
        }
        // A changed line width stands for the user's own settings. It can reach the second window
        // only through the template file written at closing.
        ChartLook look = control->look();
        look.LineWidth = 5;
        control->setLook(look);
        chart->close();
        QVERIFY(QFile::exists(f.templateFile()));

        // The new window is built before the old one is destroyed by the assignment. After it,
        // control points to a destroyed widget, so the chart control is looked up again.
        chart = std::make_unique<TfrmBioChart>();
        chart->show();
        QCOMPARE(chart->findChild<ChartControl *>("chtBio")->look().LineWidth, 5);
        chart->close();
    }

    // The values written out head their date column in the person's language,
    // beside the rhythm names in it, with the command words' line ends.
    void exportedValuesSpeakThePersonsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("header");
        // The columns follow the rhythm numbers 0, 1, 2, with Emotional before Intellectual,
        // unlike the order in which the chart lists them.
        QTest::newRow("English") << int(English) << "Date,Physical,Emotional,Intellectual\r\n";
        QTest::newRow("French") << int(French)
                                << QString::fromUtf8("Date,Physique,\u00C9motionnelle,Intellectuelle\r\n");
        QTest::newRow("Spanish") << int(Spanish) << "Fecha,Fisico,Emocional,Intelectual\r\n";
    }
    void exportedValuesSpeakThePersonsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, header);
        ChartFixture f(int16_t(language), OneMonth);
        TfrmBioChart chart;
        chart.show();
        auto *control = chart.findChild<ChartControl *>("chtBio");
        const QString path = f.dir.filePath("values.csv");
        control->exportValues(path);
        QFile file(path);
        // Opened without the Text flag, so that the carriage return stays in the line and the \r\n
        // ending is really compared.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readLine()), header);
        chart.close();
    }
};

LUMORA_TEST_MAIN(TestChartWindow)
#include "test_chart_window.moc"
