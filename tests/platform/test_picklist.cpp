/*
 * Drives a PickList of fixed size, font and colours through its own calls, the mouse and the
 * keyboard, and checks rows, texts, drawing and signals. Each test builds its own fixture, so no
 * selection or scroll position carries over. Drawing is judged by rendering the viewport to an
 * image and counting or locating the pixels that differ from the row's background. For key
 * movement and scrolling, a QListView with the same model and delegate classes serves as the
 * reference, so the expected rows are not written down here.
 */
#include <QAccessible>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "platform/ErrorHandler.h"
#include "platform/PickList.h"
#include "platform/PickListDelegate.h"
#include "platform/PickListModel.h"

namespace {

// The main window's list: its place, size and font.
struct ListFixture {
    PickList list;

    explicit ListFixture(ListEntries entries)
    {
        QFont font("Comic Sans MS");
        // The size is in pixels, not points, so the 16-pixel row height expected below does not
        // hang on the screen's resolution.
        font.setPixelSize(13);
        list.setFont(font);
        QPalette palette = list.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Highlight, QColor(40, 80, 160));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        list.setPalette(palette);
        // At 16 pixels a row, no more than eight whole rows fit, so the tests with 100 or more
        // entries have to scroll. Three rows leave blank space underneath, which the click tests
        // use.
        list.resize(257, 133);
        list.setEntries(std::move(entries));
        list.show();
    }

    // The rectangle is in viewport coordinates and moves with scrolling, so it has to be asked for
    // again after the list has scrolled.
    QRect rowRect(int row) const { return list.visualRect(list.model()->index(row, 0)); }
    QPoint rowCentre(int row) const { return rowRect(row).center(); }

    QImage renderRows()
    {
        // The image has the viewport's size, so a rowRect() can be used on it unchanged.
        QImage image(list.viewport()->size(), QImage::Format_RGB32);
        list.viewport()->render(&image);
        return image;
    }
};

// Pixels of area that differ from the row's background (its right-most pixel).
int inkIn(const QImage &image, const QRect &area)
{
    // The background is read in the area's own top line, which makes the count work for a
    // highlighted row as well as a white one. The area must therefore stay within one row, and
    // nothing may be drawn at that row's right edge.
    const QColor background = image.pixelColor(image.width() - 1, area.top());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixelColor(x, y) != background;
    return ink;
}

// What the window system delivers for a double click: a click, then the
// double-click event and its release.
void doubleClick(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

int firstInkColumn(const QImage &image, const QRect &area)
{
    const QColor background = image.pixelColor(image.width() - 1, area.top());
    // Going column by column makes the first hit the leftmost one, however far down the row it
    // lies. An area without ink gives -1.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) != background)
                return x;
    return -1;
}

}  // namespace

class TestPickList : public QObject {
    Q_OBJECT

private slots:
    void givesCountAndTexts();
    void newEntriesClearTheSelection();
    void holdsAFullFileOfEntries();
    void rowsAreSixteenPixelsHigh();
    void selectedRowIsBoldWithACheckMark();
    void namesLineUpWhateverTheDateWidth();
    void longNamesEndInAnEllipsisAndSayTheirWholeText();
    void reportsClicksThatChangeTheSelection();
    void reportsDoubleClicksOnEntries();
    void movesAndScrollsAsAPlainListView_data();
    void movesAndScrollsAsAPlainListView();
};

void TestPickList::givesCountAndTexts()
{
    ListFixture f({"1949/12/12\tJosé Núñez                                        7", "1950/03/05\tAnn 12"});
    QCOMPARE(f.list.count(), 2);
    // The text comes back whole, with its tab, the run of blanks and the number at the end. The
    // accented letters show that the entry's bytes are read as UTF-8.
    QCOMPARE(f.list.entryText(0), QString::fromUtf8("1949/12/12\tJosé Núñez                                        7"));
    QCOMPARE(f.list.entryText(1), QString("1950/03/05\tAnn 12"));
    // Rows past either end give an empty text.
    QCOMPARE(f.list.entryText(2), QString());
    QCOMPARE(f.list.entryText(-1), QString());
    QCOMPARE(f.list.currentRow(), -1);
    f.list.clear();
    QCOMPARE(f.list.count(), 0);
}

