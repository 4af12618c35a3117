#include "transport.h"

#include "common/codec.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QVariant>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <winsock2.h>
#endif

namespace
{
// The system's code for "this network cannot be reached", taken right after a failing
// call, before anything else can overwrite it.
int lastOsError()
{
#ifdef Q_OS_WIN
    return WSAGetLastError();
#else
    return errno;
#endif
}

bool isUnreachable(int osError)
{
#ifdef Q_OS_WIN
    return osError == WSAENETUNREACH || osError == WSAEHOSTUNREACH;
#else
    return osError == ENETUNREACH || osError == EHOSTUNREACH;
#endif
}

bool canBroadcast(const QNetworkInterface &iface)
{
    const auto flags = iface.flags();
    return flags.testFlag(QNetworkInterface::IsUp) &&
           flags.testFlag(QNetworkInterface::CanBroadcast) &&
           !flags.testFlag(QNetworkInterface::IsLoopBack);
}

bool anyBroadcastInterface()
{
    const auto all = QNetworkInterface::allInterfaces();
    return std::any_of(all.begin(), all.end(), [](const QNetworkInterface &i) {
        if (!canBroadcast(i))
            return false;
        const auto entries = i.addressEntries();
        return std::any_of(entries.begin(), entries.end(), [](const QNetworkAddressEntry &e) {
            return e.ip().protocol() == QAbstractSocket::IPv4Protocol;
        });
    });
}

int numberFor(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return 10061;
    case QAbstractSocket::RemoteHostClosedError:
        return 10054;
    case QAbstractSocket::HostNotFoundError:
        return 11001;
    case QAbstractSocket::SocketAccessError:
        return 10013;
    case QAbstractSocket::SocketResourceError:
        return 10055;
    case QAbstractSocket::SocketTimeoutError:
        return 10060;
    case QAbstractSocket::DatagramTooLargeError:
        return 10040;
    case QAbstractSocket::NetworkError:
        return 10050;
    case QAbstractSocket::AddressInUseError:
        return Transport::addressInUseNumber;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return 10049;
    case QAbstractSocket::UnsupportedSocketOperationError:
        return 10045;
    case QAbstractSocket::UnfinishedSocketOperationError:
        return 10036;
    case QAbstractSocket::OperationError:
        return 10022;
    case QAbstractSocket::TemporaryError:
        return 10035;
    case QAbstractSocket::UnknownSocketError:
        return 20999;
    default:
        return 20000 + static_cast<int>(error);
    }
}
} // namespace

const QString Transport::addressInUseText = QStringLiteral("Address in use");
const QString Transport::noRouteText = QStringLiteral("No route to host.");
const QString Transport::broadcastAddress = QStringLiteral("255.255.255.255");

Transport::Transport(QObject *parent) : QObject(parent)
{
    connect(&listenSocket_, &QUdpSocket::readyRead, this, &Transport::readDatagrams);
    connect(&listenSocket_, &QUdpSocket::errorOccurred, this, &Transport::reportSocketError);
    connect(&listenSocket_, &QUdpSocket::stateChanged, this, &Transport::listeningStateChanged);
    // Nothing is meant to arrive on the sending port; whatever does is discarded so it
    // cannot pile up in the socket.
    connect(&sendSocket_, &QUdpSocket::readyRead, this, [this] {
        while (sendSocket_.hasPendingDatagrams())
            if (sendSocket_.readDatagram(nullptr, 0) < 0)
                break;
    });
}

Transport::~Transport() = default;

SocketError Transport::classify(QAbstractSocket::SocketError error, const QString &qtText,
                                int osError)
{
    SocketError out;
    if (error == QAbstractSocket::AddressInUseError) {
        out.number = addressInUseNumber;
        out.description = addressInUseText;
    } else if (isUnreachable(osError) ||
               (error == QAbstractSocket::NetworkError && !anyBroadcastInterface())) {
        // Qt folds an unreachable network into a generic send error; the system code or the
        // absence of any interface that can broadcast tells it apart.
        out.number = noRouteNumber;
        out.description = noRouteText;
    } else {
        out.number = numberFor(error);
        out.description = qtText;
    }
    return out;
}

