// The message window's text rules: the room/cut rule of a reply, the 970-character limit of
// the response, the reply target and the compose text of a forward.
#include "messenger/messaging/replylogic.h"

#include <QTest>

class TestReplyLogic : public QObject
{
    Q_OBJECT

private:
    // A conversation whose characters show where a cut was made: "0123456789" repeated.
    static QString digits(int length)
    {
        QString text;
        // i % 10 cycles the digit, so digits(12) is "012345678901"; each position keeps a known
        // digit, and right(n) shows where a cut began. A length of zero or less gives an empty
        // string because the loop never runs.
        for (int i = 0; i < length; ++i)
            text += QChar(u'0' + i % 10);
        return text;
    }

private Q_SLOTS:
    // Each row holds the conversation, the typed response, what must stand before the CR LF and
    // "ANN> " line, and the response as it must be sent after any cut to 970.
    void prepareReply_data()
    {
        QTest::addColumn<QString>("conversation");
        QTest::addColumn<QString>("response");
        QTest::addColumn<QString>("quoted"); // what stands before CR LF + "ANN> "
        QTest::addColumn<QString>("sentResponse");

        // One shared 900-character text lets the rows check right(855) and right(15) against the
        // same known digits.
        const QString conv900 = digits(900);
        // A conversation that fits the room gets no "ANN/BOB> ... " prefix and appears unchanged.
        QTest::newRow("short conversation is quoted whole")
            << QStringLiteral("BOB> lunch?") << QStringLiteral("yes")
            << QStringLiteral("BOB> lunch?") << QStringLiteral("yes");
        // room = 970 - (3 + 3 + 100 + 9) = 855
        QTest::newRow("900 characters and a 100-character response keep the last 855")
            << conv900 << QString(100, u'r') << QStringLiteral("ANN/BOB> ... ") + conv900.right(855)
            << QString(100, u'r');
        // The conversation length equals the room exactly: 855 is not cut, so a cut happens only
        // when the length is greater than the room.
        QTest::newRow("a conversation exactly the room long stays whole")
            << digits(855) << QString(100, u'r') << digits(855) << QString(100, u'r');
        // With 856 characters, one more than the room, the prefix appears and the leading '0' is
        // dropped: digits(856).right(855) starts at '1'.
        QTest::newRow("one character past the room is cut")
            << digits(856) << QString(100, u'r')
            << QStringLiteral("ANN/BOB> ... ") + digits(856).right(855) << QString(100, u'r');
        // room = 970 - (3 + 3 + 970 + 9) = -15: the quoted part still keeps 15 characters.
        QTest::newRow("970-character response: negative room keeps |room| characters")
            << conv900 << QString(970, u'r') << QStringLiteral("ANN/BOB> ... ") + conv900.right(15)
            << QString(970, u'r');
        // The 971st character is dropped before the room is worked out, so the room is again -15
        // and the 'X' appears nowhere in text or response.
        QTest::newRow("971-character response is cut to 970 first")
            << conv900 << QString(970, u'r') + QLatin1Char('X')
            << QStringLiteral("ANN/BOB> ... ") + conv900.right(15) << QString(970, u'r');
        // "BOB> hi" has 7 characters, fewer than the 15 kept, yet still gets the prefix: with a
        // negative room the prefix is added even though right(15) returns the text whole.
        QTest::newRow("negative room with a conversation shorter than |room|")
            << QStringLiteral("BOB> hi") << QString(970, u'r')
            << QStringLiteral("ANN/BOB> ... BOB> hi") << QString(970, u'r');
        // With an empty response the room is 970 - (3 + 3 + 0 + 9) = 955, so "BOB> hi" is quoted
        // whole and the text ends in "ANN> ".
        QTest::newRow("empty response")
            << QStringLiteral("BOB> hi") << QString() << QStringLiteral("BOB> hi") << QString();
    }

