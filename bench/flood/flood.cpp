// Flood benchmark of the receive side: one session on real sockets (inside a private
// network namespace) and a sender thread that floods the listening port and sends one
// colleague's message. Prints how long that message waits until it is shown, how the queue
// and memory grow, what was dropped, and the same figures for a quiet network as the
// reference of the run.
//
// Scenarios:
//   quiet     the colleague's message alone (reference)
//   garbage   100,000 datagrams: half garbage, half messages between two other users; the
//             message follows the flood
//   presence  100,000 announcements from 2,000 identities (each distinct, so nothing
//             coalesces); the message is sent half-way through the flood, while the presence
//             lane of the queue is full
//   messages  20,000 messages to this desk from 2,000 forged identities of one host, sent
//             from 127.0.0.66 within a second; the colleague's message follows from her own
//             desk (127.0.0.7)
// The receive timer ticks at its designed 120 ms (--tick-ms changes it for experiments).
#include "common/codec.h"
#include "common/prompter.h"
#include "messenger/app/messenger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

namespace
{
const QString kMe = QStringLiteral("[BENCH\\ME]");
const QString kColleague = QStringLiteral("[PC9\\COLLEAGUE]");

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Broadcasts from a plain socket of its own, as another workstation would.
class Sender
{
public:
    // `from`: a loopback address of its own (a desk of its own), sending to this desk
    // directly; 0: a broadcast from the namespace's address.
    explicit Sender(int port, uint32_t from = 0) : fd_(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        to_.sin_family = AF_INET;
        to_.sin_port = htons(static_cast<uint16_t>(port));
        to_.sin_addr.s_addr = htonl(from == 0 ? INADDR_BROADCAST : INADDR_LOOPBACK);
        if (from != 0) {
            sockaddr_in own{};
            own.sin_family = AF_INET;
            own.sin_addr.s_addr = htonl(from);
            ::bind(fd_, reinterpret_cast<const sockaddr *>(&own), sizeof own);
        }
    }
    ~Sender() { ::close(fd_); }
    void send(const QByteArray &bytes)
    {
        ::sendto(fd_, bytes.constData(), static_cast<size_t>(bytes.size()), 0,
                 reinterpret_cast<const sockaddr *>(&to_), sizeof to_);
    }

private:
    int fd_;
    sockaddr_in to_{};
};

struct Result {
    double waitMs = -1;
    qsizetype positionAtArrival = -1;
    qsizetype peakQueue = 0;
    long rssGrowthKb = 0;
    ReceiveQueue::Drops dropped;
};

ReceiveQueue::Drops operator-(const ReceiveQueue::Drops &a, const ReceiveQueue::Drops &b)
{
    ReceiveQueue::Drops d;
    d.unwanted = a.unwanted - b.unwanted;
    d.presence = a.presence - b.presence;
    d.messages = a.messages - b.messages;
    d.flood = a.flood - b.flood;
    return d;
}

// Runs one scenario: `flood` makes the datagrams of the flood (none for the reference); the
// colleague's message goes out after `messageAfter` of them.
Result runScenario(Messenger &session, int port, int count,
                   const std::function<QByteArray(int)> &flood, int paceUs, int messageAfter,
                   bool ownDesks = false)
{
    ReceiveQueue &queue = session.receiveQueue();
    const QString colleagueText = kColleague + kMe + QStringLiteral("COLLEAGUE> are you there? #") +
                                  QString::number(QDateTime::currentMSecsSinceEpoch());
    Result result;
    const long rssBefore = rssKb();
    const ReceiveQueue::Drops droppedBefore = queue.drops();
    std::atomic<qint64> sentAt{-1};
    QElapsedTimer clock;
    clock.start();

    QMetaObject::Connection peak =
        QObject::connect(&queue, &ReceiveQueue::queuedTextChanged, [&](const QString &) {
            result.peakQueue = qMax(result.peakQueue, queue.size());
        });
    // Connected after the session's own connection, so the message is queued by then.
    QMetaObject::Connection arrived = QObject::connect(
        &session.transport(), &Transport::datagramReceived, [&](const QString &text) {
            if (text == colleagueText)
                result.positionAtArrival = queue.cue().indexOf(colleagueText) + 1;
        });
    bool shown = false;
    QMetaObject::Connection filled =
        QObject::connect(&session, &Messenger::popupFilled, [&](int n) {
            if (session.popupSlots().state(n).message.contains(
                    colleagueText.mid(kColleague.size() + kMe.size()))) {
                result.waitMs = double(clock.nsecsElapsed() / 1000 - sentAt.load()) / 1000.0;
                shown = true;
            }
        });
    // The scenario ends once the message was shown and the whole flood has been sent and
    // read (half a second without the sender, for the socket to drain).
    std::atomic<bool> senderDone{false};
    int quietPolls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        quietPolls = senderDone ? quietPolls + 1 : 0;
        if (shown && quietPolls >= 5)
            QCoreApplication::exit(0);
    });
    poll.start(100);

    std::thread sender([&] {
        Sender out(port, ownDesks ? 0x7f000042 : 0);
        Sender colleague(port, ownDesks ? 0x7f000007 : 0);
        for (int i = 0; i <= count; ++i) {
            if (i == messageAfter) {
                sentAt = clock.nsecsElapsed() / 1000;
                colleague.send(Codec::encode(colleagueText));
            }
            if (i == count)
                break;
            out.send(flood(i));
            // About a burst of 100,000 in 2.7 s.
            if (paceUs > 0 && i % 37 == 36)
                std::this_thread::sleep_for(std::chrono::microseconds(paceUs));
        }
        senderDone = true;
    });
    // A message that is never shown ends the scenario after two minutes.
    QTimer::singleShot(120 * 1000, [] { QCoreApplication::exit(1); });
    QCoreApplication::exec();
    sender.join();
    QObject::disconnect(peak);
    QObject::disconnect(arrived);
    QObject::disconnect(filled);
    if (!shown)
        result.waitMs = -1;
    result.rssGrowthKb = rssKb() - rssBefore;
    result.dropped = queue.drops() - droppedBefore;
    return result;
}

