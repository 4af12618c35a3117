// The datagram texts a Windows copy expects byte for byte, and how a receiver classifies and
// splits what arrives, including the malformed and hostile cases.
#include "messenger/net/datagram.h"

#include <QTest>

// Each check calls Datagram's static builders, classifier and splitters directly, with no sockets
// or fixture.
class TestDatagram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builders_data();
    void builders();
    void classify_data();
    void classify();
    void splitPresence_data();
    void splitPresence();
    void splitMessage_data();
    void splitMessage();
    void builtTextsSplitBack();
    void autoResponseMarker_data();
    void autoResponseMarker();
};

// Each row pairs a builder's output with the exact text expected on the wire.
void TestDatagram::builders_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");
    const QString id = QStringLiteral("[PC7\\OPERATOR]");
    const QString to = QStringLiteral("[PC2\\ANNA]");
    const QString name = QStringLiteral("FRONT DESK");

    // Presence datagrams are a three-character marker, the identity, "=" and the name. Announce
    // uses "***", reply "**-" and sign-off "-**".
    QTest::newRow("announce") << Datagram::announce(id, name)
                              << QStringLiteral("***[PC7\\OPERATOR]=FRONT DESK");
    QTest::newRow("reply") << Datagram::reply(id, name)
                           << QStringLiteral("**-[PC7\\OPERATOR]=FRONT DESK");
    QTest::newRow("sign-off") << Datagram::signOff(id, name)
                              << QStringLiteral("-**[PC7\\OPERATOR]=FRONT DESK");
    // A message is sender identity, recipient identity and body with nothing between them;
    // composeBody prefixes "NAME> ".
    QTest::newRow("message to user")
        << Datagram::message(id, to, Datagram::composeBody(name, QStringLiteral("Room ready")))
        << QStringLiteral("[PC7\\OPERATOR][PC2\\ANNA]FRONT DESK> Room ready");
    // Datagram::everybody is "[ALL]", and toAllBody adds "(To All) " after the name prompt.
    QTest::newRow("message to all")
        << Datagram::message(id, Datagram::everybody,
                             Datagram::toAllBody(name, QStringLiteral("EMERGENCY")))
        << QStringLiteral("[PC7\\OPERATOR][ALL]FRONT DESK> (To All) EMERGENCY");
    // The header line and the quoted exchange are joined with CR LF.
    QTest::newRow("reply routine to all")
        << Datagram::replyToAllBody(name, QStringLiteral("ANNA> hi\r\nFRONT DESK> ok"))
        << QStringLiteral("To All (from FRONT DESK):\r\nANNA> hi\r\nFRONT DESK> ok");
    QTest::newRow("automatic forward")
        << Datagram::autoForwardBody(name, QStringLiteral("ANNA> call me"))
        << QStringLiteral("-- Msg auto fwded by FRONT DESK --\r\nANNA> call me");
    // The ":RE: " marker comes first, then the quoted message, then CR LF and the name with "(Auto
    // Resp)".
    QTest::newRow("automatic response")
        << Datagram::autoResponseBody(QStringLiteral("ANNA> call me"), name,
                                      QStringLiteral("I'm away from my desk"))
        << QStringLiteral(":RE: ANNA> call me\r\nFRONT DESK> (Auto Resp) I'm away from my desk");
    // The network test is a single space, which the classify rows count as a message.
    QTest::newRow("network test") << Datagram::networkTest() << QStringLiteral(" ");
    // Datagram::nobody is "[---]". With an empty body the datagram is just the two identities.
    QTest::newRow("to nobody") << Datagram::message(id, Datagram::nobody, QString())
                               << QStringLiteral("[PC7\\OPERATOR][---]");
}

void TestDatagram::builders()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

