/*
 * A taken route counts as sent. Otherwise the hook or socket sends it, and only failures overwrite
 * lastError.
 */
#include "outbox.h"

bool Outbox::broadcast(const QString &text, SocketError *err)
{
    SocketError error;
    if (route_ && route_(text)) {
        if (err)
            *err = error;
        return true;
    }
    const bool ok = sendHook_ ? sendHook_(text, &error) : transport_.send(text, &error);
    if (!ok)
        lastError_ = error;
    if (err)
        *err = error;
    return ok;
}
