#pragma once
// The desk-to-desk channel between Linux copies: a TLS server on the desk port, a link to
// every colleague's desk that answers there, the pinned keys and the messages on their way.
//
// Who has the channel is learnt ahead of the first message: a presence datagram from a
// colleague makes this desk try the colleague's address in the background (`observe`). An
// address that refuses or does not answer is remembered as datagram-only for a while, so a
// message to a Windows desk never waits for a connection and goes out as the datagram.
//
// Sending (`route`): a message datagram to one colleague whose desk has a link, or whose key
// is pinned (a known Linux desk, away or not yet linked), goes into the queue and over the
// channel; nothing of it goes out as a datagram. A colleague whose desk showed a different
// key gets nothing until the person accepts the new key. Everything else (presence, messages
// to everybody, colleagues without the channel) is left to the datagram path.
//
// Receiving: the bytes of a message frame are decoded and handed to `arrive` exactly as the
// UDP link hands a datagram to the receive queue; the frame is confirmed once the queue took
// it. A message whose sender field is not the identity the desk proved is refused (no desk
// can speak for another), and an id taken once is confirmed again but not queued twice.
#include "messenger/desks/deskkeys.h"
#include "messenger/desks/desklink.h"
#include "messenger/desks/deskpins.h"
#include "messenger/desks/deskqueue.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QTimer>

#include <optional>

#include <functional>

class DeskServer final : public QTcpServer
{
    Q_OBJECT
Q_SIGNALS:
    void incoming(qintptr descriptor);

protected:
    void incomingConnection(qintptr descriptor) override { Q_EMIT incoming(descriptor); }
};

class DeskChannel final : public QObject
{
    Q_OBJECT
public:
    // Connections: in all, and from one address (a flood from one machine leaves room for
    // the rest of the office).
    static constexpr int MaxLinks = 64;
    static constexpr int MaxLinksPerAddress = 4;
    // How long an address that did not answer on the desk port counts as datagram-only.
    static constexpr qint64 NoChannelMs = 10 * 60 * 1000;
    // Colleagues whose address is remembered: a flood of made-up identities stops there.
    static constexpr int MaxKnownDesks = 4096;
    // Ids remembered per colleague to take a resent message only once.
    static constexpr int SeenIds = 4096;

    // What became of a message handed to `route`.
    enum class Outcome { Datagram, Sent, Delivered, Queued, Undeliverable };

    struct Config {
        QString folder;   // keys, pins and queue live here
        quint16 port = 0; // the desk port, the same on every desk
        QHostAddress listenAddress = QHostAddress::AnyIPv4;
        std::function<QString()> ownIdentity;                   // "[COMPUTER\USER]"
        std::function<QString()> ownName;                       // the display name
        std::function<QString(const QString &identity)> nameOf; // a colleague's name
        std::function<bool(const QString &datagram)> arrive;    // the receive queue's arrival
        std::function<qint64()> clockMs; // ms since the epoch; default the system's
        // The office passphrase; empty: none. With one, a desk must prove in its hello that it
        // knows it (an HMAC-SHA256 under a PBKDF2 key of the passphrase, over both desks' key
        // fingerprints): such a desk is trusted from the first contact and its new key replaces
        // the pinned one (a replaced PC); a desk that cannot prove it is refused.
        QString passphrase;
    };

    explicit DeskChannel(Config config, QObject *parent = nullptr);
    ~DeskChannel() override;

    // Reads the keys, pins and queue and listens. False (and a diagnostics line) when the
    // channel cannot run: the copy then goes on with the datagrams alone. Without `listen`
    // (a script sending while no copy runs) nothing listens or connects: a message to a
    // pinned desk waits in the queue for the next run of the copy.
    bool start(bool listen = true);
    // Only opens the desk port, before start(): connections wait there until start() has
    // read the keys and the event loop takes them. False (and a diagnostics line) when the
    // port cannot be opened.
    bool openPort();
    void stop();
    bool running() const { return server_.isListening(); }
    QByteArray ownFingerprint() const { return keys().fingerprint(); }

    // A datagram arrived from `from` (every one: presence is the cue).
    void observe(const QString &datagram, const QHostAddress &from);
    // A datagram the session is about to send. True when the channel took it (sent,
    // queued or withheld): it must then not go out as a datagram. `id` gets the message's
    // id when it was queued.
    bool route(const QString &datagram, quint64 *id = nullptr);

