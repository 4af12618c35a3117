#pragma once
// The ground the tests of net/ share: this machine's fixed identity, options of the test's
// own, and a directory and a receive queue on them, with every datagram taken by a send
// capture instead of the socket (what was broadcast, and a socket error from a chosen send
// on). The transport is never bound, so nothing here opens a socket.
#include "messenger/net/directory.h"
#include "messenger/net/outbox.h"
#include "messenger/net/receivequeue.h"
#include "messenger/net/transport.h"
#include "messenger/settings/options.h"
#include "tests/support/identity.h"

#include <QString>
#include <QStringList>

namespace TestSupport
{
// Takes every datagram the outbox would send. From send number `failFrom` on (0: every
// send), a send fails with `failure` and nothing is taken.
struct SendCapture {
    QStringList sent;
    int failFrom = -1;
    SocketError failure;

    // Puts the capture in place of the outbox's socket.
    void install(Outbox &outbox);
};

// Own display name `ownName`, the own identity read again, and the known users: the
// "[COMPUTER\USER]=NAME" lines of the users file and, when given, the names on the list.
void seedDirectory(Directory &directory, Options &options, const QString &ownName,
                   const QStringList &knownUsers, const QStringList &visibleUsers = {});

namespace detail
{
// Sets the identity before anything that reads it is built.
struct IdentityFirst {
    explicit IdentityFirst(const Identity &identity) { useIdentity(identity); }
};
} // namespace detail

// A desk's network side without its sockets: the directory's announcements and replies go
// out through the outbox, as the session sends them, into the capture.
struct NetFixture : private detail::IdentityFirst, SendCapture {
    Options options;
    Transport transport;
    ReceiveQueue queue;
    Outbox outbox{transport};
    Directory directory{options};

    explicit NetFixture(const Identity &identity = kAnnAtPc1);

    void seedDirectory(const QString &ownName, const QStringList &knownUsers,
                       const QStringList &visibleUsers = {})
    {
        TestSupport::seedDirectory(directory, options, ownName, knownUsers, visibleUsers);
    }
};
} // namespace TestSupport
