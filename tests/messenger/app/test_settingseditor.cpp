// The settings dialog's rules without a screen: which edits make Save rebuild the user list
// and probe, the forward target across the forward-target dialog, Cancel putting the stored
// values back (and keeping a port change), Save that cannot write its files, the
// diagnostics, the sound file rule, the name change and the Admin tab (Auto Clean, Reset All,
// Transfer). Datagrams are caught by the session's send hook; the cases that bind sockets
// refuse to run outside a private network namespace.
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "tests/support/sessionfixture.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
using namespace TestSupport::FromMeAtPc1;
// The datagram a probe sends for this user; probes() counts its copies in the captured list, so
// each Save that rebuilds should add exactly one.
const QString kProbe = QStringLiteral("***[PC1\\ME]=ME");
// A fixed clock handed to the fixture in init, so nothing depends on the time the run happens.
const QDateTime kNow(QDate(2008, 10, 21), QTime(22, 15, 30));
// Listening port stored in the settings file and bound by bindSockets; the port change case moves
// it to 47613.
const int kListen = 47611;
// Sending port stored next to it; a listening-port change must leave this value as it was.
const int kSend = 47612;
#ifdef Q_OS_WIN
// Expected tail of the diagnostics when both sockets are in state 1: stateName gives Listening for
// the listening socket and Ready for the sending one.
const char kSocketStates[] = "Winsock 1 State: Listening\r\nWinsock 2 State: Ready";
#else
// The same tail with the spelling used off Windows; diagnosticsText and
// diagnosticsFollowTheStatusLine compare against whichever copy is built.
const char kSocketStates[] = "Socket 1 state: Listening\r\nSocket 2 state: Ready";
#endif

// Whole text of a file as TextFile::read leaves it, used to compare files before and after an
// action and to look for stored lines.
QString readFile(const QString &path)
{
    QString text;
    TextFile::read(path, &text);
    return text;
}

// One kind of edit made in the dialog before Save.
using Edit = std::function<void(SettingsEditor &)>;
} // namespace

using TestSupport::ScriptedPrompter;
// Registers Edit with Qt's meta-type system so a data column can carry a lambda and QFETCH can
// hand it back.
Q_DECLARE_METATYPE(Edit)

class TestSettingsEditor : public QObject
{
    Q_OBJECT

private:
    // A fresh fixture per case, made in init and dropped in cleanup: it holds the temporary
    // folder, the session, the scripted prompter and the captured datagrams.
    std::unique_ptr<TestSupport::SessionFixture<ScriptedPrompter>> f;
    // The editor works on the fixture's session, so cleanup resets it before the fixture.
    std::unique_ptr<SettingsEditor> editor;

    // Files of the run all live in the fixture's temporary folder.
    QString path(const QString &name) const { return f->dir.filePath(name); }
    // The settings file read as text; stored values are checked as whole lines ending in kCrLf.
    QString settingsText() const { return readFile(path(QStringLiteral("settings.txt"))); }
    // Number of probe datagrams captured so far.
    int probes() const { return int(f->sent.count(kProbe)); }

    // A run as after its start-up: stored settings, buttons and users loaded, two users
    // shown, nothing sent yet. Datagrams go to the fixture's `sent`.
    void startSession()
    {
        // Only these options are written; every other option keeps the default that
        // SettingsFile::save writes for it, such as SHOWMEINLIST stored as 1.
        Options stored;
        stored.displayName = QStringLiteral("ME");
        stored.listenPort = kListen;
        stored.sendPort = kSend;
        stored.startWithDesktop = false;
        stored.soundFile = path(QStringLiteral("tovik.wav"));
        // Written to the path SettingsFile picks inside the fixture folder, so
        // reloadSettingsAndUsers below reads it back.
        QVERIFY(SettingsFile::save(SettingsFile::path(f->dir.path()), stored, 0, 0));
        // Three entries: the own one and two others. autoClean later expects only the own line to
        // remain, and knownUsers to stay at 3 until a Save re-reads the file.
        QVERIFY(TextFile::writeLines(path(QStringLiteral("users.txt")),
                                     {kMe + QStringLiteral("=ME"), QStringLiteral("[PC2\\ANN]=ANN"),
                                      QStringLiteral("[PC3\\BOB]=BOB")}));

        // Buttons load first, then settings and users, as at start-up.
        f->session.loadButtons();
        f->session.reloadSettingsAndUsers();
        // A visible list to watch: a rebuilding Save empties it. forwardChoices built from it
        // gives None, Ann and Bob, leaving Me out.
        f->session.directory().setVisibleUsers(
            {QStringLiteral("Me"), QStringLiteral("Ann"), QStringLiteral("Bob")});
        // Built only after the session holds its stored values, so activate shows them.
        editor = std::make_unique<SettingsEditor>(f->session);
        // A program path that does not exist, so by default activation finds no transfer utility;
        // transferUtility sets a real one.
        editor->setTransferProgram(path(QStringLiteral("no-cfgrelay")));
        // Activation loads the dialog from the session; cases that change the session afterwards
        // call it again.
        editor->activate();
    }