void TestPickList::newEntriesClearTheSelection()
{
    ListFixture f({"a", "b", "c"});
    f.list.setCurrentRow(2);
    QCOMPARE(f.list.currentRow(), 2);
    // The new list also has a row 2, so -1 shows that the selection was dropped and not carried
    // over by number.
    f.list.setEntries({"x", "y", "z", "w"});
    QCOMPARE(f.list.currentRow(), -1);
    QCOMPARE(f.list.entryText(3), QString("w"));
    f.list.setCurrentRow(7);
    QCOMPARE(f.list.currentRow(), -1);
}

void TestPickList::holdsAFullFileOfEntries()
{
    constexpr int kEntries = 32768;
    ListEntries entries;
    for (int i = 0; i < kEntries; ++i)
        entries.push_back("2000/01/01\tPerson " + std::to_string(i));
    ListFixture f(std::move(entries));
    QCOMPARE(f.list.count(), kEntries);
    f.list.setCurrentRow(kEntries - 1);
    QCOMPARE(f.list.currentRow(), kEntries - 1);
    QCOMPARE(f.list.entryText(kEntries - 1), QString("2000/01/01\tPerson 32767"));
    // Choosing a row must also scroll to it: unscrolled, row 32767 would start at 32767 * 16 =
    // 524272 pixels, far below the viewport.
    QVERIFY(f.list.viewport()->rect().contains(f.rowRect(kEntries - 1)));
}

void TestPickList::rowsAreSixteenPixelsHigh()
{
    ListFixture f({"1964/07/21\tAnn", "1964/07/22\tBob", "1964/07/23\tCy"});
    QCOMPARE(f.rowRect(0).height(), 16);
    // The distance between tops is checked besides the height, because a gap between rows would
    // leave the height at 16 and still shift the rows below.
    QCOMPARE(f.rowRect(1).top() - f.rowRect(0).top(), 16);
    QCOMPARE(f.rowRect(2).top() - f.rowRect(1).top(), 16);
    QCOMPARE(f.rowRect(0).width(), f.list.viewport()->width());
}

void TestPickList::selectedRowIsBoldWithACheckMark()
{
    // Both entries have the same text, so a difference in ink can only come from the selection.
    ListFixture f({"1964/07/21\tAnn Smith", "1964/07/21\tAnn Smith"});
    f.list.setCurrentRow(1);
    const QImage image = f.renderRows();
    const QRect plain = f.rowRect(0), chosen = f.rowRect(1);
    // The first 15 pixels of a row are kept for the check mark; the entry's text starts after
    // them.
    const auto margin = [](const QRect &row) { return QRect(row.left(), row.top(), 15, row.height()); };
    const auto text = [](const QRect &row) { return row.adjusted(15, 0, 0, 0); };

    QCOMPARE(inkIn(image, margin(plain)), 0);
    QVERIFY2(inkIn(image, margin(chosen)) > 8, "no check mark before the selected entry");
    QVERIFY(inkIn(image, text(plain)) > 0);
    // Bold strokes cover more pixels. If the plain text has 200 pixels of ink, the chosen one
    // needs more than 220.
    QVERIFY2(inkIn(image, text(chosen)) > inkIn(image, text(plain)) * 11 / 10, "the selected entry is not bold");
}

void TestPickList::namesLineUpWhateverTheDateWidth()
{
    // Digits of different widths: the narrowest and widest dates, and a usual one.
    ListFixture f({"1111/11/11\tWalter", "0000/00/00\tWalter", "1964/07/21\tWalter", "1964/07/21\tWalter"});
    const int column = PickListDelegate::nameColumn(f.list.font(), f.list.entryText(0));
    QCOMPARE(PickListDelegate::nameColumn(f.list.font(), f.list.entryText(1)), column);
    // Tab stops are counted from the text's start at 15, so the name column is 15 plus a whole
    // number of stops. With stops of 32, for instance, column 79 is 15 + 64, and both remainders
    // are 15.
    QVERIFY(column % PickListDelegate::tabStopDistance(f.list.font()) ==
            15 % PickListDelegate::tabStopDistance(f.list.font()));

    f.list.setCurrentRow(3);
    const QImage image = f.renderRows();
    const int width = image.width() - (column - 3);
    // The strip starts 3 pixels before the column, so that a name drawn slightly too far left is
    // caught too.
    const auto names = [&](int row) { return image.copy(QRect(column - 3, f.rowRect(row).top(), width, 16)); };
    // Without ink in the first strip, the comparisons below could pass on blank pictures.
    QVERIFY(inkIn(image, QRect(column - 3, f.rowRect(0).top(), width, 16)) > 0);
    QCOMPARE(names(1), names(0));
    QCOMPARE(names(2), names(0));

    const QRect nameArea(column - 3, 0, width, 16);
    const int plainStart = firstInkColumn(image, nameArea.translated(0, f.rowRect(2).top()));
    const int boldStart = firstInkColumn(image, nameArea.translated(0, f.rowRect(3).top()));
    // The chosen row is bold, so its strip cannot equal the others; only where its name starts is
    // compared, with one pixel allowed. A strip without ink gives -1 and fails here.
    QVERIFY2(plainStart >= column - 1 && std::abs(boldStart - plainStart) <= 1,
             qPrintable(QString("names start at %1 (regular) and %2 (bold), column %3")
                            .arg(plainStart)
                            .arg(boldStart)
                            .arg(column)));
}

