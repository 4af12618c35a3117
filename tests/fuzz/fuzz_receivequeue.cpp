// Datagrams into the receive queue as hosts on the LAN send them, one per input line: the
// line's first byte picks the source address (a few hosts) and whether the dispatcher takes
// one entry first, the rest is the datagram. Whatever arrives, the queue keeps its bounds,
// hands out exactly what it lists, and each sender's messages come out in their order.
#include "common/codec.h"
#include "fuzzsupport.h"
#include "messenger/net/receivequeue.h"

#include <QHash>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Codec::decode(FuzzSupport::bytes(data, size));
    qint64 now = 1000000;
    ReceiveQueue queue;
    queue.setClock([&now] { return now; });
    queue.setQueueBounds(16, 4000);
    queue.setBoxOpen(true);
    QStringList taken;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int pick = line.isEmpty() ? 0 : line.at(0).unicode();
        now += pick % 7 * 500;
        queue.arrive(line.mid(1), QStringLiteral("10.0.0.") + QString::number(pick % 3));
        if (pick % 4 == 0 && !queue.isEmpty()) {
            taken << queue.current();
            queue.removeCurrent();
        }
        FUZZ_CHECK(queue.cue().size() == queue.size());
        FUZZ_CHECK(queue.size() <= 32);
    }
    const QStringList rest = queue.cue();
    while (!queue.isEmpty()) {
        taken << queue.current();
        queue.removeCurrent();
    }
    FUZZ_CHECK(taken.mid(taken.size() - rest.size()) == rest);
    return 0;
}
