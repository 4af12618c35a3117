// The utility behind its window, on its real ports inside the private test network: start-up
// and its failures, the choices, the receive timer with its countdown and time-out, Cancel,
// a Send received and applied, its own datagrams ignored, a configuration too large to send,
// and datagrams that arrive while the questions are open.
#include "cfgrelay/relay.h"
#include "common/codec.h"
#include "common/textfile.h"
#include "relaytestsupport.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using RelayTest::FakeMessenger;
using RelayTest::ScriptedPrompter;

namespace
{
// Encodes the text with Codec::encode before writing, as the utility's own files are written. A
// failed check returns only from this helper.
void put(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray bytes = Codec::encode(text);
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns the file's bytes. If the file cannot be opened, it returns a marker that matches no
// expected content, so the compare fails visibly.
QByteArray raw(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A 1.5 settings file with the given upper-case name, ports 4111 and 4112, sound off, a reply text
// and a sound path, ending with "End".
QString settingsFile(const QString &name)
{
    return QStringLiteral("Vantrell Messenger v1.5.1\r\nSettings file\r\n[MY NAME             ]=") +
           name +
           QStringLiteral("\r\n[LISTENINGPORT       ]=4111\r\n[SENDINGPORT         ]=4112\r\n"
                          "[PLAYSOUND           ]=0\r\n[AUTORESPONSEMSG     ]=Back soon\r\n"
                          "[WAVEFILE            ]=/srv/vt/tovik.wav\r\nEnd\r\n");
}

// 24 button lines of the form "word N","Text N",1, each ending in CRLF.
QString buttonsFile(const QString &word)
{
    QString text;
    for (int i = 1; i <= 24; ++i)
        text += QStringLiteral("\"%1 %2\",\"Text %2\",1\r\n").arg(word).arg(i);
    return text;
}

// Broadcasts from another port of this machine, as a second copy would.
bool broadcast(const QString &text)
{
    // An unbound socket, so the datagram leaves from a port other than the relay's. It returns
    // true only if the whole encoded text was written.
    QUdpSocket socket;
    const QByteArray bytes = Codec::encode(text);
    return socket.writeDatagram(bytes, QHostAddress::Broadcast, TransferProtocol::ReceivingPort) ==
           bytes.size();
}
} // namespace

// Every test builds a Relay over the temporary folder, with a scripted prompter standing in for
// the message boxes and a fake messenger. Ticks are driven by hand, and QTRY_ macros run the event
// loop so that datagrams arrive.
class TestRelay final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startShowsNoChoice();
    void takenPortEndsTheStart_data();
    void takenPortEndsTheStart();
    void settingsOfAnotherVersionDisableReceiving();
    void unreadableFilesEndTheStart();
    void waitCountsDownAndTimesOut();
    void cancelStopsTheWait();
    void sendChoiceShowsSend();
    void sentConfigurationIsReceivedAndApplied();
    void ownDatagramsAreIgnored();
    void sendAlsoGoesToTheExtraTargets();
    void tooLargeConfigurationIsNotSent();
    void datagramsDuringTheQuestionsChangeNothing();
    void windowAfterTheQuestions_data();
    void windowAfterTheQuestions();

private:
    QString file(const char *name) const { return dir_->filePath(QString::fromLatin1(name)); }
    std::unique_ptr<QTemporaryDir> dir_;
};

// The folder is made per test, after the network requirement.
void TestRelay::init()
{
    REQUIRE_PRIVATE_NETWORK();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// With no files at all, start succeeds without any box. Both choices are unchecked and enabled,
// Send, Cancel and the status are hidden, and no timer runs.
void TestRelay::startShowsNoChoice()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    QCOMPARE(prompter.boxes, QStringList());
    const Relay::View &view = relay.view();
    QVERIFY(!view.receiveChecked && !view.sendChecked);
    QVERIFY(view.choicesEnabled && view.receiveAllowed);
    QVERIFY(!view.sendVisible && !view.cancelVisible && !view.statusVisible);
    QCOMPARE(view.countdown, QStringLiteral("5:00  "));
    QVERIFY(!relay.timerActive());
}

void TestRelay::takenPortEndsTheStart_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("message");
    // A port held by another socket stops the start with a single message. The number in
    // parentheses differs for the sending and the receiving port.
    QTest::newRow("sending port") << 4119 << QStringLiteral("Port 4119 is in use. (0)");
    QTest::newRow("receiving port") << 4120 << QStringLiteral("Port 4120 is in use. (1)");
}

