#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <optional>

#include <unistd.h>

// For QT_LOGGING_RULES="lumora.instance.info=true".
Q_LOGGING_CATEGORY(lcInstance, "lumora.instance", QtWarningMsg)

namespace {

// One line per request; the longest is the bound for a line still coming.
const QByteArray RaiseRequest = "raise\n";
const QByteArray RaiseWithHelpRequest = "raise help\n";
const QByteArray StayRequest = "stay\n";
const QByteArray StayWithHelpRequest = "stay help\n";
const QByteArray Taken = "ok\n";
// Bounds for a running program that hangs: the new start then opens its own
// window rather than none.
constexpr int kConnectMilliseconds = 3000;
constexpr int kAnswerMilliseconds = 30000;  // it answers once its window is made

QByteArray LineOf(SingleInstance::Request request)
{
    if (request.raiseWindow)
        return request.showHelp ? RaiseWithHelpRequest : RaiseRequest;
    return request.showHelp ? StayWithHelpRequest : StayRequest;
}

std::optional<SingleInstance::Request> RequestOf(const QByteArray &line)
{
    for (const bool raiseWindow : {true, false})
        for (const bool showHelp : {false, true})
            if (const SingleInstance::Request request{raiseWindow, showHelp}; LineOf(request) == line)
                return request;
    return std::nullopt;
}

}  // namespace

QString SingleInstance::serverName(const QString &dataDir)
{
    QFileInfo folder(dataDir);
    const QString resolved = folder.exists() ? folder.canonicalFilePath() : folder.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(resolved.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // Read directly: Qt's runtime location warns and makes a folder when unset.
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(QStringLiteral("lumora-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash)));
}

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), name_(name) {}

SingleInstance::Outcome SingleInstance::passToRunning(Request request)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectMilliseconds)) {
        const bool nobody = socket.error() == QLocalSocket::ServerNotFoundError ||
                            socket.error() == QLocalSocket::ConnectionRefusedError;
        return nobody ? Outcome::NoneRunning : Outcome::NoAnswer;
    }
    socket.write(LineOf(request));
    QByteArray answer;
    if (socket.waitForBytesWritten(kAnswerMilliseconds))
        while (!answer.contains('\n') && socket.waitForReadyRead(kAnswerMilliseconds))
            answer += socket.readAll();
    if (answer != Taken) {
        qCWarning(lcInstance) << "the program running on this data folder did not answer";
        return Outcome::NoAnswer;
    }
    qCInfo(lcInstance) << "passed to the running program";
    return Outcome::Passed;
}

bool SingleInstance::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on the name: what is there is a crashed program's socket.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) {
        qCWarning(lcInstance) << "cannot listen on" << name_ << server_->errorString();
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
            readRequest(socket);
        }
    });
    qCInfo(lcInstance) << "listening on" << name_;
    return true;
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > RaiseWithHelpRequest.size())
            socket->abort();  // not one of ours
        return;
    }
    const std::optional<Request> request = RequestOf(socket->readLine());
    if (!request) {
        socket->abort();
        return;
    }
    if (request->raiseWindow)
        qCInfo(lcInstance) << (request->showHelp ? "raise requested with help" : "raise requested");
    else
        qCInfo(lcInstance) << (request->showHelp ? "help requested, window left as it is" : "window left as it is");
    socket->write(Taken);
    socket->flush();
    emit requested(*request);
}
