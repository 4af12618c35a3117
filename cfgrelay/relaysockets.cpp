/*
 * Wraps the sending and receiving UDP sockets. Both are bound exclusively on every IPv4 interface.
 * `send` encodes text through `Codec`, broadcasts it and repeats it to the extra targets.
 * `readPending` drops datagrams that come from this machine's own addresses and emits the decoded
 * text of the rest.
 */
#include "relaysockets.h"

#include "common/codec.h"
#include "common/text.h"
#include "transferprotocol.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>

namespace
{
// IPv4 addresses compare equal whether or not they come mapped into IPv6.
QHostAddress plain(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    // `toIPv4Address` succeeds for both plain IPv4 addresses and IPv6-mapped ones, so both compare
    // as the same plain IPv4 address.
    return ok ? QHostAddress(v4) : address;
}
} // namespace

RelaySockets::RelaySockets(QObject *parent) : QObject(parent), own_(interfaceAddresses())
{
    connect(&receiver_, &QUdpSocket::readyRead, this, &RelaySockets::readPending);
}

QList<QHostAddress> RelaySockets::interfaceAddresses()
{
    QList<QHostAddress> addresses;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        addresses << plain(address);
    return addresses;
}

bool RelaySockets::isOwn(const QHostAddress &source) const
{
    return own_.contains(plain(source));
}

RelaySockets::BindResult RelaySockets::bindSocket(QUdpSocket &socket, quint16 port, int index)
{
    // Closing first lets an already bound socket be bound again.
    socket.close();
    BindResult result;
    // `DontShareAddress` makes a second copy of the utility fail with `AddressInUseError` instead
    // of sharing the port.
    if (socket.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress))
        return result;
    if (socket.error() == QAbstractSocket::AddressInUseError) {
        result.outcome = Bind::PortInUse;
        // The index tells which socket failed: 0 sending, 1 receiving.
        result.message = tr("Port %1 is in use. (%2)").arg(port).arg(index);
    } else {
        result.outcome = Bind::OtherError;
        result.message = tr("Error :") + socket.errorString() + kCrLf + tr("Error #") +
                         QString::number(static_cast<int>(socket.error()));
    }
    return result;
}

RelaySockets::BindResult RelaySockets::bindAll()
{
    const BindResult sending = bindSocket(sender_, TransferProtocol::SendingPort, 0);
    // A taken sending port returns at once; the receiver is not bound.
    if (sending.outcome == Bind::PortInUse)
        return sending;
    const BindResult receiving = rebindReceiver();
    // The receiver's result wins if its port is taken or the sender bound. Otherwise the sender's
    // `OtherError` is returned even when the receiver bound: sender `OtherError` plus receiver
    // `Bound` gives `OtherError`.
    if (receiving.outcome == Bind::PortInUse || sending.outcome == Bind::Bound)
        return receiving;
    return sending;
}

RelaySockets::BindResult RelaySockets::rebindReceiver()
{
    if (!ownGiven_)
        own_ = interfaceAddresses();
    return bindSocket(receiver_, TransferProtocol::ReceivingPort, 1);
}

bool RelaySockets::send(const QString &text)
{
    const QByteArray bytes = Codec::encode(text);
    // A short write counts as failure; the extra-target writes are not checked.
    if (sender_.writeDatagram(bytes, QHostAddress::Broadcast, TransferProtocol::ReceivingPort) !=
        bytes.size())
        return false;
    for (const QHostAddress &target : std::as_const(extraTargets_))
        sender_.writeDatagram(bytes, target, TransferProtocol::ReceivingPort);
    return true;
}

void RelaySockets::setExtraTargets(const QStringList &addresses)
{
    extraTargets_.clear();
    for (const QString &text : addresses) {
        const QHostAddress address(text);
        // Text that does not parse as a numeric IPv4 address is dropped.
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            extraTargets_ << address;
    }
}

void RelaySockets::readPending()
{
    while (receiver_.hasPendingDatagrams()) {
        const QNetworkDatagram incoming = receiver_.receiveDatagram();
        // Skipping this machine's own datagrams keeps its broadcast from feeding its own
        // assembler.
        if (!incoming.isValid() || isOwn(incoming.senderAddress()))
            continue;
        Q_EMIT datagram(Codec::decode(incoming.data()));
    }
}
