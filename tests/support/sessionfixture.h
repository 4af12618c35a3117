#pragma once
// The ground the session tests share: this machine's fixed identity, a session on a
// temporary program folder with a prompter of the test's choosing and a clock the test sets,
// every datagram taken by a send capture instead of a socket, and a directory seeded with
// known users.
#include "messenger/app/messenger.h"
#include "messenger/net/outbox.h"
#include "tests/support/identity.h"
#include "tests/support/testsupport.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <type_traits>
#include <utility>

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

namespace detail
{
template <class P, class = void> struct RecordsHold : std::false_type {
};
template <class P>
struct RecordsHold<P, std::void_t<decltype(std::declval<P &>().queue)>> : std::true_type {
};

// Sets the identity before anything of the session is built.
struct IdentityFirst {
    explicit IdentityFirst(const Identity &identity) { useIdentity(identity); }
};
} // namespace detail

// A session on a temporary program folder, answered by a `P`, captured by a SendCapture.
// `now` is the session's clock; left invalid, the session runs on the system's time. A
// prompter that records the hold (one with a `queue` member) is pointed at the session's
// receive queue.
template <class P = RecordingPrompter>
struct SessionFixture : private detail::IdentityFirst, SendCapture {
    QTemporaryDir dir;
    P prompter;
    QDateTime now;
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
        : detail::IdentityFirst(identity), prompter(std::forward<PrompterArgs>(prompterArgs)...),
          now(start), session(dir.path(), prompter, withFixtureClock(std::move(config)))
    {
        if constexpr (detail::RecordsHold<P>::value)
            prompter.queue = &session.receiveQueue();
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
        session.options().displayName = ownName;
        session.directory().refreshUser();
        session.directory().setKnownUsers(knownUsers);
        if (!visibleUsers.isEmpty())
            session.directory().setVisibleUsers(visibleUsers);
    }

private:
    Messenger::Config withFixtureClock(Messenger::Config config)
    {
        config.clock = [this] { return now.isValid() ? now : QDateTime::currentDateTime(); };
        return config;
    }
};
} // namespace TestSupport