void TestRelay::takenPortEndsTheStart()
{
    QFETCH(int, port);
    QFETCH(QString, message);
    // Bound before start and kept alive through it, so the relay's own bind on that port fails.
    QUdpSocket taken;
    QVERIFY(taken.bind(QHostAddress::AnyIPv4, quint16(port)));
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(!relay.start());
    QCOMPARE(prompter.messages(), QStringList{message});
}

// A settings file of another version is reported once, but start still succeeds. Receiving is
// turned off while the choices stay enabled, and the 24 buttons are still loaded.
void TestRelay::settingsOfAnotherVersionDisableReceiving()
{
    put(file("settings.txt"), QStringLiteral("Vantrell Messenger v1.4.0\r\n"));
    put(file("buttons.txt"), buttonsFile(QStringLiteral("B")));
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    QCOMPARE(prompter.messages(), QStringList{LocalConfiguration::notVersion15Message()});
    QVERIFY(!relay.view().receiveAllowed);
    QVERIFY(relay.view().choicesEnabled);
    QCOMPARE(relay.configuration().buttons().size(), 24);
}

// A directory named groups.txt makes loading fail, so start returns false after the static error
// message.
void TestRelay::unreadableFilesEndTheStart()
{
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("groups.txt")));
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(!relay.start());
    QCOMPARE(prompter.messages(), QStringList{QStringLiteral("Error opening config files")});
}

// Choosing Receive disables the choices, shows Cancel and the status, and starts the timer with a
// 300-step progress bar.
void TestRelay::waitCountsDownAndTimesOut()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    relay.chooseReceive();
    const Relay::View &view = relay.view();
    QVERIFY(view.receiveChecked && !view.choicesEnabled);
    QVERIFY(view.cancelVisible && !view.sendVisible && view.statusVisible);
    QCOMPARE(view.status, QStringLiteral("Waiting for configuration data"));
    QCOMPARE(view.progressMaximum, 300);
    QVERIFY(relay.timerActive());

    relay.tick();
    QCOMPARE(view.countdown, QStringLiteral("4:59  "));
    // 2398 more ticks after the first, 2399 in all: the text shows "0:00", progress is 299, and
    // the timer still runs.
    for (int i = 1; i < 300 * 8 - 1; ++i)
        relay.tick();
    QCOMPARE(view.countdown, QStringLiteral("0:00  "));
    QCOMPARE(view.progressValue, 299);
    QVERIFY(relay.timerActive());
    // The 2400th tick times out. The status text changes, the choices come back, progress goes to
    // 0 and the timer stops, all without a message box.
    relay.tick();
    QCOMPARE(view.status, QStringLiteral("Time Out waiting."));
    QVERIFY(!view.receiveChecked && view.choicesEnabled && !view.cancelVisible);
    QCOMPARE(view.progressValue, 0);
    QVERIFY(!relay.timerActive());
    QCOMPARE(prompter.boxes, QStringList());
}

// Cancel after 20 ticks stops the timer, unchecks both choices, hides Cancel and the status, and
// zeroes the progress.
void TestRelay::cancelStopsTheWait()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    relay.chooseReceive();
    for (int i = 0; i < 20; ++i)
        relay.tick();
    relay.cancel();
    const Relay::View &view = relay.view();
    QVERIFY(!relay.timerActive());
    QVERIFY(!view.receiveChecked && !view.sendChecked && view.choicesEnabled);
    QVERIFY(!view.cancelVisible && !view.statusVisible);
    QCOMPARE(view.progressValue, 0);
    // A new wait starts from the full five minutes.
    relay.chooseReceive();
    // The first tick of a new wait shows "4:59", so no earlier ticks carried over.
    relay.tick();
    QCOMPARE(view.countdown, QStringLiteral("4:59  "));
}

// Cancel first re-enables the choices, so Send can then be chosen. Choosing Send shows the Send
// button and starts no timer.
void TestRelay::sendChoiceShowsSend()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    relay.chooseReceive();
    relay.cancel();
    relay.chooseSend();
    const Relay::View &view = relay.view();
    QVERIFY(view.sendChecked && !view.receiveChecked);
    QVERIFY(view.sendVisible && !view.cancelVisible && !view.statusVisible);
    QVERIFY(!relay.timerActive());
}

