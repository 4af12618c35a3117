// The user directory and presence: reply counts, adding and renaming users, the visible list,
// sign-off, the two lookups and the recipient selection.
#include "messenger/net/directory.h"
#include "messenger/settings/options.h"
#include "tests/support/identity.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
namespace Desk = TestSupport::FromMeAtMyPc;
// The directory entries (identity "=" display name) of Bob, Ann and this desk.
const QString kBob = Desk::kBob + QStringLiteral("=BOB");
// Entries are stored in upper case whatever case the datagram used: "joe smith" below is kept as
// "[PC3\JOE]=JOE SMITH", so these constants match what handlePresence stores.
const QString kAnn = Desk::kAnn + QStringLiteral("=ANN");
// The entry for this desk itself. The identity comes from the identity set in initTestCase, and
// the name from the display name "ME" set in init.
const QString kOwn = Desk::kMe + QStringLiteral("=ME");
} // namespace

// Each slot builds its own Directory from the shared options, so no directory state passes from
// one test to the next. Only the options and the process environment are shared.
class TestDirectory : public QObject
{
    Q_OBJECT

private:
    // This is the only state shared across slots. init replaces it before every test, so a setting
    // changed by one test, such as showMeInList, never reaches the next.
    Options options;

private Q_SLOTS:
    // This runs once for the whole run. Every expected own identity below, "[MYPC\ME]", rests on
    // it.
    void initTestCase() { TestSupport::useIdentity(TestSupport::kMeAtMyPc); }

    void init()
    {
        // Resetting to defaults first means each test starts from the same settings. Only the
        // display name is then set, and it appears as "=ME" in every datagram this desk sends.
        options = Options();
        options.displayName = QStringLiteral("ME");
    }

