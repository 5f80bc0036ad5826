// A window's first-showing set-up: run at the first showing only, and an
// error it throws reported in the error box while the window still shows.

#include <QtTest>

#include <QDialog>
#include <stdexcept>

#include "platform/ErrorHandler.h"
#include "platform/MessageBox.h"
#include "platform/ShowOnce.h"
#include "tests/support/TestSupport.h"

namespace {

class SetUpWindow : public QDialog {
public:
    int setUps = 0;
    bool failing = false;

protected:
    // Runs at each show event, not just the first: the handler passes the set-up on every time and
    // showOnce_ decides whether it runs.
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        showOnce_([this] {
            // Counted before the throw, so a failed run counts too. If a failed set-up were tried
            // again at the second showing, setUps would be 2.
            ++setUps;
            if (failing)
                throw std::runtime_error("The set-up failed");
        });
    }

private:
    ShowOnce showOnce_;
};

}  // namespace

class TestShowOnce : public QObject {
    Q_OBJECT
private slots:
    void setUpRunsAtTheFirstShowingOnly_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("set-up succeeds") << false;
        QTest::newRow("set-up throws") << true;
    }
    void setUpRunsAtTheFirstShowingOnly()
    {
        QFETCH(bool, failing);
        TestSeams seams;
        SetUpWindow window;
        window.failing = failing;
        window.show();
        QVERIFY(window.isVisible());
        // Without hide() the second show() would find the window already visible and send no show
        // event, so the repeat would go untested.
        window.hide();
        window.show();
        QCOMPARE(window.setUps, 1);
        QCOMPARE(MessageBox::shownCount(), failing ? 1 : 0);
        // The exception text has no full stop but the box's text has one, so the comparison also
        // covers that added ending.
        if (failing)
            QCOMPARE(MessageBox::lastShown().text, QString("The set-up failed."));
        QVERIFY(window.isVisible());
    }
};

LUMORA_TEST_MAIN(TestShowOnce)
#include "test_show_once.moc"