    // Used only by the cases that need real sockets in the bound state.
    void bindSockets()
    {
        // Binding real ports is refused outside a private network namespace, so this check runs
        // before any bind.
        REQUIRE_PRIVATE_NETWORK();
        // Binds both ports; the reset and port-change cases then see sockets in state 1.
        QVERIFY(f->session.transport().bind(kListen, kSend));
        // The editor's diagnostics are read again so localDetails shows the bound states.
        editor->refreshDiagnostics();
    }

private Q_SLOTS:
    // Qt's test mode moves standard paths away from the real user's folders for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each case starts from a new folder, a new session and a session that has already started.
    void init()
    {
        // The fixture is built for the own user and the fixed clock.
        f = std::make_unique<TestSupport::SessionFixture<ScriptedPrompter>>(TestSupport::kMeAtPc1,
                                                                            kNow);
        // Nothing below can work without the temporary folder.
        QVERIFY(f->dir.isValid());
        // Points the user's data at the temporary folder, so files are written and read there.
        TestSupport::isolateUser(f->dir.path());
        startSession();
    }

    // Order matters: the editor refers to the session that the fixture owns.
    void cleanup()
    {
        editor.reset();
        f.reset();
    }

    // Every option edit makes Save clear the visible list, re-read the files and probe;
    // button edits alone, or nothing, do not. Save always logs and stores both files.
    void saveRebuildsOnlyAfterOptionEdits_data()
    {
        // Each row's edit is applied to the editor before Save.
        QTest::addColumn<Edit>("edit");
        // Whether Save should probe and empty the visible list.
        QTest::addColumn<bool>("rebuilds");
        QTest::addColumn<QString>("stored"); // a line the settings file must then hold

        // Flag edits go through a member pointer into Options; any flag counts as an option edit.
        QTest::newRow("check box")
            << Edit([](SettingsEditor &e) { e.setFlag(&Options::showMeInList, false); }) << true
            << QStringLiteral("[SHOWMEINLIST        ]=0");
        // The sound flag is an option like any other and rebuilds too.
        QTest::newRow("sound check box")
            << Edit([](SettingsEditor &e) { e.setFlag(&Options::playSound, false); }) << true
            << QStringLiteral("[PLAYSOUND           ]=0");
        // The font size is given as text, as the dialog's box holds it, and stored as the number.
        QTest::newRow("font size")
            << Edit([](SettingsEditor &e) { e.setFontSize(QStringLiteral("14")); }) << true
            << QStringLiteral("[MESSAGEFONTSIZE     ]=14");
        // Response slot 2 ends up on its own padded key in the settings file.
        QTest::newRow("response text")
            << Edit([](SettingsEditor &e) { e.setResponse(2, QStringLiteral("At lunch")); }) << true
            << QStringLiteral("[AUTORESPONSEMSG2    ]=At lunch");
        // Only button edits: the SHOWMEINLIST line still holds its stored 1 and no probe goes out.
        QTest::newRow("button edits only") << Edit([](SettingsEditor &e) {
            // Slot 1 gets a new caption; the file check below finds it at the start of the buttons
            // file.
            e.setButtonCaption(1, QStringLiteral("Coffee?"));
            e.setButtonMessage(13, QStringLiteral("On my way"));
            e.setButtonSendImmediately(2, false);
        }) << false << QStringLiteral("[SHOWMEINLIST        ]=1");
        // Save with no edits still logs, stores both files and emits displayChanged once.
        QTest::newRow("nothing") << Edit([](SettingsEditor &) {}) << false
                                 << QStringLiteral("[SHOWMEINLIST        ]=1");
    }

    // Runs each row's edit, then Save, then checks the rebuild, the stored line, the log and both
    // files.
    void saveRebuildsOnlyAfterOptionEdits()
    {
        // The lambda from the row, carried as the Edit meta-type.
        QFETCH(Edit, edit);
        QFETCH(bool, rebuilds);
        QFETCH(QString, stored);
        // displayChanged must fire exactly once per Save, whether or not it rebuilds.
        QSignalSpy label(&f->session.autoResponder(), &AutoResponder::displayChanged);

        edit(*editor);
        // With every file writable, Save reports success.
        QVERIFY(editor->save());

        // One probe for a rebuild, none otherwise.
        QCOMPARE(probes(), rebuilds ? 1 : 0);
        // The visible list is emptied only when Save rebuilds.
        QCOMPARE(f->session.directory().visibleUsers().isEmpty(), rebuilds);
        // Save clears the edited mark in every row.
        QVERIFY(!editor->autoResponseChanged());
        // Lines in the settings file end in CRLF; the row's line must appear whole.
        QVERIFY(settingsText().contains(stored + kCrLf));
        // The log's last entry ends with the save notice; what comes before it is not compared.
        QVERIFY(f->session.log().entries().last().endsWith(
            QStringLiteral(" Settings changed and saved.")));
        // displayChanged fired once during this Save.
        QCOMPARE(label.count(), 1);
        // The button file always follows the live set, and the set is read back from it.
        const QString buttons = readFile(f->session.buttons().path());
        // One non-empty line per slot, whatever was edited.
        QCOMPARE(buttons.split(kCrLf, Qt::SkipEmptyParts).size(), ButtonSet::SlotCount);
        // Slot 1 is the file's first line, so only the button-edit row starts with the quoted new
        // caption.
        QCOMPARE(buttons.startsWith(QStringLiteral("\"Coffee?\",")),
                 QTest::currentDataTag() == QByteArray("button edits only"));
        // A successful Save shows no box.
        QVERIFY(f->prompter.boxes.isEmpty());
    }