    void prepareReply()
    {
        QFETCH(QString, conversation);
        QFETCH(QString, response);
        QFETCH(QString, quoted);
        QFETCH(QString, sentResponse);

        // ANN is the own name and BOB the sender; both name lengths go into the room, as the data
        // comments count them.
        const ReplyLogic::Reply reply = ReplyLogic::prepareReply(
            conversation, response, QStringLiteral("ANN"), QStringLiteral("BOB"));
        // The full text is the quote, CR LF, the own name with "> ", then the response after any
        // cut.
        QCOMPARE(reply.text, quoted + QStringLiteral("\r\nANN> ") + sentResponse);
        QCOMPARE(reply.response, sentResponse);
        QCOMPARE(reply.sentResponse, sentResponse);
        // The history keeps what was shown, never the cut quote.
        QCOMPARE(reply.conversation, conversation);
    }

    // The names count with their own lengths: a long sender name leaves less room.
    void roomCountsBothNames()
    {
        // 970 - (3 + 3 + 100 + 9) = 855, the same room the data rows rely on.
        QCOMPARE(ReplyLogic::room(QStringLiteral("ANN"), QStringLiteral("BOB"), QString(100, u'r')),
                 855);
        QCOMPARE(
            ReplyLogic::room(QStringLiteral("Annabel"), QStringLiteral("Bartholomew"), QString()),
            970 - (7 + 11 + 9));
        // 950 characters is more than the room of 970 - (7 + 11 + 2 + 9) = 941, so this
        // conversation is cut and the prefix uses both long names.
        const QString conversation = digits(950);
        const ReplyLogic::Reply reply =
            ReplyLogic::prepareReply(conversation, QStringLiteral("ok"), QStringLiteral("Annabel"),
                                     QStringLiteral("Bartholomew"));
        QCOMPARE(reply.text, QStringLiteral("Annabel/Bartholomew> ... ") +
                                 conversation.right(970 - (7 + 11 + 2 + 9)) +
                                 QStringLiteral("\r\nAnnabel> ok"));
    }

    // "All" comes back only when the marker is "(Sent to ALL)" and the box is ticked; every other
    // row gives the sender's name.
    void replyTarget_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("replyToAll");
        QTest::addColumn<QString>("target");
        QTest::newRow("to everybody, Reply to All ticked")
            << QStringLiteral("(Sent to ALL)") << true << QStringLiteral("All");
        QTest::newRow("to everybody, not ticked")
            << QStringLiteral("(Sent to ALL)") << false << QStringLiteral("Bob Smith");
        // A ticked box with no marker still gives the sender, so the tick alone never widens a
        // reply.
        QTest::newRow("to one person, box ticked but hidden")
            << QString() << true << QStringLiteral("Bob Smith");
        QTest::newRow("to one person") << QString() << false << QStringLiteral("Bob Smith");
    }

    void replyTarget()
    {
        QFETCH(QString, marker);
        QFETCH(bool, replyToAll);
        QFETCH(QString, target);
        QCOMPARE(ReplyLogic::replyTarget(QStringLiteral("Bob Smith"), marker, replyToAll), target);
    }

    void forwardText()
    {
        // The forward text is a header line, the conversation with its own CR LFs kept, CR LF,
        // then the own name and a fixed sentence.
        QCOMPARE(ReplyLogic::forwardText(QStringLiteral("BOB> lunch?\r\nCARL> yes"),
                                         QStringLiteral("ANN")),
                 QStringLiteral("Begin forwarded message:\r\nBOB> lunch?\r\nCARL> yes\r\n"
                                "ANN> I'm forwarding this to you."));
    }

    void responseLabel()
    {
        QCOMPARE(ReplyLogic::responseLabel(QString()), QStringLiteral("Response"));
        // 970 characters is still within the limit; only 971 switches the label, the same limit
        // prepareReply cuts to.
        QCOMPARE(ReplyLogic::responseLabel(QString(970, u'x')), QStringLiteral("Response"));
        QCOMPARE(ReplyLogic::responseLabel(QString(971, u'x')),
                 QStringLiteral("Message length exceeded"));
    }
};

// Runs the test slots without creating any application object.
QTEST_APPLESS_MAIN(TestReplyLogic)
#include "test_replylogic.moc"
