#pragma once
// The messenger's UDP link: `listenSocket_` receives on the listening port and hands each datagram
// on decoded (the session queues it in its ReceiveQueue), `sendSocket_` broadcasts from the
// sending port. Socket failures are numbered here for the rest of the program.
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUdpSocket>

// A socket failure as the rest of the program sees it: a number and a description, and for
// a failed bind the port that could not be taken.
//
// Numbers (stable across platforms; Winsock's where one exists):
//   10048 "Address in use"     the local port is taken
//   10065 "No route to host."  the network cannot be reached (ENETUNREACH, EHOSTUNREACH,
//                              or a send error while no interface can broadcast)
//   otherwise Qt's own text, numbered from QAbstractSocket::SocketError:
//   ConnectionRefused 10061, RemoteHostClosed 10054, HostNotFound 11001, SocketAccess 10013,
//   SocketResource 10055, SocketTimeout 10060, DatagramTooLarge 10040, Network 10050,
//   SocketAddressNotAvailable 10049, UnsupportedSocketOperation 10045,
//   UnfinishedSocketOperation 10036, Operation 10022, Temporary 10035,
//   any other enumerator 20000 + its value, UnknownSocketError 20999.
struct SocketError {
    int number = 0;
    QString description;
    int port = 0; // the port a bind failed on (a send binds first when closed); else 0
};

class Transport final : public QObject
{
    Q_OBJECT
public:
    static const int addressInUseNumber = 10048;
    static const int noRouteNumber = 10065;
    static const QString addressInUseText; // "Address in use"
    static const QString noRouteText;      // "No route to host."
    static const QString broadcastAddress; // "255.255.255.255"

    explicit Transport(QObject *parent = nullptr);
    ~Transport() override;

    // --- Sockets ---
    // Closes both, then binds `listenSocket_` to the listening port and `sendSocket_` to the
    // sending port. On failure `err` (when given) says why and which port; a socket bound before
    // the failure stays bound.
    bool bind(int listenPort, int sendPort, SocketError *err = nullptr);
    bool bindListening(int listenPort, SocketError *err = nullptr);
    // The receive buffer asked for the listening socket: a burst of datagrams (a whole
    // office announcing at once, or a flood) waits there while the copy is busy, and what
    // does not fit the kernel drops unseen. The system's default holds only a few hundred.
    static constexpr int ReceiveBufferBytes = 4 * 1024 * 1024;
    // The receive buffer the system gave the listening socket (it may count its own
    // overhead, or cap the request); 0 when not bound.
    int receiveBufferBytes() const;
    bool bindSending(int sendPort, SocketError *err = nullptr);
    void close();
    // 0 closed, 1 bound.
    int listeningState() const;
    int sendingState() const;
    int localListenPort() const { return listenPort_; }
    // The port broadcasts go to for a process that sends without listening (a script's
    // sender); bindListening sets it otherwise.
    void setListenPortWithoutListening(int port) { listenPort_ = port; }
    int remoteSendPort() const { return sendPort_; }
    // The address broadcasts leave by: the first IPv4 address of an up, non-loopback
    // interface that can broadcast; "127.0.0.1" when there is none.
    static QString localIp();
    static QString localHostName();

    // Broadcasts the text as one datagram from `sendSocket_` to the listening port. Encoded
    // once, here. A closed sending socket is bound to the sending port first (a taken port
    // fails with "Address in use"). False with `err` filled when the socket refuses it.
    // After the broadcast the same bytes go to each extra target, from the same socket to
    // the same port; a target that cannot be reached (a far subnet's router is down) is
    // counted in `unreachedTargets()` but does not fail the send, since the broadcast, which
    // the office relies on, went out.
    bool send(const QString &text, SocketError *err = nullptr);

    // Addresses beyond the local broadcast (a second subnet's hosts or its directed
    // broadcast) that every datagram also goes to. Broadcasts stop at a router; these do not.
    void setExtraTargets(const QList<QHostAddress> &targets) { extraTargets_ = targets; }
    // The same from numeric addresses as vtmessenger.conf keeps them; others are left out.
    void setExtraTargets(const QStringList &addresses);
    const QList<QHostAddress> &extraTargets() const { return extraTargets_; }
    // Sends to an extra target that failed since the sockets were made.
    int unreachedTargets() const { return unreachedTargets_; }

    // Turns a Qt socket error into the program's number and description. `osError` is the
    // system error code seen right after the failing call (0 when unknown).
    static SocketError classify(QAbstractSocket::SocketError error, const QString &qtText,
                                int osError = 0);

Q_SIGNALS:
    // A datagram arrived on the listening port, decoded, with the address it came from (the
    // session queues it, see ReceiveQueue). Handled the same whatever its source: a copy on a
    // second subnet is heard like one beside us.
    void datagramReceived(const QString &text, const QString &source);
    // The same arrival with the address as an address, for the network check, which names
    // the desks that answered, and for the desk-to-desk channel, which learns where colleagues
    // are from their presence.
    void datagramFrom(const QString &text, const QHostAddress &source);
    // For the main window's status line ("SCKUDP ERROR" + number + description).
    void statusText(const QString &text);
    // The listening socket was bound or closed (listeningState() changed).
    void listeningStateChanged();

private:
    void readDatagrams();
    void reportSocketError(QAbstractSocket::SocketError error);
    static bool bindSocket(QUdpSocket &socket, int port, SocketError *err);

    QUdpSocket listenSocket_; // receives on the listening port; never sends
    QUdpSocket sendSocket_;   // sends to the listening port; its arrivals are not read
    int listenPort_ = 0;
    int sendPort_ = 0;
    QList<QHostAddress> extraTargets_;
    int unreachedTargets_ = 0;
};
