// A big file between two desks over the desk channel (TLS on two loopback addresses of one
// workstation): the transfer's rate, the process's peak memory before and after, and how
// long a message takes to arrive while the file is on its way (one every 50 ms), against
// the same message on an idle link. Prints figures only; nothing here passes or fails.
//
//     bench/files/run [--mb N]      (default 300)
#include "messenger/desks/deskchannel.h"
#include "messenger/desks/filetransfers.h"
#include "messenger/net/datagram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
// Reads the process's peak resident memory (VmHWM) in kB. A line such as "VmHWM:   123456 kB"
// yields 123456. Returns -1 when the status file cannot be opened or has no such line.
qint64 peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// One end of the link: a channel and the file transfers on top of it. Both desks share the clock
// from main, so a send time noted for one desk can be compared with an arrival time on the other.
struct Desk {
    QString identity;
    QHostAddress address;
    QElapsedTimer *clock = nullptr;
    QList<qint64> latencies; // ms from sending to arrival, of the messages that arrived
    // Keyed by the whole datagram text, so an arrival is matched only by exact text. Each note
    // carries a new number, which keeps the keys distinct.
    QHash<QString, qint64> sentAt;
    std::unique_ptr<DeskChannel> channel;
    std::unique_ptr<FileTransfers> files;

    Desk(const QString &id, const QString &addr, const QString &folder, QElapsedTimer *c)
        : identity(id), address(addr), clock(c)
    {
        DeskChannel::Config cfg;
        cfg.folder = folder;
        // Both desks use the same port and differ only by their loopback listen address.
        cfg.port = 4116;
        cfg.listenAddress = address;
        cfg.ownIdentity = [this] { return identity; };
        cfg.ownName = [this] { return identity; };
        cfg.nameOf = [](const QString &who) { return who; };
        // Records a latency only for texts that were noted as sent, and accepts every text.
        cfg.arrive = [this](const QString &text) {
            if (sentAt.contains(text))
                latencies << clock->elapsed() - sentAt.value(text);
            return true;
        };
        channel = std::make_unique<DeskChannel>(cfg);
        // The transfer config is derived from the channel, so the channel must exist before this
        // line; the transfers are then attached to that same channel.
        FileTransfers::Config f = FileTransfers::channelConfig(channel.get());
        f.downloadFolder = QDir(folder).filePath(QStringLiteral("Downloads"));
        files = std::make_unique<FileTransfers>(f);
        files->attach(channel.get());
    }
};

// Pumps events, waiting at most 50 ms each turn, until done() holds or `ms` has passed. Returns
// done() once more, so a timeout gives false.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

QString makeFile(const QString &path, qint64 mb)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // A 1 MiB block with a repeating pattern; for i = 1 the value is 7919 >> 3 = 989, whose low
    // byte is 221. It is written `mb` times.
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 7919) >> 3);
    for (qint64 i = 0; i < mb; ++i)
        f.write(block);
    return path;
}

// Takes the list by value, so sorting leaves the caller's list untouched. The median is at size/2:
// for 20 values it is index 10, the upper of the two middle ones.
void report(const char *what, QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) {
        std::printf("%-34s no messages arrived\n", what);
        return;
    }
    std::printf("%-34s %lld messages, median %lld ms, max %lld ms\n", what,
                static_cast<long long>(v.size()), static_cast<long long>(v.at(v.size() / 2)),
                static_cast<long long>(v.last()));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qint64 mb = 300;
    const QStringList args = app.arguments();
    // The flag counts only when it is not the program name and a value follows it.
    if (const int i = int(args.indexOf(QStringLiteral("--mb"))); i > 0 && i + 1 < args.size())
        mb = args.at(i + 1).toLongLong();
    // Created under the current directory and removed when it goes out of scope.
    QTemporaryDir root(QDir::current().filePath(QStringLiteral("bench-files-XXXXXX")));
    QDir(root.path()).mkpath(QStringLiteral("a"));
    QDir(root.path()).mkpath(QStringLiteral("b"));
    QElapsedTimer clock;
    clock.start();
    Desk alice(QStringLiteral("[PC1\\ALICE]"), QStringLiteral("127.0.0.1"), root.filePath("a"),
               &clock);
    Desk bob(QStringLiteral("[PC2\\BOB]"), QStringLiteral("127.0.0.2"), root.filePath("b"), &clock);
    if (!alice.channel->start() || !bob.channel->start())
        return 1;
    // Alice learns of Bob from an announcement observed as if it came from Bob's address. The run
    // gives up if no link appears within 30 s.
    alice.channel->observe(Datagram::announce(bob.identity, QStringLiteral("N")), bob.address);
    if (!waitFor([&] { return alice.channel->hasLink(bob.identity); }, 30000))
        return 1;
    const QString path = makeFile(root.filePath(QStringLiteral("a/big.bin")), mb);

    int n = 0;
    // Notes the send time on Bob, the receiver, before routing, so Bob's arrive callback can find
    // it.
    const auto note = [&] {
        const QString text =
            Datagram::message(alice.identity, bob.identity, QStringLiteral("note %1").arg(++n));
        bob.sentAt.insert(text, clock.elapsed());
        alice.channel->route(text);
    };
    // Sends one note at a time and waits for each to arrive. A lost note only costs a 10 s wait.
    for (int i = 0; i < 20; ++i) {
        note();
        waitFor([&] { return bob.latencies.size() == i + 1; }, 10000);
    }
    const QList<qint64> idle = bob.latencies;
    // Cleared so the second report covers only the notes sent during the transfer.
    bob.latencies.clear();
    const qint64 peakBefore = peakKb();

    QObject::connect(bob.files.get(), &FileTransfers::offered, bob.files.get(),
                     [&](quint64 key) { bob.files->accept(key); });
    bool done = false;
    // Stays Failed if the transfer does not finish within the hour, so the output then reads "NOT
    // saved".
    FileTransfers::Result result = FileTransfers::Result::Failed;
    QObject::connect(alice.files.get(), &FileTransfers::finished, alice.files.get(),
                     [&](quint64, FileTransfers::Result r) {
                         done = true;
                         result = r;
                     });
    QTimer notes;
    QObject::connect(&notes, &QTimer::timeout, &notes, note);
    QString why;
    QElapsedTimer took;
    took.start();
    alice.files->send(bob.identity, {path}, &why);
    notes.start(50);
    waitFor([&] { return done; }, 3600 * 1000);
    // At least 1 ms, so the MB/s division never divides by zero.
    const qint64 ms = std::max<qint64>(1, took.elapsed());
    notes.stop();
    std::printf("file of %lld MB over the desk channel: %s in %.2f s, %.1f MB/s\n",
                static_cast<long long>(mb),
                result == FileTransfers::Result::Saved ? "saved" : "NOT saved", ms / 1000.0,
                mb * 1000.0 / ms);
    std::printf("peak memory (VmHWM): %lld KB before the file, %lld KB after\n",
                static_cast<long long>(peakBefore), static_cast<long long>(peakKb()));
    report("messages on an idle link:", idle);
    report("messages during the transfer:", bob.latencies);
    // Exits with 2 for a transfer that was not saved, and with 1 for a failed start or link.
    return result == FileTransfers::Result::Saved ? 0 : 2;
}
