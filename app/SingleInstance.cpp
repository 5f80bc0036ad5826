#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include "store/PosixFile.h"

// For QT_LOGGING_RULES="lumora.instance.info=true".
Q_LOGGING_CATEGORY(lcInstance, "lumora.instance", QtWarningMsg)

// A plain Unix socket rather than Qt's local sockets: the network module
// and the libraries it brings (Kerberos, the proxy resolver) would be
// mapped by every start for this one exchange of a line.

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

std::optional<sockaddr_un> AddressOf(const QString &name)
{
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

int64_t MillisecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

// Waits for `events` on the socket until the deadline; false on timeout or
// an error of the wait.
bool AwaitSocket(int socket, short events, int64_t deadline)
{
    for (;;) {
        const int64_t left = deadline - MillisecondsNow();
        if (left <= 0)
            return false;
        pollfd wait{socket, events, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

class SocketCloser {
public:
    explicit SocketCloser(int socket) : socket_(socket) {}
    ~SocketCloser() { ::close(socket_); }
    SocketCloser(const SocketCloser &) = delete;
    SocketCloser &operator=(const SocketCloser &) = delete;

private:
    int socket_;
};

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

SingleInstance::~SingleInstance()
{
    if (listening_ >= 0) {
        ::close(listening_);
        posixfile::Remove(QFile::encodeName(name_).toStdString());
    }
}

SingleInstance::Outcome SingleInstance::passToRunning(Request request)
{
    const std::optional<sockaddr_un> address = AddressOf(name_);
    if (!address)
        return Outcome::NoneRunning;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return Outcome::NoAnswer;
    const SocketCloser closer(socket);
    const int64_t connectDeadline = MillisecondsNow() + kConnectMilliseconds;
    while (::connect(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0) {
        // No file, or a file nobody listens on: a crashed program's socket.
        if (errno == ENOENT || errno == ECONNREFUSED)
            return Outcome::NoneRunning;
        // A full queue of a program that takes no connections: try again.
        if ((errno != EAGAIN && errno != EINTR) || MillisecondsNow() >= connectDeadline)
            return Outcome::NoAnswer;
        ::poll(nullptr, 0, 10);
    }
    const QByteArray line = LineOf(request);
    const int64_t deadline = MillisecondsNow() + kAnswerMilliseconds;
    qsizetype sent = 0;
    while (sent < line.size() && AwaitSocket(socket, POLLOUT, deadline)) {
        const ssize_t n = ::send(socket, line.constData() + sent, static_cast<std::size_t>(line.size() - sent),
                                 MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        sent += n > 0 ? n : 0;
    }
    QByteArray answer;
    while (sent == line.size() && !answer.contains('\n') && answer.size() <= Taken.size() &&
           AwaitSocket(socket, POLLIN, deadline)) {
        char buffer[16];
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            break;
        if (n > 0)
            answer.append(buffer, n);
    }
    if (answer != Taken) {
        qCWarning(lcInstance) << "the program running on this data folder did not answer";
        return Outcome::NoAnswer;
    }
    qCInfo(lcInstance) << "passed to the running program";
    return Outcome::Passed;
}

bool SingleInstance::listen()
{
    const std::optional<sockaddr_un> address = AddressOf(name_);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Nobody answered on the name: what is there is a crashed program's socket.
    if (address)
        posixfile::Remove(QFile::encodeName(name_).toStdString());
    // The socket's own mode, taken by the file bind makes: the user's only.
    const bool bound = address && socket >= 0 && ::fchmod(socket, S_IRUSR | S_IWUSR) == 0 &&
                       ::bind(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0 &&
                       ::listen(socket, 8) == 0;
    if (!bound) {
        const QString reason = address ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("name too long");
        qCWarning(lcInstance) << "cannot listen on" << name_ << reason;
        if (socket >= 0)
            ::close(socket);
        return false;
    }
    listening_ = socket;
    auto *starts = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(starts, &QSocketNotifier::activated, this, &SingleInstance::acceptStarts);
    qCInfo(lcInstance) << "listening on" << name_;
    return true;
}

void SingleInstance::acceptStarts()
{
    for (int connection; (connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        auto *notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this,
                [this, connection, notifier, received] { readRequest(connection, notifier, received); });
        readRequest(connection, notifier, received);
    }
}

void SingleInstance::readRequest(int connection, QSocketNotifier *notifier, const std::shared_ptr<QByteArray> &received)
{
    auto finish = [connection, notifier] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(connection);
    };
    char buffer[64];
    ssize_t n;
    while ((n = ::recv(connection, buffer, sizeof buffer, 0)) > 0)
        received->append(buffer, n);
    const bool ended = n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
    const qsizetype lineEnd = received->indexOf('\n');
    if (lineEnd < 0) {
        if (ended || received->size() > RaiseWithHelpRequest.size())
            finish();  // gone, or not one of ours
        return;
    }
    const std::optional<Request> request = RequestOf(received->left(lineEnd + 1));
    if (!request) {
        finish();
        return;
    }
    if (request->raiseWindow)
        qCInfo(lcInstance) << (request->showHelp ? "raise requested with help" : "raise requested");
    else
        qCInfo(lcInstance) << (request->showHelp ? "help requested, window left as it is" : "window left as it is");
    // A line of three bytes fits any socket buffer: one send writes it whole.
    [[maybe_unused]] const ssize_t sent = ::send(connection, Taken.constData(), Taken.size(), MSG_NOSIGNAL);
    finish();
    emit requested(*request);
}
