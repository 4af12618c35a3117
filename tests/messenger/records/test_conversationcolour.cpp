// The speaker colouring of a conversation, as the message window and the history use it.
#include "messenger/records/conversationcolour.h"

#include <QTest>

using Colour = ConversationColour::Colour;

namespace
{
const QString kThreeLines = QStringLiteral("BOB> are you free?\r\nME> yes, come in\r\nBOB> thanks");

// The text with every red character replaced by '.', so a case reads like the conversation.
// Fails the test when the runs do not cover the text in order without gaps.
QString painted(const QString &text, const QList<ConversationColour::Run> &runs)
{
    // Builds the painted copy run by run, so out.size() is always the position where the next run
    // must begin.
    QString out;
    for (const auto &run : runs) {
        // A run must start exactly where the previous one ended, the first at 0, and must not be
        // empty; a gap, an overlap or a zero-length run yields the marker string, which no
        // expected value equals.
        if (run.start != out.size() || run.length <= 0)
            return QStringLiteral("<runs not contiguous>");
        const QString part = text.mid(run.start, run.length);
        // Red parts become dots of the same length, so positions in the expected string line up
        // with those in the text.
        out += run.colour == Colour::Black ? part : QString(part.size(), QLatin1Char('.'));
    }
    // The runs must reach the end of the text; for an empty text with no runs both sizes are 0 and
    // the result is the empty string.
    return out.size() == text.size() ? out : QStringLiteral("<runs do not cover the text>");
}

QString dots(qsizetype n)
{
    return QString(n, QLatin1Char('.'));
}
} // namespace

class TestConversationColour : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest runs colours once for each row that colours_data adds, fetching the four columns by
    // name.
    void colours_data();
    void colours();
    void neighbouringStretchesMerge();
};

