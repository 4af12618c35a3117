// What a script is told about its send: the worst of what became of its messages, and the
// wait ends as soon as nothing is on its way any more.
#include "messenger/desks/deskdeliveries.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using Outcome = DeskChannel::Outcome;
using Result = DeskDeliveries::Result;
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Result)

class TestDeskDeliveries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void worstOfTheMessages_data()
    {
        QTest::addColumn<QList<Outcome>>("outcomes");
        QTest::addColumn<int>("datagrams");
        QTest::addColumn<Result>("expected");
        QTest::newRow("nothing to one colleague") << QList<Outcome>{} << 0 << Result::Nothing;
        QTest::newRow("confirmed")
            << QList<Outcome>{Outcome::Sent, Outcome::Delivered} << 0 << Result::Delivered;
        QTest::newRow("one datagram among confirmed")
            << QList<Outcome>{Outcome::Delivered} << 1 << Result::Datagram;
        QTest::newRow("datagrams only") << QList<Outcome>{} << 2 << Result::Datagram;
        QTest::newRow("still unconfirmed counts as waiting")
            << QList<Outcome>{Outcome::Sent} << 1 << Result::Queued;
        QTest::newRow("queued") << QList<Outcome>{Outcome::Queued} << 1 << Result::Queued;
        QTest::newRow("refused beats everything")
            << QList<Outcome>{Outcome::Queued, Outcome::Undeliverable} << 1
            << Result::Undeliverable;
    }
    void worstOfTheMessages()
    {
        QFETCH(QList<Outcome>, outcomes);
        QFETCH(int, datagrams);
        QFETCH(Result, expected);
        DeskChannel channel({});
        DeskDeliveries deliveries(&channel);
        quint64 id = 0;
        for (Outcome o : outcomes)
            Q_EMIT channel.outcome(o == Outcome::Delivered ? id : ++id, o);
        for (int i = 0; i < datagrams; ++i)
            Q_EMIT channel.sentAsDatagram(QStringLiteral("[PC9\\WIN]"));
        QCOMPARE(deliveries.result(), expected);
    }

    void waitEndsOnceSettled()
    {
        DeskChannel channel({});
        DeskDeliveries deliveries(&channel);
        Q_EMIT channel.outcome(1, Outcome::Sent);
        QTimer::singleShot(0, &channel,
                           [&channel] { Q_EMIT channel.outcome(1, Outcome::Delivered); });
        // The bound is far off: the wait ends with the confirmation, not with the bound.
        QCOMPARE(deliveries.wait(24 * 3600 * 1000), Result::Delivered);
    }

    void channelOffRecordsNothing()
    {
        DeskDeliveries deliveries(nullptr);
        QCOMPARE(deliveries.wait(), Result::Nothing);
    }
};

QTEST_GUILESS_MAIN(TestDeskDeliveries)
#include "test_deskdeliveries.moc"
