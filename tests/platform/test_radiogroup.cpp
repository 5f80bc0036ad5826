// The radio group as a keyboard and a screen reader meet it: Tab lands on
// the checked item (the arrows move among the items), and the group's
// caption is said once.

#include <QtTest>

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/RadioGroup.h"
#include "platform/ErrorHandler.h"

namespace {

// A field, the group of three, a field.
struct GroupWindow {
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    RadioGroup *group = new RadioGroup("Bio &Length", {"1 month", "3 month", "6 month"}, &window);
    QLineEdit *after = new QLineEdit(&window);

    explicit GroupWindow(int checked)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(group);
        layout->addWidget(after);
        group->setItemIndex(checked);
        window.show();
        window.activateWindow();
    }

    QWidget *focused() const { return QApplication::focusWidget(); }
};

}  // namespace

class TestRadioGroup : public QObject {
    Q_OBJECT
private slots:
    void tabLandsOnTheCheckedItem_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("landsOn");
        QTest::newRow("none checked: the first") << -1 << 0;
        QTest::newRow("the first checked") << 0 << 0;
        QTest::newRow("the middle checked") << 1 << 1;
        QTest::newRow("the last checked") << 2 << 2;
    }

    void tabLandsOnTheCheckedItem()
    {
        QFETCH(int, checked);
        QFETCH(int, landsOn);
        GroupWindow w(checked);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.before->setFocus();
        QTRY_COMPARE(w.focused(), w.before);
        QTest::keyClick(w.focused(), Qt::Key_Tab);
        QCOMPARE(w.focused(), w.group->button(landsOn));
        QTest::keyClick(w.focused(), Qt::Key_Tab);
        QCOMPARE(w.focused(), w.after);
        QTest::keyClick(w.focused(), Qt::Key_Backtab);
        QCOMPARE(w.focused(), w.group->button(landsOn));
    }

    // An arrow checks the next item, and Tab comes back to that one.
    void arrowsMoveTheTabStop()
    {
        GroupWindow w(0);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.group->button(0)->setFocus();
        QTRY_COMPARE(w.focused(), w.group->button(0));
        QTest::keyClick(w.focused(), Qt::Key_Down);
        QCOMPARE(w.focused(), w.group->button(1));
        QCOMPARE(w.group->itemIndex(), 1);
        QTest::keyClick(w.focused(), Qt::Key_Tab);
        QCOMPARE(w.focused(), w.after);
        QTest::keyClick(w.focused(), Qt::Key_Backtab);
        QCOMPARE(w.focused(), w.group->button(1));
        // Set from the program, the tab stop follows too.
        w.group->setItemIndex(2);
        w.after->setFocus();
        QTest::keyClick(w.focused(), Qt::Key_Backtab);
        QCOMPARE(w.focused(), w.group->button(2));
    }

    // The caption names the group once; the buttons are not labelled by it again.
    void captionSaidOnce()
    {
        GroupWindow w(1);
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(w.group);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString("Bio Length"));
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(w.group->button(1));
        QCOMPARE(button->text(QAccessible::Name), QString("3 month"));
        QCOMPARE(button->relations(QAccessible::Label).size(), 0);
        QVERIFY(button->state().checked);
    }
};

LUMORA_TEST_MAIN(TestRadioGroup)
#include "test_radiogroup.moc"
