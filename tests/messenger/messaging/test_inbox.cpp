// The inbox: a received message's "Msg from" entry is in logs/logtemp.txt by the time its
// window is filled (the window's first showing takes milliseconds and must not hold up the
// entry), and the files are the same afterwards as when it is written at the end of the
// message's handling: an archive past 301 entries included.
#include "messenger/messaging/inbox.h"

#include "common/codec.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/net/directory.h"
#include "messenger/records/activitylog.h"
#include "messenger/records/history.h"
#include "messenger/settings/options.h"

#include <QtTest>

namespace
{
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Fixture {
    QTemporaryDir dir;
    Options options;
    Directory directory{options};
    ActivityLog log{dir.path()};
    PopupSlots slots;
    History history;
    Inbox inbox{options, directory, log, slots, history};

    Datagram::Message message(int i) const
    {
        Datagram::Message m;
        m.ok = true;
        m.sender = QStringLiteral("[PC2\\BOB]");
        m.recipient = directory.ownIdentity();
        m.body = QStringLiteral("BOB> message %1").arg(i);
        return m;
    }
};
} // namespace

class TestInbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryOnFileBeforeTheWindow_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("a short log") << 3;
        // The message's entry is the 302nd: the persist at the end archives the list.
        QTest::newRow("the entry that fills the log") << 301;
    }
    void entryOnFileBeforeTheWindow()
    {
        QFETCH(int, before);
        Fixture f;
        for (int i = 0; i < before; ++i)
            f.log.addNetworkRestored();
        QVERIFY(f.log.clearLog()); // as the start-up leaves it
        QByteArray atFill;
        QObject::connect(&f.inbox, &Inbox::popupFilled, &f.inbox,
                         [&f, &atFill] { atFill = bytesOf(f.log.currentFile()); });
        f.inbox.show(f.message(1));
        QVERIFY(atFill.contains(Codec::encode(QStringLiteral("BOB> message 1\r\n---\r\n"))));
        QVERIFY(atFill.endsWith("---\r\n"));

        // The end of the handling: the files are what a single persist there makes.
        QVERIFY(f.log.clearLog());
        if (before + 1 > 301) {
            QVERIFY(!QFileInfo::exists(f.log.currentFile()));
            QVERIFY(f.log.entries().isEmpty());
        } else {
            QString whole;
            for (const QString &entry : f.log.entries())
                whole += entry + QStringLiteral("\r\n");
            QCOMPARE(bytesOf(f.log.currentFile()), Codec::encode(whole));
        }
    }
};

QTEST_GUILESS_MAIN(TestInbox)
#include "test_inbox.moc"