void TestConversationColour::colours_data()
{
    // own and other are the two names passed to runs; expected is the text as painted returns it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("expected");

    const QString ownLine = QStringLiteral("ME> yes, come in\r\n");
    QTest::newRow("three lines: own line black") << kThreeLines << "ME"
                                                 << "BOB" << dots(20) + ownLine + dots(11);
    // The expected string takes its characters from the text, so the own line keeps its "Me" even
    // though the name given is "ME".
    QTest::newRow("names found without regard to case")
        << QStringLiteral("Bob> are you free?\r\nMe> yes, come in\r\nbob> thanks") << "ME"
        << "Bob" << dots(20) + QStringLiteral("Me> yes, come in\r\n") + dots(11);
    const QString noOwn = QStringLiteral("BOB> hello\r\nANN> hi");
    // Neither ANN nor BOB is the own name, so a third speaker is as red as the other one: 12 + 7 =
    // 19 dots.
    QTest::newRow("no own line: all red") << noOwn << "ME"
                                          << "BOB" << dots(noOwn.size());

    // Greetings with names are the normal case in an office: a mention is not a speaker.
    const QString greeting = QStringLiteral("ANN> Hi Bob, Mrs. Jones is here");
    // Only the name at the start of a line, before its '>', marks the speaker; "Bob" inside ANN's
    // words changes nothing.
    QTest::newRow("own name mentioned in the other's text stays red")
        << greeting << "BOB"
        << "ANN" << dots(greeting.size());
    const QString ownGreeting = QStringLiteral("ANN> is she?\r\nBOB> yes Ann, room 2 please");
    QTest::newRow("other's name mentioned in own text stays black")
        << ownGreeting << "BOB"
        << "ANN" << dots(14) + QStringLiteral("BOB> yes Ann, room 2 please");
    // "BOB> Ann, can you ask Bob's patient?" plus CRLF is 38 characters, and "BOB> thanks Me" is
    // 14.
    const QString both =
        QStringLiteral("BOB> Ann, can you ask Bob's patient?\r\nME> ok Bob\r\nBOB> thanks Me");
    QTest::newRow("both names inside every line")
        << both << "ME"
        << "BOB" << dots(38) + QStringLiteral("ME> ok Bob\r\n") + dots(14);

    // The added CRLF now belongs to "BOB> thanks", so the red stretch at the end grows from 11 to
    // 13.
    const QString unanswered = kThreeLines + QStringLiteral("\r\nME> see you");
    QTest::newRow("unanswered last own line is black")
        << unanswered << "ME"
        << "BOB" << dots(20) + ownLine + dots(13) + QStringLiteral("ME> see you");
    QTest::newRow("own lines in a row: both black")
        << QStringLiteral("ME> one\r\nME> two\r\nBOB> ok") << "ME"
        << "BOB" << QStringLiteral("ME> one\r\nME> two\r\n") + dots(7);
    // "BOB> list:\r\n" (12) and "first\r\n" (7) give 19 red characters; "second" follows the own
    // line and is black with it.
    QTest::newRow("a line without a speaker continues the one before")
        << QStringLiteral("BOB> list:\r\nfirst\r\nME> and\r\nsecond\r\nBOB> ok") << "ME"
        << "BOB" << dots(19) + QStringLiteral("ME> and\r\nsecond\r\n") + dots(7);

    // A forwarded body: the forwarder's header line and a third person's words are not ours.
    const QString forwarded = QStringLiteral("Begin forwarded message:\r\nCAROL> room 3 is free\r\n"
                                             "BOB> I'm forwarding this to you.\r\nME> thanks");
    // The header line has no speaker and comes before any own line, so it is red like CAROL's and
    // BOB's lines; only the last 10 characters, "ME> thanks", are black.
    QTest::newRow("forwarded body: header and third speaker red")
        << forwarded << "ME"
        << "BOB" << dots(forwarded.size() - 10) + QStringLiteral("ME> thanks");
    // CAROL's line after an own line does not carry on the own colour: 11 red, 9 black, 9 red.
    const QString thirdAfterOwn = QStringLiteral("BOB> all?\r\nME> yes\r\nCAROL> no");
    QTest::newRow("a third speaker after an own line is red")
        << thirdAfterOwn << "ME"
        << "BOB" << dots(11) + QStringLiteral("ME> yes\r\n") + dots(9);

    // Names are compared as text: characters with a meaning in patterns mean nothing here.
    const QString dotted = QStringLiteral("J.R.> ok?\r\nA+B (2)> yes\r\nJXR> no");
    QTest::newRow("own name with pattern characters")
        << dotted << "A+B (2)"
        << "J.R." << dots(11) + QStringLiteral("A+B (2)> yes\r\n") + dots(7);
    // With "J.R." as the own name, the line of JXR stays red: 9 red characters, then the own line.
    QTest::newRow("a dot is no wildcard") << QStringLiteral("JXR> hi\r\nJ.R.> hi") << "J.R."
                                          << "BOB" << dots(9) + QStringLiteral("J.R.> hi");
    // "ANN" is a prefix of "ANNA", but ANNA's line stays red: the name must be followed by the '>'
    // to match.
    QTest::newRow("own name that begins another speaker's name")
        << QStringLiteral("ANNA> hi\r\nANN> hello") << "ANN"
        << "ANNA" << dots(10) + QStringLiteral("ANN> hello");

    // The history's clicked view joins head and text without a blank, so "BOB>free?" must still
    // name a speaker; that line with its CRLF is 11 characters.
    QTest::newRow("history view: head without blank")
        << QStringLiteral("BOB>free?\r\nME> yes") << "ME"
        << "BOB" << dots(11) + QStringLiteral("ME> yes");
    // A lone LF ends a line as well: "BOB> hi\n" is 8 characters and stays red.
    QTest::newRow("lone LF line ends") << QStringLiteral("BOB> hi\nME> yo\nBOB> ok") << "ME"
                                       << "BOB" << dots(8) + QStringLiteral("ME> yo\n") + dots(7);
    // With no own name, no line can be black.
    QTest::newRow("empty own name: all red") << QStringLiteral("BOB> hi") << ""
                                             << "BOB" << dots(7);
    QTest::newRow("empty text: no runs") << ""
                                         << "ME"
                                         << "BOB"
                                         << "";
}

void TestConversationColour::colours()
{
    QFETCH(QString, text);
    QFETCH(QString, own);
    QFETCH(QString, other);
    QFETCH(QString, expected);
    // The runs are checked through painted, so a row fails both on wrong colours and on runs that
    // do not tile the text.
    QCOMPARE(painted(text, ConversationColour::runs(text, own, other)), expected);
}

void TestConversationColour::neighbouringStretchesMerge()
{
    // Neighbouring lines of one colour come back as one run, so a view applies each run once.
    const QString text = QStringLiteral("ME> one\r\nME> two\r\nBOB> ok");
    // The two own lines, 9 characters each with CRLF, come back as one black run of 18 from 0,
    // then a red run of 7 from 18.
    const QList<ConversationColour::Run> expected{{0, 18, Colour::Black}, {18, 7, Colour::Red}};
    QCOMPARE(ConversationColour::runs(text, QStringLiteral("ME"), QStringLiteral("BOB")), expected);
}

QTEST_APPLESS_MAIN(TestConversationColour)
#include "test_conversationcolour.moc"
