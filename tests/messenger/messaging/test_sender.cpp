// Composing, sending and replying: what goes on the wire, into the activity log, the history
// and the status line for each kind of recipient; the compose box rules; forwarding; the
// message windows' Send; and the reactions to send errors. Datagrams are captured in place
// of the outbox's socket, so no socket is opened.
#include "messenger/messaging/sender.h"
#include "messenger/records/history.h"
#include "messenger/settings/buttonset.h"
#include "tests/support/fixturetest.h"
#include "tests/support/messagingfixture.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
using namespace TestSupport::FromAnnAtPc1;
// The group list's only entry: a name, a run of 30 spaces, then the number 1. The member callback
// set up below answers only for number 1, and choosing group 0 reaches Bob and Dora in
// sendToGroupSkipsUnknownMembers, so the tests rely on the trailing number selecting those
// members.
const QString kGroupEntry = QStringLiteral("Front desk") + QString(30, u' ') + QStringLiteral("1");

// Ann's sending parts with three known users on the list, own name ANN, and every datagram
// captured. From send number `failFrom` on, sends fail with `failure`.
struct Fixture : TestSupport::MessagingFixture<> {
    // The fixed clock is what later shows up in history rows, as the Index "20240307140509" and as
    // the "02:05 pm" in a reply's Caption, so those expectations depend on it.
    Fixture()
        : MessagingFixture(TestSupport::kAnnAtPc1, QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)))
    {
        // Directory entries are identity=NAME pairs, and the second list gives the display names.
        // User selection indices 0, 1 and 2 therefore mean Bob, Carl and Dora. The directory names
        // (BOB, CARL) appear in log entries, while the display names appear in history rows and
        // the status line.
        seedDirectory(QStringLiteral("ANN"),
                      {kBob + QStringLiteral("=BOB"), kCarl + QStringLiteral("=CARL"),
                       kDora + QStringLiteral("=DORA")},
                      {QStringLiteral("Bob"), QStringLiteral("Carl"), QStringLiteral("Dora")});
        // Only one group exists, so on the groups tab any recall index other than 0 matches no
        // group.
        sender.setGroupList({kGroupEntry});
        // Group 1 lists Zed, who is absent from the directory, and "dora" in lower case, so a
        // group send shows both the skip and the case-insensitive match. Any other number yields
        // no members.
        sender.setGroupMembers([](int number) {
            return number == 1 ? QStringList{QStringLiteral("Bob"), QStringLiteral("Zed"),
                                             QStringLiteral("dora")}
                               : QStringList();
        });
    }

    // Log entries without their 16-character time stamps.
    QStringList logTexts() const
    {
        // Each log entry starts with a 16-character time stamp. Cutting it off lets the tests
        // compare the text only, whatever the clock says.
        QStringList texts;
        for (const QString &entry : log.entries())
            texts << entry.mid(16);
        return texts;
    }
    // Fills message window `index` as the dispatcher would.
    void fillWindow(int index, const QString &from, const QString &message, bool toAll = false)
    {
        // The state is taken by reference, so the fields set below land in the slot that Sender
        // will read.
        PopupState &window = popupSlots.state(index);
        // Slots are taken lowest first, so the ones below `index` are taken too.
        if (index < PopupSlots::RecallWindow) {
            // choose() is repeated until the requested slot is busy. For index 3 this takes slots
            // 0 to 3, as the dispatcher would. The recall window is never chosen this way; it is
            // only filled.
            while (!popupSlots.isBusy(index))
                popupSlots.choose();
        }
        window.senderName = from;
        window.message = message;
        // This caption's time is not what a reply stores: replyFromWindow expects the clock's
        // "02:05 pm" in the history Caption, not "09:15 am".
        window.caption = from + QStringLiteral(" Msg 09:15 am");
        // An empty broadcast string marks a message sent to one user; replyToAllFromWindow relies
        // on it.
        window.broadcast = toAll ? QStringLiteral("(Sent to ALL)") : QString();
    }
};

// Builds an expected log text with the time stamp already stripped. For example, entry("Msg to
// ", "BOB", "hi") gives "Msg to   BOB\t\r\nhi\r\n---". The kind is passed already padded to nine
// characters.
QString entry(const QString &kind, const QString &name, const QString &text)
{
    return kind + name + QStringLiteral("\t\r\n") + text + QStringLiteral("\r\n---");
}
} // namespace

