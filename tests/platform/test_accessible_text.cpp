// A line edit's text as a screen reader reads it: whole, with one run of
// text attributes over it (Qt 6.4's empty runs made Orca drop the last
// character), masked where the field hides it, and editable through it.

#include <QtTest>

#include <QAccessible>
#include <QLineEdit>

#include "platform/Accessibility.h"
#include "platform/ErrorHandler.h"

namespace {

// Notes whether a reader would find its text while it takes the focus in.
class WatchedField : public QLineEdit {
public:
    bool textShownWhileTakingFocus = true;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        textShownWhileTakingFocus = QAccessible::queryAccessibleInterface(this)->textInterface() != nullptr;
        QLineEdit::focusInEvent(event);
    }
};

}  // namespace

class TestAccessibleText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallAccessibleInterfaces(); }

    void textIsReadWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::newRow("name, at the start") << "Ann Lee" << 0;
        QTest::newRow("name, in the middle") << "Ann Lee" << 4;
        QTest::newRow("date, at the end") << "5 Mar 1970" << 10;
        QTest::newRow("one letter") << "A" << 0;
    }

    void textIsReadWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QLineEdit field(text);
        QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(&field)->textInterface();
        QVERIFY(read);
        QCOMPARE(read->characterCount(), text.size());
        QCOMPARE(read->text(0, read->characterCount()), text);
        int start = -1, end = -1;
        read->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
        QCOMPARE(read->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
        QCOMPARE(end, int(text.size()));
    }

    void hiddenTextStaysHidden()
    {
        QLineEdit field("secret");
        field.setEchoMode(QLineEdit::Password);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&field);
        QVERIFY(!face->textInterface()->text(0, 6).contains("secret"));
        QVERIFY(!face->text(QAccessible::Value).contains("secret"));
        QVERIFY(face->state().passwordEdit);
    }

    // The caret move of a field's focus-in reaches no reader before the
    // focus itself (Orca then said nothing of an empty field); the text is
    // there again once the field has the focus.
    void noTextWhileTheFocusComesIn()
    {
        QWidget window;
        auto *before = new QLineEdit(&window);
        auto *field = new WatchedField;
        field->setParent(&window);
        field->move(0, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QAccessible::queryAccessibleInterface(field)->textInterface());
        window.activateWindow();
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(!field->textShownWhileTakingFocus);
        QVERIFY(QAccessible::queryAccessibleInterface(field)->textInterface());
    }

    void editedThroughTheReader()
    {
        QLineEdit field("Ann Lee");
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&field);
        QCOMPARE(face->role(), QAccessible::EditableText);
        face->editableTextInterface()->replaceText(4, 7, "Chen");
        QCOMPARE(field.text(), QString("Ann Chen"));
        face->textInterface()->setSelection(0, 0, 3);
        QCOMPARE(field.selectedText(), QString("Ann"));
        int start = -1, end = -1;
        face->textInterface()->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
        field.setReadOnly(true);
        QVERIFY(!face->editableTextInterface());
        QVERIFY(face->state().readOnly);
    }
};

LUMORA_TEST_MAIN(TestAccessibleText)
#include "test_accessible_text.moc"
