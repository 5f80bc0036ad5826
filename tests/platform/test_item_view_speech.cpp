// What a reader hears of a list: it has a current row whenever it has the
// focus, also when its first rows come after it got the focus (the main
// list is read once the window has been painted); a list without the focus
// gets none, and neither does a later reload.

#include <QtTest>

#include <QListView>
#include <QStringListModel>

#include "platform/ErrorHandler.h"
#include "platform/ItemViewSpeech.h"

class TestItemViewSpeech : public QObject {
    Q_OBJECT
private slots:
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
