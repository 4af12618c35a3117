/*
 * Carries messages between desks over direct TLS links as well as the datagram path. start loads
 * the desk's own keys, the pinned peer keys and the persisted queue, and may open the listening
 * port. observe learns desk addresses from presence datagrams and dials them through probe.
 * Incoming and outgoing sockets both become DeskLinks in adopt, and linkReady accepts a link only
 * after the identity, the optional office passphrase proof and the pinned key check out. route
 * queues a message and flush writes it over the ready link, while settle removes it when the peer
 * confirms or refuses. links_, trusted_ (link to identity), ready_ (identity to link), sentOn_ and
 * queuedIds_ are kept consistent by linkReady and linkClosed.
 */
#include "messenger/desks/deskchannel.h"

#include "common/codec.h"
#include "messenger/net/datagram.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QNetworkProxy>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSslConfiguration>

#include <openssl/crypto.h>

namespace
{
// expireQueue runs hourly while the port is open, and once in start.
constexpr int kExpiryCheckMs = 60 * 60 * 1000;
constexpr int kPbkdf2Iterations = 200000;

// An identity as the directory keeps it: "[...]", no control characters, not reserved.
bool plausibleIdentity(const QString &identity)
{
    // Example: "[BOB]" passes. "[]" is too short, and "[A]B]" fails the single-"]" rule at the
    // end.
    if (identity.size() < 3 || identity.size() > 200 || !identity.startsWith(QLatin1Char('[')) ||
        !identity.endsWith(QLatin1Char(']')) || identity == Datagram::everybody ||
        identity == Datagram::nobody)
        return false;
    for (QChar c : identity)
        if (c.unicode() < 0x20 || c == QLatin1Char('\t'))
            return false;
    return identity.count(QLatin1Char(']')) == 1;
}
} // namespace

DeskChannel::DeskChannel(Config config, QObject *parent)
    : QObject(parent), config_(std::move(config))
{
    connect(&server_, &DeskServer::incoming, this, &DeskChannel::acceptIncoming);
    expiry_.setInterval(kExpiryCheckMs);
    connect(&expiry_, &QTimer::timeout, this, &DeskChannel::expireQueue);
}

DeskChannel::~DeskChannel()
{
    // Closing the links on destruction lets each closed handler run while this object still
    // exists.
    stop();
}

QString DeskChannel::keyChangedText(const QString &name)
{
    return QStringLiteral("The key of %1's desk has changed. Nothing is sent to %1 until you "
                          "accept the new key. Accept it only if %1's PC was replaced or set up "
                          "again; otherwise another machine may be posing as %1.")
        .arg(name);
}

const DeskKeys &DeskChannel::keys() const
{
    static const DeskKeys none;
    // Until start has loaded keys, an empty DeskKeys is returned.
    return keys_ ? *keys_ : none;
}

qint64 DeskChannel::nowMs() const
{
    // A configured clock replaces wall time, which lets queue ages and back-off periods be driven
    // from outside.
    return config_.clockMs ? config_.clockMs() : QDateTime::currentMSecsSinceEpoch();
}

quint64 DeskChannel::nextId()
{
    // The first id handed out is one above the random start set in start.
    return ++lastId_;
}

void DeskChannel::setLinkTimeouts(int helloMs, int idleMs)
{
    helloMs_ = helloMs;
    idleMs_ = idleMs;
}

bool DeskChannel::start(bool listen)
{
    QString report;
    keys_ = DeskKeys::loadOrCreate(config_.folder, &report);
    if (!report.isEmpty()) {
        Q_EMIT diagnostic(report);
        Q_EMIT logEntry(report);
    }
    // Without usable keys no TLS link can be made, so the channel stays unloaded and closed.
    if (!keys_->isValid()) {
        server_.close();
        return false;
    }
    pins_ = DeskPins(DeskPins::path(config_.folder));
    pins_.load();
    queue_ = DeskQueue(DeskQueue::path(config_.folder));
    queue_.load();
    expireQueue();
    // Ids start at a random point so that a restarted desk never repeats one that a
    // colleague remembers as taken.
    lastId_ = QRandomGenerator::system()->generate64() >> 2;
    // An empty passphrase leaves officeKey_ empty. No proof is then sent with the hello, and
    // provesPassphrase accepts every desk.
    if (!config_.passphrase.isEmpty())
        officeKey_ = QPasswordDigestor::deriveKeyPbkdf2(
            QCryptographicHash::Sha256, config_.passphrase.toUtf8(),
            QByteArrayLiteral("vtmessenger desk channel"), kPbkdf2Iterations, 32);
    // loaded_ is set before the port is tried, so with listen false route can still queue and
    // send.
    loaded_ = true;
    if (!listen)
        return true;
    // If the port cannot be opened, the loaded state is undone so that route refuses messages.
    if (!openPort()) {
        loaded_ = false;
        return false;
    }
    expiry_.start();
    return true;
}

