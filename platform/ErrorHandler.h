#pragma once
// The application object with the one central error handler: an exception
// escaping any event handler is shown as its message followed by a full stop
// in an error box captioned "Lumora", and the program goes on.

#include <QApplication>
#include <exception>

class LumoraApplication : public QApplication {
    Q_OBJECT
public:
    LumoraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the error box for e (message + "."). Usable from any handler that
// catches on its own.
void ReportError(const std::exception &e);

// Runs action; an exception is reported and false returned.
template <typename F>
bool Guarded(F &&action)
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        ReportError(e);
        return false;
    }
}

// For Qt Test executables of window code: like QTEST_MAIN but with the
// program's application object.
#define LUMORA_TEST_MAIN(TestClass)              \
    int main(int argc, char **argv)              \
    {                                            \
        LumoraApplication app(argc, argv);       \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestClass tc;                            \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&tc, argc, argv);    \
    }
