#pragma once
// One window program per user and data folder: a later start hands its
// request to the running one over a local socket and ends.

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcInstance)

class QSocketNotifier;

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket's path for this user and this data folder, in the user's
    // runtime folder (else the temporary folder).
    static QString serverName(const QString &dataDir);

    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Outcome {
        Passed,       // a running program took the request: this start ends
        NoneRunning,  // nobody on the name (or a crashed program's socket)
        NoAnswer,     // a program is there but hangs: run alone, leave its socket
    };
    // What a later start asks of the running program: a --tray start leaves
    // its window as it is, --show-help opens the help window either way.
    struct Request {
        bool raiseWindow = true;
        bool showHelp = false;
    };
    Outcome passToRunning(Request request);
    // Listens for later starts, after NoneRunning: a socket left by a program
    // that crashed is removed first. False when no socket could be made (the
    // program then runs alone all the same).
    bool listen();

signals:
    void requested(SingleInstance::Request request);

private:
    void acceptStarts();
    void readRequest(int connection, QSocketNotifier *notifier, const std::shared_ptr<QByteArray> &received);

    QString name_;
    int listening_ = -1;
};