bool DeskChannel::openPort()
{
    // A second start leaves the already open port as it is.
    if (server_.isListening())
        return true;
    // Colleagues are reached directly; looking up a proxy would only hold up the start.
    server_.setProxy(QNetworkProxy::NoProxy);
    if (server_.listen(config_.listenAddress, config_.port))
        return true;
    Q_EMIT diagnostic(QStringLiteral("the desk port %1 could not be opened: %2")
                          .arg(config_.port)
                          .arg(server_.errorString()));
    return false;
}

void DeskChannel::stop()
{
    loaded_ = false;
    server_.close();
    expiry_.stop();
    // The loop runs over a copy because linkClosed removes links from links_.
    const QList<DeskLink *> links = links_;
    for (DeskLink *link : links)
        link->close();
}

QSslConfiguration DeskChannel::tlsConfiguration() const
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setProtocol(QSsl::TlsV1_3OrLater);
    c.setLocalCertificate(keys().certificate());
    c.setPrivateKey(keys().key());
    // The peer's certificate is self-signed: it is requested, and its key is checked
    // against the pins once the hello names the desk.
    c.setPeerVerifyMode(QSslSocket::QueryPeer);
    // No certificate authority is trusted, so identity rests only on the pinned key fingerprint
    // checked in linkReady.
    c.setCaCertificates({});
    return c;
}

int DeskChannel::linksFrom(const QHostAddress &address) const
{
    int n = 0;
    for (const DeskLink *link : links_)
        n += link->peerAddress().isEqual(address) ? 1 : 0;
    return n;
}

void DeskChannel::acceptIncoming(qintptr descriptor)
{
    auto *socket = new QSslSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Connections beyond MaxLinks in total or MaxLinksPerAddress from one address are cut before
    // any TLS work.
    if (links_.size() >= MaxLinks || linksFrom(socket->peerAddress()) >= MaxLinksPerAddress) {
        socket->abort();
        delete socket;
        return;
    }
    socket->setSslConfiguration(tlsConfiguration());
    // The link is adopted and its signals connected before the handshake starts.
    adopt(socket, false);
    socket->startServerEncryption();
}

DeskLink *DeskChannel::adopt(QSslSocket *socket, bool outgoing)
{
    auto *link = new DeskLink(socket, outgoing, this);
    link->setTimeouts(helloMs_, idleMs_);
    std::function<QByteArray(const QByteArray &)> makeProof;
    // A proof is attached to the hello only when a passphrase was configured. It binds this desk's
    // fingerprint to the peer's fingerprint.
    if (!officeKey_.isEmpty())
        makeProof = [this](const QByteArray &peer) { return proof(keys().fingerprint(), peer); };
    link->setHello(
        DeskFrame::hello(Codec::encode(config_.ownIdentity()), Codec::encode(config_.ownName())),
        makeProof);
    connect(link, &DeskLink::helloReceived, this, [this, link] { linkReady(link); });
    connect(link, &DeskLink::frameReceived, this,
            [this, link](const DeskFrame &frame) { frameFrom(link, frame); });
    connect(link, &DeskLink::closed, this,
            [this, link](const QString &why) { linkClosed(link, why); });
    connect(link, &DeskLink::written, this, [this, link] {
        const QString identity = trusted_.value(link);
        // Write notices are passed on only for the link that currently serves the identity, not
        // for a spare or unverified one.
        if (!identity.isEmpty() && ready_.value(identity) == link)
            Q_EMIT linkWritten(identity);
    });
    links_.append(link);
    return link;
}

void DeskChannel::probe(const QHostAddress &address)
{
    AddressState &state = addresses_[address.toString()];
    // One dial per address at a time. probing is cleared in linkReady for a ready outgoing link,
    // or in linkClosed.
    if (state.probing || links_.size() >= MaxLinks)
        return;
    state.probing = true;
    auto *socket = new QSslSocket;
    socket->setSslConfiguration(tlsConfiguration());
    adopt(socket, true)->setPeerAddress(address);
    // A numeric address: nothing is resolved.
    socket->connectToHostEncrypted(address.toString(), config_.port);
}

