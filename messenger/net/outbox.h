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

    explicit Outbox(Transport &transport) : transport_(transport) {}

    // Broadcasts one datagram; false with `err` filled on a socket error.
    bool broadcast(const QString &text, SocketError *err = nullptr);

    // Datagrams go to `hook` instead of the sending socket (a capture, a simulated
    // network); an empty hook puts the socket back.
    void setSendHook(Hook hook) { sendHook_ = std::move(hook); }

    const SocketError &lastError() const { return lastError_; }
    void clearLastError() { lastError_ = SocketError(); }

private:
    Transport &transport_;
    Hook sendHook_;
    SocketError lastError_;
};