    // The forward-target dialog sets `forwardTargetEdited`; Save turns a changed target into a
    // rebuild even though the dialog was left and entered again in between.
    void forwardTargetAndSave_data()
    {
        // An edit that may use the forward-target dialog's two outcomes.
        QTest::addColumn<Edit>("edit");
        // Whether Save probes after the edit.
        QTest::addColumn<bool>("rebuilds");
        // Expected text of response slot 3; empty means no forward target.
        QTest::addColumn<QString>("forwardResponse");

        // Same text as the rows pass in; its first 12 characters are "Forward to: ".
        const QString forwardAnn = QStringLiteral("Forward to: Ann");
        // The dialog saved: slot 3 gets the text and the target gets Ann.
        QTest::newRow("target chosen") << Edit([](SettingsEditor &e) {
            e.forwardTargetSaved(QStringLiteral("Forward to: Ann"), QStringLiteral("Ann"));
        }) << true << forwardAnn;
        // Cancelling the dialog later does not undo a target it already saved.
        QTest::newRow("chosen, then the dialog cancelled") << Edit([](SettingsEditor &e) {
            e.forwardTargetSaved(QStringLiteral("Forward to: Ann"), QStringLiteral("Ann"));
            e.forwardTargetCancelled();
        }) << true << forwardAnn;
        // A check box edit still rebuilds after a dialog cancel, but no target is set.
        QTest::newRow("check box, then the dialog cancelled") << Edit([](SettingsEditor &e) {
            e.setFlag(&Options::replyToAll, true);
            e.forwardTargetCancelled();
        }) << true << QString();
        // Leaving the dialog with Cancel is not an edit.
        QTest::newRow("dialog cancelled only")
            << Edit([](SettingsEditor &e) { e.forwardTargetCancelled(); }) << false << QString();
    }

