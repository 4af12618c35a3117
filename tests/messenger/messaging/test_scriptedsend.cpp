// A message from a script goes out exactly as the same text typed into the compose box with
// the same recipients chosen: two desks, one driven as a person drives the main window
// and one through ScriptedSend, must put the same datagrams on the wire and the same
// entries into the log, the history and the status line. The person's draft and choice are
// untouched by a scripted send; an unknown recipient sends nothing.
#include "messenger/messaging/recipientmatch.h"
#include "messenger/messaging/scriptedsend.h"
#include "tests/support/messagingfixture.h"

#include <QTest>

namespace
{
using namespace TestSupport::FromAnnAtPc1;
// The group entry is the name, 30 spaces and its number; the number 1 is the one the member lookup
// below answers for.
const QString kGroupEntry = QStringLiteral("Front desk") + QString(30, u' ') + QStringLiteral("1");

// Ann's sending parts with three users on the list, own name ANN, one group, every datagram
// captured.
struct Fixture : TestSupport::MessagingFixture<> {
    Fixture()
        : MessagingFixture(TestSupport::kAnnAtPc1, QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)))
    {
        // ANN is the own name; each identity is mapped to an upper-case name, and the last list
        // gives the visible names, in the order that row numbers refer to.
        seedDirectory(
            QStringLiteral("ANN"),
            {kBob + QStringLiteral("=BOB STONE"), kCarl + QStringLiteral("=CARL"),
             kDora + QStringLiteral("=DORA")},
            {QStringLiteral("Bob Stone"), QStringLiteral("Carl"), QStringLiteral("Dora")});
        sender.setGroupList({kGroupEntry});
        // Group 1 holds BOB STONE and DORA; any other number has no members.
        sender.setGroupMembers([](int number) {
            return number == 1 ? QStringList{QStringLiteral("BOB STONE"), QStringLiteral("DORA")}
                               : QStringList();
        });
    }
    ScriptedSend::Outcome script(const ScriptedMessage &message)
    {
        // A new ScriptedSend is built for every call over the fixture's sender, directory and
        // outbox, so nothing carries over between scripted sends.
        return ScriptedSend(sender, directory, outbox).send(message);
    }
};

// What a person does: choose, type, press Send.
void typeAndSend(Fixture &f, const ScriptedMessage &message)
{
    Sender &sender = f.sender;
    // Mirrors the three ways a person chooses recipients: the All box, the first group on the
    // groups tab, or rows on the user list.
    if (message.all) {
        sender.setAllUsersChecked(true);
    } else if (!message.group.isEmpty()) {
        sender.setTab(Sender::GroupsTab);
        // The fixture has a single group, so row 0 is the group a scripted group name must resolve
        // to.
        sender.chooseGroup(0);
    } else {
        QList<int> rows;
        // Rows are found by exact visible name, so the typed rows in the data use the visible
        // spelling and case.
        for (const QString &name : message.to)
            rows << int(f.directory.visibleUsers().indexOf(name));
        // The first chosen row also becomes the current row, as a click on it would make it.
        sender.setUserSelection(rows, rows.first());
    }
    // The text arrives as a compose change, the way typing delivers it, before Send is pressed.
    sender.composeChanged(message.text);
    sender.sendMessage();
}
} // namespace

// Registers ScriptedMessage with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(ScriptedMessage)

class TestScriptedSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsTyped_data()
    {
        QTest::addColumn<ScriptedMessage>("typed");
        QTest::addColumn<ScriptedMessage>("scripted");
        auto message = [](QStringList to, QString group, bool all, QString text) {
            ScriptedMessage m;
            m.to = std::move(to);
            m.group = std::move(group);
            m.all = all;
            m.text = std::move(text);
            return m;
        };
        const QString text = QStringLiteral("Patient arrived: Mrs Smith");
        // The scripted name differs only in letter case and must reach the same user.
        QTest::newRow("one user, other letter case")
            << message({QStringLiteral("Bob Stone")}, {}, false, text)
            << message({QStringLiteral("bob stone")}, {}, false, text);
        // An identity in lower case is accepted, and the order Dora then Carl is the same on both
        // sides.
        QTest::newRow("two users by name and by identity")
            << message({QStringLiteral("Dora"), QStringLiteral("Carl")}, {}, false, text)
            << message({QStringLiteral("dora"), QStringLiteral("pc3\\carl")}, {}, false, text);
        // An identity in square brackets, as datagrams write it, is accepted as a recipient.
        QTest::newRow("identity in brackets")
            << message({QStringLiteral("Carl")}, {}, false, text)
            << message({QStringLiteral("[PC3\\CARL]")}, {}, false, text);
        // A group name in other letter case reaches the same group.
        QTest::newRow("a group") << message({}, QStringLiteral("Front desk"), false, text)
                                 << message({}, QStringLiteral("FRONT DESK"), false, text);
        QTest::newRow("everybody") << message({}, {}, true, text) << message({}, {}, true, text);
        QTest::newRow("LF and CR LF line breaks")
            << message({QStringLiteral("Carl")}, {}, false, QStringLiteral("one\r\ntwo\nthree"))
            << message({QStringLiteral("Carl")}, {}, false, QStringLiteral("one\r\ntwo\nthree"));
        // Both sides send the same text; the test only requires that the script's wire output
        // equals the typed one, whatever conversion happens.
        QTest::newRow("characters outside the code page")
            << message({QStringLiteral("Carl")}, {}, false, QStringLiteral("Łódź ☃ – 5€"))
            << message({QStringLiteral("Carl")}, {}, false, QStringLiteral("Łódź ☃ – 5€"));
        // 1200 characters is over the limit; the loop at the end checks that no datagram carries
        // 971 x's.
        QTest::newRow("over the length limit")
            << message({QStringLiteral("Carl")}, {}, false, QString(1200, u'x'))
            << message({QStringLiteral("Carl")}, {}, false, QString(1200, u'x'));
    }
    void sameAsTyped()
    {
        QFETCH(ScriptedMessage, typed);
        QFETCH(ScriptedMessage, scripted);
        // Two separate fixtures give each side its own captured datagrams, log, history and status
        // to compare.
        Fixture person;
        typeAndSend(person, typed);
        Fixture script;
        const ScriptedSend::Outcome outcome = script.script(scripted);
        QCOMPARE(int(outcome.result), int(ScriptedSend::Result::Sent));
        // Without this check, two sides that sent nothing would still compare equal.
        QVERIFY(!person.sent.isEmpty());
        QCOMPARE(script.sent, person.sent);
        QCOMPARE(script.log.entries(), person.log.entries());
        QCOMPARE(script.history.rows(), person.history.rows());
        QCOMPARE(script.status, person.status);
        // The length rule: nothing beyond the compose box's limit goes out.
        for (const QString &datagram : std::as_const(script.sent))
            QVERIFY2(!datagram.contains(QString(971, u'x')), qPrintable(datagram.left(80)));
    }

    // A person half-way through a forward to Carl is not disturbed by a script that sends to
    // Bob: the script's message is no forward, and the draft, the choice and the forward
    // are there afterwards.
    void draftAndChoiceStay()
    {
        Fixture f;
        Sender &sender = f.sender;
        // Row 1 of the visible list is Carl, so Carl is the person's chosen and current user.
        sender.setUserSelection({1}, 1);
        sender.setComposeText(QStringLiteral("half typed"));
        sender.compose().startForward(QStringLiteral("DORA"));
        ScriptedMessage message;
        message.to = {QStringLiteral("Bob Stone")};
        message.text = QStringLiteral("Door bell");
        QCOMPARE(int(f.script(message).result), int(ScriptedSend::Result::Sent));
        // The datagram holds the sender identity, the recipient identity and "ANN> " with the
        // text, and no forward wording.
        QCOMPARE(f.sent, QStringList{QStringLiteral("[PC1\\ANN][PC2\\BOB]ANN> Door bell")});
        QCOMPARE(sender.compose().text(), QStringLiteral("half typed"));
        QVERIFY(sender.compose().forwarding());
        QCOMPARE(sender.compose().forwardCaption(), QStringLiteral("DORA"));
        // The selection, current user, directory recipients and tab all stay as the person left
        // them.
        QCOMPARE(sender.selectedUsers(), QStringList{QStringLiteral("Carl")});
        QCOMPARE(sender.currentUser(), QStringLiteral("Carl"));
        QCOMPARE(f.directory.recipients(), QStringList{QStringLiteral("Carl")});
        QCOMPARE(sender.tab(), int(Sender::UsersTab));
    }

    void unknownRecipientSendsNothing_data()
    {
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<QString>("close");
        // Carl is known but "Dorra" is not, so the whole message is refused and Dora is suggested.
        QTest::newRow("a typo") << QStringList{QStringLiteral("Carl"), QStringLiteral("Dorra")}
                                << QString() << QStringLiteral("\"Dorra\"")
                                << QStringLiteral("close matches: Dora");
        // Part of a name is not taken as a match; "Bob Stone" is only offered as a close match.
        QTest::newRow("part of a name")
            << QStringList{QStringLiteral("Bob")} << QString() << QStringLiteral("\"Bob\"")
            << QStringLiteral("close matches: Bob Stone");
        // With nothing close, the reply text must not contain "close" at all.
        QTest::newRow("an identity nobody has")
            << QStringList{QStringLiteral("PC9\\EVE")} << QString()
            << QStringLiteral("\"PC9\\EVE\"") << QString();
        // An unknown group is named with the word "group" before it in the reply.
        QTest::newRow("a group") << QStringList() << QStringLiteral("Front dsk")
                                 << QStringLiteral("group \"Front dsk\"")
                                 << QStringLiteral("close matches: Front desk");
    }
    void unknownRecipientSendsNothing()
    {
        QFETCH(QStringList, to);
        QFETCH(QString, group);
        QFETCH(QString, unknown);
        QFETCH(QString, close);
        Fixture f;
        ScriptedMessage message;
        message.to = to;
        message.group = group;
        message.text = QStringLiteral("hello");
        const ScriptedSend::Outcome outcome = f.script(message);
        QCOMPARE(int(outcome.result), int(ScriptedSend::Result::UnknownRecipient));
        QVERIFY2(outcome.text.contains(unknown), qPrintable(outcome.text));
        if (close.isEmpty())
            QVERIFY2(!outcome.text.contains(QStringLiteral("close")), qPrintable(outcome.text));
        else
            QVERIFY2(outcome.text.contains(close), qPrintable(outcome.text));
        // A refusal sends nothing and adds nothing to the log or the history.
        QVERIFY(f.sent.isEmpty());
        QVERIFY(f.log.entries().isEmpty());
        QVERIFY(f.history.rows().isEmpty());
    }

    // A host on the LAN renames Anna, takes her display name, and lets her come back: the
    // directory then holds two identities called ANNA, the attacker's first. A script that
    // names her identity reaches her; one that names only the display name is refused with
    // both claimants, never sent to either.
    void stolenNameDoesNotMisdirect_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("datagram"); // empty: refused
        QTest::newRow("her identity")
            << QStringLiteral("PC7\\ANNA") << QStringLiteral("[PC1\\ANN][PC7\\ANNA]ANN> Lunch");
        QTest::newRow("her identity in brackets, other case")
            << QStringLiteral("[pc7\\anna]") << QStringLiteral("[PC1\\ANN][PC7\\ANNA]ANN> Lunch");
        QTest::newRow("the name two identities claim") << QStringLiteral("anna") << QString();
    }
    void stolenNameDoesNotMisdirect()
    {
        QFETCH(QString, to);
        QFETCH(QString, datagram);
        Fixture f;
        // In this order PC7\ANNA appears as ANNA, is renamed ZZANNA, EVIL\X takes ANNA, and
        // PC7\ANNA returns as ANNA, leaving two identities with that name.
        for (const char *presence : {"***[PC7\\ANNA]=ANNA", "***[PC7\\ANNA]=ZZANNA",
                                     "***[EVIL\\X]=ANNA", "***[PC7\\ANNA]=ANNA"})
            QVERIFY(f.directory.handlePresence(QString::fromLatin1(presence)));
        // Clears anything sent while the presence lines were handled, so only the script's
        // datagrams are compared.
        f.sent.clear();
        ScriptedMessage message;
        message.to = {to};
        message.text = QStringLiteral("Lunch");
        const ScriptedSend::Outcome outcome = f.script(message);
        if (datagram.isEmpty()) {
            QCOMPARE(int(outcome.result), int(ScriptedSend::Result::UnknownRecipient));
            // The refusal lists both identities that claim the name, so the script can choose one.
            QVERIFY2(outcome.text.contains(QStringLiteral("EVIL\\X")) &&
                         outcome.text.contains(QStringLiteral("PC7\\ANNA")),
                     qPrintable(outcome.text));
            QVERIFY(f.sent.isEmpty());
            QVERIFY(f.history.rows().isEmpty());
        } else {
            QCOMPARE(int(outcome.result), int(ScriptedSend::Result::Sent));
            QCOMPARE(f.sent, QStringList{datagram});
        }
    }

    // A newcomer empties the visible list until every desk answers again (a hostile host can
    // keep it empty). A colleague the directory knows is still reached, by name or identity,
    // and the script is told that the colleague is not listed right now.
    void knownColleagueOffTheListIsReached_data()
    {
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<QStringList>("datagrams");
        QTest::addColumn<QString>("told");
        const QString toCarl = QStringLiteral("[PC1\\ANN][PC3\\CARL]ANN> Lunch");
        const QString toBob = QStringLiteral("[PC1\\ANN][PC2\\BOB]ANN> Lunch");
        QTest::newRow("by name") << QStringList{QStringLiteral("carl")} << QStringList{toCarl}
                                 << QStringLiteral("Message sent to Carl; not in the user list "
                                                   "right now: Carl");
        // A name and an identity that both resolve to Carl give one datagram, and Carl is listed
        // once as not shown.
        QTest::newRow("by identity, twice")
            << QStringList{QStringLiteral("PC3\\CARL"), QStringLiteral("Carl")}
            << QStringList{toCarl}
            << QStringLiteral("Message sent to Carl; not in the user list right now: Carl");
        // Datagrams follow the order of the names given; only Carl is reported as not listed.
        QTest::newRow("one listed, one not")
            << QStringList{QStringLiteral("Bob Stone"), QStringLiteral("Carl")}
            << QStringList{toBob, toCarl}
            << QStringLiteral("Message sent to Bob Stone, Carl; not in the user list right "
                              "now: Carl");
    }
    void knownColleagueOffTheListIsReached()
    {
        QFETCH(QStringList, to);
        QFETCH(QStringList, datagrams);
        QFETCH(QString, told);
        Fixture f;
        // Only Bob Stone is visible; Carl stays known to the directory but is off the list.
        f.directory.setVisibleUsers({QStringLiteral("Bob Stone")});
        ScriptedMessage message;
        message.to = to;
        message.text = QStringLiteral("Lunch");
        const ScriptedSend::Outcome outcome = f.script(message);
        QCOMPARE(int(outcome.result), int(ScriptedSend::Result::Sent));
        QCOMPARE(outcome.text, told);
        QCOMPARE(f.sent, datagrams);
        QCOMPARE(f.history.rows().size(), datagrams.size());
        // Sending to an unlisted colleague does not put them back on the visible list.
        QCOMPARE(f.directory.visibleUsers(), QStringList{QStringLiteral("Bob Stone")});
    }

    // A script's text goes out as the compose box could hold it: control characters that
    // cannot be typed there are not put on the wire raw.
    void controlCharactersAreNotSentRaw_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("wire"); // the body after "ANN> "; empty: nothing sent
        QTest::newRow("bell and escape sequence")
            << QStringLiteral("\aalarm \x1b[31mred\x1b[0m") << QStringLiteral("alarm [31mred[0m");
        QTest::newRow("TAB, CR LF and LF kept")
            << QStringLiteral("a\tb\r\nc\nd") << QStringLiteral("a\tb\r\nc\r\nd");
        QTest::newRow("DEL, C1 controls, backspace")
            << QStringLiteral("x\x7f\u0085\u009b\by") << QStringLiteral("xy");
        // When only controls are given, nothing is left, the result is NothingToSend and no
        // datagram goes out.
        QTest::newRow("nothing but controls") << QStringLiteral("\a\x1b\x01") << QString();
    }
    void controlCharactersAreNotSentRaw()
    {
        QFETCH(QString, given);
        QFETCH(QString, wire);
        Fixture f;
        ScriptedMessage message;
        message.to = {QStringLiteral("Carl")};
        message.text = given;
        const ScriptedSend::Outcome outcome = f.script(message);
        if (wire.isEmpty()) {
            QCOMPARE(int(outcome.result), int(ScriptedSend::Result::NothingToSend));
            QVERIFY(f.sent.isEmpty());
            return;
        }
        QCOMPARE(int(outcome.result), int(ScriptedSend::Result::Sent));
        QCOMPARE(f.sent, QStringList{QStringLiteral("[PC1\\ANN][PC3\\CARL]ANN> ") + wire});
    }

    void networkErrorIsTold()
    {
        Fixture f;
        // Sends fail from the first one on, with the no-route error number and text.
        f.failFrom = 0;
        f.failure.number = Transport::noRouteNumber;
        f.failure.description = Transport::noRouteText;
        f.sender.setComposeText(QStringLiteral("draft"));
        ScriptedMessage message;
        message.all = true;
        message.text = QStringLiteral("Fire drill");
        const ScriptedSend::Outcome outcome = f.script(message);
        QCOMPARE(int(outcome.result), int(ScriptedSend::Result::NetworkError));
        // After the failed send to everybody the draft is untouched and the All box is not left
        // ticked.
        QCOMPARE(f.sender.compose().text(), QStringLiteral("draft"));
        QVERIFY(!f.sender.allUsersChecked());
    }

    // Close matches come from the whole list, in its order, at most five.
    void closeMatches_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("expected");
        const QStringList office{QStringLiteral("Anna"), QStringLiteral("Hanna"),
                                 QStringLiteral("Reception"), QStringLiteral("Dr Anna Lee")};
        // "Ana" is one letter from Anna and Hanna but not close to "Dr Anna Lee", so only those
        // two come back, in list order.
        QTest::newRow("one letter off")
            << QStringLiteral("Ana") << office
            << QStringList{QStringLiteral("Anna"), QStringLiteral("Hanna")};
        // Two swapped letters still count as close, and letter case does not matter.
        QTest::newRow("letters swapped")
            << QStringLiteral("recpetion") << office << QStringList{QStringLiteral("Reception")};
        QTest::newRow("nothing close") << QStringLiteral("Zed") << office << QStringList();
        // All six candidates are close to "a"; only the first five in list order are kept.
        QTest::newRow("at most five")
            << QStringLiteral("a")
            << QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
                           QStringLiteral("a4"), QStringLiteral("a5"), QStringLiteral("a6")}
            << QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
                           QStringLiteral("a4"), QStringLiteral("a5")};
        // A wanted name of only a space asks nothing, so no candidate is offered.
        QTest::newRow("empty asks nothing") << QStringLiteral(" ") << office << QStringList();
    }
    void closeMatches()
    {
        QFETCH(QString, wanted);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, expected);
        QCOMPARE(RecipientMatch::closeMatches(wanted, candidates), expected);
    }
};

QTEST_GUILESS_MAIN(TestScriptedSend)
#include "test_scriptedsend.moc"