    // The new key a pinned identity showed, accepted on purpose (a replaced PC): pinned, and
    // what waits for that desk goes to it. A colleague that stopped answering on the desk
    // port is forgotten instead, so the datagrams reach it again. False when nothing waits.
    bool acceptNewKey(const QString &identity);
    // The identities whose desk showed another key than the pinned one.
    QStringList changedKeys() const { return changed_.keys(); }
    // A colleague's name: the directory's, else the one his desk gave in its hello, else the
    // identity.
    QString nameFor(const QString &identity) const;
    bool hasLink(const QString &identity) const;
    const DeskQueue &queue() const { return queue_; }
    DeskPins &pins() { return pins_; }

    // One step of a file transfer to a colleague over its link; false without a link.
    bool sendFileStep(const QString &identity, quint64 id, const QByteArray &step);
    // What the link to `identity` has not written yet; -1 without a link.
    qint64 backlog(const QString &identity) const;

    // For tests: the link time-outs of new links.
    void setLinkTimeouts(int helloMs, int idleMs);

    // The notice of a changed key, naming the colleague.
    static QString keyChangedText(const QString &name);

Q_SIGNALS:
    void outcome(quint64 id, DeskChannel::Outcome outcome);
    // A message to one colleague was left to the datagram path (no channel at that desk).
    void sentAsDatagram(const QString &identity);
    // For the status line.
    void statusText(const QString &text);
    // One activity log entry.
    void logEntry(const QString &text);
    // For the program's diagnostics.
    void diagnostic(const QString &line);
    // A step of a file transfer from a colleague whose key checked out.
    void fileStep(const QString &identity, quint64 id, const QByteArray &step);
    // The link to `identity` wrote some of its backlog.
    void linkWritten(const QString &identity);
    // The link steps to `identity` went over closed: what was on its way may be lost.
    void linkLost(const QString &identity);
    // A desk claimed a pinned identity with another key (once per key).
    void keyChanged(const QString &identity, const QString &name);

private:
    struct AddressState {
        qint64 noChannelUntil = 0;
        bool probing = false;
    };

    void acceptIncoming(qintptr descriptor);
    DeskLink *adopt(QSslSocket *socket, bool outgoing);
    void probe(const QHostAddress &address);
    void linkReady(DeskLink *link);
    void linkClosed(DeskLink *link, const QString &why);
    void frameFrom(DeskLink *link, const DeskFrame &frame);
    void takeMessage(DeskLink *link, const QString &identity, const DeskFrame &frame);
    void settle(const DeskFrame &frame, const QString &identity);
    void flush(const QString &identity);
    void expireQueue();
    void reportQueued(const QString &identity);
    QString identityOf(const DeskLink *link) const;
    int linksFrom(const QHostAddress &address) const;
    qint64 nowMs() const;
    quint64 nextId();
    QSslConfiguration tlsConfiguration() const;
    // The proof of the passphrase a desk with key `from` gives to the desk with key `to`.
    QByteArray proof(const QByteArray &from, const QByteArray &to) const;
    // False when an office passphrase is set and the link's hello does not prove it.
    bool provesPassphrase(const DeskLink *link) const;

    Config config_;
    DeskServer server_;
    // Read by start(): a key object, even an empty one, loads the TLS library, which a
    // channel that only opened its port does not need yet.
    std::optional<DeskKeys> keys_;
    const DeskKeys &keys() const;
    DeskPins pins_;
    DeskQueue queue_;
    QList<DeskLink *> links_;
    QHash<QString, DeskLink *> ready_;       // identity -> the link messages go over
    QHash<QString, QHostAddress> addressOf_; // identity -> where its presence came from
    QHash<QString, AddressState> addresses_; // address text -> what is known of it
    QHash<QString, QByteArray> changed_;     // identity -> the refused key
    QHash<QString, QString> helloNames_;     // identity -> the name its desk gave
    QHash<QString, QList<quint64>> seen_;    // identity -> ids taken, oldest first
    QHash<DeskLink *, QString> trusted_;     // links whose key is the pinned one
    QHash<quint64, DeskLink *> sentOn_;      // ids written to a link, not yet confirmed
    QSet<quint64> queuedIds_;                // ids the sender was told are waiting
    QTimer expiry_;
    quint64 lastId_ = 0;
    bool loaded_ = false;
    QByteArray officeKey_; // derived from the passphrase; empty without one
    int helloMs_ = DeskLink::HelloMs;
    int idleMs_ = DeskLink::IdleMs;
};
