#pragma once
// The ground the session tests share: this machine's fixed identity, a session on a
// temporary program folder with a prompter of the test's choosing and a clock the test sets,
// every datagram taken by a send capture instead of a socket, and a directory seeded with
// known users.
#include "messenger/app/messenger.h"
#include "tests/support/folderandclock.h"
#include "tests/support/identity.h"
#include "tests/support/netfixture.h"
#include "tests/support/testsupport.h"

#include <QDateTime>
#include <QStringList>

#include <utility>

namespace TestSupport
{
// A session on a temporary program folder, answered by a `P`, captured by a SendCapture.
// `now` is the session's clock; left invalid, the session runs on the system's time. A
// prompter that records the hold (one with a `queue` member) is pointed at the session's
// receive queue.
template <class P = RecordingPrompter>
struct SessionFixture : private detail::IdentityFirst, SendCapture, FolderAndClock {
    P prompter;
    Messenger session;

    // `prompterArgs` build the prompter (a message box prompter takes its parent window).
    template <class... PrompterArgs>
    explicit SessionFixture(const Identity &identity = kAnnAtPc1, const QDateTime &start = {},
                            PrompterArgs &&...prompterArgs)
        : SessionFixture(Messenger::Config{}, identity, start,
                         std::forward<PrompterArgs>(prompterArgs)...)
    {
    }

    // The same with the session built from `config`; its clock is the fixture's `now`.
    template <class... PrompterArgs>
    SessionFixture(Messenger::Config config, const Identity &identity, const QDateTime &start,
                   PrompterArgs &&...prompterArgs)
        : detail::IdentityFirst(identity), FolderAndClock(start),
          prompter(std::forward<PrompterArgs>(prompterArgs)...),
          session(dir.path(), prompter, withClock(std::move(config)))
    {
        watchHold(prompter, session.receiveQueue());
        install(session.outbox());
    }

    // Datagrams go to the session's sockets instead of the capture (a test that binds them
    // runs only inside the private network).
    void sendThroughSockets() { session.outbox().setSendHook(nullptr); }

    // Own display name `ownName`, the own identity read again, and the known users: the
    // "[COMPUTER\USER]=NAME" lines of the users file and, when given, the names on the list.
    void seedDirectory(const QString &ownName, const QStringList &knownUsers,
                       const QStringList &visibleUsers = {})
    {
        TestSupport::seedDirectory(session.directory(), session.options(), ownName, knownUsers,
                                   visibleUsers);
    }

private:
    Messenger::Config withClock(Messenger::Config config) const
    {
        config.clock = clock();
        return config;
    }
};
} // namespace TestSupport
