// What the desk keeps in its program folder: its key pair (private to the user, replaced when
// others could read it), the pinned keys of colleagues, and the queue of messages on their
// way with its bounds.
#include "messenger/desks/deskkeys.h"
#include "messenger/desks/deskpins.h"
#include "messenger/desks/deskqueue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace
{
QByteArray fp(char c)
{
    return QByteArray(64, c);
}

DeskQueue::Entry entry(quint64 id, const QString &to, qint64 at, int bytes = 10)
{
    return {id, to, at, QByteArray(bytes, char('a' + id % 26))};
}
} // namespace

class TestDeskStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysMadeOnceAndPrivate()
    {
        QTemporaryDir dir;
        QString report;
        const DeskKeys made = DeskKeys::loadOrCreate(dir.path(), &report);
        QVERIFY(made.isValid());
        QCOMPARE(report, QString());
        QCOMPARE(QFile::permissions(DeskKeys::keyFile(dir.path())),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QVERIFY(DeskPins::validFingerprint(made.fingerprint()));
        // The next start reads the same pair.
        const DeskKeys again = DeskKeys::loadOrCreate(dir.path(), &report);
        QCOMPARE(again.fingerprint(), made.fingerprint());
        QCOMPARE(report, QString());
        QVERIFY(!QFile::exists(DeskKeys::keyFile(dir.path()) + QStringLiteral(".new")));
    }

    void keyReplaced_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("group can read") << 0640 << QByteArray();
        QTest::newRow("anyone can read") << 0644 << QByteArray();
        QTest::newRow("not a key") << 0600 << QByteArray("-----BEGIN PRIVATE KEY-----\nxx\n");
    }
    void keyReplaced()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QByteArray old = DeskKeys::loadOrCreate(dir.path()).fingerprint();
        const QString key = DeskKeys::keyFile(dir.path());
        if (!content.isEmpty()) {
            QFile f(key);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        QCOMPARE(::chmod(QFile::encodeName(key).constData(), mode_t(mode)), 0);
        QString report;
        const DeskKeys renewed = DeskKeys::loadOrCreate(dir.path(), &report);
        QVERIFY(renewed.isValid());
        QVERIFY(renewed.fingerprint() != old);
        QVERIFY2(report.contains(key), qPrintable(report));
        QVERIFY(DeskKeys::privateToOwner(key));
    }

    void pinsTrustTheFirstKey()
    {
        QTemporaryDir dir;
        DeskPins pins(DeskPins::path(dir.path()));
        const QString bob = QStringLiteral("[PC2\\BOB]");
        QCOMPARE(pins.check(bob, fp('1')), DeskPins::Verdict::Unknown);
        QVERIFY(pins.pin(bob, fp('1')));
        QVERIFY(!pins.pin(QStringLiteral("[BAD\tNAME]"), fp('2')));
        QVERIFY(!pins.pin(bob, "short"));

        DeskPins read(DeskPins::path(dir.path()));
        read.load();
        QCOMPARE(read.check(bob, fp('1')), DeskPins::Verdict::Match);
        QCOMPARE(read.check(bob, fp('2')), DeskPins::Verdict::Changed);
        QCOMPARE(read.all().size(), 1);
    }

    void pinsSkipDamagedLines()
    {
        QTemporaryDir dir;
        QFile f(DeskPins::path(dir.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[A\\A]\t" + fp('a') + "\r\n" + "[B\\B]\t" + fp('G') + "\n\t" + fp('b') +
                "\n[C\\C]" + fp('c') + "\n[D\\D]\t" + fp('d'));
        f.close();
        DeskPins pins(f.fileName());
        pins.load();
        QCOMPARE(pins.all().keys(), QStringList({"[A\\A]", "[D\\D]"}));
    }

    void queueBounds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("accepted");
        QTest::newRow("count") << 3 << 1000 << 3;
        QTest::newRow("bytes") << 100 << 25 << 2;
    }
    void queueBounds()
    {
        QFETCH(int, count);
        QFETCH(int, bytes);
        QFETCH(int, accepted);
        DeskQueue q;
        q.setBounds(count, bytes);
        int added = 0;
        for (quint64 id = 1; id <= 5; ++id)
            added += q.add(entry(id, "[B\\B]", 0)) == DeskQueue::Added::Yes ? 1 : 0;
        QCOMPARE(added, accepted);
        // What was accepted first is kept; a confirmed one makes room again.
        QCOMPARE(q.waitingFor("[B\\B]").first().id, quint64(1));
        QVERIFY(q.remove(1));
        QVERIFY(!q.remove(1));
        QCOMPARE(q.add(entry(9, "[B\\B]", 0)), DeskQueue::Added::Yes);
    }

    void queueKeepsOrderAcrossARestartAndExpires()
    {
        QTemporaryDir dir;
        const qint64 day = 24LL * 3600 * 1000;
        DeskQueue q(DeskQueue::path(dir.path()));
        QCOMPARE(q.add(entry(30, "[B\\B]", 0)), DeskQueue::Added::Yes);
        QCOMPARE(q.add(entry(10, "[C\\C]", day)), DeskQueue::Added::Yes);
        QCOMPARE(q.add(entry(20, "[B\\B]", 2 * day, 300)), DeskQueue::Added::Yes);
        QVERIFY(q.save());

        DeskQueue read(DeskQueue::path(dir.path()));
        read.load();
        QCOMPARE(read.count(), 3);
        QCOMPARE(read.bytes(), q.bytes());
        const QList<DeskQueue::Entry> b = read.waitingFor("[B\\B]");
        QCOMPARE(b.size(), 2);
        QCOMPARE(b[0].id, quint64(30));
        QCOMPARE(b[1].id, quint64(20));
        QCOMPARE(b[1].datagram, q.waitingFor("[B\\B]")[1].datagram);

        const QList<DeskQueue::Entry> dropped = read.expire(DeskQueue::MaxAgeMs + day + 1);
        QCOMPARE(dropped.size(), 2);
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.waitingFor("[B\\B]").first().id, quint64(20));
    }

    void queueSkipsDamagedLines()
    {
        QTemporaryDir dir;
        QFile f(DeskQueue::path(dir.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1\t[B\\B]\t5\t" + QByteArray("hello").toBase64() + "\n" + "x\t[B\\B]\t5\taGk=\n" +
                "2\t[B\\B]\t5\t***notbase64\n" + "1\t[B\\B]\t5\taGk=\n" + "3\t\t5\taGk=\n" +
                "4\t[C\\C]\t6\taGk=");
        f.close();
        DeskQueue q(f.fileName());
        q.load();
        QCOMPARE(q.count(), 2);
        QCOMPARE(q.find(1)->datagram, QByteArray("hello"));
        QCOMPARE(q.find(4)->identity, QStringLiteral("[C\\C]"));
    }
};

QTEST_GUILESS_MAIN(TestDeskStore)
#include "test_deskstore.moc"