void DeskChannel::observe(const QString &datagram, const QHostAddress &from)
{
    if (!running())
        return;
    const Datagram::Presence p = Datagram::splitPresence(datagram);
    // Malformed or implausible presences, this desk's own, and sign-offs never lead to a dial.
    if (!p.ok || !plausibleIdentity(p.identity) || p.identity == config_.ownIdentity() ||
        p.marker == Datagram::signOffMarker)
        return;
    // A new identity is ignored once MaxKnownDesks are known, while known ones still have their
    // address updated.
    if (!addressOf_.contains(p.identity) && addressOf_.size() >= MaxKnownDesks)
        return;
    addressOf_.insert(p.identity, from);
    if (ready_.contains(p.identity))
        return;
    // A known Linux desk, or one that messages wait for, is tried at every presence: it is
    // the cue that the desk is back. Any other address is tried again only once what was
    // learnt about it is old.
    const bool known = pins_.isPinned(p.identity) || !queue_.waitingFor(p.identity).isEmpty();
    // noChannelUntil is set by linkClosed after a dial that found no desk. Until then, presence
    // from that address dials only for a pinned or waiting identity.
    if (known || addresses_.value(from.toString()).noChannelUntil <= nowMs())
        probe(from);
}

bool DeskChannel::route(const QString &datagram, quint64 *id)
{
    // Returning false tells the caller to send the datagram itself. Returning true means the
    // channel took the message, whatever the outcome.
    if (!loaded_ || Datagram::classify(datagram) != Datagram::Kind::Message)
        return false;
    const Datagram::Message m = Datagram::splitMessage(datagram);
    const QString to = m.recipient;
    if (!m.ok || !plausibleIdentity(to) || to == config_.ownIdentity())
        return false;
    const bool linked = ready_.contains(to);
    // A recipient that was never pinned and has no link gets the datagram path.
    if (!linked && !pins_.isPinned(to) && !changed_.contains(to)) {
        Q_EMIT sentAsDatagram(to);
        return false;
    }
    DeskQueue::Entry entry{nextId(), to, nowMs(), Codec::encode(datagram)};
    if (id)
        *id = entry.id;
    // A desk whose key changed is answered with Undeliverable at once, and nothing is queued.
    if (changed_.contains(to)) {
        // Withheld: neither the channel nor a datagram reaches a desk with a changed key.
        Q_EMIT statusText(keyChangedText(nameFor(to)));
        Q_EMIT outcome(entry.id, Outcome::Undeliverable);
        return true;
    }
    if (queue_.add(entry) == DeskQueue::Added::Full) {
        Q_EMIT statusText(QStringLiteral("Not delivered to %1: too many messages wait for desks "
                                         "that are away")
                              .arg(nameFor(to)));
        Q_EMIT outcome(entry.id, Outcome::Undeliverable);
        return true;
    }
    // The queue file is saved before sending, so a message that is still unconfirmed is kept on
    // disk until settle removes it.
    queue_.save();
    // With a link the message goes out now. With a known address it is reported Sent and a dial is
    // started. Otherwise it is reported Queued.
    if (linked) {
        flush(to);
        Q_EMIT outcome(entry.id, Outcome::Sent);
    } else if (addressOf_.contains(to)) {
        Q_EMIT outcome(entry.id, Outcome::Sent);
        probe(addressOf_.value(to));
    } else {
        reportQueued(to);
    }
    return true;
}

void DeskChannel::reportQueued(const QString &identity)
{
    bool any = false;
    for (const DeskQueue::Entry &e : queue_.waitingFor(identity)) {
        // Each waiting entry is reported Queued only once, and not at all while a link carries it.
        if (sentOn_.contains(e.id) || queuedIds_.contains(e.id))
            continue;
        queuedIds_.insert(e.id);
        any = true;
        Q_EMIT outcome(e.id, Outcome::Queued);
    }
    if (any)
        Q_EMIT statusText(QStringLiteral("%1's desk is away: the message waits and goes out when "
                                         "the desk is back")
                              .arg(nameFor(identity)));
}