// The same folder both sends and receives. Three yes answers accept the buttons, settings and
// groups questions, and the received data overwrites the files it came from.
void TestRelay::sentConfigurationIsReceivedAndApplied()
{
    put(file("settings.txt"), settingsFile(QStringLiteral("ANN SMITH")));
    put(file("buttons.txt"), buttonsFile(QStringLiteral("New")));
    put(file("groups.txt"),
        QStringLiteral("[Group01name  ]=LAB\r\n[Group01member]=[PC1\\ANN]\r\n"));
    ScriptedPrompter prompter;
    prompter.yesNoAnswers = {true, true, true};
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    // The one copy of this test hears itself.
    relay.sockets().setOwnAddresses({});
    relay.chooseReceive();
    // Sending while in receive mode shows the one "data sent" message and leaves the progress at
    // 0.
    relay.send();
    QCOMPARE(prompter.messages(),
             QStringList{QStringLiteral("QM Settings, Button and Group configuration data sent.")});
    QCOMPARE(relay.view().progressValue, 0);
    QTRY_VERIFY(relay.assembler().complete());
    // Field 1 of part 1 is the sender's name, capitalised from the file's "ANN SMITH".
    QCOMPARE(relay.assembler().part1().at(1), QStringLiteral("Ann Smith"));
    // The complete transfer is handled on the next tick: the timer stops, and the saved message is
    // shown after the questions.
    relay.tick();
    QVERIFY(!relay.timerActive());
    QCOMPARE(prompter.messages().last(),
             QStringLiteral("Button configuration, Settings and Group configuration\r\nsaved."
                            "\r\n\r\nNew Settings will take effect when\r\nVantrell Messenger is "
                            "started."));
    // Buttons and groups are written back byte for byte as they were sent.
    QCOMPARE(raw(file("buttons.txt")), Codec::encode(buttonsFile(QStringLiteral("New"))));
    QCOMPARE(raw(file("groups.txt")),
             QByteArray("[Group01name  ]=LAB\r\n[Group01member]=[PC1\\ANN]\r\n"));
    const QByteArray settings = raw(file("settings.txt"));
    // The settings are rewritten with a 1.5.0 header, although the sent file had 1.5.1. The name
    // is upper case again, and the file ends with an empty line after the last setting.
    QVERIFY(settings.startsWith("Vantrell Messenger v1.5.0\r\nSettings file\r\n[MY NAME "
                                "            ]=ANN SMITH\r\n[LISTENINGPORT       ]=4111\r\n"));
    QVERIFY(settings.contains("\r\n[AUTORESPONSEMSG     ]=Back soon\r\n"));
    QVERIFY(settings.endsWith("\r\n[WAVEFILE            ]=/srv/vt/tovik.wav\r\n\r\n"));
    // The settings as they were before the save are kept, unchanged, in settings_copy.txt.
    QCOMPARE(raw(file("settings_copy.txt")),
             Codec::encode(settingsFile(QStringLiteral("ANN SMITH"))));
}

void TestRelay::ownDatagramsAreIgnored()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    relay.chooseReceive();
    // Every address of this machine counts as its own but the loopback one, so that a
    // datagram sent to 127.0.0.1 stands for another machine's.
    QList<QHostAddress> own = RelaySockets::interfaceAddresses();
    const QHostAddress loopback(QStringLiteral("127.0.0.1"));
    // The loopback address must be listed exactly once, and at least one other address must remain
    // to count as this machine's own.
    QVERIFY(own.removeAll(loopback) == 1);
    QVERIFY(!own.isEmpty());
    relay.sockets().setOwnAddresses(own);

    // A broadcast leaves by the test network's interface, from this machine's address there.
    QVERIFY(broadcast(QStringLiteral("PART1\tmine\tPART1!END")));
    QUdpSocket other;
    // Each accepted part-1 datagram adds its field to the part list. Waiting for each one in turn
    // also lets the earlier own broadcast arrive. The final compare shows that it was dropped and
    // that arrival order is kept.
    for (const char *text : {"PART1\ttheirs\tPART1!END", "PART1\tmore\tPART1!END"}) {
        const QByteArray bytes(text);
        QCOMPARE(other.writeDatagram(bytes, loopback, TransferProtocol::ReceivingPort),
                 bytes.size());
        QTRY_VERIFY(relay.assembler().part1().contains(
            QString::fromLatin1(text).section(QLatin1Char('\t'), 1, 1)));
    }
    QCOMPARE(relay.assembler().part1(),
             (QStringList{QStringLiteral("theirs"), QStringLiteral("more")}));
}