void TestPickList::longNamesEndInAnEllipsisAndSayTheirWholeText()
{
    const QString blanks(40, ' ');
    const QString longName = "Maximiliana Wilhelmina von Hohenberg-Ost";  // 40 characters
    const QString entries[] = {"1964/07/21\tAnn" + blanks + "3", "1964/07/22\t" + longName + blanks + "12"};
    ListFixture f({entries[0].toStdString(), entries[1].toStdString()});
    auto *delegate = qobject_cast<PickListDelegate *>(f.list.itemDelegate());
    QVERIFY(delegate);
    // Both weights are tried because the selected row is drawn bold, which changes how much of a
    // name fits.
    for (const bool bold : {false, true}) {
        const auto shortRow = delegate->rowText(f.rowRect(0), f.list.font(), bold, f.list.model()->index(0, 0));
        QCOMPARE(shortRow.lead, QString("1964/07/21"));
        QCOMPARE(shortRow.tail, QString("Ann"));  // the hidden slot number is no part of it
        QVERIFY(!shortRow.elided);
        const auto longRow = delegate->rowText(f.rowRect(1), f.list.font(), bold, f.list.model()->index(1, 0));
        QVERIFY(longRow.elided);
        // Without its last character, the ellipsis, the shown text must be the beginning of the
        // full name.
        QVERIFY2(longRow.tail.endsWith(QChar(0x2026)) && longName.startsWith(longRow.tail.chopped(1)),
                 qPrintable(longRow.tail));
        QFont font = f.list.font();
        font.setBold(bold);
        // The width has to be measured in the weight the row was cut for; the regular font would
        // give a wrong width for the bold text.
        QVERIFY(QFontMetrics(font).horizontalAdvance(longRow.tail) <= longRow.tailBox.width());
    }
    // The entry text stays whole; tooltip and screen reader get what the row shows, whole.
    QCOMPARE(f.list.entryText(1), entries[1]);
    const QModelIndex row = f.list.model()->index(1, 0);
    // The tab is spoken and shown as a single blank, and the padding with the number behind it is
    // left out.
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), "1964/07/22 " + longName);
    QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), "1964/07/22 " + longName);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&f.list);
    QVERIFY(list);
    // The names of all children are gathered, so the test does not depend on where the row stands
    // among them.
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    QVERIFY2(names.contains("1964/07/22 " + longName), qPrintable(names.join(" | ")));
}

void TestPickList::reportsClicksThatChangeTheSelection()
{
    ListFixture f({"a", "b", "c"});
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    QSignalSpy clicked(&f.list, &PickList::entryClicked);

    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.rowCentre(1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(f.list.currentRow(), 1);

    // None of these three changes the selection, so none is reported: a second click on the chosen
    // row, a click with Ctrl, which could otherwise deselect it, and a click at y 47 + 30 = 77,
    // below the last row.
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.rowCentre(1));
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::ControlModifier, f.rowCentre(1));
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, QPoint(20, f.rowRect(2).bottom() + 30));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(f.list.currentRow(), 1);

    // A move by key is reported through the same signal as a click, whereas setCurrentRow() below
    // changes the row silently.
    QTest::keyClick(f.list.viewport(), Qt::Key_Down);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(f.list.currentRow(), 2);

    f.list.setCurrentRow(0);
    QCOMPARE(clicked.count(), 2);
}