bool Transport::bindSocket(QUdpSocket &socket, int port, SocketError *err)
{
    socket.abort();
    if (port < 0 || port > 65535) {
        if (err) {
            *err = classify(QAbstractSocket::SocketAddressNotAvailableError,
                            QStringLiteral("Invalid port ") + QString::number(port));
            err->port = port;
        }
        return false;
    }
    // The office is reached directly: a proxy could refuse the ports, and looking one up
    // (libproxy, on the first bind) would hold up the start's announcement.
    socket.setProxy(QNetworkProxy::NoProxy);
    // A taken port must fail rather than be shared with another program or copy.
    if (socket.bind(QHostAddress::AnyIPv4, static_cast<quint16>(port),
                    QAbstractSocket::DontShareAddress))
        return true;
    const int osError = lastOsError();
    if (err) {
        *err = classify(socket.error(), socket.errorString(), osError);
        err->port = port;
    }
    return false;
}

bool Transport::bind(int listenPort, int sendPort, SocketError *err)
{
    close();
    return bindListening(listenPort, err) && bindSending(sendPort, err);
}

bool Transport::bindListening(int listenPort, SocketError *err)
{
    listenPort_ = listenPort;
    if (!bindSocket(listenSocket_, listenPort, err))
        return false;
    listenSocket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                  QVariant(int(ReceiveBufferBytes)));
    // Linux reports twice what it grants (its bookkeeping counted in); less than asked for
    // means the system's limit (net.core.rmem_max) capped it.
    const int granted = receiveBufferBytes();
    if (granted < ReceiveBufferBytes)
        qWarning("vtmessenger: the system limits the receive buffer to %d KB of the %d KB "
                 "asked for (net.core.rmem_max): a burst of datagrams may be dropped unseen",
                 granted / 1024, ReceiveBufferBytes / 1024);
    return true;
}

int Transport::receiveBufferBytes() const
{
    if (listenSocket_.state() != QAbstractSocket::BoundState)
        return 0;
    // Reading an option changes nothing; Qt merely does not declare it const.
    return const_cast<QUdpSocket &>(listenSocket_)
        .socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption)
        .toInt();
}

bool Transport::bindSending(int sendPort, SocketError *err)
{
    sendPort_ = sendPort;
    return bindSocket(sendSocket_, sendPort, err);
}

void Transport::close()
{
    listenSocket_.abort();
    sendSocket_.abort();
}

int Transport::listeningState() const
{
    return listenSocket_.state() == QAbstractSocket::BoundState ? 1 : 0;
}

int Transport::sendingState() const
{
    return sendSocket_.state() == QAbstractSocket::BoundState ? 1 : 0;
}

QString Transport::localIp()
{
    const auto all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        if (!canBroadcast(iface))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
}

QString Transport::localHostName()
{
    return QHostInfo::localHostName();
}

void Transport::setExtraTargets(const QStringList &addresses)
{
    QList<QHostAddress> targets;
    for (const QString &text : addresses) {
        const QHostAddress address(text);
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            targets << address;
    }
    extraTargets_ = targets;
}

bool Transport::send(const QString &text, SocketError *err)
{
    // An unbound sending socket takes its port on first use, as the bind would; a taken
    // port fails here instead of sending from some other port.
    if (sendingState() == 0 && !bindSocket(sendSocket_, sendPort_, err))
        return false;
    const QByteArray bytes = Codec::encode(text);
    errno = 0;
    const qint64 sent = sendSocket_.writeDatagram(bytes, QHostAddress(QHostAddress::Broadcast),
                                                  static_cast<quint16>(listenPort_));
    if (sent == bytes.size()) {
        for (const QHostAddress &target : std::as_const(extraTargets_))
            if (sendSocket_.writeDatagram(bytes, target, static_cast<quint16>(listenPort_)) !=
                bytes.size())
                ++unreachedTargets_;
        return true;
    }
    const int osError = lastOsError();
    if (err) {
        if (sent < 0)
            *err = classify(sendSocket_.error(), sendSocket_.errorString(), osError);
        else
            *err = classify(QAbstractSocket::DatagramTooLargeError,
                            QStringLiteral("Datagram was sent only in part"));
    }
    return false;
}

void Transport::readDatagrams()
{
    while (listenSocket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = listenSocket_.receiveDatagram();
        // A failed read would report the same datagram as pending again; stop rather than
        // spin, the next arrival event resumes.
        if (!datagram.isValid())
            break;
        const QString text = Codec::decode(datagram.data());
        Q_EMIT datagramReceived(text, datagram.senderAddress().toString());
        Q_EMIT datagramFrom(text, datagram.senderAddress());
    }
}

void Transport::reportSocketError(QAbstractSocket::SocketError error)
{
    const SocketError e = classify(error, listenSocket_.errorString());
    Q_EMIT statusText(QStringLiteral("SCKUDP ERROR") + QString::number(e.number) + e.description);
}