void DeskChannel::linkReady(DeskLink *link)
{
    const QString identity = Codec::decode(link->peerHello().identity);
    const QByteArray key = link->peerFingerprint();
    if (!plausibleIdentity(identity) || identity == config_.ownIdentity()) {
        link->close();
        return;
    }
    // Until the directory knows the colleague, the name the desk gave names it in notices.
    if (!helloNames_.contains(identity) && helloNames_.size() < MaxLinks * 4)
        helloNames_.insert(identity, Codec::decode(link->peerHello().name).left(64));
    if (!provesPassphrase(link)) {
        Q_EMIT diagnostic(QStringLiteral("a desk at %1 as %2 does not know the office "
                                         "passphrase: refused")
                              .arg(link->peerAddress().toString(), identity));
        link->close();
        return;
    }
    DeskPins::Verdict verdict = pins_.check(identity, key);
    // With a passphrase, a changed key is treated as new and pinned below instead of being
    // refused.
    if (verdict == DeskPins::Verdict::Changed && !officeKey_.isEmpty()) {
        // The passphrase vouches for the desk: a replaced PC, no question to ask.
        Q_EMIT logEntry(QStringLiteral("The key of %1's desk changed; the office passphrase "
                                       "vouches for the new one")
                            .arg(nameFor(identity)));
        verdict = DeskPins::Verdict::Unknown;
    }
    if (verdict == DeskPins::Verdict::Changed) {
        // Notices go out only once per new key, so repeated dials with the same key stay quiet.
        if (changed_.value(identity) != key) {
            changed_.insert(identity, key);
            Q_EMIT diagnostic(QStringLiteral("a desk at %1 claims %2 with another key: refused")
                                  .arg(link->peerAddress().toString(), identity));
            Q_EMIT keyChanged(identity, nameFor(identity));
        }
        link->close();
        return;
    }
    if (verdict == DeskPins::Verdict::Unknown && !pins_.pin(identity, key))
        Q_EMIT diagnostic(QStringLiteral("the pin of %1 could not be saved").arg(identity));
    // The pinned key is back: the desk is the one it was.
    changed_.remove(identity);
    trusted_.insert(link, identity);
    // A newer ready link for the same identity replaces the older one in ready_. The older one
    // stays in trusted_ as a spare for linkClosed.
    ready_.insert(identity, link);
    if (link->outgoing())
        addresses_[link->peerAddress().toString()].probing = false;
    flush(identity);
}

void DeskChannel::linkClosed(DeskLink *link, const QString &why)
{
    links_.removeAll(link);
    const QString identity = trusted_.take(link);
    for (auto it = sentOn_.begin(); it != sentOn_.end();)
        it = it.value() == link ? sentOn_.erase(it) : std::next(it);
    if (link->outgoing()) {
        AddressState &state = addresses_[link->peerAddress().toString()];
        state.probing = false;
        // No desk answered there: datagram-only for a while; messages for a Linux desk
        // last seen there wait.
        if (!link->wasReady()) {
            state.noChannelUntil = nowMs() + NoChannelMs;
            for (auto it = addressOf_.cbegin(); it != addressOf_.cend(); ++it)
                if (it.value().isEqual(link->peerAddress()) && !ready_.contains(it.key()))
                    reportQueued(it.key());
        }
    }
    if (!why.isEmpty())
        Q_EMIT diagnostic(QStringLiteral("desk link with %1 closed: %2")
                              .arg(link->peerAddress().toString(), why));
    if (!identity.isEmpty() && ready_.value(identity) == link) {
        ready_.remove(identity);
        Q_EMIT linkLost(identity);
        // Another trusted link for the same identity takes over, the last one found in the
        // iteration, and receives the waiting messages.
        for (auto it = trusted_.cbegin(); it != trusted_.cend(); ++it)
            if (it.value() == identity)
                ready_.insert(identity, it.key());
        if (ready_.contains(identity))
            flush(identity);
    }
    link->deleteLater();
}

void DeskChannel::flush(const QString &identity)
{
    DeskLink *link = ready_.value(identity);
    if (!link)
        return;
    // Oldest first; what this link carried already is not written twice.
    for (const DeskQueue::Entry &e : queue_.waitingFor(identity)) {
        if (sentOn_.value(e.id) == link)
            continue;
        // Writing stops at the first failed send. The rest wait for the next flush.
        if (!link->send(DeskFrame::message(e.id, e.datagram)))
            return;
        sentOn_.insert(e.id, link);
    }
}

void DeskChannel::frameFrom(DeskLink *link, const DeskFrame &frame)
{
    const QString identity = trusted_.value(link);
    // Frames from a link that linkReady has not accepted are ignored.
    if (identity.isEmpty())
        return;
    if (frame.type == DeskFrame::Type::Message)
        takeMessage(link, identity, frame);
    else if (frame.type == DeskFrame::Type::File)
        Q_EMIT fileStep(identity, frame.id, frame.payload);
    else
        settle(frame, identity);
}

