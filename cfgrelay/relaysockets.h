#pragma once
// The utility's two UDP sockets: the sending one on 4119 and the receiving one on 4120,
// both speaking to the broadcast address. A socket bound to every interface has no single
// local address on Linux, so a datagram is known as this machine's own by comparing its
// source with the addresses of this machine's interfaces.
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUdpSocket>

class RelaySockets final : public QObject
{
    Q_OBJECT
public:
    enum class Bind {
        Bound,
        PortInUse,  // the port is taken: the utility ends at start-up
        OtherError, // told, and the start goes on
    };
    struct BindResult {
        Bind outcome = Bind::Bound;
        // The text to show for a failure.
        QString message;
    };

    explicit RelaySockets(QObject *parent = nullptr);

    // Both sockets; the first failure is returned.
    [[nodiscard]] BindResult bindAll();
    // The receiving socket closed and bound again.
    [[nodiscard]] BindResult rebindReceiver();
    // One datagram from the sending socket to the broadcast address, then the same bytes to
    // each extra target (desks on a second subnet, where the broadcast does not reach); false
    // when the socket refused the broadcast. A target that cannot be reached fails nothing.
    [[nodiscard]] bool send(const QString &text);
    // The extra targets of the messenger's vtmessenger.conf, numeric IPv4 addresses.
    void setExtraTargets(const QStringList &addresses);
    QString sendError() const { return sender_.errorString(); }

    // The addresses taken as this machine's own: its interfaces', read again whenever the
    // receiving socket is bound (an address may change while the utility runs), unless set
    // here.
    void setOwnAddresses(const QList<QHostAddress> &addresses)
    {
        own_ = addresses;
        ownGiven_ = true;
    }
    static QList<QHostAddress> interfaceAddresses();
    bool isOwn(const QHostAddress &source) const;

Q_SIGNALS:
    // The text of a datagram from another machine, decoded from the code page.
    void datagram(const QString &text);

private:
    BindResult bindSocket(QUdpSocket &socket, quint16 port, int index);
    void readPending();

    QUdpSocket sender_;
    QUdpSocket receiver_;
    QList<QHostAddress> own_;
    bool ownGiven_ = false;
    QList<QHostAddress> extraTargets_;
};
