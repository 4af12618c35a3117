// Files between two desks, each a FileTransfers joined by an in-memory link that delivers one
// step per turn of the event loop and keeps a backlog as a socket would (so the sender's
// flow control is what paces it). The download folder is checked after every run: a file
// arrives byte for byte or not at all, nothing half-written is left behind, and whatever a
// colleague's desk sends (a lying size, a name with path parts, a flood of offers) stays
// inside the folder and the limits.
#include "messenger/desks/filedeliveries.h"
#include "messenger/desks/filetransfers.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#include <sys/stat.h>

namespace
{
// Upper bound for every wait on the event loop; a hung transfer fails the test after this long
// instead of blocking forever.
constexpr int kWaitMs = 30000;
// Each desk's identity is the bracketed form that nameOf below cuts down to the bare name.
const QString kAlice = QStringLiteral("[PC1\\ALICE]");
const QString kBob = QStringLiteral("[PC2\\BOB]");

// Returns n bytes from a generator seeded with n + 1, so a given size always yields the same
// content and a failure repeats on rerun; n = 0 seeds with 1 and returns an empty array.
QByteArray randomBytes(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator gen(quint32(n + 1));
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

// Two desks and the link between them.
struct Office {
    // Temporary root that holds alice's outbox and both download folders; everything under it is
    // removed when the Office is destroyed.
    QTemporaryDir root;
    // Both desks are created in start(), after the config lambdas that capture this Office exist,
    // and live as long as the Office.
    std::unique_ptr<FileTransfers> alice, bob;
    // Raised by send and lowered by deliver, so it always equals the bytes of steps still queued
    // on the event loop for that sender.
    QHash<QString, qint64> backlog; // identity of the sender -> bytes not delivered
    // Once set, send and backlog answer as if the peer were gone, and deliver drops steps that
    // were already queued.
    bool cut = false;
    bool dropFromAlice = false; // a stalled sender: alice's steps vanish
    // A value of 0 or more replaces bob's free-space probe in start(); -1 leaves the real disk
    // check in place.
    qint64 bobFree = -1;        // bob's free space; -1: the real one
    QList<QByteArray> fromBob;  // steps bob sent, for tests that check his answers
    FileLimits bobLimits;

    QString outbox() const { return root.filePath(QStringLiteral("out")); }
    QString downloads() const { return root.filePath(QStringLiteral("Downloads")); }

    // Builds one desk's config: sending and backlog work only toward the given peer, and every
    // accepted step is queued so it arrives on a later turn of the event loop, as over a socket.
    FileTransfers::Config config(const QString &self, const QString &peer, const QString &folder,
                                 const FileLimits &limits)
    {
        FileTransfers::Config c;
        c.downloadFolder = folder;
        c.limits = limits;
        // Strips the five leading characters and the closing bracket: "[PC1\\ALICE]" has 11
        // characters, so mid(5, 5) gives "ALICE".
        c.nameOf = [](const QString &who) { return who.mid(5, who.size() - 6); };
        c.backlog = [this, self, peer](const QString &to) {
            // -1 for a cut link or for any desk but the peer, else the bytes this desk sent that
            // were not yet delivered.
            return cut || to != peer ? -1 : backlog.value(self);
        };
        c.send = [this, self, peer](const QString &to, quint64 id, const QByteArray &step) {
            // Refusing here is what a desk with no link looks like to the sender.
            if (cut || to != peer)
                return false;
            if (self == kBob)
                fromBob << step;
            // The step counts as sent but never reaches bob and never raises the backlog, so alice
            // is not throttled and bob only notices the silence.
            if (self == kAlice && dropFromAlice)
                return true;
            // Counted before queueing so the sender's next backlog query already includes this
            // step.
            backlog[self] += step.size();
            // Queued, not direct, so delivery waits for the event loop and the sender's send
            // returns first; alice serves as the context object for both directions.
            QMetaObject::invokeMethod(
                alice.get(), [this, self, peer, id, step] { deliver(self, peer, id, step); },
                Qt::QueuedConnection);
            return true;
        };
        if (self == kBob)
            c.freeSpace = [this] { return bobFree; };
        return c;
    }
    // Hands one queued step to the receiving desk and then tells the sender its backlog shrank,
    // which lets the sender's flow control queue the next steps.
    void deliver(const QString &from, const QString &to, quint64 id, const QByteArray &step)
    {
        // Steps that were already queued when the link was cut are lost, as on a broken
        // connection.
        if (cut)
            return;
        // Lowered before written() so the sender sees the drained backlog when it is notified.
        backlog[from] -= step.size();
        FileTransfers *sender = from == kAlice ? alice.get() : bob.get();
        FileTransfers *receiver = to == kAlice ? alice.get() : bob.get();
        receiver->step(from, id, step);
        sender->written(to);
    }
    // Creates both desks; limits apply to bob only, and alice downloads into a separate folder so
    // that bob's folder holds only what alice sent.
    void start(const FileLimits &limits = {})
    {
        bobLimits = limits;
        QDir().mkpath(outbox());
        alice = std::make_unique<FileTransfers>(
            config(kAlice, kBob, root.filePath(QStringLiteral("alice-dl")), {}));
        auto c = config(kBob, kAlice, downloads(), limits);
        if (bobFree < 0)
            c.freeSpace = nullptr;
        bob = std::make_unique<FileTransfers>(c);
    }
    // Sets cut first so that deliveries still queued are dropped, then tells each desk that its
    // peer is gone.
    void cutLink()
    {
        cut = true;
        alice->lost(kBob);
        bob->lost(kAlice);
    }
    // Writes a file into alice's outbox and returns its path, or an empty string if it cannot be
    // written, so the following send then fails.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(QDir(outbox()).filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return f.fileName();
    }
    // Everything in bob's download folder, hidden files included.
    QStringList received() const
    {
        // Sorted by name, and hidden files count, so a leftover temporary file whose name starts
        // with '.' is caught.
        return QDir(downloads()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QByteArray content(const QString &name) const
    {
        QFile f(QDir(downloads()).filePath(name));
        // A placeholder instead of an empty array keeps a missing file from comparing equal to an
        // empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// Reads the result argument, at index 1, of the last finished signal the spy saw.
FileTransfers::Result lastResult(const QSignalSpy &spy)
{
    return spy.last().at(1).value<FileTransfers::Result>();
}
} // namespace

class TestFileTransfers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arrivesByteForByte_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        // A zero-byte file must still be created and reported as Saved.
        QTest::newRow("empty file") << QList<int>{0};
        QTest::newRow("one byte") << QList<int>{1};
        QTest::newRow("exactly one chunk") << QList<int>{FileWire::ChunkBytes};
        QTest::newRow("many chunks, past the low water mark") << QList<int>{3 * 1024 * 1024 + 17};
        // A zero-byte file between two others checks that an empty file does not end the sequence
        // of several.
        QTest::newRow("several files") << QList<int>{5000, 0, 200000};
    }
    void arrivesByteForByte()
    {
        QFETCH(QList<int>, sizes);
        Office o;
        o.start();
        QStringList paths;
        QList<QByteArray> contents;
        for (int i = 0; i < sizes.size(); ++i) {
            contents << randomBytes(sizes.at(i));
            paths << o.write(QStringLiteral("scan %1.pdf").arg(i), contents.last());
        }
        QSignalSpy offered(o.bob.get(), &FileTransfers::offered);
        QSignalSpy sent(o.alice.get(), &FileTransfers::finished);
        QSignalSpy got(o.bob.get(), &FileTransfers::finished);
        QString why;
        // A zero key means refusal, and why then holds the reason.
        const quint64 key = o.alice->send(kBob, paths, &why);
        QVERIFY2(key, qPrintable(why));
        QVERIFY(offered.wait(kWaitMs));
        // The offered signal carries the offer key at index 0 and the file list at index 3.
        const auto files = offered.first().at(3).value<QList<FileWire::File>>();
        QCOMPARE(files.size(), sizes.size());
        QCOMPARE(files.first().size, qint64(sizes.first()));
        // The offer key comes from bob's signal; it need not equal alice's key.
        QVERIFY(o.bob->accept(offered.first().at(0).toULongLong()));
        // Both sides have to report the end: alice only after bob's answer has come back over the
        // link.
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, kWaitMs);
        QCOMPARE(got.size(), 1);
        QCOMPARE(lastResult(sent), FileTransfers::Result::Saved);
        QCOMPARE(lastResult(got), FileTransfers::Result::Saved);
        QStringList expected;
        for (int i = 0; i < sizes.size(); ++i)
            expected << QStringLiteral("scan %1.pdf").arg(i);
        // Names are compared sorted, as received() returns them; "scan 0.pdf" through "scan 2.pdf"
        // already sort in index order.
        QCOMPARE(o.received(), expected);
        for (int i = 0; i < sizes.size(); ++i)
            QCOMPARE(o.content(expected.at(i)), contents.at(i));
        // Readable as any file the person saves, not only while it was being written.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QFileInfo info(QDir(o.downloads()).filePath(expected.first()));
        // The group read bit must follow the process umask: present unless the mask clears 040.
        QCOMPARE(int(info.permissions() & QFileDevice::ReadGroup) != 0, (mask & 040) == 0);
        // No transfer may linger in either desk after it ends.
        QCOMPARE(o.alice->active(), 0);
        QCOMPARE(o.bob->active(), 0);
    }

    void declinedOrUnansweredWritesNothing_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("declined") << true;
        QTest::newRow("not answered") << false;
    }
    void declinedOrUnansweredWritesNothing()
    {
        QFETCH(bool, answer);
        Office o;
        FileLimits limits;
        // Only the unanswered row needs the short 50 ms offer timeout; the long one keeps it from
        // expiring while the decline is sent.
        limits.offerMs = answer ? 60000 : 50;
        o.start(limits);
        QSignalSpy offered(o.bob.get(), &FileTransfers::offered);
        QSignalSpy sent(o.alice.get(), &FileTransfers::finished);
        QSignalSpy log(o.bob.get(), &FileTransfers::logEntry);
        QString why;
        QVERIFY(o.alice->send(kBob, {o.write("referral.pdf", "x")}, &why));
        QVERIFY(offered.wait(kWaitMs));
        if (answer)
            QVERIFY(o.bob->decline(offered.first().at(0).toULongLong()));
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, kWaitMs);
        QCOMPARE(lastResult(sent),
                 answer ? FileTransfers::Result::Declined : FileTransfers::Result::TimedOut);
        QCOMPARE(o.received(), QStringList());
        // Exactly one log entry, naming the file, for either ending.
        QCOMPARE(log.size(), 1);
        QVERIFY(log.first().first().toString().contains("referral.pdf"));
        // An answer after the end changes nothing.
        QVERIFY(!o.bob->accept(offered.first().at(0).toULongLong()));
    }

    void sameNameTwiceKeepsBoth()
    {
        Office o;
        o.start();
        QSignalSpy offered(o.bob.get(), &FileTransfers::offered);
        QSignalSpy got(o.bob.get(), &FileTransfers::finished);
        QVERIFY(QDir().mkpath(o.downloads()));
        // A file already in the folder under the same name must stay untouched.
        QFile mine(QDir(o.downloads()).filePath("xray.report.txt"));
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
        mine.close();
        for (const QByteArray &text : {QByteArray("first"), QByteArray("second")}) {
            QString why;
            QVERIFY(o.alice->send(kBob, {o.write("xray.report.txt", text)}, &why));
            QVERIFY(offered.wait(kWaitMs));
            QVERIFY(o.bob->accept(offered.last().at(0).toULongLong()));
            // Waits until each offer seen so far has finished before sending the next, so the
            // second copy sees the first already saved.
            QTRY_COMPARE_WITH_TIMEOUT(got.size(), offered.size(), kWaitMs);
            QCOMPARE(lastResult(got), FileTransfers::Result::Saved);
        }
        // The number goes before the last suffix, ".txt", not the first dot; " (2)" sorts before
        // ".txt" because a space sorts before a dot.
        QCOMPARE(o.received(),
                 QStringList({"xray.report (2).txt", "xray.report (3).txt", "xray.report.txt"}));
        QCOMPARE(o.content("xray.report.txt"), QByteArray("mine"));
        QCOMPARE(o.content("xray.report (2).txt"), QByteArray("first"));
        QCOMPARE(o.content("xray.report (3).txt"), QByteArray("second"));
    }

    // Whatever ends a transfer midway, no part of the file is left in the folder.
    void endedMidwayLeavesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<FileTransfers::Result>("senderSees");
        QTest::newRow("sender cancels") << "sender" << FileTransfers::Result::Cancelled;
        QTest::newRow("receiver cancels") << "receiver" << FileTransfers::Result::Failed;
        QTest::newRow("link cut") << "cut" << FileTransfers::Result::Failed;
        QTest::newRow("sender stalls") << "stall" << FileTransfers::Result::Failed;
        QTest::newRow("disk fills") << "disk" << FileTransfers::Result::Failed;
    }
    void endedMidwayLeavesNothing()
    {
        QFETCH(QString, how);
        QFETCH(FileTransfers::Result, senderSees);
        Office o;
        FileLimits limits;
        // A 200 ms stall limit for the stall row; otherwise 60 s, which no run here reaches.
        limits.stallMs = how == "stall" ? 200 : 60000;
        // Reports a large free space so the check at accept time passes, and is cut to 1000 bytes
        // midway in the disk row.
        o.bobFree = how == "disk" ? qint64(1) << 40 : -1;
        o.start(limits);
        QSignalSpy offered(o.bob.get(), &FileTransfers::offered);
        QSignalSpy progress(o.bob.get(), &FileTransfers::progress);
        QSignalSpy sent(o.alice.get(), &FileTransfers::finished);
        QSignalSpy got(o.bob.get(), &FileTransfers::finished);
        QString why;
        const quint64 key =
            o.alice->send(kBob, {o.write("big.tif", randomBytes(8 * 1024 * 1024))}, &why);
        QVERIFY(offered.wait(kWaitMs));
        QVERIFY(o.bob->accept(offered.first().at(0).toULongLong()));
        // Midway: the first megabyte is written.
        QVERIFY(progress.wait(kWaitMs));
        if (how != "stall") {                 // (a stall may have ended it already)
            // While in progress, the only entry is the hidden temporary file, not the final name.
            QCOMPARE(o.received().size(), 1); // the temporary file
            QVERIFY(o.received().first().startsWith('.'));
        }
        if (how == "sender")
            o.alice->cancel(key);
        else if (how == "receiver")
            o.bob->cancel(offered.first().at(0).toULongLong());
        else if (how == "cut")
            o.cutLink();
        else if (how == "stall")
            o.dropFromAlice = true;
        else
            o.bobFree = 1000;
        // Both sides must report an end whatever caused it; the receiver's result must not be
        // Saved, and the sender's is fixed per row.
        QTRY_COMPARE_WITH_TIMEOUT(got.size(), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, kWaitMs);
        QVERIFY(lastResult(got) != FileTransfers::Result::Saved);
        QCOMPARE(lastResult(sent), senderSees);
        // The temporary file has to be gone too, not only the final name absent.
        QCOMPARE(o.received(), QStringList());
        QCOMPARE(o.bob->active(), 0);
    }

    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no channel to that desk") << "windows"
                                                 << "no private channel";
        QTest::newRow("a folder") << "folder"
                                  << "is a folder";
        QTest::newRow("a file that is not there") << "missing"
                                                  << "not a file";
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        Office o;
        o.start();
        QSignalSpy offered(o.bob.get(), &FileTransfers::offered);
        // A valid file comes first, so a bad entry later in the list has to refuse the whole send.
        QStringList paths{o.write("a.txt", "a")};
        QString to = kBob;
        if (what == "windows")
            to = QStringLiteral("[WIN7\\CAROL]");
        else if (what == "folder")
            paths << o.outbox();
        else
            paths << QDir(o.outbox()).filePath("gone.txt");
        QString why;
        QCOMPARE(o.alice->send(to, paths, &why), quint64(0));
        QVERIFY2(why.contains(reason), qPrintable(why));
        // Zero backlog means not a single step reached the link.
        QCOMPARE(o.backlog.value(kAlice), qint64(0));
        QCOMPARE(o.alice->active(), 0);
    }

    // A script's send waits for every recipient and reports the worst result.
    void scriptedSendWaitsForTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<FileTransfers::Result>("result");
        QTest::addColumn<int>("offers");
        QTest::newRow("saved") << "accept" << QStringList{kBob} << FileTransfers::Result::Saved
                               << 1;
        QTest::newRow("declined") << "decline" << QStringList{kBob}
                                  << FileTransfers::Result::Declined << 1;
        QTest::newRow("not answered")
            << "" << QStringList{kBob} << FileTransfers::Result::TimedOut << 1;
        // One recipient without a link refuses the whole send up front, so bob is not offered
        // anything either.
        QTest::newRow("one desk without the channel: nothing is offered")
            << "accept" << QStringList{kBob, "[WIN\\CAROL]"} << FileTransfers::Result::Refused << 0;
    }
    void scriptedSendWaitsForTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, to);
        QFETCH(FileTransfers::Result, result);
        QFETCH(int, offers);
        Office o;
        FileLimits limits;
        // An empty answer leaves the offer unanswered, so it times out after 50 ms.
        limits.offerMs = answer.isEmpty() ? 50 : 60000;
        o.start(limits);
        int offered = 0;
        // Answers each offer as soon as bob emits it, standing in for the person at bob's desk
        // while send waits for the outcome.
        connect(o.bob.get(), &FileTransfers::offered, this, [&](quint64 key) {
            ++offered;
            if (answer == "accept")
                o.bob->accept(key);
            else if (answer == "decline")
                o.bob->decline(key);
        });
        const FileDeliveries::Outcome out =
            FileDeliveries::send(*o.alice, to, {"Bob", "Carol"}, {o.write("a.txt", "abc")});
        QCOMPARE(out.result, result);
        QCOMPARE(offered, offers);
        QVERIFY(!out.lines.isEmpty());
        if (result == FileTransfers::Result::Saved)
            QCOMPARE(out.lines, QStringList{"Bob: saved"});
        QCOMPARE(o.received(),
                 result == FileTransfers::Result::Saved ? QStringList{"a.txt"} : QStringList());
    }

    void progressText_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        const qint64 mb = 1024 * 1024;
        // Without progress or elapsed time there is no rate and no time left.
        QTest::newRow("nothing yet") << qint64(0) << 80 * mb << qint64(0) << "0 bytes of 80 MB";
        // At 100 ms no rate is given yet.
        QTest::newRow("too early for a rate") << mb << 80 * mb << qint64(100) << "1.0 MB of 80 MB";
        QTest::newRow("seconds left")
            << 12 * mb << 80 * mb << qint64(3000) << "12 MB of 80 MB, 4.0 MB/s, 17 s left";
        QTest::newRow("minutes left")
            << 1 * mb << 600 * mb << qint64(1000) << "1.0 MB of 600 MB, 1.0 MB/s, 10 min left";
        // A finished transfer shows neither rate nor time left.
        QTest::newRow("done") << 80 * mb << 80 * mb << qint64(9000) << "80 MB of 80 MB";
        QTest::newRow("small sizes") << qint64(500) << qint64(1500) << qint64(1000)
                                     << "500 bytes of 1.5 KB, 500 bytes/s, 2 s left";
    }
    void progressText()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        QCOMPARE(FileTransfers::progressText(done, total, elapsedMs), text);
    }

    void diskTooSmallIsFoundBeforeWriting()
    {
        Office o;
        // Reports 100 MiB free for bob; a 40 MiB file is still expected to be refused on accept.
        o.bobFree = 100 * 1024 * 1024;
        o.start();
        QSignalSpy offered(o.bob.get(), &FileTransfers::offered);
        QSignalSpy sent(o.alice.get(), &FileTransfers::finished);
        QString why;
        QVERIFY(o.alice->send(kBob, {o.write("a.bin", randomBytes(40 * 1024 * 1024))}, &why));
        QVERIFY(offered.wait(kWaitMs));
        // Refused at accept, before any data is written.
        QVERIFY(!o.bob->accept(offered.first().at(0).toULongLong()));
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, kWaitMs);
        QCOMPARE(lastResult(sent), FileTransfers::Result::Failed);
        // The sender's finished signal carries the reason at index 2.
        QVERIFY(sent.last().at(2).toString().contains("disk space"));
        QCOMPARE(o.received(), QStringList());
    }
};

