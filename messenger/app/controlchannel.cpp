#include "controlchannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace
{
const QString kSocketName = QStringLiteral("vtmessenger.control");
// The largest answer a client takes (a listing of a big office is far smaller).
constexpr qsizetype kMaxAnswerBytes = 4 * 1024 * 1024;

} // namespace

ControlChannel::ControlChannel(Handler handler, const QString &folder, QObject *parent)
    : QObject(parent), handler_(std::move(handler)), path_(socketPath(folder))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(MaxConnections);
    connect(&server_, &QLocalServer::newConnection, this, &ControlChannel::accept);
    connect(&sweep_, &QTimer::timeout, this, &ControlChannel::dropSilentConnections);
}

ControlChannel::~ControlChannel()
{
    server_.close();
}

QString ControlChannel::runtimeFolder(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString session = QStringLiteral("/run/user/") + QString::number(::geteuid());
        if (QFileInfo(session).isDir() && privacyProblem(session).isEmpty())
            return session;
    }
#endif
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString ControlChannel::socketPath(const QString &folder)
{
    const QString dir = runtimeFolder(folder);
    return dir.isEmpty() ? QString() : QDir(dir).filePath(kSocketName);
}

QString ControlChannel::privacyProblem(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("cannot see ") + path;
    if (info.st_uid != ::geteuid())
        return path + QStringLiteral(" belongs to another user");
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return path + QStringLiteral(" is open to other users");
    return QString();
#else
    return QFileInfo::exists(path) ? QString() : QStringLiteral("cannot see ") + path;
#endif
}

std::optional<qint64> ControlChannel::peerUserId(qintptr descriptor)
{
#if defined(Q_OS_LINUX)
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0)
        return qint64(credentials.uid);
    return std::nullopt;
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(descriptor), &uid, &gid) == 0)
        return qint64(uid);
    return std::nullopt;
#else
    Q_UNUSED(descriptor);
    return std::nullopt;
#endif
}

bool ControlChannel::listen()
{
    error_.clear();
    if (path_.isEmpty()) {
        error_ = QStringLiteral("there is no runtime folder for the control channel");
        return false;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (const QString problem = privacyProblem(folder); !problem.isEmpty()) {
        error_ = problem;
        return false;
    }
    if (!server_.listen(path_)) {
        // The socket of a copy that crashed: this copy holds the single-copy lock, so no
        // live copy listens there.
        if (server_.serverError() != QAbstractSocket::AddressInUseError ||
            !QLocalServer::removeServer(path_) || !server_.listen(path_)) {
            error_ = server_.errorString();
            return false;
        }
    }
#ifdef Q_OS_UNIX
    ::chmod(QFile::encodeName(path_).constData(), S_IRUSR | S_IWUSR);
#endif
    if (const QString problem = privacyProblem(path_); !problem.isEmpty()) {
        server_.close();
        error_ = problem;
        return false;
    }
    return true;
}

int ControlChannel::connections() const
{
    return int(server_.findChildren<QLocalSocket *>().size());
}

void ControlChannel::accept()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { pending_.erase(socket); });
        const std::optional<qint64> peer = peerUserId(socket->socketDescriptor());
#ifdef Q_OS_UNIX
        if (peer && *peer != qint64(::geteuid())) {
            answer(socket, ControlReply::error(ControlReply::BadRequest,
                                               QStringLiteral("refused: another user")));
            continue;
        }
#endif
        if (pending_.size() >= std::size_t(MaxConnections)) {
            answer(socket, ControlReply::error(ControlReply::BadRequest,
                                               QStringLiteral("busy, try again")));
            continue;
        }
        pending_.emplace(socket, Reading{QByteArray(), QDeadlineTimer(idleTimeoutMs_)});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A connection that never finishes its line does not stay.
        if (!sweep_.isActive())
            sweep_.start(qMax(10, idleTimeoutMs_ / 4));
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void ControlChannel::readFrom(QLocalSocket *socket)
{
    const auto found = pending_.find(socket);
    if (found == pending_.end())
        return;
    QByteArray &buffer = found->second.buffer;
    // Never more than one byte past the limit is kept.
    buffer += socket->read(ControlRequest::MaxLineBytes + 1 - buffer.size());
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0) {
        if (buffer.size() > ControlRequest::MaxLineBytes)
            answer(socket, ControlReply::error(ControlReply::BadRequest,
                                               QStringLiteral("request too long")));
        return;
    }
    const QByteArray line = buffer.left(end);
    pending_.erase(found);
    const ControlRequest::Parsed parsed = ControlRequest::parse(line);
    if (!parsed.request) {
        answer(socket, ControlReply::error(ControlReply::BadRequest,
                                           QStringLiteral("bad request: ") + parsed.error));
        return;
    }
    // The handler may run a box with an event loop; the socket may go meanwhile.
    const QPointer<QLocalSocket> guard(socket);
    const QByteArray reply =
        handler_ ? handler_(*parsed.request)
                 : ControlReply::error(ControlReply::BadRequest, QStringLiteral("not ready"));
    if (guard)
        answer(socket, reply);
}

void ControlChannel::dropSilentConnections()
{
    QList<QLocalSocket *> silent;
    for (const auto &[socket, reading] : pending_) {
        if (reading.deadline.hasExpired())
            silent << socket;
    }
    for (QLocalSocket *socket : std::as_const(silent))
        answer(socket,
               ControlReply::error(ControlReply::BadRequest, QStringLiteral("no request in time")));
    if (pending_.empty())
        sweep_.stop();
}

void ControlChannel::answer(QLocalSocket *socket, const QByteArray &reply)
{
    pending_.erase(socket);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(reply);
    // Sends what is written, then closes; `disconnected` deletes the socket.
    socket->disconnectFromServer();
    ++answered_;
    Q_EMIT requestAnswered();
}

ControlClient::Exchange ControlClient::exchange(const ControlRequest &request,
                                                const QString &folder, int timeoutMs)
{
    Exchange result;
    const QString path = ControlChannel::socketPath(folder);
    if (path.isEmpty()) {
        result.error = QStringLiteral("no runtime folder");
        return result;
    }
    // A folder others may write to could hold somebody else's socket posing as the copy.
    if (const QString problem = ControlChannel::privacyProblem(QFileInfo(path).absolutePath());
        !problem.isEmpty()) {
        result.error = problem;
        return result;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000)) {
        result.error = socket.errorString();
        return result;
    }
    const QDeadlineTimer deadline(timeoutMs);
    socket.write(request.toLine());
    QByteArray answer;
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired() &&
           answer.size() <= kMaxAnswerBytes) {
        if (socket.bytesAvailable() == 0 && socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())));
        else if (socket.bytesAvailable() == 0)
            socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        answer += socket.readAll();
    }
    answer += socket.readAll();
    result.reply = ControlReply::parse(answer);
    result.reached = result.reply.complete;
    if (!result.reached)
        result.error = QStringLiteral("the running copy gave no complete answer");
    return result;
}

bool ControlClient::raiseRunningCopy(const QString &folder)
{
    ControlRequest request;
    request.command = ControlRequest::Command::Raise;
    const Exchange answer = exchange(request, folder, 5000);
    return answer.reached && answer.reply.status == 0;
}
