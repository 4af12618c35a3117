#pragma once
// Where every datagram of the session goes out: the sending socket, or the hook a test puts
// in its place. It remembers the last socket error, which the start-up reads to tell a taken
// port from a missing network.
#include "messenger/net/transport.h"

#include <QString>

#include <functional>
#include <utility>

class Outbox final
{
public:
    using Hook = std::function<bool(const QString &text, SocketError *err)>;
    // Takes a datagram off the broadcast path (true): the desk-to-desk channel carries it,
    // or holds it back, instead.
    using Route = std::function<bool(const QString &text)>;

    explicit Outbox(Transport &transport) : transport_(transport) {}

    // Broadcasts one datagram unless the route takes it; false with `err` filled on a socket
    // error.
    bool broadcast(const QString &text, SocketError *err = nullptr);

    // Datagrams go to `hook` instead of the sending socket (a capture, a simulated
    // network); an empty hook puts the socket back.
    void setSendHook(Hook hook) { sendHook_ = std::move(hook); }

    // Every datagram is offered to `route` first; an empty route broadcasts them all.
    void setRoute(Route route) { route_ = std::move(route); }

    const SocketError &lastError() const { return lastError_; }
    void clearLastError() { lastError_ = SocketError(); }

private:
    Transport &transport_;
    Hook sendHook_;
    Route route_;
    SocketError lastError_;
};