// A colleague's desk that does not play by the rules, driven step by step.
class TestHostileFileSteps : public QObject
{
    Q_OBJECT
    struct Desk {
        // Only the download folder lives under it, so everything() sees exactly what the desk
        // created.
        QTemporaryDir root;
        // Every step the desk sends back, in order; the tests read only the last.
        QList<QByteArray> answers;
        std::unique_ptr<FileTransfers> files;
        QString folder() const { return root.filePath(QStringLiteral("dl")); }
        explicit Desk(const FileLimits &limits = {})
        {
            FileTransfers::Config c;
            c.downloadFolder = folder();
            c.limits = limits;
            // Takes every answer and reports success, so steps go nowhere and nothing comes back.
            c.send = [this](const QString &, quint64, const QByteArray &step) {
                answers << step;
                return true;
            };
            // A backlog of 0 keeps the desk from ever pausing its answers.
            c.backlog = [](const QString &) { return qint64(0); };
            files = std::make_unique<FileTransfers>(c);
        }
        FileWire lastAnswer() const
        {
            FileWire w;
            // A default FileWire if nothing was sent or the last answer does not parse, so a kind
            // comparison then fails.
            return !answers.isEmpty() && FileWire::parse(answers.last(), &w) ? w : FileWire();
        }
        QStringList everything() const
        {
            QStringList all;
            // Lists every entry under root, recursively and including hidden ones, relative to
            // root and sorted, so "dl" itself shows once it is created.
            QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                all << QDir(root.path()).relativeFilePath(it.next());
            all.sort();
            return all;
        }
    };
    // Hands the step to the desk directly, as sent by alice, so its effects can be checked right
    // after without the event loop.
    static void feed(Desk &d, quint64 id, const FileWire &w)
    {
        d.files->step(kAlice, id, w.encode());
    }
    // SHA-256 of the bytes, for building end steps with a matching or non-matching checksum.
    static QByteArray sha(const QByteArray &b)
    {
        return QCryptographicHash::hash(b, QCryptographicHash::Sha256);
    }

private Q_SLOTS:
    void namesStayInsideTheFolder_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("saved");
        QTest::newRow("parent parts") << "../../.bashrc"
                                      << "bashrc";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "passwd";
        QTest::newRow("windows path") << "..\\..\\boot.ini"
                                      << "boot.ini";
        QTest::newRow("dot dot") << ".."
                                 << "file";
    }
    void namesStayInsideTheFolder()
    {
        QFETCH(QString, offered);
        QFETCH(QString, saved);
        Desk d;
        QSignalSpy asked(d.files.get(), &FileTransfers::offered);
        // Offers one 3-byte file; the following chunk and end steps complete it.
        feed(d, 7, FileWire::offer({{offered, 3}}));
        QCOMPARE(asked.size(), 1);
        QVERIFY(d.files->accept(asked.first().at(0).toULongLong()));
        feed(d, 7, FileWire::chunk(0, 0, "abc"));
        feed(d, 7, FileWire::end(0, sha("abc")));
        QCOMPARE(d.lastAnswer().kind, FileWire::Kind::Saved);
        // The only file lands directly in dl, under the name from the row.
        QCOMPARE(d.everything(), QStringList({"dl", "dl/" + saved}));
    }

    // Data that does not fit the offer stops the transfer and leaves nothing.
    void lyingSenderIsStopped_data()
    {
        QTest::addColumn<QList<FileWire>>("steps");
        // Both offered files are 10 bytes long, so ten bytes fill file 0 exactly.
        const QByteArray ten(10, 'x');
        QTest::newRow("more than offered")
            << QList<FileWire>{FileWire::chunk(0, 0, ten), FileWire::chunk(0, 10, "y")};
        // The first chunk starts at offset 3, not 0.
        QTest::newRow("a gap") << QList<FileWire>{FileWire::chunk(0, 3, "abc")};
        // File 1 arrives while file 0 is still incomplete.
        QTest::newRow("another file's index") << QList<FileWire>{FileWire::chunk(1, 0, "abc")};
        QTest::newRow("ended short")
            << QList<FileWire>{FileWire::chunk(0, 0, "abc"), FileWire::end(0, sha("abc"))};
        QTest::newRow("wrong checksum")
            << QList<FileWire>{FileWire::chunk(0, 0, ten), FileWire::end(0, sha("other"))};
    }
    void lyingSenderIsStopped()
    {
        QFETCH(QList<FileWire>, steps);
        Desk d;
        QSignalSpy asked(d.files.get(), &FileTransfers::offered);
        QSignalSpy done(d.files.get(), &FileTransfers::finished);
        feed(d, 9, FileWire::offer({{"a.txt", 10}, {"b.txt", 10}}));
        QVERIFY(d.files->accept(asked.first().at(0).toULongLong()));
        for (const FileWire &w : steps)
            feed(d, 9, w);
        // Fed synchronously, so the transfer must already have ended after the last step.
        QCOMPARE(done.size(), 1);
        QCOMPARE(lastResult(done), FileTransfers::Result::Failed);
        QCOMPARE(d.lastAnswer().kind, FileWire::Kind::ReceiverStop);
        // The partial file is removed; only the empty folder remains.
        QCOMPARE(d.everything(), QStringList({"dl"}));
    }

    void offersOverTheLimitsAreDeclinedUnasked_data()
    {
        QTest::addColumn<QList<FileWire::File>>("files");
        const qint64 mb = 1024 * 1024;
        QTest::newRow("one file too big") << QList<FileWire::File>{{"a", 10 * mb + 1}};
        QTest::newRow("together too big")
            << QList<FileWire::File>{{"a", 10 * mb}, {"b", 10 * mb}, {"c", 1}};
        // Six files against the five allowed per offer.
        QTest::newRow("too many files") << QList<FileWire::File>(6, {"a", 1});
        QTest::newRow("sizes that overflow")
            << QList<FileWire::File>{{"a", 10 * mb}, {"b", std::numeric_limits<qint64>::max()}};
    }
    void offersOverTheLimitsAreDeclinedUnasked()
    {
        QFETCH(QList<FileWire::File>, files);
        FileLimits limits;
        limits.perFile = 10 * 1024 * 1024;
        limits.perOffer = 20 * 1024 * 1024;
        limits.filesPerOffer = 5;
        Desk d(limits);
        QSignalSpy asked(d.files.get(), &FileTransfers::offered);
        feed(d, 1, FileWire::offer(files));
        // Declined without showing the person anything.
        QCOMPARE(asked.size(), 0);
        QCOMPARE(d.lastAnswer().kind, FileWire::Kind::Decline);
        QCOMPARE(d.lastAnswer().reason, FileWire::Reason::Limits);
        // Chunks after the decline are dropped.
        feed(d, 1, FileWire::chunk(0, 0, "abc"));
        // Not even the folder is created: nothing is written for an offer that was never accepted.
        QCOMPARE(d.everything(), QStringList());
    }

    void floodOfOffersIsDeclinedAsBusy()
    {
        FileLimits limits;
        // At most 3 offers from one desk may wait for an answer at the same time.
        limits.waitingPerDesk = 3;
        Desk d(limits);
        QSignalSpy asked(d.files.get(), &FileTransfers::offered);
        for (quint64 id = 1; id <= 50; ++id)
            feed(d, id, FileWire::offer({{"spam.txt", 1}}));
        // Only the first three reach the person; the other 47 are answered Busy.
        QCOMPARE(asked.size(), 3);
        QCOMPARE(d.lastAnswer().reason, FileWire::Reason::Busy);
        // Offers still waiting count as active transfers.
        QCOMPARE(d.files->active(), 3);
        // Answering one makes room for the next.
        QVERIFY(d.files->decline(asked.first().at(0).toULongLong()));
        // Declining one frees a slot, so a new offer is shown again.
        feed(d, 51, FileWire::offer({{"real.txt", 1}}));
        QCOMPARE(asked.size(), 4);
    }
};

// Runs both test classes in one binary; the core application provides the event loop the queued
// deliveries need.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestFileTransfers t;
        // Results are ORed so the exit status is non-zero if either class fails; each object is
        // destroyed before the next class runs.
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestHostileFileSteps t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "test_filetransfers.moc"