// Every slot starts from the Fixture above. Datagrams, log, history, status, prompts and port
// resets are read back from it rather than from a socket.
class TestSender : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private Q_SLOTS:
    // "Compose" on a sent history row: the text comes back into the compose box, with the tab
    // and the user or group it went to; a group that no longer exists is not chosen.
    void recallSentRow_data()
    {
        // The tab is given as an int and the index as text, because history rows store both as
        // strings.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("group");
        // A user row brings back the name from the row's User field; the index plays no part in
        // the expected user, and no group is chosen.
        QTest::newRow("a user") << int(Sender::UsersTab) << QStringLiteral("1")
                                << QStringLiteral("Carl") << -1;
        // Index 0 is the single group entry, so it is chosen again.
        QTest::newRow("a group") << int(Sender::GroupsTab) << QStringLiteral("0") << QString() << 0;
        // Index 3 lies past the one entry, so no group is chosen, although the text still comes
        // back.
        QTest::newRow("a group since removed")
            << int(Sender::GroupsTab) << QStringLiteral("3") << QString() << -1;
        // A negative index is handled like a missing group: -1, not a crash or a wrap-around.
        QTest::newRow("a damaged index")
            << int(Sender::GroupsTab) << QStringLiteral("-2") << QString() << -1;
    }
    void recallSentRow()
    {
        QFETCH(int, tab);
        QFETCH(QString, index);
        QFETCH(QString, user);
        QFETCH(int, group);
        HistoryRow row;
        row[HistoryRow::Kind] = HistoryRow::To;
        row[HistoryRow::User] = QStringLiteral("Carl");
        row[HistoryRow::MessageMain] = QStringLiteral("Room ready");
        row[HistoryRow::RecallTab] = QString::number(tab);
        row[HistoryRow::RecallIndex] = index;
        // Whatever the case, the row's MessageMain is put back into the compose box. The returned
        // Recall only says what to select.
        const Sender::Recall recall = f->sender.recallSent(row);
        QCOMPARE(f->sender.compose().text(), QStringLiteral("Room ready"));
        QCOMPARE(recall.tab, tab);
        QCOMPARE(recall.user, user);
        QCOMPARE(recall.group, group);
    }

    // --- Compose box ---

    void composeNotice_data()
    {
        // 970 characters is the largest length that passes without a notice; 971 is the first that
        // gets one.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("notice");
        QTest::newRow("970 fits") << 970 << QString();
        QTest::newRow("971 is too long")
            << 971 << QCoreApplication::translate("Compose", "Message length exceeded");
        // An empty box also emits noticeChanged, so spy.last() below has an entry even when the
        // notice is empty.
        QTest::newRow("empty") << 0 << QString();
    }

    void composeNotice()
    {
        QFETCH(int, length);
        QFETCH(QString, notice);
        QSignalSpy spy(&f->sender, &Sender::noticeChanged);
        f->sender.composeChanged(QString(length, u'x'));
        QCOMPARE(f->sender.compose().notice(), notice);
        // The signal carries the same notice that compose().notice() returns, including the empty
        // one.
        QCOMPARE(spy.last().at(0).toString(), notice);
    }

    // One typed character while away switches automatic response off; while not away no
    // switch-off is signalled.
    void typingSwitchesAutoResponseOff()
    {
        // The first change happens while not away, so no switch-off is requested.
        QSignalSpy off(&f->sender, &Sender::autoResponseOffRequested);
        f->sender.composeChanged(QStringLiteral("a"));
        QCOMPARE(off.count(), 0);
        f->options.autoResponseAllowed = true;
        // switchOn(0) needs autoResponseAllowed to be set, and it makes the fixture away.
        QVERIFY(f->autoResponder.switchOn(0));
        QVERIFY(f->away);
        // Any further change to the text, here one added character, ends the away state and moves
        // the responder to its Off entry.
        f->sender.composeChanged(QStringLiteral("ab"));
        QVERIFY(!f->away);
        QCOMPARE(f->autoResponder.checkedEntry(), AutoResponder::OffEntry);
        QCOMPARE(off.count(), 1);
    }

    // Quick-send: a button fills the compose box and a send-now one sends; EMERGENCY calls
    // everybody; a function key presses its button only while a recipient is chosen and the
    // button can be pressed (it has a caption, no forward is being composed).
    void quickSend_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("sendNow");
        // When false, no user is selected, which is what separates the function-key rows.
        QTest::addColumn<bool>("recipient"); // Bob chosen before the press
        QTest::addColumn<bool>("forwarding");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("wire");
        QTest::addColumn<QString>("compose");

        const QString text = QStringLiteral("Room 2 ready");
        // Wire format for a user send: sender identity, recipient identity, then "ANN> " and the
        // text, all joined without separators.
        const QString toBob = kAnn + kBob + QStringLiteral("ANN> Room 2 ready");
        // A button that is not send-now only fills the compose box; nothing goes out.
        QTest::newRow("fill only")
            << "Room" << false << true << false << false << QStringList() << text;
        // Send-now sends to the chosen user and then empties the compose box.
        QTest::newRow("send now") << "Room" << true << true << false << false << QStringList{toBob}
                                  << QString();
        // No user is chosen, yet EMERGENCY still goes out, addressed to [ALL] with the "(To All)"
        // prefix.
        QTest::newRow("EMERGENCY calls everybody")
            << "EMERGENCY" << true << false << false << false
            << QStringList{kAnn + QStringLiteral("[ALL]ANN> (To All) Room 2 ready")} << QString();
        QTest::newRow("key with a recipient")
            << "Room" << true << true << false << true << QStringList{toBob} << QString();
        // With no recipient the key does nothing, although the same button pressed by mouse could
        // still send.
        QTest::newRow("key without a recipient")
            << "Room" << true << false << false << true << QStringList() << QString();
        // A slot without a caption cannot be pressed, by mouse or by key.
        QTest::newRow("key on an empty slot")
            << "" << true << true << false << true << QStringList() << QString();
        // While a forward is being composed, quick-send is switched off, so the key is refused.
        QTest::newRow("key while a forward is composed")
            << "Room" << true << true << true << true << QStringList() << QString();
    }

    void quickSend()
    {
        QFETCH(QString, caption);
        QFETCH(bool, sendNow);
        QFETCH(bool, recipient);
        QFETCH(bool, forwarding);
        QFETCH(bool, byKey);
        // The button set reads and writes under the fixture's temporary directory.
        ButtonSet buttons(f->dir.path());
        buttons.setSlot(3, {caption, QStringLiteral("Room 2 ready"), sendNow});
        if (recipient)
            f->sender.setUserSelection({0}, 0);
        // The fixture sets this flag directly, in the same way that forwardFromWindow clears it,
        // to stand for a forward in progress.
        f->sender.compose().setQuickSendEnabled(!forwarding);
        // Availability depends only on the caption and the forward state; whether a recipient is
        // chosen does not matter here.
        QCOMPARE(f->sender.quickSendAvailable(buttons, 3), !caption.isEmpty() && !forwarding);

        // The key path reports whether it pressed the button, and it also needs a recipient. The
        // mouse path returns nothing and is judged only by its effects.
        if (byKey)
            QCOMPARE(f->sender.functionKey(buttons, 3),
                     recipient && !caption.isEmpty() && !forwarding);
        else
            f->sender.pressQuickSend(buttons, 3);
        // Captured datagrams and the final compose text are checked against the row's wire and
        // compose columns.
        QTEST(f->sent, "wire");
        QTEST(f->sender.compose().text(), "compose");
    }

    // A view that hands over bare LF line breaks still gets CR LF on the wire.
    void lineBreaksBecomeCrLf()
    {
        f->sender.setUserSelection({0}, 0);
        // Mixed breaks: the lone LF after "one" becomes CR LF, and the CR LF before "three" is
        // kept as it is rather than doubled.
        f->sender.composeChanged(QStringLiteral("one\ntwo\r\nthree"));
        f->sender.sendMessage();
        QCOMPARE(f->sent, QStringList{kAnn + kBob + QStringLiteral("ANN> one\r\ntwo\r\nthree")});
    }

    void tooLongIsCutOnSend()
    {
        // 971 characters, one past the limit, with a distinct last character so a cut is easy to
        // see.
        const QString text = QString(970, u'a') + QLatin1Char('Z');
        f->sender.setUserSelection({0}, 0);
        f->sender.composeChanged(text);
        QCOMPARE(f->sender.compose().notice(),
                 QCoreApplication::translate("Compose", "Message length exceeded"));
        f->sender.sendMessage();
        // Only the first 970 characters go out; the 'Z' is dropped.
        QCOMPARE(f->sent, QStringList{kAnn + kBob + QStringLiteral("ANN> ") + QString(970, u'a')});
        // The recall copy keeps all 971 characters that were typed, not the cut text.
        QCOMPARE(f->sender.compose().recallText(), text);
        // After the send the length notice is cleared.
        QCOMPARE(f->sender.compose().notice(), QString());
    }

    void enterSends_data()
    {
        QTest::addColumn<bool>("enterToSend");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sends");
        // Modifiers are stored as int in the data rows and turned back into Qt::KeyboardModifiers
        // in enterSends.
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                  alt = Qt::AltModifier, keypad = Qt::KeypadModifier;
        // With the option off, only Ctrl (with or without the keypad flag) sends, and adding Shift
        // turns it back into a line break.
        QTest::newRow("off: Enter breaks the line") << false << none << false;
        QTest::newRow("off: Ctrl+Enter sends") << false << ctrl << true;
        QTest::newRow("off: Ctrl+Shift+Enter breaks the line") << false << (ctrl | shift) << false;
        QTest::newRow("off: keypad Ctrl+Enter sends") << false << (ctrl | keypad) << true;
        // With the option on the roles swap: Ctrl alone breaks the line, and every other
        // combination listed sends, including Ctrl with Shift or Alt.
        QTest::newRow("on: Enter sends") << true << none << true;
        QTest::newRow("on: Shift+Enter sends") << true << shift << true;
        QTest::newRow("on: Ctrl+Shift+Enter sends") << true << (ctrl | shift) << true;
        QTest::newRow("on: Ctrl+Alt+Enter sends") << true << (ctrl | alt) << true;
        QTest::newRow("on: Ctrl+Enter breaks the line") << true << ctrl << false;
        // The keypad flag never changes the outcome, with the option on or off.
        QTest::newRow("on: keypad Enter sends") << true << keypad << true;
    }

    void enterSends()
    {
        QFETCH(bool, enterToSend);
        QFETCH(int, modifiers);
        QFETCH(bool, sends);
        // A static rule, checked without any fixture state.
        QCOMPARE(Sender::enterSends(enterToSend, Qt::KeyboardModifiers(modifiers)), sends);
    }

    // Enter sends only while a recipient is chosen, and then the text goes out without the
    // line break.
    void enterNeedsARecipient()
    {
        // Enter would send, yet with no recipient it is refused: it returns false, sends nothing
        // and adds no line break to the text.
        f->options.enterToSend = true;
        f->sender.composeChanged(QStringLiteral("hi"));
        QVERIFY(!f->sender.enterPressed(Qt::NoModifier));
        QVERIFY(f->sent.isEmpty());
        QCOMPARE(f->sender.compose().text(), QStringLiteral("hi"));

        // Index 1 is Carl. The same Enter now sends the text unchanged.
        f->sender.setUserSelection({1}, 1);
        QVERIFY(f->sender.enterPressed(Qt::NoModifier));
        QCOMPARE(f->sent, QStringList{kAnn + kCarl + QStringLiteral("ANN> hi")});
    }

    // --- Send ---

    void sendToThreeUsers()
    {
        // focusCompose is counted to check that the box gets focus back.
        QSignalSpy focus(&f->sender, &Sender::focusCompose);
        // Selection order {2, 0, 1} with index 2 current; datagrams still go out in list order
        // Bob, Carl, Dora.
        f->sender.setUserSelection({2, 0, 1}, 2);
        f->sender.composeChanged(QStringLiteral("Room 2 ready"));
        f->sender.sendMessage();

        const QString body = QStringLiteral("ANN> Room 2 ready");
        QCOMPARE(f->sent,
                 (QStringList{kAnn + kBob + body, kAnn + kCarl + body, kAnn + kDora + body}));
        // One log entry per recipient, under the directory's upper-case name.
        QCOMPARE(f->logTexts(), (QStringList{entry("Msg to   ", "BOB", "Room 2 ready"),
                                             entry("Msg to   ", "CARL", "Room 2 ready"),
                                             entry("Msg to   ", "DORA", "Room 2 ready")}));
        const QList<HistoryRow> &rows = f->history.rows();
        QCOMPARE(rows.size(), 3);
        const QStringList users{"Bob", "Carl", "Dora"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i][HistoryRow::Kind], QStringLiteral("To"));
            QCOMPARE(rows[i][HistoryRow::User], users[i]);
            QCOMPARE(rows[i][HistoryRow::MessageMain], QStringLiteral("Room 2 ready"));
            // RecallTab 0 is the users tab, and RecallIndex is the current index passed to
            // setUserSelection, the same on every row.
            QCOMPARE(rows[i][HistoryRow::RecallTab], QStringLiteral("0"));
            QCOMPARE(rows[i][HistoryRow::RecallIndex], QStringLiteral("2"));
            // Every row shares one Index, taken from the fixture's fixed clock.
            QCOMPARE(rows[i][HistoryRow::Index], QStringLiteral("20240307140509"));
        }
        // The status line joins the display names with ", ".
        QCOMPARE(f->status,
                 Sender::tr("Message sent to %1").arg(QStringLiteral("Bob, Carl, Dora")));
        QCOMPARE(f->sender.compose().text(), QString());
        // Only a lower bound is checked, because focusCompose may fire more than once during a
        // send.
        QVERIFY(focus.count() >= 2);
        // The log is saved after the send.
        QVERIFY(QFile::exists(f->log.currentFile()));
    }

    void sendToEverybody()
    {
        // The spy checks that the "all users" box is unticked by signal as well as by state.
        QSignalSpy ticked(&f->sender, &Sender::checkallusersChanged);
        f->sender.setAllUsersChecked(true);
        f->sender.composeChanged(QStringLiteral("EMERGENCY"));
        f->sender.sendMessage();

        // To everybody, log and history store the full body with "ANN> (To All)", while user sends
        // store only the typed text.
        const QString text = QStringLiteral("ANN> (To All) EMERGENCY");
        QCOMPARE(f->sent, QStringList{kAnn + QStringLiteral("[ALL]") + text});
        QCOMPARE(f->logTexts(), QStringList{entry("Msg to   ", "ALL", text)});
        QCOMPARE(f->history.rows().size(), 1);
        QCOMPARE(f->history.rows()[0][HistoryRow::User], QStringLiteral("ALL"));
        QCOMPARE(f->history.rows()[0][HistoryRow::MessageMain], text);
        QCOMPARE(f->status, Sender::tr("Message sent to %1").arg(QStringLiteral("ALL")));
        // The tick lasts for one send only.
        QVERIFY(!f->sender.allUsersChecked());
        QCOMPARE(ticked.last().at(0).toBool(), false);
    }

    // Zed is not in the directory: Send skips him; "dora" is found in any case.
    void sendToGroupSkipsUnknownMembers()
    {
        // Group sends need the groups tab and a chosen group.
        f->sender.setTab(Sender::GroupsTab);
        f->sender.chooseGroup(0);
        // After choosing a group, the directory's recipient list is a single empty string rather
        // than the group's members.
        QCOMPARE(f->directory.recipients(), QStringList{QString()});
        f->sender.composeChanged(QStringLiteral("Hygiene check"));
        f->sender.sendMessage();

        const QString body = QStringLiteral("ANN> Hygiene check");
        // Zed has no directory entry and gets no datagram. "dora" is matched to DORA's identity
        // despite the case.
        QCOMPARE(f->sent, (QStringList{kAnn + kBob + body, kAnn + kDora + body}));
        // A group send writes one log entry under the group name in upper case, not one entry per
        // member.
        QCOMPARE(f->logTexts(), QStringList{entry("Msg to   ", "FRONT DESK", "Hygiene check")});
        const HistoryRow row = f->history.rows().value(0);
        QCOMPARE(row[HistoryRow::User], QStringLiteral("Front desk"));
        // RecallTab 1 and RecallIndex 0 let recallSentRow choose this group again.
        QCOMPARE(row[HistoryRow::RecallTab], QStringLiteral("1"));
        QCOMPARE(row[HistoryRow::RecallIndex], QStringLiteral("0"));
        QCOMPARE(f->sender.compose().text(), QString());
    }

    // The reply routine's group fallback addresses every member, the unknown one as "[---]".
    void replyGroupFallbackKeepsUnknownMembers()
    {
        f->sender.setTab(Sender::GroupsTab);
        f->sender.chooseGroup(0);
        // Arguments: the full text, the quoted message, and the typed reply.
        f->sender.compose().prepareReply(QStringLiteral("BOB> ?\r\nANN> ok"),
                                         QStringLiteral("BOB> ?"), QStringLiteral("ok"));
        // With no message window as target, sendReply falls back to the chosen group.
        f->sender.sendReply();

        const QString text = QStringLiteral("BOB> ?\r\nANN> ok");
        // Unlike sendMessage, every member gets a datagram. Zed, who cannot be resolved, is
        // addressed to "[---]", which is Datagram::nobody.
        QCOMPARE(f->sent, (QStringList{kAnn + kBob + text, kAnn + QStringLiteral("[---]") + text,
                                       kAnn + kDora + text}));
        QCOMPARE(f->logTexts(), QStringList{entry("Msg to   ", "FRONT DESK", text)});
        const HistoryRow row = f->history.rows().value(0);
        // The history row is marked as a reply but names the group as its user.
        QCOMPARE(row[HistoryRow::Kind], QStringLiteral("Replied to"));
        QCOMPARE(row[HistoryRow::User], QStringLiteral("Front desk"));
        // The reply text is used up by the send.
        QCOMPARE(f->sender.compose().replyText(), QString());
    }

    void nothingToSend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("selectUser");
        QTest::addColumn<bool>("newUserArrives");
        // Tab 0 is the users tab and tab 1 the groups tab. An int is passed to setTab directly.
        QTest::newRow("empty text") << QString() << 0 << true << false;
        QTest::newRow("no user selected") << QStringLiteral("hi") << 0 << false << false;
        QTest::newRow("no group chosen") << QStringLiteral("hi") << 1 << false << false;
        // A newcomer empties the visible list, and the selection goes with it.
        QTest::newRow("selection lost to a newcomer") << QStringLiteral("hi") << 0 << true << true;
    }

    void nothingToSend()
    {
        QFETCH(QString, text);
        QFETCH(int, tab);
        QFETCH(bool, selectUser);
        QFETCH(bool, newUserArrives);
        // Resetting ports is switched on, so even an aborted send is expected to count one reset.
        f->options.resetPorts = true;
        f->sender.setTab(tab);
        if (selectUser)
            f->sender.setUserSelection({0}, 0);
        if (newUserArrives) {
            // A "**-" presence reply from a user who is not yet known. It is expected to leave no
            // visible users and so no selection.
            QVERIFY(f->directory.handlePresence(QStringLiteral("**-[PC9\\EVE]=EVE")));
            QVERIFY(f->directory.visibleUsers().isEmpty());
            // Anything the presence handling put on the wire is dropped so that only the send
            // attempt is judged.
            f->sent.clear();
        }
        f->sender.composeChanged(text);
        f->sender.sendMessage();
        QVERIFY(f->sent.isEmpty());
        QVERIFY(f->log.entries().isEmpty());
        QVERIFY(f->history.rows().isEmpty());
        // When nothing is sent, the text is not consumed, so the user can still pick a recipient
        // and try again.
        QCOMPARE(f->sender.compose().text(), text);
        // Exactly one reset, even though no datagram went out.
        QCOMPARE(f->portResets, 1);
    }

    void portsResetAfterSendWhenOn()
    {
        f->sender.setUserSelection({0}, 0);
        f->sender.composeChanged(QStringLiteral("a"));
        f->sender.sendMessage();
        // With the option off, a successful send leaves the ports alone.
        QCOMPARE(f->portResets, 0);
        f->options.resetPorts = true;
        f->sender.composeChanged(QStringLiteral("b"));
        f->sender.sendMessage();
        // Once it is switched on, the next send resets them once.
        QCOMPARE(f->portResets, 1);
    }

    // --- Forward ---

    void forwardFromWindowThenSend()
    {
        QSignalSpy quick(&f->sender, &Sender::quickSendEnabledChanged);
        QSignalSpy hidden(&f->sender, &Sender::hideWindow);
        // Set directly, so that the later check can show that the compose change cleared it.
        f->away = true;
        f->fillWindow(0, QStringLiteral("Bob"), QStringLiteral("BOB> Patient arrived?"));
        f->sender.forwardFromWindow(0);

        // A forward is a header line, the original message, and a prompt line from ANN, joined
        // with CR LF.
        const QString text = QStringLiteral("Begin forwarded message:\r\nBOB> Patient arrived?\r\n"
                                            "ANN> I'm forwarding this to you.");
        QCOMPARE(f->sender.compose().text(), text);
        QVERIFY(f->sender.compose().forwarding());
        // The forward caption is the original sender's name in upper case.
        QCOMPARE(f->sender.compose().forwardCaption(), QStringLiteral("BOB"));
        // Starting a forward switches quick-send off with a single signal.
        QCOMPARE(quick.count(), 1);
        QCOMPARE(quick.last().at(0).toBool(), false);
        // The window is released, its message emptied, and one hide request is signalled.
        QVERIFY(!f->popupSlots.isBusy(0));
        QCOMPARE(f->popupSlots.state(0).message, QString());
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!f->away); // preparing a forward changes the compose box

        f->sender.setUserSelection({1}, 1);
        f->sender.sendMessage();
        // The datagram carries the first sender as its sender.
        QCOMPARE(f->sent, QStringList{kBob + kCarl + QStringLiteral("BOB> ") + text});
        // The log marks it as a forward, while the history row still uses the plain "To" kind.
        QCOMPARE(f->logTexts(), QStringList{entry("Fwd to   ", "CARL", text)});
        QCOMPARE(f->history.rows().value(0)[HistoryRow::Kind], QStringLiteral("To"));
        QVERIFY(!f->sender.compose().forwarding());
        // Sending ends the forward, and quick-send comes back with a second signal carrying true.
        QCOMPARE(quick.count(), 2);
        QCOMPARE(quick.last().at(0).toBool(), true);
    }

    void clearDuringForward()
    {
        QSignalSpy quick(&f->sender, &Sender::quickSendEnabledChanged);
        // The recall window is filled directly; fillWindow does not choose it.
        f->fillWindow(PopupSlots::RecallWindow, QStringLiteral("Bob"), QStringLiteral("BOB> hi"));
        f->sender.forwardFromWindow(PopupSlots::RecallWindow);
        // The recall window keeps its message for the recall actions.
        QCOMPARE(f->popupSlots.state(PopupSlots::RecallWindow).message, QStringLiteral("BOB> hi"));
        // Clearing the box also ends the forward and turns quick-send back on, without sending
        // anything.
        f->sender.clear();
        QVERIFY(!f->sender.compose().forwarding());
        QVERIFY(f->sender.compose().quickSendEnabled());
        QCOMPARE(quick.last().at(0).toBool(), true);
        QCOMPARE(f->sender.compose().text(), QString());
        QVERIFY(f->sent.isEmpty());
    }

    // --- Replies from message windows ---

    void replyFromWindow()
    {
        QSignalSpy hidden(&f->sender, &Sender::hideWindow);
        f->fillWindow(0, QStringLiteral("Bob"), QStringLiteral("BOB> Patient arrived?"));
        // temp holds what was typed in the window's response box.
        f->popupSlots.state(0).temp = QStringLiteral("Yes, room 2");
        f->sender.replyFromWindow(0);

        // The reply quotes the window's message, then adds ANN's line after CR LF.
        const QString text = QStringLiteral("BOB> Patient arrived?\r\nANN> Yes, room 2");
        QCOMPARE(f->sent, QStringList{kAnn + kBob + text});
        QCOMPARE(f->logTexts(), QStringList{entry("Msg to   ", "BOB", text)});
        const HistoryRow row = f->history.rows().value(0);
        QCOMPARE(row[HistoryRow::Kind], QStringLiteral("Replied to"));
        QCOMPARE(row[HistoryRow::User], QStringLiteral("Bob"));
        // The quoted message is stored split into its "BOB>" head and the rest.
        QCOMPARE(row[HistoryRow::MessageHead], QStringLiteral("BOB>"));
        QCOMPARE(row[HistoryRow::MessageMain], QStringLiteral("Patient arrived?"));
        QCOMPARE(row[HistoryRow::Reply], QStringLiteral("Yes, room 2"));
        // The caption comes from the fixture's clock, not from the window's "09:15 am" caption.
        QCOMPARE(row[HistoryRow::Caption], QStringLiteral("Bob Msg 02:05 pm"));
        QCOMPARE(f->status, Sender::tr("Message sent to %1").arg(QStringLiteral("Bob")));
        // After the reply the window is freed, its response emptied, and the window hidden once.
        QVERIFY(!f->popupSlots.isBusy(0));
        QCOMPARE(f->popupSlots.state(0).response, QString());
        QCOMPARE(f->sender.compose().replyText(), QString());
        QCOMPARE(hidden.count(), 1);
    }

    // The recall window's target is taken and emptied, so the next reply from a numbered
    // window goes to that window's own sender.
    void recallWindowTargetIsConsumed()
    {
        // Two windows from different senders, so a leftover target would send Carl's reply to Bob.
        f->fillWindow(PopupSlots::RecallWindow, QStringLiteral("Bob"), QStringLiteral("BOB> one"));
        f->fillWindow(3, QStringLiteral("Carl"), QStringLiteral("CARL> two"));
        f->popupSlots.state(PopupSlots::RecallWindow).temp = QStringLiteral("a");
        f->popupSlots.state(3).temp = QStringLiteral("b");

        f->sender.replyFromWindow(PopupSlots::RecallWindow);
        // This reply must go to Carl, which shows that the recall window's target did not carry
        // over.
        f->sender.replyFromWindow(3);
        QCOMPARE(f->sent, (QStringList{kAnn + kBob + QStringLiteral("BOB> one\r\nANN> a"),
                                       kAnn + kCarl + QStringLiteral("CARL> two\r\nANN> b")}));
        // The recall window keeps its message after the reply.
        QCOMPARE(f->popupSlots.state(PopupSlots::RecallWindow).message, QStringLiteral("BOB> one"));
    }

    void replyToAllFromWindow_data()
    {
        QTest::addColumn<bool>("toAll");
        QTest::addColumn<bool>("replyToAll");
        QTest::addColumn<QString>("recipient");
        // Both a broadcast and the Reply to All box are needed to answer to [ALL].
        QTest::newRow("message to everybody, Reply to All")
            << true << true << QStringLiteral("[ALL]");
        // A broadcast with the box clear is answered to its sender only.
        QTest::newRow("message to everybody, to the sender") << true << false << kBob;
        // For a message sent to one user, the ticked box is ignored.
        QTest::newRow("message to one, box has no effect") << false << true << kBob;
    }

    void replyToAllFromWindow()
    {
        QFETCH(bool, toAll);
        QFETCH(bool, replyToAll);
        QFETCH(QString, recipient);
        f->fillWindow(1, QStringLiteral("Bob"), QStringLiteral("BOB> (To All) lunch"), toAll);
        f->popupSlots.state(1).replyToAll = replyToAll;
        f->popupSlots.state(1).temp = QStringLiteral("me too");
        f->sender.replyFromWindow(1);
        QCOMPARE(f->sent, QStringList{kAnn + recipient +
                                      QStringLiteral("BOB> (To All) lunch\r\nANN> me too")});
        // The window's reply-to-all flag and broadcast marker are reset by the reply.
        QVERIFY(!f->popupSlots.state(1).replyToAll);
        QCOMPARE(f->popupSlots.state(1).broadcast, QString());
    }

    void replyTargetNotFound()
    {
        // Xavier has no directory entry, so the reply has no address.
        f->fillWindow(2, QStringLiteral("Xavier"), QStringLiteral("XAVIER> hello"));
        f->popupSlots.state(2).temp = QStringLiteral("hi");
        f->sender.replyFromWindow(2);
        QVERIFY(f->sent.isEmpty());
        // A single prompt names the user who could not be found; nothing goes out, and log and
        // history stay empty.
        QCOMPARE(
            f->prompter.messages,
            QStringList{Sender::tr("User: %1 could not be found").arg(QStringLiteral("Xavier"))});
        // The prompter recorded one message, shown with heldDuring true.
        QCOMPARE(f->prompter.heldDuring, QList<bool>{true});
        // No message box is left open in the queue after the prompt.
        QVERIFY(!f->queue.boxOpen());
        QVERIFY(f->log.entries().isEmpty());
        QVERIFY(f->history.rows().isEmpty());
        // The window is freed all the same.
        QVERIFY(!f->popupSlots.isBusy(2));
    }

    // Without a window target and with "Send to All Users" ticked the reply goes to everybody.
    void replyWithoutTargetToEverybody()
    {
        // No window is involved, so the ticked box decides the recipient.
        f->sender.setAllUsersChecked(true);
        f->sender.compose().setReplyText(QStringLiteral("BOB> ?\r\nANN> yes"));
        f->sender.sendReply();
        // This path wraps the reply with the "To All (from ANN):" header from
        // Datagram::replyToAllBody and sends it to [ALL].
        QCOMPARE(f->sent, QStringList{kAnn + QStringLiteral(
                                                 "[ALL]To All (from ANN):\r\nBOB> ?\r\nANN> yes")});
        QCOMPARE(f->status, Sender::tr("Message sent to %1").arg(QStringLiteral("ALL")));
        // The tick is cleared after the send, as with sendToEverybody.
        QVERIFY(!f->sender.allUsersChecked());
    }

    // A 971-character response is cut in the window's box before it goes out.
    void windowResponseIsCut()
    {
        QSignalSpy changed(&f->sender, &Sender::responseChanged);
        f->fillWindow(0, QStringLiteral("Bob"), QStringLiteral("BOB> ?"));
        // 971 characters, one past the limit.
        f->popupSlots.state(0).temp = QString(970, u'r') + QLatin1Char('X');
        f->sender.replyFromWindow(0);
        // The cut is written back into the window's own response, not only into the datagram.
        QCOMPARE(f->popupSlots.state(0).temp, QString(970, u'r'));
        // responseChanged fires once, for the cut.
        QCOMPARE(changed.count(), 1);
        QVERIFY(f->sent.value(0).endsWith(QStringLiteral("\r\nANN> ") + QString(970, u'r')));
    }

    void quickResponse()
    {
        f->fillWindow(0, QStringLiteral("Bob"), QStringLiteral("BOB> ?"));
        // Without send-now, the text only goes into the window's response box and the call returns
        // false.
        QVERIFY(!f->sender.quickResponse(0, QStringLiteral("On my way"), false));
        QCOMPARE(f->popupSlots.state(0).temp, QStringLiteral("On my way"));
        QVERIFY(f->sent.isEmpty());
        // With send-now, the call returns true and replies at once using the window's message.
        QVERIFY(f->sender.quickResponse(0, QStringLiteral("Done"), true));
        QCOMPARE(f->sent, QStringList{kAnn + kBob + QStringLiteral("BOB> ?\r\nANN> Done")});
    }

    // --- Send errors ---

    void sendErrors_data()
    {
        // Each row is one failure as the fixture reports it: an error number and its description.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        // An empty string means that no message box is expected.
        QTest::addColumn<QString>("box"); // empty: no box
        QTest::addColumn<bool>("composeEmptied");
        QTest::addColumn<int>("portResets");
        // This failure shows the fixed network text, empties the compose box and resets the ports
        // once.
        QTest::newRow("no route") << 10065 << QStringLiteral("No route to host.")
                                  << Sender::tr("No Network Connection.") << true << 1;
        // This failure is silent: no box, no status, the draft is kept, and the ports are not
        // reset.
        QTest::newRow("address in use")
            << 10048 << QStringLiteral("Address in use") << QString() << false << 0;
        // Any other failure shows its description and number: "Error :" plus the description and
        // CR LF, then "Error #" plus the number. The box is emptied, with no reset.
        QTest::newRow("other") << 10040 << QStringLiteral("Datagram too large")
                               << Sender::tr("Error :") + QStringLiteral("Datagram too large\r\n") +
                                      Sender::tr("Error #") + QStringLiteral("10040")
                               << true << 0;
    }

    void sendErrors()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, box);
        QFETCH(bool, composeEmptied);
        QFETCH(int, portResets);
        // In every row the main window is brought forward exactly once.
        QSignalSpy shown(&f->sender, &Sender::showMainWindow);
        f->options.resetPorts = true;
        // The second of three recipients fails: the third is not tried.
        f->failFrom = 1;
        f->failure.number = number;
        f->failure.description = description;
        f->sender.setUserSelection({0, 1, 2}, 0);
        f->sender.composeChanged(QStringLiteral("hi"));
        f->sender.sendMessage();

        // Only the successful datagram is captured: the failed one is not recorded, and the third
        // recipient is never tried.
        QCOMPARE(f->sent.size(), 1);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(f->prompter.messages, box.isEmpty() ? QStringList() : QStringList{box});
        if (!box.isEmpty()) {
            QCOMPARE(f->prompter.heldDuring, QList<bool>{true});
            // When a box is shown, the status line reads "Network Error", and the last log entry
            // pairs that text with the description.
            QCOMPARE(f->status, QCoreApplication::translate("Status", "Network Error"));
            QCOMPARE(f->logTexts().last(), QStringLiteral("Network Error ") + description);
        } else {
            QCOMPARE(f->status, QString());
        }
        // Every prompt has been closed again by the time sendMessage returns.
        QVERIFY(!f->queue.boxOpen());
        // Whether the draft survives depends on the error, as set in the row.
        QCOMPARE(f->sender.compose().text(), composeEmptied ? QString() : QStringLiteral("hi"));
        // The reset count comes from the error as well, even though resetPorts is switched on.
        QCOMPARE(f->portResets, portResets);
    }

    // A failed reply empties its own text but never the compose box, which may hold a draft.
    void replyErrorKeepsTheDraft()
    {
        // The very first send fails, which here is the reply.
        f->failFrom = 0;
        f->failure.number = 10065;
        f->failure.description = QStringLiteral("No route to host.");
        f->sender.composeChanged(QStringLiteral("draft"));
        f->fillWindow(0, QStringLiteral("Bob"), QStringLiteral("BOB> ?"));
        f->popupSlots.state(0).temp = QStringLiteral("yes");
        f->sender.replyFromWindow(0);
        QCOMPARE(f->prompter.messages, QStringList{Sender::tr("No Network Connection.")});
        QCOMPARE(f->status, QCoreApplication::translate("Status", "Network Error"));
        // The compose draft is untouched while the reply's own text is cleared, and no history row
        // is written.
        QCOMPARE(f->sender.compose().text(), QStringLiteral("draft"));
        QCOMPARE(f->sender.compose().replyText(), QString());
        QVERIFY(f->history.rows().isEmpty());
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSender)
#include "test_sender.moc"