// Presence needs one of the three exact markers at position 0. Everything else, even empty text,
// is classed as a message.
void TestDatagram::classify_data()
{
    QTest::addColumn<QString>("datagram");
    QTest::addColumn<bool>("presence");
    QTest::newRow("announce") << QStringLiteral("***[A\\B]=X") << true;
    QTest::newRow("reply") << QStringLiteral("**-[A\\B]=X") << true;
    QTest::newRow("sign-off") << QStringLiteral("-**[A\\B]=X") << true;
    // A bare marker still counts as presence, though splitPresence rejects it.
    QTest::newRow("marker only") << QStringLiteral("***") << true;
    QTest::newRow("message") << QStringLiteral("[A\\B][ALL]X> hi") << false;
    // Stars and a dash in another order are not a marker.
    QTest::newRow("other marker mix") << QStringLiteral("*-*[A\\B]=X") << false;
    QTest::newRow("two stars") << QStringLiteral("**") << false;
    // A single leading space moves the marker off position 0.
    QTest::newRow("marker not at start") << QStringLiteral(" ***[A\\B]=X") << false;
    QTest::newRow("network test") << QStringLiteral(" ") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestDatagram::classify()
{
    QFETCH(QString, datagram);
    QFETCH(bool, presence);
    QCOMPARE(Datagram::isPresence(datagram), presence);
    // Only two kinds exist, so classify must agree with isPresence on every row.
    QCOMPARE(Datagram::classify(datagram),
             presence ? Datagram::Kind::Presence : Datagram::Kind::Message);
}

// On success the text splits into marker, identity and name. Failing rows leave the other columns
// unchecked.
void TestDatagram::splitPresence_data()
{
    QTest::addColumn<QString>("datagram");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("***[PC7\\OPERATOR]=FRONT DESK") << true
                           << QStringLiteral("***") << QStringLiteral("[PC7\\OPERATOR]")
                           << QStringLiteral("FRONT DESK");
    // Identity and name both come back in upper case, while the marker is kept as received.
    QTest::newRow("lower case made upper")
        << QStringLiteral("**-[pc7\\operator]=front desk") << true << QStringLiteral("**-")
        << QStringLiteral("[PC7\\OPERATOR]") << QStringLiteral("FRONT DESK");
    // The split happens at the first "=", and any later "=" stays in the name.
    QTest::newRow("only the first = splits")
        << QStringLiteral("-**[PC7\\OP]=A=B") << true << QStringLiteral("-**")
        << QStringLiteral("[PC7\\OP]") << QStringLiteral("A=B");
    // Either side of "=" may be empty and the split still succeeds.
    QTest::newRow("empty name") << QStringLiteral("***[PC7\\OP]=") << true << QStringLiteral("***")
                                << QStringLiteral("[PC7\\OP]") << QString();
    QTest::newRow("empty identity") << QStringLiteral("***=NAME") << true << QStringLiteral("***")
                                    << QString() << QStringLiteral("NAME");
    // Without "=", splitting fails even when the marker is valid.
    QTest::newRow("no =") << QStringLiteral("***[PC7\\OPERATOR]") << false << QString() << QString()
                          << QString();
    QTest::newRow("marker only") << QStringLiteral("***") << false << QString() << QString()
                                 << QString();
    // Text without a presence marker fails, even though it has "=".
    QTest::newRow("not presence") << QStringLiteral("[A][B]x=y") << false << QString() << QString()
                                  << QString();
}

void TestDatagram::splitPresence()
{
    QFETCH(QString, datagram);
    QFETCH(bool, ok);
    // ok is checked first; the fields are compared only when the split succeeded.
    const Datagram::Presence p = Datagram::splitPresence(datagram);
    QCOMPARE(p.ok, ok);
    if (!ok)
        return;
    QTEST(p.marker, "marker");
    QTEST(p.identity, "identity");
    QTEST(p.name, "name");
}

// The split is made after the first "]" and after the second one; the rest is the body, however
// many brackets it contains.
void TestDatagram::splitMessage_data()
{
    QTest::addColumn<QString>("datagram");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("body");
    QTest::newRow("to all") << QStringLiteral("[PC7\\OP][ALL]FRONT> (To All) hi") << true
                            << QStringLiteral("[PC7\\OP]") << QStringLiteral("[ALL]")
                            << QStringLiteral("FRONT> (To All) hi");
    // Only the first two "]" count; later brackets of either kind stay in the body.
    QTest::newRow("brackets in body taken whole")
        << QStringLiteral("[A\\B][C\\D]X> see [note] ] and [") << true << QStringLiteral("[A\\B]")
        << QStringLiteral("[C\\D]") << QStringLiteral("X> see [note] ] and [");
    // Two identities with nothing after them give an empty body and still succeed.
    QTest::newRow("empty body") << QStringLiteral("[A\\B][ALL]") << true << QStringLiteral("[A\\B]")
                                << QStringLiteral("[ALL]") << QString();
    QTest::newRow("multi-line body")
        << QStringLiteral("[A\\B][---]X> a\r\nY> b") << true << QStringLiteral("[A\\B]")
        << QStringLiteral("[---]") << QStringLiteral("X> a\r\nY> b");
    // The split is positional, like the receivers on the other copies: fields need not start
    // with "[" and are not upper-cased.
    QTest::newRow("fields kept as sent")
        << QStringLiteral("junk]x]rest") << true << QStringLiteral("junk]") << QStringLiteral("x]")
        << QStringLiteral("rest");
    // The smallest text that succeeds: two "]", each closing a one-character field.
    QTest::newRow("adjacent brackets")
        << QStringLiteral("]]") << true << QStringLiteral("]") << QStringLiteral("]") << QString();
    // A single "]" is not enough to find a recipient, so the split fails.
    QTest::newRow("one ]") << QStringLiteral("[A\\B]hello") << false << QString() << QString()
                           << QString();
    QTest::newRow("network test") << QStringLiteral(" ") << false << QString() << QString()
                                  << QString();
    QTest::newRow("empty") << QString() << false << QString() << QString() << QString();
}

void TestDatagram::splitMessage()
{
    QFETCH(QString, datagram);
    QFETCH(bool, ok);
    const Datagram::Message m = Datagram::splitMessage(datagram);
    QCOMPARE(m.ok, ok);
    if (!ok)
        return;
    QTEST(m.sender, "sender");
    QTEST(m.recipient, "recipient");
    QTEST(m.body, "body");
    // Nothing is lost or added by the split.
    QCOMPARE(m.sender + m.recipient + m.body, datagram);
}

// What one copy builds, another copy splits back into the same fields.
void TestDatagram::builtTextsSplitBack()
{
    // Round trip: each built text is fed back into its splitter.
    const QString id = QStringLiteral("[PC7\\OPERATOR]");
    const QString name = QStringLiteral("DR. SMITH");

    // The name contains a dot and a space; both survive the presence split, and the marker matches
    // Datagram::replyMarker.
    const Datagram::Presence p = Datagram::splitPresence(Datagram::reply(id, name));
    QVERIFY(p.ok);
    QCOMPARE(p.marker, Datagram::replyMarker);
    QCOMPARE(p.identity, id);
    QCOMPARE(p.name, name);

    // The quoted text holds brackets and "=", which must not break the message split or make it
    // look like presence.
    const QString body = Datagram::autoResponseBody(QStringLiteral("ANNA> [x] = y"), name,
                                                    QStringLiteral("back at 3"));
    const QString text = Datagram::message(id, QStringLiteral("[PC2\\ANNA]"), body);
    QVERIFY(!Datagram::isPresence(text));
    const Datagram::Message m = Datagram::splitMessage(text);
    QVERIFY(m.ok);
    QCOMPARE(m.sender, id);
    QCOMPARE(m.recipient, QStringLiteral("[PC2\\ANNA]"));
    QCOMPARE(m.body, body);
}

// The auto-response marker is the four characters ":RE:" at the very start of the body,
// case-sensitive.
void TestDatagram::autoResponseMarker_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("marked");
    QTest::newRow("built response")
        << Datagram::autoResponseBody(QStringLiteral("A> x"), QStringLiteral("B"),
                                      QStringLiteral("away"))
        << true;
    // No space is needed after the marker.
    QTest::newRow("four characters are enough") << QStringLiteral(":RE:x") << true;
    QTest::newRow("lower case is not") << QStringLiteral(":re: x") << false;
    QTest::newRow("not at start") << QStringLiteral("A> :RE: x") << false;
    // Three characters cannot hold the full marker.
    QTest::newRow("short") << QStringLiteral(":RE") << false;
}

void TestDatagram::autoResponseMarker()
{
    QFETCH(QString, body);
    QTEST(Datagram::isAutoResponse(body), "marked");
}

// Runs the tests with no application object, since only static string functions are called.
QTEST_APPLESS_MAIN(TestDatagram)
#include "test_datagram.moc"
