// What a reader hears of a list: it has a current row whenever it has the
// focus, also when its first rows come after it got the focus (the main
// list is read once the window has been painted); a list without the focus
// gets none, and neither does a later reload. A check toggled with Space
// leaves the cell the reader was told of stale and tells the row anew.

#include <QtTest>

#include <QAccessible>
#include <QListView>
#include <QListWidget>
#include <QStringListModel>
#include <QTreeWidget>

#include "platform/ErrorHandler.h"
#include "platform/ItemViewSpeech.h"

namespace {

// The focus events a reader would get: each cell's id and name.
struct Told {
    QAccessible::Id id;
    QString name;
};
QList<Told> told;

void Record(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus)
        return;
    if (QAccessibleInterface *face = event->accessibleInterface())
        told.append({QAccessible::uniqueId(face), face->text(QAccessible::Name)});
}

// A list of two people with check boxes, the first checked.
QAbstractItemView *CheckList(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("tree")) {
        auto *tree = new QTreeWidget(parent);
        tree->setColumnCount(2);
        for (const QString &name : {QStringLiteral("Cleo Diaz"), QStringLiteral("Dan Evans")}) {
            auto *item = new QTreeWidgetItem(tree, {name, QStringLiteral("new")});
            item->setCheckState(0, tree->topLevelItemCount() == 1 ? Qt::Checked : Qt::Unchecked);
        }
        return tree;
    }
    auto *list = new QListWidget(parent);
    for (const QString &name : {QStringLiteral("Cleo Diaz"), QStringLiteral("Dan Evans")}) {
        auto *item = new QListWidgetItem(name, list);
        item->setCheckState(list->count() == 1 ? Qt::Checked : Qt::Unchecked);
    }
    return list;
}

void Toggle(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex().siblingAtColumn(0);
    const bool checked = current.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    view->model()->setData(current, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace

class TestItemViewSpeech : public QObject {
    Q_OBJECT
private slots:
    void toggleIsToldOnAFreshCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("heard");
        QTest::newRow("list, first row") << "list" << 0 << "Cleo Diaz, not checked";
        QTest::newRow("list, next row") << "list" << 1 << "Dan Evans";
        QTest::newRow("tree, first row") << "tree" << 0 << "Cleo Diaz, not checked";
        QTest::newRow("tree, next row") << "tree" << 1 << "Dan Evans, checked";
    }

    void toggleIsToldOnAFreshCell()
    {
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(QString, heard);
        // Offscreen, Qt tells no reader anything; under_atspi.sh runs these with its bridge on.
        if (qEnvironmentVariableIsSet("LUMORA_EXPECT_READER_BRIDGE"))
            QTRY_VERIFY(QAccessible::isActive());
        else if (!QAccessible::isActive())
            QSKIP("no bridge to screen readers on this platform");
        told.clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Record);
        auto restore = qScopeGuard([before] { QAccessible::installUpdateHandler(before); });
        QWidget window;
        QAbstractItemView *view = CheckList(kind, &window);
        TellCurrentRowOnFocus(view);
        TellCheckStates(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QTRY_VERIFY(!told.isEmpty());
        if (row > 0) {
            QTest::keyClick(view, Qt::Key_Down);
            QCOMPARE(view->currentIndex().row(), row);
        }
        // The reader is on the cell it was told of last.
        const Told on = told.last();
        const qsizetype said = told.size();
        Toggle(view);
        QVERIFY(told.size() > said);
        QCOMPARE(told.last().name, heard);
        QVERIFY(told.last().id != on.id);
        QVERIFY2(!QAccessible::accessibleInterface(on.id), "the reader's cell stays live, so it is taken for the new");
    }

    void rowsThatComeLaterGiveACurrentRow_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("list with the focus") << true;
        QTest::newRow("list without it") << false;
    }

    void rowsThatComeLaterGiveACurrentRow()
    {
        QFETCH(bool, focused);
        QWidget window;
        auto *elsewhere = new QListView(&window);
        auto *list = new QListView(&window);
        list->move(0, 120);
        QStringListModel model;
        list->setModel(&model);
        TellCurrentRowOnFocus(list);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(!list->currentIndex().isValid());
        if (!focused) {
            elsewhere->setFocus();
            QTRY_VERIFY(elsewhere->hasFocus());
        }
        model.setStringList({"1970/03/05 Ann Lee", "1985/12/30 Bob Chen"});
        QCOMPARE(list->currentIndex().row(), focused ? 0 : -1);
        // A reload after that leaves the current row to the window.
        model.setStringList({"1985/12/30 Bob Chen"});
        QCOMPARE(list->currentIndex().row(), -1);
    }
};

LUMORA_TEST_MAIN(TestItemViewSpeech)
#include "test_item_view_speech.moc"