    // Applies each row, saves, then reads the target back from the reloaded options.
    void forwardTargetAndSave()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, rebuilds);
        QFETCH(QString, forwardResponse);
        // Counts forwardTargetChanged from the editor while the row runs.
        QSignalSpy targetChanged(editor.get(), &SettingsEditor::forwardTargetChanged);

        // The choices start with None and leave out the own display name.
        QCOMPARE(
            AutoResponder::forwardChoices(f->session.directory().visibleUsers(),
                                          f->session.options().displayName),
            (QStringList{QStringLiteral("None"), QStringLiteral("Ann"), QStringLiteral("Bob")}));
        // The forward-sends-auto-response option starts disabled, since no target is stored.
        QVERIFY(!editor->forwardSendsAutoResponseEnabled());
        edit(*editor);
        // It becomes enabled exactly when the row sets a forward response.
        QCOMPARE(editor->forwardSendsAutoResponseEnabled(), !forwardResponse.isEmpty());
        QVERIFY(editor->save());

        // Save clears the mark the dialog set.
        QVERIFY(!editor->forwardTargetEdited());
        QCOMPARE(probes(), rebuilds ? 1 : 0);
        // Slot 3 holds the forward text, or nothing, as a whole CRLF line.
        QVERIFY(settingsText().contains(QStringLiteral("[AUTORESPONSEMSG3    ]=") +
                                        forwardResponse + kCrLf));
        // Read back from the file: the target survives the reload.
        QCOMPARE(f->session.options().autoResponses[3], forwardResponse);
        // "Forward to: Ann".mid(12) is "Ann", so the target equals the response text after its
        // prefix; an empty response gives an empty target.
        QCOMPARE(f->session.options().forwardTarget, forwardResponse.mid(12));
        // Rows with a target must have signalled at least once; how often is not fixed.
        if (!forwardResponse.isEmpty())
            QVERIFY(targetChanged.count() >= 1);
    }

    // Cancel puts back what the files hold: captions, flags and the forward target; it
    // sends nothing and leaves the files alone.
    // The Linux tab's entries: any separator a person types, repeats dropped, host names and
    // wrong numbers refused by name, the port's range; nothing is storable with a problem.
    void checkLinuxEntries_data()
    {
        // Targets as a person types them into the box.
        QTest::addColumn<QString>("targets");
        // The port as text, so numbers out of range and words can be offered.
        QTest::addColumn<QString>("port");
        // Addresses that end up in out.extraTargets, in the order typed.
        QTest::addColumn<QStringList>("stored");
        // The port found in out.deskPort afterwards.
        QTest::addColumn<int>("storedPort");
        // Problem lines come back in this order, each holding its fragment.
        QTest::addColumn<QStringList>("problems"); // a part of each problem line
        // An empty box is no problem, and 4113 is taken as given.
        QTest::newRow("empty") << QString() << QStringLiteral("4113") << QStringList() << 4113
                               << QStringList();
        QTest::newRow("lines, commas, blanks, repeats")
            << QStringLiteral(" 10.98.1.5\n192.168.2.255, 010.098.001.005;\t172.16.0.9 ")
            << QStringLiteral("0")
            << QStringList{QStringLiteral("10.98.1.5"), QStringLiteral("192.168.2.255"),
                           QStringLiteral("172.16.0.9")}
            << 0 << QStringList();
        QTest::newRow("host name and wrong numbers")
            << QStringLiteral("pc7\n300.1.1.1\n10.0.0.1\n255.255.255.255") << QStringLiteral("4113")
            << QStringList{QStringLiteral("10.0.0.1")} << 4113
            << QStringList{QStringLiteral("\"pc7\""), QStringLiteral("\"300.1.1.1\""),
                           QStringLiteral("\"255.255.255.255\"")};
        // 70000 is above 65535, so the port is refused and deskPort stays 4113.
        QTest::newRow("port out of range") << QString() << QStringLiteral("70000") << QStringList()
                                           << 4113 << QStringList{QStringLiteral("port")};
        // Text that is no number is refused the same way.
        QTest::newRow("port not a number") << QString() << QStringLiteral("tcp") << QStringList()
                                           << 4113 << QStringList{QStringLiteral("port")};
        // 65 addresses, one above the limit of 64: all are still placed in out, with one problem
        // reported.
        QStringList many;
        for (int i = 1; i <= 65; ++i)
            many << QStringLiteral("10.1.0.%1").arg(i);
        QTest::newRow("one too many") << many.join(QLatin1Char('\n')) << QStringLiteral("4113")
                                      << many << 4113 << QStringList{QStringLiteral("at most 64")};
    }

    // Calls the static check directly; no dialog or session is involved.
    void checkLinuxEntries()
    {
        QFETCH(QString, targets);
        QFETCH(QString, port);
        QFETCH(QStringList, stored);
        QFETCH(int, storedPort);
        QFETCH(QStringList, problems);
        LinuxSettings out;
        // Returns the problem lines and fills out with what could be read.
        const QStringList found = SettingsEditor::checkLinuxEntries(targets, port, &out);
        // A count check first, so the loop below pairs each line with its fragment.
        QCOMPARE(found.size(), problems.size());
        for (int i = 0; i < found.size(); ++i)
            QVERIFY2(found.at(i).contains(problems.at(i)), qPrintable(found.at(i)));
        QCOMPARE(out.extraTargets, stored);
        QCOMPARE(out.deskPort, storedPort);
    }

    // Stored into vtmessenger.conf with the file's other keys kept, and in force at once:
    // the next datagram goes to the new targets too.
    void linuxSettingsSavedAndInForce()
    {
        // An existing conf with a second section, to show that saving keeps keys it does not own.
        const QString conf = path(QStringLiteral("vtmessenger.conf"));
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[network]\nextra-targets=10.0.0.1\n\n[desks]\nkeep=this\n");
        file.close();
        // Loads the conf into the transport before the editor reads it.
        f->session.applyLinuxSettings();
        // The starting target is in force.
        QCOMPARE(f->session.transport().extraTargets(),
                 QList<QHostAddress>{QHostAddress(QStringLiteral("10.0.0.1"))});
        // The editor reads the same file the session applied.
        LinuxSettings settings = editor->linuxSettings();
        QCOMPARE(settings.extraTargets, QStringList{QStringLiteral("10.0.0.1")});
        // Two new targets and port 0 replace the old values.
        settings.extraTargets = {QStringLiteral("10.98.1.5"), QStringLiteral("10.98.1.255")};
        settings.deskPort = 0;
        // Saving writes the file and applies the new targets to the transport at once.
        QVERIFY(editor->saveLinuxSettings(settings));
        QCOMPARE(f->session.transport().extraTargets(),
                 (QList<QHostAddress>{QHostAddress(QStringLiteral("10.98.1.5")),
                                      QHostAddress(QStringLiteral("10.98.1.255"))}));
        // Loaded again from disk, not from the editor's copy.
        const LinuxSettings reread = LinuxSettings::load(conf);
        QCOMPARE(reread.extraTargets, settings.extraTargets);
        QCOMPARE(reread.deskPort, 0);
        // The desks/keep key, written before, is still there.
        QCOMPARE(QSettings(conf, QSettings::IniFormat).value(QStringLiteral("desks/keep")),
                 QVariant(QStringLiteral("this")));
    }

    void cancelRestoresFromTheFiles()
    {
        // Snapshots so Cancel can be shown to leave both files as they were.
        const QString buttonsBefore = readFile(f->session.buttons().path());
        const QString settingsBefore = settingsText();

        // The returned Look comes from the edit itself; a plain caption on a send-at-once slot
        // stays SendNow.
        QCOMPARE(editor->setButtonCaption(1, QStringLiteral("Coffee?")), ButtonSet::Look::SendNow);
        // A caption with EMERGENCY gives the Emergency look.
        QCOMPARE(editor->setButtonCaption(13, QStringLiteral("Fire EMERGENCY")),
                 ButtonSet::Look::Emergency);
        // Turning off sending at once does not change the look of an Emergency caption.
        QCOMPARE(editor->setButtonSendImmediately(13, false), ButtonSet::Look::Emergency);
        // On an ordinary slot, turning it off gives FillOnly.
        QCOMPARE(editor->setButtonSendImmediately(2, false), ButtonSet::Look::FillOnly);
        // An option edit and a saved forward target, so Cancel has both kinds to undo.
        editor->setFlag(&Options::enterToSend, true);
        editor->forwardTargetSaved(QStringLiteral("Forward to: Bob"), QStringLiteral("Bob"));
        // The edits set the changed mark that Cancel must clear.
        QVERIFY(editor->autoResponseChanged());

        // Cancel reloads from the files rather than undoing edits one by one.
        editor->cancel();

        // Captions return to the ones in the buttons file.
        QCOMPARE(f->session.buttons().caption(1), QStringLiteral("Patient arrived?"));
        QCOMPARE(f->session.buttons().caption(13), QStringLiteral("Take Message"));
        QVERIFY(f->session.buttons().sendImmediately(13));
        QVERIFY(f->session.buttons().sendImmediately(2));
        // With caption and flag back, slot 13 looks like SendNow again.
        QCOMPARE(f->session.buttons().dialogLook(13), ButtonSet::Look::SendNow);
        QVERIFY(!f->session.options().enterToSend);
        // Slot 3 and the target are empty again, as stored.
        QVERIFY(f->session.options().autoResponses[3].isEmpty());
        QVERIFY(f->session.options().forwardTarget.isEmpty());
        QVERIFY(!editor->autoResponseChanged());
        QVERIFY(!editor->forwardTargetEdited());
        // Cancel sends nothing.
        QVERIFY(f->sent.isEmpty());
        // Neither file was written.
        QCOMPARE(readFile(f->session.buttons().path()), buttonsBefore);
        QCOMPARE(settingsText(), settingsBefore);
    }

    // A port change stores the settings at once, with everything the dialog showed then:
    // Cancel keeps the new port and the edits made before it.
    void cancelAfterPortChangeKeepsIt()
    {
        // Needs real sockets, since the port change binds again.
        bindSockets();
        // An edit made before the port change; it must survive Cancel.
        editor->setFlag(&Options::replyToAll, true);
        // The scripted answer the port box returns.
        f->prompter.inputAnswer = QStringLiteral("47613");
        // statsChanged must fire once for the change.
        QSignalSpy stats(editor.get(), &SettingsEditor::statsChanged);

        // Asks for the new port through the prompter, stores the settings and binds the new port.
        editor->changeListeningPort();
        // The first box is the port question.
        QCOMPARE(f->prompter.boxes.first().title, QStringLiteral("Change your Ports"));
        // The editor shows the new port straight away.
        QCOMPARE(editor->listeningPort(), 47613);
        QCOMPARE(stats.count(), 1);

        // Cancel reloads the file, which already holds the new port and the earlier edit.
        editor->cancel();
        // The new listening port is kept and the sending port is untouched.
        QCOMPARE(f->session.options().listenPort, 47613);
        QCOMPARE(f->session.options().sendPort, kSend);
        // Stored together with the port, so Cancel keeps it too.
        QVERIFY(f->session.options().replyToAll);
        // The transport listens on the new port in state 1.
        QCOMPARE(f->session.transport().localListenPort(), 47613);
        QCOMPARE(f->session.transport().listeningState(), 1);
        // The stored line is written in CRLF form.
        QVERIFY(settingsText().contains(QStringLiteral("[LISTENINGPORT       ]=47613") + kCrLf));
    }

    // Save that cannot write a file says so and keeps the edits; nothing is re-read from the
    // old file and nothing is sent.
    void saveThatCannotWriteKeepsTheEdits_data()
    {
        // Name of the file that cannot be written.
        QTest::addColumn<QString>("blocked");
        // Start of the single message the prompter must show.
        QTest::addColumn<QString>("message");
        QTest::newRow("settings file")
            << QStringLiteral("settings.txt") << QStringLiteral("The settings could not be saved:");
        // The buttons file failing shows its own message.
        QTest::newRow("button file")
            << QStringLiteral("buttons.txt") << QStringLiteral("The buttons could not be saved:");
    }

    // Each row blocks one file, edits one option and one caption, then expects Save to fail.
    void saveThatCannotWriteKeepsTheEdits()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, message);
        // A folder in the file's place: no rewrite can replace it.
        QVERIFY(QFile::remove(path(blocked)));
        QVERIFY(QDir(f->dir.path()).mkdir(blocked));

        // One option and one button edit, so both files have something to write.
        editor->setFlag(&Options::hideEnterTip, true);
        editor->setButtonCaption(3, QStringLiteral("X-ray ready"));
        // Save reports the failure to its caller.
        QVERIFY(!editor->save());

        // One message, whose text begins with the row's prefix.
        QCOMPARE(f->prompter.messages().size(), 1);
        QVERIFY(f->prompter.messages().first().startsWith(message));
        // The edits stay in the session after the failure.
        QVERIFY(f->session.options().hideEnterTip);
        QCOMPARE(f->session.buttons().caption(3), QStringLiteral("X-ray ready"));
        // Only for the settings file: nothing sent, the changed mark kept and nothing logged.
        // These are not checked when only the buttons file fails.
        if (blocked == QLatin1String("settings.txt")) {
            QVERIFY(f->sent.isEmpty());
            QVERIFY(editor->autoResponseChanged());
            QVERIFY(f->session.log().entries().isEmpty());
        }
    }

    // Names for each state, as the listening socket and the sending socket see them.
    void stateNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("listening");
        QTest::addColumn<QString>("sending");
        // State 0 is Closed on both sides.
        QTest::newRow("0") << 0 << "Closed"
                           << "Closed";
        // State 1 differs by socket: Listening for the listening one, Ready for the sending one.
        QTest::newRow("1") << 1 << "Listening"
                           << "Ready";
        // State 2 reads Listening on both sides.
        QTest::newRow("2") << 2 << "Listening"
                           << "Listening";
        QTest::newRow("3") << 3 << "Connection pending"
                           << "Connection pending";
        QTest::newRow("7") << 7 << "Connected"
                           << "Connected";
        QTest::newRow("8") << 8 << "Server is disconnecting"
                           << "Server is disconnecting";
        QTest::newRow("9") << 9 << "Error"
                           << "Error";
    }

    // The second argument selects the listening socket's name.
    void stateNames()
    {
        QFETCH(int, state);
        QFETCH(QString, listening);
        QFETCH(QString, sending);
        QCOMPARE(SettingsEditor::stateName(state, true), listening);
        QCOMPARE(SettingsEditor::stateName(state, false), sending);
    }

    // Whether a network error replaces the socket lines.
    void diagnosticsText_data()
    {
        // Chooses between the two endings of the text.
        QTest::addColumn<bool>("networkError");
        QTest::addColumn<QString>("tail");
        // A Linux copy names its sockets as Linux does; the Windows copies keep Winsock.
        QTest::newRow("running") << false << QString(kSocketStates);
        // With an error, the socket lines give way to the network error lines.
        QTest::newRow("network error")
            << true << QStringLiteral("Network Error:\r\nNo network connection");
    }

    // The text is fixed: the version line, address, host and user, each ended by CRLF, and then
    // the tail.
    void diagnosticsText()
    {
        QFETCH(bool, networkError);
        QFETCH(QString, tail);
        // The arguments are address, host, user, the listening and sending states (1 and 1), and
        // the error flag.
        QCOMPARE(SettingsEditor::diagnostics(QStringLiteral("10.99.0.1"), QStringLiteral("pc1"),
                                             QStringLiteral("me"), 1, 1, networkError),
                 QStringLiteral("Version: 1.5.1\r\nLocal IP Address: 10.99.0.1\r\n"
                                "Local Host Name: pc1\r\nLocal User Name: me\r\n") +
                     tail);
    }

    // The status line decides between socket states and the network error.
    void diagnosticsFollowTheStatusLine()
    {
        // Bound sockets and a refresh, so localDetails holds the live states.
        bindSockets();
        // Ends with the state lines this platform builds.
        QVERIFY(editor->localDetails().endsWith(QString(kSocketStates)));
        // The user line is followed by CRLF before the states.
        QVERIFY(editor->localDetails().contains(QStringLiteral("\r\nLocal User Name: me\r\n")));
        // The editor shows the stored ports.
        QCOMPARE(editor->listeningPort(), kListen);
        QCOMPARE(editor->sendingPort(), kSend);

        // A status of Network Error is what switches the text; activate reads it again.
        f->session.setStatus(QStringLiteral("Network Error"));
        editor->activate();
        // The error lines now end the text.
        QVERIFY(editor->localDetails().endsWith(
            QStringLiteral("\r\nNetwork Error:\r\nNo network connection")));
        // Neither spelling of the socket lines remains.
        QVERIFY(!editor->localDetails().contains(QStringLiteral(" State: ")));
        QVERIFY(!editor->localDetails().contains(QStringLiteral(" state: ")));
    }

    // Activation looks for the utility next to the program; Transfer starts it detached in
    // the program folder and passes the folder on. A missing utility is no error.
    void transferUtility_data()
    {
        // Whether a runnable utility is put where the editor looks.
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("heading");
        // The heading marks a missing utility.
        QTest::newRow("missing")
            << false
            << QStringLiteral("Settings and Buttons Transfer Utility  (Utility not Installed)");
        // With the utility present, the heading is plain.
        QTest::newRow("installed")
            << true << QStringLiteral("Settings and Buttons Transfer Utility");
    }

    // Each row activates the editor with a program path, then calls transfer.
    void transferUtility()
    {
        QFETCH(bool, installed);
        QFETCH(QString, heading);
        // A separate folder, so the program's home and its working folder can be told apart.
        QTemporaryDir bin;
        const QString program = bin.filePath(QStringLiteral("cfgrelay"));
        if (installed) {
            // A shell script that writes the environment's home and its working folder into
            // started.txt.
            QVERIFY(TextFile::write(
                program, QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$VTMESSENGER_HOME\" "
                                        "\"$PWD\" > started.txt\n")));
            // Only the owner may run it, which is enough for this process.
            QVERIFY(QFile::setPermissions(program,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // The path must be set before activate, which checks for the program.
        editor->setTransferProgram(program);
        editor->activate();
        QCOMPARE(editor->transferAvailable(), installed);
        QCOMPARE(editor->transferHeading(), heading);
        // transfer reports success only when the utility exists; a missing one shows no error.
        QCOMPARE(editor->transfer(), installed);
        // The program runs detached, so the file is waited for up to 5000 ms; both halves must be
        // the fixture folder.
        if (installed)
            QTRY_COMPARE_WITH_TIMEOUT(readFile(path(QStringLiteral("started.txt"))),
                                      f->dir.path() + QLatin1Char('|') + f->dir.path(), 5000);
    }

    // Chosen file names and whether the rule takes them; the sound file is replaced only when
    // taken.
    void soundFileRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("taken");
        // A .wav ending is taken whatever its case.
        QTest::newRow("wav") << "/snd/ding.wav" << true;
        QTest::newRow("upper case") << "/snd/DING.WAV" << true;
        QTest::newRow("mixed case") << "/snd/ding.Wav" << true;
        QTest::newRow("mp3") << "/snd/ding.mp3" << false;
        // .wav must be the last suffix.
        QTest::newRow("wav inside the name") << "/snd/ding.wav.txt" << false;
        QTest::newRow("no dot") << "/snd/dingwav" << false;
        // An empty name stands for a cancelled file dialog.
        QTest::newRow("cancelled") << "" << false;
    }

    // No box is shown for any answer; a refused file keeps the old path.
    void soundFileRule()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, taken);
        // The stored path, kept when the choice is refused.
        const QString before = f->session.options().soundFile;
        QCOMPARE(editor->chooseSoundFile(chosen), taken);
        // A taken path is stored with native separators.
        QCOMPARE(f->session.options().soundFile, taken ? QDir::toNativeSeparators(chosen) : before);
        // Only a taken file sets the changed mark.
        QCOMPARE(editor->autoResponseChanged(), taken);
        QVERIFY(f->prompter.boxes.isEmpty());
    }

    // The name box: an answer becomes the upper-case name, is announced and stored at once;
    // nothing, blanks or Cancel change nothing.
    void changeName_data()
    {
        // Whether the name box returns an answer or is cancelled.
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        // Answers are stored in upper case.
        QTest::newRow("new name") << true << "ann smith"
                                  << "ANN SMITH";
        // Empty and blank answers leave the name as it was.
        QTest::newRow("empty") << true << ""
                               << "ME";
        QTest::newRow("blanks") << true << "   "
                                << "ME";
        // On Cancel the answer is ignored.
        QTest::newRow("cancelled") << false << "bob"
                                   << "ME";
    }

    // Every row shows the box once and emits statsChanged once; only a new name is announced.
    void changeName()
    {
        QFETCH(bool, given);
        QFETCH(QString, answer);
        QFETCH(QString, name);
        // Scripted answer for the input box.
        f->prompter.inputGiven = given;
        f->prompter.inputAnswer = answer;
        // statsChanged fires even when the name stays.
        QSignalSpy stats(editor.get(), &SettingsEditor::statsChanged);

        // Shows the box, then stores and announces as needed.
        editor->changeName();

        // One box with the prompt, the title and the current name as default.
        QCOMPARE(f->prompter.boxes.size(), 1);
        QCOMPARE(f->prompter.boxes.first().text, QStringLiteral("Please enter your name:\r\n"));
        QCOMPARE(f->prompter.boxes.first().title,
                 QStringLiteral("Change your Vantrell Messenger Name"));
        QCOMPARE(f->prompter.boxes.first().defaultText, QStringLiteral("ME"));
        QCOMPARE(f->session.options().displayName, name);
        QCOMPARE(stats.count(), 1);
        // Only a new name leads to a datagram.
        const bool changed = name != QLatin1String("ME");
        // The announcement is "***", the own entry, "=" and the new name.
        QCOMPARE(f->sent, changed
                              ? QStringList{QStringLiteral("***") + kMe + QLatin1Char('=') + name}
                              : QStringList());
        // The name line is written on every row, even when unchanged.
        QCOMPARE(settingsText().contains(QStringLiteral("[MY NAME             ]=") + name + kCrLf),
                 true);
        // Cancel of the dialog afterwards keeps the name: it was stored.
        editor->cancel();
        // Cancel reloads the stored name, which is already the new one.
        QCOMPARE(f->session.options().displayName, name);
    }

    // Auto Clean: users.txt keeps only the own entry at once; Save then re-reads it.
    void autoClean()
    {
        // The file is rewritten and a probe is sent at once, before any Save.
        QVERIFY(editor->autoClean());
        QCOMPARE(readFile(path(QStringLiteral("users.txt"))), kMe + QStringLiteral("=ME") + kCrLf);
        QVERIFY(editor->autoResponseChanged());
        QCOMPARE(probes(), 1);
        // The session still knows all three users until the file is read again.
        QCOMPARE(f->session.directory().knownUsers().size(), 3);

        // Save sees the changed mark, re-reads users.txt and probes again.
        QVERIFY(editor->save());
        QCOMPARE(f->session.directory().knownUsers(), QStringList{kMe + QStringLiteral("=ME")});
        QVERIFY(f->session.directory().visibleUsers().isEmpty());
        // One probe from Auto Clean and one from Save.
        QCOMPARE(probes(), 2);
    }

    // "Are you Sure?" with the sockets closed; No binds them again on their ports and keeps
    // every file, Yes deletes the four data files (and only those), says to restart and ends.
    void resetAllData_data()
    {
        // The answer scripted for "Are you Sure?".
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    // Binds sockets, creates all four data files plus a history, answers the question, then checks
    // files, sockets and quit.
    void resetAllData()
    {
        QFETCH(bool, yes);
        bindSockets();
        // Loading groups is expected to create groups.txt, one of the four data files that must
        // exist first.
        QVERIFY(f->session.loadGroups());
        // The history file is not part of the reset and must survive it.
        QVERIFY(TextFile::writeLines(path(QStringLiteral("hist.dat")), {QStringLiteral("\"x\"")}));
        const QStringList data{QStringLiteral("settings.txt"), QStringLiteral("users.txt"),
                               QStringLiteral("buttons.txt"), QStringLiteral("groups.txt")};
        for (const QString &name : data)
            QVERIFY2(QFile::exists(path(name)), qPrintable(name));
        // -1 would show that the question was never asked.
        int stateDuringQuestion = -1;
        // Runs while the question is open; a sum of 0 shows both sockets closed then.
        f->prompter.duringQuestion = [&] {
            stateDuringQuestion =
                f->session.transport().listeningState() + f->session.transport().sendingState();
        };
        // Yes or No is set here for the whole question.
        f->prompter.questionAnswer = yes ? Prompter::Answer::Yes : Prompter::Answer::No;
        // quitRequested is emitted only after Yes.
        QSignalSpy quit(&f->session, &Messenger::quitRequested);

        // resetAllData returns whether the reset went ahead.
        QCOMPARE(editor->resetAllData(), yes);

        QCOMPARE(f->prompter.boxes.first().kind, QStringLiteral("question"));
        QCOMPARE(f->prompter.boxes.first().text, QStringLiteral("Are you Sure?"));
        QCOMPARE(f->prompter.boxes.first().title, QStringLiteral("Reset All"));
        // Sockets were closed before the question in both rows.
        QCOMPARE(stateDuringQuestion, 0);
        for (const QString &name : data)
            QCOMPARE(QFile::exists(path(name)), !yes);
        QVERIFY(QFile::exists(path(QStringLiteral("hist.dat"))));
        QCOMPARE(quit.count(), yes ? 1 : 0);
        // After Yes the editor marks itself as ending.
        QCOMPARE(editor->ending(), yes);
        if (yes) {
            // Yes shows only the restart message.
            QCOMPARE(f->prompter.messages(),
                     QStringList{QStringLiteral("Please Restart Vantrell Messenger")});
            // The sockets stay closed after Yes, and the receive queue's box is open.
            QCOMPARE(f->session.transport().listeningState(), 0);
            QCOMPARE(f->session.transport().sendingState(), 0);
            QVERIFY(f->session.receiveQueue().boxOpen());
        } else {
            QVERIFY(f->prompter.messages().isEmpty());
            // No rebinds both sockets on the same ports.
            QCOMPARE(f->session.transport().listeningState(), 1);
            QCOMPARE(f->session.transport().sendingState(), 1);
            QCOMPARE(f->session.transport().localListenPort(), kListen);
            QCOMPARE(f->session.transport().remoteSendPort(), kSend);
            QVERIFY(!f->session.receiveQueue().boxOpen());
        }
    }
};

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestSettingsEditor)
#include "test_settingseditor.moc"
