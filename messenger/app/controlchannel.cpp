#include "controlchannel.h"

#include "common/runtimefolder.h"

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
constexpr qsizetype kMaxAnswerBytes = ControlChannel::MaxAnswerBytes;
// How long after a failed attempt the listening socket is tried again.
constexpr int kRetryMs = 1000;

QByteArray busy()
{
    return ControlReply::error(ControlReply::Busy, QStringLiteral("busy, try again"));
}

} // namespace

ControlChannel::ControlChannel(Handler handler, const QString &folder, QObject *parent)
    : QObject(parent), handler_(std::move(handler)), path_(socketPath(folder))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(MaxConnections);
    connect(&server_, &QLocalServer::newConnection, this, &ControlChannel::accept);
    connect(&sweep_, &QTimer::timeout, this, &ControlChannel::dropSilentConnections);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &ControlChannel::keepListening);
    connect(&socketWatch_, &QFileSystemWatcher::fileChanged, this, &ControlChannel::keepListening);
}

ControlChannel::~ControlChannel()
{
    server_.close();
}

QString ControlChannel::runtimeFolder(const QString &folder)
{
    return folder.isEmpty() ? RuntimeFolder::path() : folder;
}

QString ControlChannel::socketPath(const QString &folder)
{
    const QString dir = runtimeFolder(folder);
    return dir.isEmpty() ? QString() : QDir(dir).filePath(kSocketName);
}

QString ControlChannel::privacyProblem(const QString &path)
{
    return RuntimeFolder::privacyProblem(path);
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
    watchSocket();
    return true;
}

void ControlChannel::watchSocket()
{
    const QStringList watched = socketWatch_.files();
    if (!watched.isEmpty())
        socketWatch_.removePaths(watched);
    // Without a watch (no inotify to be had) the socket is looked at every so often instead.
    if (!socketWatch_.addPath(path_))
        retry_.start(kRetryMs);
}

void ControlChannel::keepListening()
{
    if (server_.isListening() && QFileInfo::exists(path_)) {
        if (!socketWatch_.files().contains(path_))
            watchSocket();
        return;
    }
    // Qt closes the server when an accept fails (out of descriptors), and a cleaner may
    // remove the file: without the socket no script would reach this copy until a restart.
    server_.close();
    // When it cannot be made now (still out of descriptors, the folder gone), a timer tries
    // again: nothing else would wake the channel.
    if (listen()) {
        ++relistened_;
        qWarning("vtmessenger: the control channel's socket was gone and is made again");
    } else {
        retry_.start(kRetryMs);
    }
}

qsizetype ControlChannel::waitingBytes() const
{
    qsizetype bytes = 0;
    for (const auto &[socket, deadline] : writing_)
        bytes += qsizetype(socket->bytesToWrite());
    return bytes;
}

void ControlChannel::startSweep()
{
    if (!sweep_.isActive())
        sweep_.start(qMax(10, qMin(idleTimeoutMs_, answerTimeoutMs_) / 4));
}

int ControlChannel::connections() const
{
    return int(server_.findChildren<QLocalSocket *>().size());
}

void ControlChannel::accept()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        ++open_;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            pending_.erase(socket);
            writing_.erase(socket);
            --open_;
        });
        const std::optional<qint64> peer = peerUserId(socket->socketDescriptor());
#ifdef Q_OS_UNIX
        if (peer && *peer != qint64(::geteuid())) {
            answer(socket, ControlReply::error(ControlReply::BadRequest,
                                               QStringLiteral("refused: another user")));
            continue;
        }
#endif
        // Every connection still open counts, also one whose answer is not yet taken.
        if (open_ > MaxConnections) {
            // What the client wrote is taken: closing on unread bytes would cut its answer.
            socket->readAll();
            answer(socket, busy());
            continue;
        }
        pending_.emplace(socket, Reading{QByteArray(), QDeadlineTimer(idleTimeoutMs_)});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A connection that never finishes its line does not stay.
        startSweep();
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
    keepListening();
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
    QByteArray reply =
        handler_ ? handler_(*parsed.request)
                 : ControlReply::error(ControlReply::BadRequest, QStringLiteral("not ready"));
    if (reply.size() > kMaxAnswerBytes)
        reply = ControlReply::error(ControlReply::BadRequest, QStringLiteral("answer too large"));
    else if (waitingBytes() + reply.size() > MaxWaitingBytes)
        reply = busy();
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
    // An answer not taken in time is dropped with its connection.
    QList<QLocalSocket *> stuck;
    for (const auto &[socket, deadline] : writing_) {
        if (deadline.hasExpired())
            stuck << socket;
    }
    for (QLocalSocket *socket : std::as_const(stuck)) {
        writing_.erase(socket);
        socket->abort();
        socket->deleteLater();
    }
    if (pending_.empty() && writing_.empty())
        sweep_.stop();
}

void ControlChannel::answer(QLocalSocket *socket, const QByteArray &reply)
{
    pending_.erase(socket);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(reply);
    // Sends what is written, then closes; `disconnected` deletes the socket.
    socket->disconnectFromServer();
    if (socket->state() != QLocalSocket::UnconnectedState) {
        writing_.emplace(socket, QDeadlineTimer(answerTimeoutMs_));
        startSweep();
    }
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
        if (socket.isOpen())
            answer += socket.readAll();
    }
    // A copy that turns the connection away may cut it: what came is kept, without a
    // warning about reading a closed socket.
    if (socket.isOpen())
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
