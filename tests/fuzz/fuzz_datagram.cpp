// The receiver's classification and splits of a datagram: a presence datagram splits at its
// first "=", a message at its first two "]", and the parts of a message put together give
// the datagram back.
#include "common/codec.h"
#include "fuzzsupport.h"
#include "messenger/net/datagram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Codec::decode(FuzzSupport::bytes(data, size));
    const Datagram::Kind kind = Datagram::classify(text);

    const Datagram::Presence presence = Datagram::splitPresence(text);
    if (kind != Datagram::Kind::Presence)
        FUZZ_CHECK(!presence.ok);
    if (presence.ok) {
        FUZZ_CHECK(presence.marker == text.left(3));
        FUZZ_CHECK(!presence.identity.contains(QLatin1Char('=')));
        FUZZ_CHECK(presence.identity == Codec::upper(presence.identity));
        FUZZ_CHECK(3 + presence.identity.size() + 1 + presence.name.size() == text.size());
    }

    const Datagram::Message message = Datagram::splitMessage(text);
    FUZZ_CHECK(message.ok == (text.count(QLatin1Char(']')) >= 2));
    if (message.ok) {
        FUZZ_CHECK(Datagram::message(message.sender, message.recipient, message.body) == text);
        FUZZ_CHECK(message.sender.endsWith(QLatin1Char(']')));
        FUZZ_CHECK(message.recipient.endsWith(QLatin1Char(']')));
        FUZZ_CHECK(message.sender.count(QLatin1Char(']')) == 1);
        FUZZ_CHECK(message.recipient.count(QLatin1Char(']')) == 1);
    }
    return 0;
}