// A desk on a second subnet gets the transfer through the messenger's extra targets: the
// very datagrams of the broadcast, each once more. A target that is no address is left out.
void TestRelay::sendAlsoGoesToTheExtraTargets()
{
    // The extra targets are one address and one name that is not an address. Only the address
    // should get a second copy.
    put(file("settings.txt"), settingsFile(QStringLiteral("ANN SMITH")));
    put(file("buttons.txt"), buttonsFile(QStringLiteral("New")));
    QFile conf(file("vtmessenger.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[network]\nextra-targets=127.0.0.1, pc7\n");
    conf.close();
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    // Own addresses are cleared so that the relay hears its own broadcasts, which are two of the
    // four datagrams counted.
    relay.sockets().setOwnAddresses({});
    QSignalSpy arrived(&relay.sockets(), &RelaySockets::datagram);
    relay.chooseReceive();
    relay.send();
    // Four datagrams: part 1 and part 2 by broadcast, and each once more to 127.0.0.1. Nothing
    // goes to the name that is not an address.
    QTRY_COMPARE(arrived.size(), 4);
    QStringList texts;
    for (const QList<QVariant> &arrival : std::as_const(arrived))
        texts << arrival.at(0).toString();
    // Both lists are sorted because the broadcast and the direct copies may arrive in any order.
    texts.sort();
    QStringList expected{relay.part1(), relay.part1(), relay.part2(), relay.part2()};
    expected.sort();
    QCOMPARE(texts, expected);
}

// 80 group lines push the group end past field 100 of part 2, and the assembler accepts at most
// 75. The transfer is refused with one message that gives the line count and does not say "data
// sent".
void TestRelay::tooLargeConfigurationIsNotSent()
{
    QString groups;
    for (int i = 0; i < 80; ++i)
        groups += QStringLiteral("[Group01member]=[PC%1\\USER]\r\n").arg(i);
    put(file("groups.txt"), groups);
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    relay.sockets().setOwnAddresses({});
    relay.chooseSend();
    relay.send();
    QCOMPARE(prompter.messages().size(), 1);
    QVERIFY2(
        prompter.messages().first().contains(QStringLiteral("group configuration has 80 lines")),
        qPrintable(prompter.messages().first()));
    QVERIFY(!prompter.messages().first().contains(QStringLiteral("data sent")));
    // Nothing went out before this marker.
    QVERIFY(broadcast(QStringLiteral("PART2\tmarker")));
    // The marker is the only part-2 content and part 1 stays empty, so the relay broadcast nothing
    // before it.
    QTRY_VERIFY(!relay.assembler().part2().isEmpty());
    QCOMPARE(relay.assembler().part2(), QStringList{QStringLiteral("marker")});
    QVERIFY(relay.assembler().part1().isEmpty());
}

// The transfer assembled first is the one applied, even if another arrives while the questions are
// open.
void TestRelay::datagramsDuringTheQuestionsChangeNothing()
{
    put(file("settings.txt"), settingsFile(QStringLiteral("BOB")));
    ScriptedPrompter prompter;
    prompter.yesNoAnswers = {true, true, true};
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    QVERIFY(relay.start());
    relay.sockets().setOwnAddresses({});
    relay.chooseReceive();
    QVERIFY(broadcast(TransferProtocol::buildPart1(
        QStringLiteral("Ann"), TextFile::splitLines(buttonsFile(QStringLiteral("First"))))));
    QVERIFY(broadcast(
        TransferProtocol::buildPart2(RelayTest::settingsLines(), RelayTest::groupLines())));
    QTRY_VERIFY(relay.assembler().complete());
    bool arrived = false;
    // Called by the prompter while a box is open. Only the first yes/no box triggers the second
    // transfer.
    prompter.whileOpen = [&](const QString &kind) {
        if (kind != QLatin1String("yesno") || arrived)
            return;
        // Another sender's transfer lands while the first question is open.
        relay.assembler().restart();
        QVERIFY(broadcast(TransferProtocol::buildPart1(
            QStringLiteral("Eve"), TextFile::splitLines(buttonsFile(QStringLiteral("Second"))))));
        // The second part 2 has no groups, so applying it would show up as a different groups.txt.
        QVERIFY(broadcast(TransferProtocol::buildPart2(RelayTest::settingsLines(), {})));
        QTRY_VERIFY(relay.assembler().complete());
        arrived = true;
    };
    relay.tick();
    QVERIFY(arrived);
    // The buttons and groups on disk are those of the first transfer.
    QCOMPARE(raw(file("buttons.txt")), Codec::encode(buttonsFile(QStringLiteral("First"))));
    QCOMPARE(raw(file("groups.txt")),
             Codec::encode(RelayTest::groupLines().join(QStringLiteral("\r\n")) +
                           QStringLiteral("\r\n")));
}

// Rows run from a transfer the check refuses to a save after the messenger is closed and started
// again. An empty name refuses the transfer with one message. Cancelling at the buttons question
// empties the assembled list, while cancelling at the settings question keeps it.
void TestRelay::windowAfterTheQuestions_data()
{
    QTest::addColumn<QString>("name"); // the sender's; empty shifts the layout
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("messengerRuns");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("assembledKept");
    QTest::addColumn<bool>("statusVisible");
    QTest::addColumn<bool>("finished"); // the window goes with the utility, as it stands

    QTest::newRow("refused") << QString() << QList<bool>{} << false << 1 << true << true << false;
    QTest::newRow("all declined") << QStringLiteral("Ann") << QList<bool>{false, false, false}
                                  << false << 0 << true << false << false;
    QTest::newRow("cancel while the messenger runs, at the buttons")
        << QStringLiteral("Ann") << QList<bool>{true} << true << 0 << false << false << false;
    QTest::newRow("cancel while the messenger runs, at the settings")
        << QStringLiteral("Ann") << QList<bool>{false, true} << true << 0 << true << false << false;
    QTest::newRow("saved") << QStringLiteral("Ann") << QList<bool>{false, false, true} << false << 1
                           << true << false << false;
    QTest::newRow("messenger started again: the utility ends")
        << QStringLiteral("Ann") << QList<bool>{false, false, true} << true << 1 << true << true
        << true;
}

void TestRelay::windowAfterTheQuestions()
{
    QFETCH(QString, name);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, messengerRuns);
    QFETCH(int, messages);
    QFETCH(bool, assembledKept);
    QFETCH(bool, statusVisible);
    QFETCH(bool, finished);

    ScriptedPrompter prompter;
    prompter.yesNoAnswers = answers;
    FakeMessenger messenger;
    messenger.isRunning = messengerRuns;
    // The person closes the messenger when asked, except where the row cancels.
    const bool closeIt = finished;
    prompter.okCancelAnswers = {closeIt};
    prompter.whileOpen = [&](const QString &kind) {
        if (kind == QLatin1String("okcancel") && closeIt)
            messenger.isRunning = false;
    };
    Relay relay(dir_->path(), prompter, messenger);
    QSignalSpy ended(&relay, &Relay::finished);
    QVERIFY(relay.start());
    relay.sockets().setOwnAddresses({});
    relay.chooseReceive();
    QVERIFY(broadcast(TransferProtocol::buildPart1(name, RelayTest::defaultButtonLines())));
    QVERIFY(broadcast(
        TransferProtocol::buildPart2(RelayTest::settingsLines(), RelayTest::groupLines())));
    QTRY_VERIFY(relay.assembler().complete());
    // A single tick handles the complete transfer: the check, the questions and any save.
    relay.tick();

    QCOMPARE(prompter.messages().size(), messages);
    const Relay::View &view = relay.view();
    QVERIFY(!relay.timerActive());
    QVERIFY(!view.cancelVisible && !view.sendVisible);
    QVERIFY(!view.receiveChecked && !view.sendChecked && view.choicesEnabled);
    QCOMPARE(view.statusVisible, statusVisible);
    // Whether the assembled list survives depends on where the questions ended.
    QCOMPARE(relay.assembler().assembled().isEmpty(), !assembledKept);
    QCOMPARE(ended.size(), finished ? 1 : 0);
    // The utility finishes and the messenger is started again only when it was running and was
    // closed on request.
    QCOMPARE(messenger.starts, finished ? 1 : 0);
}

// A QCoreApplication is created, giving the sockets and the QTRY_ waits the event loop they need.
QTEST_GUILESS_MAIN(TestRelay)
#include "test_relay.moc"
