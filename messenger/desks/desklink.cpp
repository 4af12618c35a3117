/*
 * Runs one TLS link to a colleague's desk on top of a QSslSocket that the link takes over. The
 * constructor wires the socket's signals and starts the hello timer. `onEncrypted` requires a peer
 * certificate and sends the own hello, and `onReadyRead` passes bytes to the frame reader and each
 * whole frame to `handle`. `handle` requires a first frame that is a hello and then forwards the
 * later frames. Every way the link ends goes through `fail`, which acts once, aborts the socket
 * and emits `closed`.
 */
#include "messenger/desks/desklink.h"

#include "messenger/desks/deskkeys.h"

DeskLink::DeskLink(QSslSocket *socket, bool outgoing, QObject *parent)
    : QObject(parent), socket_(socket), outgoing_(outgoing), address_(socket->peerAddress())
{
    // Parented to the link, so the socket is deleted with it.
    socket_->setParent(this);
    // At most one frame and the rest of a read waits in memory: the reader takes frames
    // out as they complete.
    socket_->setReadBufferSize(DeskFrame::MaxFrame + 4);
    helloTimer_.setSingleShot(true);
    helloTimer_.setInterval(HelloMs);
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(IdleMs);
    connect(&helloTimer_, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no hello in time")); });
    // An idle link ending counts as orderly: `why` is empty.
    connect(&idleTimer_, &QTimer::timeout, this, [this] { fail(QString()); });
    connect(socket_, &QSslSocket::encrypted, this, &DeskLink::onEncrypted);
    connect(socket_, &QSslSocket::readyRead, this, &DeskLink::onReadyRead);
    connect(socket_, &QSslSocket::encryptedBytesWritten, this, [this] { Q_EMIT written(); });
    connect(socket_, &QSslSocket::disconnected, this, [this] { fail(QString()); });
    connect(socket_, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // A peer that closes its end counts as orderly; any other socket error carries its text.
        fail(e == QAbstractSocket::RemoteHostClosedError ? QString() : socket_->errorString());
    });
    helloTimer_.start();
}

DeskLink::~DeskLink() = default;

// A running hello timer is restarted so the new interval counts from now; the idle interval
// applies from its next start.
void DeskLink::setTimeouts(int helloMs, int idleMs)
{
    helloTimer_.setInterval(helloMs);
    if (helloTimer_.isActive())
        helloTimer_.start();
    idleTimer_.setInterval(idleMs);
}

QByteArray DeskLink::peerFingerprint() const
{
    return DeskKeys::fingerprintOf(socket_->peerCertificate());
}

bool DeskLink::send(const DeskFrame &frame)
{
    if (closed_ || !socket_->isEncrypted())
        return false;
    const QByteArray bytes = frame.encode();
    if (bytes.isEmpty())
        return false;
    // Outgoing frames re-arm the idle timer only after the hello, so the idle timer never runs
    // during the handshake.
    if (ready_)
        idleTimer_.start();
    return socket_->write(bytes) == bytes.size();
}

void DeskLink::close()
{
    if (closed_)
        return;
    socket_->disconnectFromHost();
    fail(QString());
}

void DeskLink::onEncrypted()
{
    // A peer without a certificate cannot be told from any other machine.
    if (socket_->peerCertificate().isNull()) {
        fail(QStringLiteral("the peer showed no certificate"));
        return;
    }
    if (proof_)
        ownHello_.proof = proof_(peerFingerprint());
    send(ownHello_);
}

void DeskLink::onReadyRead()
{
    // Reads at most one frame's worth per pass, so the reader's buffer stays bounded. `closed_` is
    // rechecked because a slot reached through `handle` may close the link.
    while (!closed_ && socket_->bytesAvailable() > 0) {
        reader_.feed(socket_->read(DeskFrame::MaxFrame + 4));
        DeskFrame frame;
        DeskFrameReader::Result r;
        while (!closed_ && (r = reader_.next(&frame)) == DeskFrameReader::Result::Frame)
            handle(frame);
        if (!closed_ && r == DeskFrameReader::Result::Error)
            fail(reader_.error());
    }
}

void DeskLink::handle(const DeskFrame &frame)
{
    if (!ready_) {
        // The first frame must be a hello of exactly this version.
        if (frame.type != DeskFrame::Type::Hello || frame.version != DeskFrame::Version) {
            fail(QStringLiteral("the peer did not start with a hello of this version"));
            return;
        }
        ready_ = true;
        // `wasReady_` stays true after `fail` clears `ready_`.
        wasReady_ = true;
        hello_ = frame;
        helloTimer_.stop();
        idleTimer_.start();
        Q_EMIT helloReceived();
        return;
    }
    if (frame.type == DeskFrame::Type::Hello) {
        fail(QStringLiteral("a second hello"));
        return;
    }
    // Each frame after the hello re-arms the idle timer.
    idleTimer_.start();
    Q_EMIT frameReceived(frame);
}

void DeskLink::fail(const QString &why)
{
    if (closed_)
        return;
    // Set before `abort`, so a socket signal raised from `abort` that re-enters `fail` returns at
    // once and `closed` is emitted once.
    closed_ = true;
    ready_ = false;
    helloTimer_.stop();
    idleTimer_.stop();
    socket_->abort();
    Q_EMIT closed(why);
}