void TestPickList::reportsDoubleClicksOnEntries()
{
    ListFixture f({"a", "b", "c"});
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    // Both signals write to one list, which shows their order, and each notes the current row at
    // that moment: the row must already be chosen when the click is reported.
    QStringList events;
    connect(&f.list, &PickList::entryClicked, this, [&] { events << QString("click %1").arg(f.list.currentRow()); });
    connect(&f.list, &PickList::entryDoubleClicked, this,
            [&] { events << QString("double %1").arg(f.list.currentRow()); });

    doubleClick(f.list.viewport(), f.rowCentre(2));
    QCOMPARE(events, QStringList({"click 2", "double 2"}));

    events.clear();
    // A double click below the last row reports nothing and leaves row 2 chosen.
    doubleClick(f.list.viewport(), QPoint(20, f.rowRect(2).bottom() + 30));
    QCOMPARE(events, QStringList());
    QCOMPARE(f.list.currentRow(), 2);

    // Enter is the keyboard's double click, on the chosen entry only.
    QTest::keyClick(&f.list, Qt::Key_Return);
    QCOMPARE(events, QStringList({"double 2"}));
    events.clear();
    // New entries leave no current row, so the key has no entry to report.
    f.list.setEntries({"x"});
    QTest::keyClick(&f.list, Qt::Key_Enter);
    QCOMPARE(events, QStringList());
}

LUMORA_TEST_MAIN(TestPickList)

void TestPickList::movesAndScrollsAsAPlainListView_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    const std::pair<const char *, int> keys[] = {{"Down", Qt::Key_Down},         {"Up", Qt::Key_Up},
                                                 {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp},
                                                 {"Home", Qt::Key_Home},         {"End", Qt::Key_End}};
    // Four start rows and six keys give 24 cases. Rows 0 and 99 are the ends, where a key may have
    // nowhere to go; row 5 lies within the first page and row 50 far from both ends.
    for (const int row : {0, 5, 50, 99})
        for (const auto &[name, key] : keys)
            QTest::addRow("%s from row %d", name, row) << row << key;
}

void TestPickList::movesAndScrollsAsAPlainListView()
{
    // The rows are laid out by arithmetic; Qt's own list view, laying out
    // each row, is the reference for where keys lead and what shows.
    QFETCH(int, startRow);
    QFETCH(int, key);
    ListEntries entries;
    for (int i = 0; i < 100; ++i)
        entries.push_back("2000/01/01\tPerson " + std::to_string(i));
    ListFixture f(entries);
    QListView reference;
    // setModel() does not take ownership, so the model is given the view as its parent and goes
    // with it.
    auto *model = new PickListModel(&reference);
    model->setEntries(entries);
    reference.setModel(model);
    reference.setItemDelegate(new PickListDelegate(&reference));
    // The reference needs the same selection mode, font and size as the fixture. A horizontal
    // scroll bar would take height from its viewport and change how far a page goes.
    reference.setUniformItemSizes(true);
    reference.setSelectionMode(QAbstractItemView::SingleSelection);
    reference.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reference.setFont(f.list.font());
    reference.resize(f.list.size());
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));

    f.list.setCurrentRow(startRow);
    reference.setCurrentIndex(model->index(startRow, 0));
    // The scroll positions are compared before the key as well, so that a difference afterwards
    // comes from the key alone.
    QCOMPARE(f.list.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
    QTest::keyClick(&f.list, static_cast<Qt::Key>(key));
    QTest::keyClick(&reference, static_cast<Qt::Key>(key));
    // The reference decides the expected row; Down from row 99, for example, has no further row to
    // go to.
    const int row = reference.currentIndex().row();
    QCOMPARE(f.list.currentRow(), row);
    QCOMPARE(f.list.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
    QCOMPARE(f.list.verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum());
    QCOMPARE(f.rowRect(row), reference.visualRect(model->index(row, 0)));
    const QPoint inRow = f.rowRect(row).center();
    QCOMPARE(f.list.indexAt(inRow).row(), reference.indexAt(inRow).row());
    // Sixteen pixels below the centre is the middle of the next row. After the last row both views
    // must find no entry there, which compares as -1 on each side.
    QCOMPARE(f.list.indexAt(inRow + QPoint(0, 16)).row(), reference.indexAt(inRow + QPoint(0, 16)).row());
}

#include "test_picklist.moc"