void print(const char *name, const Result &r, int tickMs)
{
    std::printf(
        "%-9s wait %9.1f ms  position %6lld  peak queue %6lld  dropped: %7llu not for "
        "this copy, %6llu presence, %llu messages, %llu over a sender's share  rss growth %6ld "
        "kB  (tick %d ms)\n",
        name, r.waitMs, static_cast<long long>(r.positionAtArrival),
        static_cast<long long>(r.peakQueue), static_cast<unsigned long long>(r.dropped.unwanted),
        static_cast<unsigned long long>(r.dropped.presence),
        static_cast<unsigned long long>(r.dropped.messages),
        static_cast<unsigned long long>(r.dropped.flood), r.rssGrowthKb, tickMs);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int count = 100000;
    int identities = 2000;
    int presenceTick = ReceiveQueue::TickMs;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--count"))
            count = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--identities"))
            identities = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--tick-ms"))
            presenceTick = args[i + 1].toInt();
    }
    qputenv("COMPUTERNAME", "bench");
    qputenv("USERNAME", "me");
    QTemporaryDir folder;
    Options options;
    options.displayName = QStringLiteral("ME");
    options.listenPort = 4111;
    options.sendPort = 4112;
    options.playSound = false;
    options.startWithDesktop = false;
    if (!SettingsFile::save(SettingsFile::path(folder.path()), options, 0, 0))
        return 1;
    SilentPrompter prompter;
    Messenger session(folder.path(), prompter);
    session.setSilent(true);
    if (session.start(QSizeF(15360, 11520)) != Messenger::StartResult::Running) {
        std::fprintf(stderr, "flood: the session did not start\n");
        return 1;
    }
    // Let the start-up's own announcements and their echo drain first.
    QTimer::singleShot(1500, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    const int port = options.listenPort;
    std::mt19937 random(12345);
    std::vector<QByteArray> garbage;
    for (int i = 0; i < 64; ++i) {
        QByteArray bytes(16 + int(random() % 200), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random() % 256);
        bytes.replace(']', '.');
        garbage.push_back(bytes);
    }
    const auto quiet = [](int) { return QByteArray(); };
    const auto garbageAndOthers = [&garbage](int i) {
        if (i % 2 == 0)
            return garbage[std::size_t(i / 2) % garbage.size()];
        return QByteArray("[PC2\\ANN][PC3\\BOB]ANN> a message for Bob, not for this copy #") +
               QByteArray::number(i);
    };
    const auto announcements = [identities](int i) {
        const int who = i % identities;
        return QByteArray("***[FLOOD") + QByteArray::number(who) + "\\U" + QByteArray::number(who) +
               "]=USER " + QByteArray::number(who);
    };

    const auto forgedMessages = [identities](int i) {
        const int who = i % identities;
        return QByteArray("[EVIL") + QByteArray::number(who) + "\\X]" + kMe.toLatin1() +
               "X> buy now #" + QByteArray::number(i);
    };

    const int designedTick = session.receiveQueue().timerInterval();
    const Result reference = runScenario(session, port, 0, quiet, 0, 0);
    print("quiet", reference, designedTick);
    const Result flood = runScenario(session, port, count, garbageAndOthers, 1000, count);
    print("garbage", flood, designedTick);
    const Result messages =
        runScenario(session, port, count / 5, forgedMessages, 0, count / 5, true);
    print("messages", messages, designedTick);
    session.receiveQueue().setTimerInterval(presenceTick);
    const Result presence = runScenario(session, port, count, announcements, 1000, count / 2);
    print("presence", presence, presenceTick);
    std::printf("garbage: the colleague waits %.1f ms (quiet: %.1f ms, ratio %.2f); memory "
                "grows by %.2f MB\n",
                flood.waitMs, reference.waitMs,
                reference.waitMs > 0 ? flood.waitMs / reference.waitMs : 0.0,
                flood.rssGrowthKb / 1024.0);
    std::printf("presence: the colleague's message, sent half-way through the flood, is shown "
                "after %.1f ms (quiet: %.1f ms; goal: within 1 s); it was number %lld in the "
                "dispatcher's order; memory grows by %.2f MB (quiet: %.2f MB; goal: within "
                "+5 MB); messages for this copy dropped: %llu (goal: none)\n",
                presence.waitMs, reference.waitMs,
                static_cast<long long>(presence.positionAtArrival), presence.rssGrowthKb / 1024.0,
                reference.rssGrowthKb / 1024.0,
                static_cast<unsigned long long>(presence.dropped.messages));
    std::printf("messages: the colleague's message after %d forged ones is shown after %.1f ms "
                "(goal: within seconds); it was number %lld in the dispatcher's order; "
                "messages kept from the flood at most %lld, dropped over the sender's share %llu, "
                "dropped for room %llu\n",
                count / 5, messages.waitMs, static_cast<long long>(messages.positionAtArrival),
                static_cast<long long>(messages.peakQueue),
                static_cast<unsigned long long>(messages.dropped.flood),
                static_cast<unsigned long long>(messages.dropped.messages));
    return presence.waitMs >= 0 && messages.waitMs >= 0 ? 0 : 1;
}
