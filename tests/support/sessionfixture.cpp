/*
 * Captures a session outbox's datagrams, or fails every send from number failFrom on with the
 * chosen error.
 */
#include "sessionfixture.h"

namespace TestSupport
{
void SendCapture::install(Outbox &outbox)
{
    outbox.setSendHook([this](const QString &text, SocketError *err) {
        if (failFrom >= 0 && sent.size() >= failFrom) {
            if (err)
                *err = failure;
            return false;
        }
        sent << text;
        return true;
    });
}
} // namespace TestSupport
