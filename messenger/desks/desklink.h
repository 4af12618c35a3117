#pragma once
// One TLS connection to a colleague's desk, either direction. Both ends send their hello as
// soon as the handshake is done; the link is `ready` once the peer's hello arrived. The
// peer's certificate is only requested, never checked against an authority: the desks'
// certificates are self-signed and the owner (DeskChannel) checks the key against the pins.
//
// Bounds: a frame is at most DeskFrame::MaxFrame; the handshake and the hello must be done
// within HelloMs; a link with nothing to do closes after IdleMs. Any fault closes the link.
#include "messenger/desks/deskframe.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <functional>

class DeskLink final : public QObject
{
    Q_OBJECT
public:
    static constexpr int HelloMs = 20000;
    static constexpr int IdleMs = 10 * 60 * 1000;

    // Takes the socket (parented to the link). `outgoing`: this desk connected.
    DeskLink(QSslSocket *socket, bool outgoing, QObject *parent = nullptr);
    ~DeskLink() override;

    bool outgoing() const { return outgoing_; }
    bool ready() const { return ready_; }
    QHostAddress peerAddress() const { return address_; }
    // An outgoing link's address is known before the socket connects.
    void setPeerAddress(const QHostAddress &address) { address_ = address; }
    // True once the peer's hello arrived, even after the link closed.
    bool wasReady() const { return wasReady_; }
    // The peer's hello, once ready.
    const DeskFrame &peerHello() const { return hello_; }
    // The SHA-256 of the peer certificate's public key (hex), once encrypted.
    QByteArray peerFingerprint() const;

    // The own hello goes out once the handshake is done; `proof` (when set) makes its proof
    // from the peer certificate's fingerprint.
    void setHello(const DeskFrame &hello,
                  std::function<QByteArray(const QByteArray &peerFingerprint)> proof = {})
    {
        ownHello_ = hello;
        proof_ = std::move(proof);
    }
    // Sends one frame; false when the link is closed.
    bool send(const DeskFrame &frame);
    void close();
    // Bytes handed to `send` that the socket has not written yet: a file transfer writes
    // its next chunk only when this is low, so messages never wait behind a file.
    qint64 backlog() const { return socket_->bytesToWrite(); }
    void setTimeouts(int helloMs, int idleMs);

Q_SIGNALS:
    void helloReceived();
    void frameReceived(const DeskFrame &frame);
    // The socket wrote some of its backlog.
    void written();
    // The link is closed (once); `why` is empty for an orderly end.
    void closed(const QString &why);

private:
    void onEncrypted();
    void onReadyRead();
    void handle(const DeskFrame &frame);
    void fail(const QString &why);

    QSslSocket *socket_;
    bool outgoing_;
    bool ready_ = false;
    bool closed_ = false;
    bool wasReady_ = false;
    QHostAddress address_;
    DeskFrame ownHello_;
    std::function<QByteArray(const QByteArray &)> proof_;
    DeskFrame hello_;
    DeskFrameReader reader_;
    QTimer helloTimer_;
    QTimer idleTimer_;
};
