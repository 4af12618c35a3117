/*
 * Wires the network test doubles: a send hook that captures datagrams or fails them, a seeder for
 * the directory, and a fixture whose directory broadcasts go through the outbox into that capture.
 */
#include "netfixture.h"

namespace TestSupport
{
void SendCapture::install(Outbox &outbox)
{
    outbox.setSendHook([this](const QString &text, SocketError *err) {
        // With failFrom 2, the first two sends are taken and every later one fails without being
        // recorded; with failFrom 0, every send fails.
        if (failFrom >= 0 && sent.size() >= failFrom) {
            if (err)
                *err = failure;
            return false;
        }
        sent << text;
        return true;
    });
}

void seedDirectory(Directory &directory, Options &options, const QString &ownName,
                   const QStringList &knownUsers, const QStringList &visibleUsers)
{
    options.displayName = ownName;
    directory.refreshUser();
    directory.setKnownUsers(knownUsers);
    // An empty list leaves the visible users as they were.
    if (!visibleUsers.isEmpty())
        directory.setVisibleUsers(visibleUsers);
}

NetFixture::NetFixture(const Identity &identity) : detail::IdentityFirst(identity)
{
    install(outbox);
    QObject::connect(&directory, &Directory::send, &directory,
                     [this](const QString &datagram) { outbox.broadcast(datagram); });
}
} // namespace TestSupport