void DeskChannel::takeMessage(DeskLink *link, const QString &identity, const DeskFrame &frame)
{
    QList<quint64> &seen = seen_[identity];
    if (seen.contains(frame.id)) {
        // A repeated id is confirmed again without being delivered twice, so the sender can settle
        // it.
        link->send(DeskFrame::confirm(frame.id)); // a resend: taken already
        return;
    }
    const QString text = Codec::decode(frame.payload);
    const Datagram::Message m = Datagram::splitMessage(text);
    // A desk speaks only for itself, and only messages travel here.
    if (Datagram::classify(text) != Datagram::Kind::Message || !m.ok || m.sender != identity ||
        !config_.arrive(text)) {
        link->send(DeskFrame::refuse(frame.id));
        return;
    }
    seen.append(frame.id);
    // Only the last SeenIds ids per desk are remembered, oldest dropped first.
    if (seen.size() > SeenIds)
        seen.removeFirst();
    link->send(DeskFrame::confirm(frame.id));
}

void DeskChannel::settle(const DeskFrame &frame, const QString &identity)
{
    const DeskQueue::Entry *entry = queue_.find(frame.id);
    // Only the desk that the entry was queued for may settle it.
    if (!entry || entry->identity != identity)
        return;
    const QString name = nameFor(identity);
    queue_.remove(frame.id);
    queue_.save();
    sentOn_.remove(frame.id);
    // Remembers whether the message had been reported Queued, so the log can say that it waited.
    const bool waited = queuedIds_.remove(frame.id);
    if (frame.type == DeskFrame::Type::Confirm) {
        Q_EMIT outcome(frame.id, Outcome::Delivered);
        Q_EMIT statusText(QStringLiteral("Delivered to ") + name);
        if (waited)
            Q_EMIT logEntry(
                QStringLiteral("Delivered to %1 (the message waited for the desk)").arg(name));
    } else {
        Q_EMIT outcome(frame.id, Outcome::Undeliverable);
        Q_EMIT statusText(QStringLiteral("Not delivered: %1's desk refused the message").arg(name));
    }
}

void DeskChannel::expireQueue()
{
    const QList<DeskQueue::Entry> dropped = queue_.expire(nowMs());
    for (const DeskQueue::Entry &e : dropped) {
        queuedIds_.remove(e.id);
        Q_EMIT outcome(e.id, Outcome::Undeliverable);
        Q_EMIT logEntry(QStringLiteral("Not delivered to %1: the desk was away for more than "
                                       "7 days")
                            .arg(nameFor(e.identity)));
    }
    // The queue file is rewritten only when something expired.
    if (!dropped.isEmpty())
        queue_.save();
}

QString DeskChannel::nameFor(const QString &identity) const
{
    QString name = config_.nameOf ? config_.nameOf(identity) : QString();
    if (name.isEmpty() || name == identity)
        name = helloNames_.value(identity);
    // Order of preference: the directory's name, then the name from the hello, then the identity
    // itself.
    return name.trimmed().isEmpty() ? identity : name;
}

bool DeskChannel::hasLink(const QString &identity) const
{
    return ready_.contains(identity);
}

bool DeskChannel::acceptNewKey(const QString &identity)
{
    const auto it = changed_.constFind(identity);
    if (it == changed_.cend())
        return false;
    // The new key becomes the pin, and a known address is dialled at once so that the queue can
    // flow.
    pins_.pin(identity, it.value());
    changed_.remove(identity);
    if (addressOf_.contains(identity))
        probe(addressOf_.value(identity));
    return true;
}

QByteArray DeskChannel::proof(const QByteArray &from, const QByteArray &to) const
{
    // HMAC-SHA256 under the office key. The sender uses its own fingerprint then the peer's, and
    // provesPassphrase checks with the order reversed, so both sides compute the same value.
    return QMessageAuthenticationCode::hash(QByteArrayLiteral("vtmessenger desk ") + from + ' ' +
                                                to,
                                            officeKey_, QCryptographicHash::Sha256);
}

bool DeskChannel::provesPassphrase(const DeskLink *link) const
{
    if (officeKey_.isEmpty())
        return true;
    const QByteArray expected = proof(link->peerFingerprint(), keys().fingerprint());
    const QByteArray &given = link->peerHello().proof;
    // Compares in constant time after the length check.
    return given.size() == expected.size() &&
           CRYPTO_memcmp(given.constData(), expected.constData(), size_t(expected.size())) == 0;
}

bool DeskChannel::sendFileStep(const QString &identity, quint64 id, const QByteArray &step)
{
    DeskLink *link = ready_.value(identity);
    return link && link->send(DeskFrame::file(id, step));
}

qint64 DeskChannel::backlog(const QString &identity) const
{
    const DeskLink *link = ready_.value(identity);
    // Returns -1 when the desk has no ready link.
    return link ? link->backlog() : -1;
}