    // The identity is read at each call, not fixed when the Directory is built. Changing
    // COMPUTERNAME between announce and signOff turns "MYPC" into "LAPTOP", upper-cased from
    // "laptop", in the sign-off and in ownIdentity.
    void announceAndSignOffUseTheCurrentIdentity()
    {
        Directory directory(options);
        QSignalSpy sent(&directory, &Directory::send);
        directory.announce();
        qputenv("COMPUTERNAME", "laptop");
        directory.signOff();
        // The variable is restored before any check runs. A failing QCOMPARE returns from the
        // slot, so restoring it afterwards would leave "laptop" in place for the later tests.
        qputenv("COMPUTERNAME", "mypc");
        QCOMPARE(sent.count(), 2);
        // An announcement starts "***", a reply "**-" and a sign-off "-**". Each is followed by
        // the identity, "=" and the display name.
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("***[MYPC\\ME]=ME"));
        QCOMPARE(sent.at(1).at(0).toString(), QStringLiteral("-**[LAPTOP\\ME]=ME"));
        QCOMPARE(directory.ownIdentity(), QStringLiteral("[LAPTOP\\ME]"));
    }

    // Only an announcement is answered. A newcomer is answered twice and a known user, a renamed
    // user or this desk's own echo once; replies and sign-offs are never answered.
    void replies_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::addColumn<int>("replies");
        QTest::newRow("announcement from a newcomer") << QStringLiteral("***[PC3\\JOE]=joe") << 2;
        QTest::newRow("announcement from a known user") << QStringLiteral("***[PC1\\BOB]=BOB") << 1;
        QTest::newRow("announcement under a new name")
            << QStringLiteral("***[PC1\\BOB]=ROBERT") << 1;
        QTest::newRow("own announcement received back") << QStringLiteral("***[MYPC\\ME]=ME") << 1;
        QTest::newRow("reply from a newcomer") << QStringLiteral("**-[PC3\\JOE]=JOE") << 0;
        QTest::newRow("reply from a known user") << QStringLiteral("**-[PC1\\BOB]=BOB") << 0;
        QTest::newRow("sign-off") << QStringLiteral("-**[PC1\\BOB]=BOB") << 0;
    }

    // Each datagram here is well formed, so handlePresence returns true. The loop checks that
    // every send, including both sends to a newcomer, is this desk's own reply "**-[MYPC\ME]=ME".
    void replies()
    {
        QFETCH(QString, datagram);
        QFETCH(int, replies);
        Directory directory(options);
        directory.setKnownUsers({kBob, kOwn});
        QSignalSpy sent(&directory, &Directory::send);
        QVERIFY(directory.handlePresence(datagram));
        QCOMPARE(sent.count(), replies);
        for (const QList<QVariant> &args : sent)
            QCOMPARE(args.at(0).toString(), QStringLiteral("**-[MYPC\\ME]=ME"));
    }

    // Adding an entry appends it and empties the visible list. The selection goes with the list,
    // and directoryGrew and visibleUsersChanged fire once each. The list is refilled only by the
    // datagrams that follow.
    void newcomerIsAddedAndShownAfterHisNextDatagram()
    {
        Directory directory(options);
        directory.setKnownUsers({kBob});
        directory.setVisibleUsers({QStringLiteral("Bob")});
        directory.selectUsers({0});
        QSignalSpy grew(&directory, &Directory::directoryGrew);
        QSignalSpy changed(&directory, &Directory::visibleUsersChanged);

        QVERIFY(directory.handlePresence(QStringLiteral("***[pc3\\joe]=joe smith")));
        QCOMPARE(directory.knownUsers(),
                 QStringList({kBob, QStringLiteral("[PC3\\JOE]=JOE SMITH")}));
        QVERIFY(directory.visibleUsers().isEmpty());
        QVERIFY2(directory.recipients().isEmpty(), "the selection went with the emptied list");
        QCOMPARE(grew.count(), 1);
        QCOMPARE(changed.count(), 1);

        // The replies that follow fill the list again, each name once, whatever its case.
        QVERIFY(directory.handlePresence(QStringLiteral("**-[PC3\\JOE]=JOE SMITH")));
        QVERIFY(directory.handlePresence(QStringLiteral("**-[PC1\\BOB]=BOB")));
        QVERIFY(directory.handlePresence(QStringLiteral("**-[PC1\\BOB]=bob")));
        // Names are shown in title case, in order of arrival. The second Bob reply differs only in
        // case, so it adds no second "Bob". Replies from known users add no entry, so the
        // directory still grows once.
        QCOMPARE(directory.visibleUsers(),
                 QStringList({QStringLiteral("Joe Smith"), QStringLiteral("Bob")}));
        QCOMPARE(grew.count(), 1);
        QCOMPARE(directory.knownUsers().size(), 2);
    }

    // Unlike a chosen list of users, as in the newcomer test above, the group choice survives the
    // list being emptied. The recipients stay a single empty string.
    void groupChoiceSurvivesANewcomer()
    {
        Directory directory(options);
        directory.chooseGroup();
        QVERIFY(directory.handlePresence(QStringLiteral("**-[PC3\\JOE]=JOE")));
        QCOMPARE(directory.recipients(), QStringList({QString()}));
    }

    // A new name under a known identity removes the old entry and appends the new one at the end.
    // It counts as growth and empties the list, and the old name no longer resolves.
    void renameReplacesTheEntry()
    {
        Directory directory(options);
        directory.setKnownUsers({kBob, kAnn});
        directory.setVisibleUsers({QStringLiteral("Bob"), QStringLiteral("Ann")});
        QSignalSpy grew(&directory, &Directory::directoryGrew);
        QVERIFY(directory.handlePresence(QStringLiteral("***[PC1\\BOB]=Robert")));
        QCOMPARE(directory.knownUsers(), QStringList({kAnn, QStringLiteral("[PC1\\BOB]=ROBERT")}));
        QVERIFY(directory.visibleUsers().isEmpty());
        QCOMPARE(grew.count(), 1);
        // "[---]" is the identity a failed name lookup returns. The new name is found whatever its
        // case.
        QCOMPARE(directory.lookupName(QStringLiteral("bob")), QStringLiteral("[---]"));
        QCOMPARE(directory.lookupName(QStringLiteral("robert")), QStringLiteral("[PC1\\BOB]"));
    }

    // This desk's own name appears in the visible list only when showMeInList is on. It is shown
    // in title case, like every other name.
    void ownNameListedOnlyWithShowMe_data()
    {
        QTest::addColumn<bool>("showMeInList");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("SHOWMEINLIST on") << true << QStringList({QStringLiteral("Me")});
        QTest::newRow("SHOWMEINLIST off") << false << QStringList();
    }

    void ownNameListedOnlyWithShowMe()
    {
        QFETCH(bool, showMeInList);
        QFETCH(QStringList, shown);
        // The option is set before the Directory is constructed from the options.
        options.showMeInList = showMeInList;
        Directory directory(options);
        directory.setKnownUsers({kOwn});
        QVERIFY(directory.handlePresence(QStringLiteral("***[MYPC\\ME]=ME")));
        QCOMPARE(directory.visibleUsers(), shown);
    }

    // A sign-off matches its entry by identity and by name, the name whatever its case. The status
    // text uses the stored upper-case name. The entry itself stays, so displayNameOf still
    // resolves the identity.
    void signOffTakesTheNameOffTheList()
    {
        Directory directory(options);
        directory.setKnownUsers({kAnn, QStringLiteral("[PC1\\BOB]=BOB JONES")});
        directory.setVisibleUsers({QStringLiteral("Ann"), QStringLiteral("Bob Jones")});
        QSignalSpy status(&directory, &Directory::statusText);
        QVERIFY(directory.handlePresence(QStringLiteral("-**[PC1\\BOB]=bob jones")));
        QCOMPARE(directory.visibleUsers(), QStringList({QStringLiteral("Ann")}));
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("BOB JONES has signed off"));
        QVERIFY2(directory.knownUsers().contains(QStringLiteral("[PC1\\BOB]=BOB JONES")),
                 "the entry stays so his messages still show his name");
        QCOMPARE(directory.displayNameOf(QStringLiteral("[PC1\\BOB]")),
                 QStringLiteral("BOB JONES"));
    }

    // Both rows are well-formed sign-offs. One names an unknown identity, and the other a known
    // identity with a different name.
    void signOffThatMatchesNoEntryDoesNothing_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::newRow("unknown identity") << QStringLiteral("-**[PC9\\ANN]=ANN");
        QTest::newRow("known identity, other name") << QStringLiteral("-**[PC2\\ANN]=ANNIE");
    }

    // handlePresence still returns true, since the datagram is valid presence. Yet nothing leaves
    // the list and no status text is sent.
    void signOffThatMatchesNoEntryDoesNothing()
    {
        QFETCH(QString, datagram);
        Directory directory(options);
        directory.setKnownUsers({kAnn});
        directory.setVisibleUsers({QStringLiteral("Ann")});
        QSignalSpy status(&directory, &Directory::statusText);
        QVERIFY(directory.handlePresence(datagram));
        QCOMPARE(directory.visibleUsers(), QStringList({QStringLiteral("Ann")}));
        QCOMPARE(status.count(), 0);
    }

    // Each row is refused as a whole: handlePresence returns false.
    void malformedPresenceIsIgnored_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::newRow("no equals sign") << QStringLiteral("***[PC3\\JOE]JOE");
        QTest::newRow("marker only") << QStringLiteral("**-");
        QTest::newRow("empty identity") << QStringLiteral("***=BOB");
        QTest::newRow("identity without brackets") << QStringLiteral("***X=FOO");
        QTest::newRow("everybody as identity") << QStringLiteral("***[ALL]=BOB");
        QTest::newRow("nobody as identity") << QStringLiteral("**-[---]=BOB");
        // The receiver splits a message at its first "]": an identity with a "]" inside could
        // never send, and one that starts "[ALL]" would turn private messages into
        // broadcasts and is never kept in users.txt.
        QTest::newRow("everybody at the head of an identity")
            << QStringLiteral("***[ALL]****[PC1\\ANN]=ANN");
        QTest::newRow("bracket inside an identity") << QStringLiteral("***[PC3]\\JOE]=JOE");
        QTest::newRow("opening bracket inside an identity") << QStringLiteral("**-[PC3[\\JOE]=JOE");
        // The text after the line break has the shape of a further directory entry, so a name
        // containing one is refused.
        QTest::newRow("line break in name")
            << QStringLiteral("**-[PC3\\JOE]=JOE\r\n[PC2\\ANN]=MALLORY");
        QTest::newRow("empty identity sign-off") << QStringLiteral("-**=ANN");
        // A chat message is not presence at all. handlePresence returns false for it as for a
        // malformed presence datagram.
        QTest::newRow("not a presence datagram") << QStringLiteral("[PC1\\BOB][ALL]BOB> hi");
    }

    // Refusal leaves no trace: the known and visible lists are unchanged, and no send, status or
    // list signal is emitted.
    void malformedPresenceIsIgnored()
    {
        QFETCH(QString, datagram);
        Directory directory(options);
        directory.setKnownUsers({kBob, kAnn});
        directory.setVisibleUsers({QStringLiteral("Ann")});
        QSignalSpy sent(&directory, &Directory::send);
        QSignalSpy status(&directory, &Directory::statusText);
        QSignalSpy changed(&directory, &Directory::visibleUsersChanged);
        QVERIFY(!directory.handlePresence(datagram));
        QCOMPARE(directory.knownUsers(), QStringList({kBob, kAnn}));
        QCOMPARE(directory.visibleUsers(), QStringList({QStringLiteral("Ann")}));
        QCOMPARE(sent.count() + status.count() + changed.count(), 0);
    }

    // The lookup matches a whole name whatever its case, and a whole match beats a partial one in
    // either order. A partial match alone gives "[---]". Of two entries with one name, the first
    // listed wins.
    void lookupName_data()
    {
        QTest::addColumn<QStringList>("knownUsers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("identity");
        const QString ann = QStringLiteral("[PC2\\ANN]");
        const QString joann = QStringLiteral("[PC4\\JO]=JOANN");
        QTest::newRow("ANN listed first") << QStringList({kAnn, joann}) << "Ann" << ann;
        QTest::newRow("JOANN listed first") << QStringList({joann, kAnn}) << "ann" << ann;
        QTest::newRow("JOANN itself") << QStringList({kAnn, joann}) << "JoAnn"
                                      << "[PC4\\JO]";
        QTest::newRow("part of a name") << QStringList({joann}) << "ann"
                                        << "[---]";
        QTest::newRow("first of two with one name") << QStringList({kBob, "[PC5\\B]=BOB"}) << "bob"
                                                    << "[PC1\\BOB]";
        // "all" resolves to "[ALL]" only while no user is named ALL. A user of that name takes
        // precedence, as the next row shows.
        QTest::newRow("everybody") << QStringList({kBob}) << "all"
                                   << "[ALL]";
        QTest::newRow("a user named ALL") << QStringList({kBob, "[PC6\\AL]=ALL"}) << "All"
                                          << "[PC6\\AL]";
        QTest::newRow("unknown") << QStringList({kBob}) << "Carol"
                                 << "[---]";
        QTest::newRow("empty directory") << QStringList() << "bob"
                                         << "[---]";
        // The entry "JOHN" has no "=" and so no identity, and the lookup passes it over.
        QTest::newRow("fragment without identity")
            << QStringList({"[PC1\\BOB]=SMITH", "JOHN"}) << "john"
            << "[---]";
    }

    void lookupName()
    {
        QFETCH(QStringList, knownUsers);
        QFETCH(QString, name);
        QFETCH(QString, identity);
        Directory directory(options);
        directory.setKnownUsers(knownUsers);
        QCOMPARE(directory.lookupName(name), identity);
    }

    // The line holds a tag, "=" and an identity. The identity must match an entry's whole
    // identity, whatever its case. A match gives that entry's stored name, and anything else gives
    // "not found".
    void lookupIdentity_data()
    {
        QTest::addColumn<QStringList>("knownUsers");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("member found") << QStringList({kAnn, kBob}) << "[Group01member]=[pc1\\bob]"
                                      << "BOB";
        QTest::newRow("identity must match whole")
            << QStringList({kBob}) << "[Group01member]=[PC1\\BO"
            << "not found";
        QTest::newRow("unknown member") << QStringList({kBob}) << "[Group01member]=[PC9\\X]"
                                        << "not found";
        QTest::newRow("empty directory") << QStringList() << "[Group01member]=[PC1\\BOB]"
                                         << "not found";
        // A line shorter than the tag has no identity part. It finds nothing, even though an entry
        // with an empty identity exists.
        QTest::newRow("line shorter than its tag") << QStringList({"=NONAME"}) << "[Group01]"
                                                   << "not found";
    }

    void lookupIdentity()
    {
        QFETCH(QStringList, knownUsers);
        QFETCH(QString, line);
        QFETCH(QString, name);
        Directory directory(options);
        directory.setKnownUsers(knownUsers);
        QCOMPARE(directory.lookupIdentity(line), name);
    }

    // The first entry whose text contains the sender anywhere, even in the name part, gives the
    // name. An unknown sender is shown as its identity, and an empty sender as empty.
    void displayNameOf_data()
    {
        QTest::addColumn<QStringList>("knownUsers");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("shown");
        QTest::newRow("known sender") << QStringList({kAnn, kBob}) << "[PC1\\BOB]"
                                      << "BOB";
        QTest::newRow("unknown sender") << QStringList({kAnn}) << "[PC1\\BOB]"
                                        << "[PC1\\BOB]";
        QTest::newRow("first entry containing it wins")
            << QStringList({"[PC7\\X]=ALIAS OF [PC1\\BOB]", kBob}) << "[PC1\\BOB]"
            << "ALIAS OF [PC1\\BOB]";
        // The entry with no "=" contains the identity but has no name, so the later "=BOB" entry
        // supplies it.
        QTest::newRow("entry without a name is passed over")
            << QStringList({"[PC1\\BOB]", kBob}) << "[PC1\\BOB]"
            << "BOB";
        QTest::newRow("empty sender") << QStringList({kBob}) << ""
                                      << "";
    }

    void displayNameOf()
    {
        QFETCH(QStringList, knownUsers);
        QFETCH(QString, sender);
        QFETCH(QString, shown);
        Directory directory(options);
        directory.setKnownUsers(knownUsers);
        QCOMPARE(directory.displayNameOf(sender), shown);
    }

    // Indices out of range (9, -1) are skipped and a repeated index counts once. Recipients come
    // in list order, Ann before Joe, not in selection order.
    void selection()
    {
        Directory directory(options);
        directory.setVisibleUsers({QStringLiteral("Ann"), QStringLiteral("Bob"),
                                  QStringLiteral("Joe")});
        directory.selectUsers({2, 0, 9, -1, 2});
        QCOMPARE(directory.recipients(),
                 QStringList({QStringLiteral("Ann"), QStringLiteral("Joe")}));
        directory.chooseGroup();
        QCOMPARE(directory.recipients(), QStringList({QString()}));
        // An empty selection replaces the group choice too and leaves no recipients.
        directory.selectUsers({});
        QVERIFY(directory.recipients().isEmpty());
    }
};

// No application object is created. The spies record signals as they are emitted directly, without
// an event loop.
QTEST_APPLESS_MAIN(TestDirectory)
#include "test_directory.moc"
