/*
 * Builds the desk channel and the file transfers from the program's shared `Parts` and connects
 * them to the rest of the program. `channel_` is built from `parts_` and `files_` from `channel_`,
 * so this initialization order has to hold. `start` routes the outbox's datagrams through the
 * channel, and the destructor clears that route again. When the channel reports a changed key, the
 * session logs it, shows it and asks the user whether to accept the new key.
 */
#include "messenger/desks/desksession.h"

#include "common/product.h"
#include "messenger/net/boxes.h"
#include "messenger/net/directory.h"
#include "messenger/net/outbox.h"
#include "messenger/net/receivequeue.h"
#include "messenger/net/transport.h"
#include "messenger/records/activitylog.h"
#include "messenger/settings/options.h"

#include <QDir>
#include <QStandardPaths>
#include <QTimer>

namespace
{
DeskChannel::Config channelConfig(const QString &folder, quint16 port, const QString &passphrase,
                                  DeskSession::Parts &p)
{
    DeskChannel::Config c;
    c.folder = folder;
    c.port = port;
    c.passphrase = passphrase;
    Directory &directory = p.directory;
    ReceiveQueue &queue = p.receiveQueue;
    // The lambdas keep references into `parts_`, and `parts_` must outlive the channel. Values are
    // read at each call, so a changed display name is used by the next hello.
    c.ownIdentity = [&directory] { return directory.ownIdentity(); };
    c.ownName = [&directory] { return directory.options().displayName; };
    c.nameOf = [&directory](const QString &identity) { return directory.displayNameOf(identity); };
    // The same arrival step as a datagram from the UDP link.
    c.arrive = [&queue](const QString &datagram) { return queue.arrive(datagram); };
    return c;
}

FileTransfers::Config filesConfig(DeskChannel &channel, const FileLimits &limits)
{
    // Starts from the transfers' defaults for this channel and overrides the download folder, the
    // limits and the name lookup.
    FileTransfers::Config c = FileTransfers::channelConfig(&channel);
    c.downloadFolder = DeskSession::downloadFolder();
    c.limits = limits;
    // The directory may not have the colleague's presence yet when his desk's link is up.
    c.nameOf = [&channel](const QString &identity) { return channel.nameFor(identity); };
    return c;
}
} // namespace

QString DeskSession::downloadFolder()
{
    // When Qt reports no download location, "Downloads" in the home folder is used.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::home().filePath(QStringLiteral("Downloads")) : folder;
}

DeskSession::DeskSession(const QString &folder, quint16 port, const QString &passphrase,
                         Parts parts, const FileLimits &limits, QObject *parent)
    : QObject(parent), parts_(parts), channel_(channelConfig(folder, port, passphrase, parts_)),
      files_(filesConfig(channel_, limits))
{
    files_.attach(&channel_);
    // Written through at once, as a received message is: a file's entry survives a crash.
    connect(&files_, &FileTransfers::logEntry, &parts_.log, [this](const QString &text) {
        parts_.log.add(text);
        parts_.log.persistAdded();
    });
    // Every datagram from the UDP transport is also shown to the channel.
    connect(&parts_.transport, &Transport::datagramFrom, &channel_, &DeskChannel::observe);
    // After the send routine's own status text, which follows the routing of each datagram.
    connect(&channel_, &DeskChannel::statusText, this, &DeskSession::statusText,
            Qt::QueuedConnection);
    // Channel log entries are only added here, not persisted right away as file entries are.
    connect(&channel_, &DeskChannel::logEntry, &parts_.log, &ActivityLog::add);
    connect(&channel_, &DeskChannel::diagnostic, this,
            [](const QString &line) { qWarning("vtmessenger: %s", qUtf8Printable(line)); });
    // The question waits until the socket's signal has returned: a box runs its own loop.
    connect(&channel_, &DeskChannel::keyChanged, this,
            [this](const QString &identity, const QString &name) {
                // `identity` and `name` are copied into the deferred lambda, because it runs after
                // the signal's arguments are gone.
                QTimer::singleShot(0, this,
                                   [this, identity, name] { askAboutKey(identity, name); });
            });
}

DeskSession::~DeskSession()
{
    // Clears the outbox route, so the outbox does not call into the channel once the session is
    // destroyed.
    parts_.outbox.setRoute({});
}

bool DeskSession::start()
{
    // The route is set only after the channel has started; on failure the outbox keeps its
    // previous route.
    if (!channel_.start())
        return false;
    parts_.outbox.setRoute([this](const QString &datagram) { return channel_.route(datagram); });
    return true;
}

QString DeskSession::acceptQuestion(const QString &name)
{
    // The warning text, a blank line, then the question, with CRLF line ends.
    return DeskChannel::keyChangedText(name) + QStringLiteral("\r\n\r\nAccept the new key now?");
}

void DeskSession::askAboutKey(const QString &identity, const QString &name)
{
    // The change is shown and logged before the question, so it is recorded even when the key is
    // not accepted.
    Q_EMIT statusText(DeskChannel::keyChangedText(name));
    parts_.log.add(
        QStringLiteral("The key of %1's desk has changed: nothing is sent to it").arg(name));
    const Prompter::Answer answer = parts_.boxes.hold([&] {
        return parts_.boxes.prompter().question(acceptQuestion(name), Product::caption, false);
    });
    // Only Yes accepts the key; any other answer leaves the identity refused.
    if (answer == Prompter::Answer::Yes)
        channel_.acceptNewKey(identity);
}
