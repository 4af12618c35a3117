// Applying a received configuration to a program folder: the questions in order, the
// messenger asked about and never ended, backups, the three rewrites byte for byte, the
// summary, and the failures that must not cost a file.
#include "cfgrelay/transferprocessor.h"
#include "common/settingsvalues.h"
#include "relaytestsupport.h"

#include <QTest>

using RelayTest::FakeMessenger;
using RelayTest::ScriptedPrompter;

namespace
{
// The old settings hold a header, the sender-side name, a port key and an End line. A rewrite must
// drop the port and End and keep only the transferred keys.
const QByteArray kOldSettings = "Vantrell Messenger v1.5.1\r\nSettings file\r\n"
                                "[MY NAME             ]=BOB\r\n[LISTENINGPORT       ]=4111\r\n"
                                "End\r\n";
// One line each, so any rewrite yields different bytes and the backup can be told apart from the
// new file.
const QByteArray kOldButtons = "\"Old\",\"old\",1\r\n";
const QByteArray kOldGroups = "[Group01name  ]=OLD\r\n";

// A file that cannot be opened reads as a marker instead of empty bytes. A missing file therefore
// never equals expected content, and a failure shows it plainly.
QByteArray raw(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Truncates and writes the whole array. A failed check fails the current test but returns only
// from this helper.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Latin-1 bytes with CRLF after every line, including the last. For example, {"a", "b"} gives
// "a\r\nb\r\n".
QByteArray lines(const QStringList &list)
{
    QByteArray bytes;
    for (const QString &line : list)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// kSaved follows the summary when the messenger was not running. kRestart follows it when the
// messenger will be restarted; it begins with a space, whereas kSaved begins with a line break.
const QString kSaved = QStringLiteral("\r\nsaved.\r\n\r\nNew Settings will take effect when\r\n"
                                      "Vantrell Messenger is started.");
const QString kRestart = QStringLiteral(" saved.\r\n\r\nVantrell Messenger will now be restarted.");
} // namespace

// Tests of TransferProcessor::process on a temporary program folder. The prompter answers
// questions from scripted lists and records every box, and the fake messenger reports whether it
// runs and counts its starts.
class TestTransferProcessor final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test, giving it a new temporary folder. No widgets are involved, so the
    // file uses QTEST_APPLESS_MAIN.
    void init();
    void answersDecideWhatIsWritten_data();
    void answersDecideWhatIsWritten();
    void filesAreRewrittenByteForByte();
    void settingsReadBackAsReceived_data();
    void settingsReadBackAsReceived();
    void missingFilesAreWrittenWithoutBackup();
    void aRunningMessengerIsAskedAbout_data();
    void aRunningMessengerIsAskedAbout();
    void refusedTransfersWriteNothing_data();
    void refusedTransfersWriteNothing();
    void failedWritesAreToldAndKeepTheOldFile_data();
    void failedWritesAreToldAndKeepTheOldFile();
    void messengerThatCannotBeStartedIsTold_data();
    void messengerThatCannotBeStartedIsTold();

private:
    QString file(const char *name) const { return dir_->filePath(QString::fromLatin1(name)); }
    // Puts the three old files in place, so that a yes answer has something to back up.
    void putOldFiles()
    {
        put(file("settings.txt"), kOldSettings);
        put(file("buttons.txt"), kOldButtons);
        put(file("groups.txt"), kOldGroups);
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestTransferProcessor::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// The three answers are for buttons, settings and groups, in that order. The summary names the
// chosen parts in that same order: "X and Y" for two, "X, Y and Z" for three, and a single part
// alone. All no gives Declined and no summary.
void TestTransferProcessor::answersDecideWhatIsWritten_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("summary"); // empty: no summary, nothing written
    QTest::addColumn<int>("outcome");

    // Outcomes are carried and compared as int in the data columns.
    const int saved = int(TransferProcessor::Outcome::Saved);
    QTest::newRow("yes yes yes") << QList<bool>{true, true, true}
                                 << QStringLiteral("Button configuration, Settings and Group "
                                                   "configuration")
                                 << saved;
    QTest::newRow("no yes yes") << QList<bool>{false, true, true}
                                << QStringLiteral("Settings and Group configuration") << saved;
    QTest::newRow("yes no yes") << QList<bool>{true, false, true}
                                << QStringLiteral("Button and Group configuration") << saved;
    QTest::newRow("yes no no") << QList<bool>{true, false, false}
                               << QStringLiteral("Button configuration") << saved;
    QTest::newRow("no yes no") << QList<bool>{false, true, false} << QStringLiteral("Settings")
                               << saved;
    QTest::newRow("no no yes") << QList<bool>{false, false, true}
                               << QStringLiteral("Group configuration") << saved;
    QTest::newRow("yes yes no") << QList<bool>{true, true, false}
                                << QStringLiteral("Button configuration and Settings") << saved;
    QTest::newRow("no no no") << QList<bool>{false, false, false} << QString()
                              << int(TransferProcessor::Outcome::Declined);
}

void TestTransferProcessor::answersDecideWhatIsWritten()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QString, summary);
    QFETCH(int, outcome);

    putOldFiles();
    ScriptedPrompter prompter;
    // The answers are used in question order, so the first answer always decides the buttons.
    prompter.yesNoAnswers = answers;
    FakeMessenger messenger;
    TransferProcessor processor(dir_->path(), prompter, messenger);
    QCOMPARE(int(processor.process(RelayTest::assembled(), QStringLiteral("Bob Jones"))), outcome);

    // All three questions are asked whatever the earlier answers were. Only the first one carries
    // the sender's name, followed by an empty line.
    const QStringList questions{
        QStringLiteral("yesno: Configuration data received from Ann Smith\r\n\r\nDo you want to "
                       "overwrite your Button Configuration?"),
        QStringLiteral("yesno: Do you want to overwrite your Settings Configuration?"),
        QStringLiteral("yesno: Do you want to overwrite your Groups Configuration?")};
    QStringList expected = questions;
    // A summary box appears only when at least one part was saved.
    if (!summary.isEmpty())
        expected << QStringLiteral("message: ") + summary + kSaved;
    QCOMPARE(prompter.boxes, expected);

    // Pairs each file with its backup name and old bytes, in the same order as the answers.
    const struct {
        const char *name;
        const char *backup;
        QByteArray old;
    } files[] = {{"buttons.txt", "buttons_copy.txt", kOldButtons},
                 {"settings.txt", "settings_copy.txt", kOldSettings},
                 {"groups.txt", "groups_copy.txt", kOldGroups}};
    // For a yes, the file changes and its backup holds exactly the old bytes. For a no, the file
    // is untouched and no backup appears.
    for (int i = 0; i < 3; ++i) {
        if (answers.at(i)) {
            QVERIFY2(raw(file(files[i].name)) != files[i].old, files[i].name);
            QCOMPARE(raw(file(files[i].backup)), files[i].old);
        } else {
            QCOMPARE(raw(file(files[i].name)), files[i].old);
            QVERIFY2(!QFile::exists(file(files[i].backup)), files[i].backup);
        }
    }
    // The messenger is started in none of these rows.
    QCOMPARE(messenger.starts, 0);
}

void TestTransferProcessor::filesAreRewrittenByteForByte()
{
    putOldFiles();
    ScriptedPrompter prompter;
    prompter.yesNoAnswers = {true, true, true};
    FakeMessenger messenger;
    TransferProcessor processor(dir_->path(), prompter, messenger);
    // The value carries an accented character, so the encoding of the written settings file is
    // checked.
    const QStringList settings = RelayTest::settingsLines(QStringLiteral("C:\\QM\\caf\u00e9.wav"));
    // The sender name arrives in lowercase; the question below expects each word capitalised.
    const QStringList received =
        RelayTest::assembled(QStringLiteral("ann smith"), RelayTest::defaultButtonLines(), settings,
                             RelayTest::groupLines());
    QCOMPARE(processor.process(received, QStringLiteral("Bob Jones")),
             TransferProcessor::Outcome::Saved);
    QVERIFY(prompter.boxes.first().contains(QStringLiteral("received from Ann Smith\r\n")));

    // The buttons file is expected to hold only the first 24 of the default button lines.
    QCOMPARE(raw(file("buttons.txt")), lines(RelayTest::defaultButtonLines().mid(0, 24)));
    // The receiver keeps its own name; only the transferred keys follow, then an empty line.
    QByteArray expected = "Vantrell Messenger v1.5.0\r\nSettings file\r\n"
                          "[MY NAME             ]=BOB JONES\r\n";
    // The header and the receiver's name in upper case come first, then every transferred setting
    // in received order.
    for (const QString &line : settings)
        expected += line.toLatin1() + "\r\n"; // Latin-1 is Windows-1252 for these characters
    // The file ends with an empty line; the old End line is not kept.
    expected += "\r\n";
    QCOMPARE(raw(file("settings.txt")), expected);
    // The accented character is stored as the single Latin-1 byte 0xE9, not as UTF-8.
    QVERIFY(raw(file("settings.txt")).contains("caf\xe9.wav"));
    QCOMPARE(raw(file("groups.txt")), lines(RelayTest::groupLines()));
}

// Each row puts a hard value into one transferred setting, chosen by its index.
void TestTransferProcessor::settingsReadBackAsReceived_data()
{
    QTest::addColumn<int>("setting"); // index among the transferred settings
    QTest::addColumn<QString>("value");

    // The index is looked up by key name, so the rows follow any reordering of settingsNames.
    const int wave = TransferProtocol::settingsNames().indexOf(QStringLiteral("WAVEFILE"));
    const int message =
        TransferProtocol::settingsNames().indexOf(QStringLiteral("AUTORESPONSEMSG"));
    // The commas make the value look like it hides two more keys. Read back, it must stay one
    // value and add no keys.
    QTest::newRow("keys hidden behind commas")
        << wave
        << QStringLiteral("C:\\x.wav,[MY NAME             ]=EVIL,[WINPOSX             ]=9999");
    QTest::newRow("a text with a comma") << message << QStringLiteral("at lunch, back at 2");
    QTest::newRow("a text with double quotes") << message << QStringLiteral("say \"hi\" now");
    QTest::newRow("a quoted key") << message << QStringLiteral("\"[MY NAME             ]=EVIL\"");
}

// The settings file, read back as the messenger reads it, holds this desk's name and exactly
// the transferred keys with the values they arrived with; nothing else.
void TestTransferProcessor::settingsReadBackAsReceived()
{
    QFETCH(int, setting);
    QFETCH(QString, value);

    // The old file also holds keys that are not transferred. After the rewrite only the name
    // survives from it.
    put(file("settings.txt"),
        "Vantrell Messenger v1.5.1\r\nSettings file\r\n[MY NAME             ]=BOB JONES\r\n"
        "[AUTORESPONSEFORWARD ]=0\r\n[WINPOSX             ]=120\r\n[WINPOSY             ]=240\r\n"
        "End\r\n");
    QStringList settings = RelayTest::settingsLines();
    const QString name = TransferProtocol::settingsNames().at(setting);
    // Replaces that setting line with its padded key followed by the test value.
    settings[setting] = SettingsKeys::key(name) + value;
    ScriptedPrompter prompter;
    // Only the settings question is answered yes, so only settings.txt is rewritten.
    prompter.yesNoAnswers = {false, true, false};
    FakeMessenger messenger;
    TransferProcessor processor(dir_->path(), prompter, messenger);
    QCOMPARE(processor.process(RelayTest::assembled(QStringLiteral("Ann"),
                                                    RelayTest::defaultButtonLines(), settings),
                               QStringLiteral("Bob Jones")),
             TransferProcessor::Outcome::Saved);

    SettingsValues read;
    QVERIFY(read.readFile(file("settings.txt")));
    QStringList keys = read.keys();
    // The reader returns the header line as a key; it is removed because it is no setting.
    keys.removeAll(QStringLiteral("Vantrell Messenger v1.5")); // the header, no setting
    keys.sort();
    // Expected keys are the name plus each transferred key. Any other old key still present makes
    // the comparison fail.
    QStringList expectedKeys{SettingsKeys::key(SettingsKeys::Id::MyName)};
    for (const QString &line : settings)
        expectedKeys << line.left(SettingsKeys::KeyLength);
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
    QCOMPARE(read.value(SettingsKeys::Id::MyName),
             std::optional<QString>(QStringLiteral("BOB JONES")));
    // Each value must read back character for character, commas and quotes included.
    for (const QString &line : settings)
        QCOMPARE(read.value(line.left(SettingsKeys::KeyLength)),
                 std::optional<QString>(line.mid(SettingsKeys::KeyLength)));
}

// Only an older backup exists; none of the three files is there.
void TestTransferProcessor::missingFilesAreWrittenWithoutBackup()
{
    put(file("buttons_copy.txt"), "older backup");
    ScriptedPrompter prompter;
    prompter.yesNoAnswers = {true, true, true};
    FakeMessenger messenger;
    TransferProcessor processor(dir_->path(), prompter, messenger);
    // An empty receiver name is written as an empty MY NAME value, as checked at the end.
    QCOMPARE(processor.process(RelayTest::assembled(), QString()),
             TransferProcessor::Outcome::Saved);
    // All three files are created even though none existed before.
    for (const char *name : {"buttons.txt", "settings.txt", "groups.txt"})
        QVERIFY2(QFile::exists(file(name)), name);
    // No file, no backup: an older backup is left alone.
    QCOMPARE(raw(file("buttons_copy.txt")), QByteArray("older backup"));
    QVERIFY(!QFile::exists(file("settings_copy.txt")));
    QVERIFY(!QFile::exists(file("groups_copy.txt")));
    QVERIFY(raw(file("settings.txt")).contains("\r\n[MY NAME             ]=\r\n"));
}

void TestTransferProcessor::aRunningMessengerIsAskedAbout_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QList<bool>>("okCancel");
    // In the rows with 99, the messenger never closes, because far fewer boxes are shown.
    QTest::addColumn<int>("closesAfterBoxes"); // how many OK/Cancel boxes until it is closed
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QByteArray>("buttons");

    const QString q1 = QStringLiteral("yesno: Configuration data received from Ann Smith\r\n\r\n"
                                      "Do you want to overwrite your Button Configuration?");
    const QString q2 = QStringLiteral("yesno: Do you want to overwrite your Settings "
                                      "Configuration?");
    const QString q3 = QStringLiteral("yesno: Do you want to overwrite your Groups "
                                      "Configuration?");
    // There are two forms of the running-messenger box. The second form, with its own wording,
    // appears only at the settings question.
    const QString first = QStringLiteral("okcancel: Vantrell Messenger is running. please close "
                                         "it before continuing ...");
    const QString second = QStringLiteral("okcancel: Vantrell Messengeris running. please close "
                                          "it before continuing ...");
    // These are the bytes the buttons file holds after a successful write.
    const QByteArray newButtons = lines(RelayTest::defaultButtonLines().mid(0, 24));

    // The box follows the buttons yes at once. Closing the messenger during it lets the remaining
    // questions go on, and the messenger is started once at the end.
    QTest::newRow("only the buttons, closed before OK")
        << QList<bool>{true, false, false} << QList<bool>{true} << 1
        << QStringList{q1, first, q2, q3,
                       QStringLiteral("message: Button configuration") + kRestart}
        << int(TransferProcessor::Outcome::MessengerRestarted) << 1 << newButtons;
    // The first OK is pressed while the messenger still runs, so the same box is shown again. It
    // closes during the second box.
    QTest::newRow("OK while it still runs asks again")
        << QList<bool>{true, false, false} << QList<bool>{true, true} << 2
        << QStringList{q1, first, first,
                       q2, q3,    QStringLiteral("message: Button configuration") + kRestart}
        << int(TransferProcessor::Outcome::MessengerRestarted) << 1 << newButtons;
    // The buttons are declined, so the box comes after the settings question, in its second form,
    // and buttons.txt keeps its old bytes.
    QTest::newRow("the settings question has its own text")
        << QList<bool>{false, true, false} << QList<bool>{true} << 1
        << QStringList{q1, q2, second, q3, QStringLiteral("message: Settings") + kRestart}
        << int(TransferProcessor::Outcome::MessengerRestarted) << 1 << kOldButtons;
    // Cancel at the first box stops everything: no further question, no start, and an outcome of
    // its own.
    QTest::newRow("cancel at the buttons abandons all")
        << QList<bool>{true, true, true} << QList<bool>{false} << 99 << QStringList{q1, first}
        << int(TransferProcessor::Outcome::AbandonedAtButtons) << 0 << kOldButtons;
    // Cancel after the settings yes ends the run before the groups question is asked.
    QTest::newRow("cancel at the settings asks nothing more")
        << QList<bool>{false, true, true} << QList<bool>{false} << 99 << QStringList{q1, q2, second}
        << int(TransferProcessor::Outcome::Abandoned) << 0 << kOldButtons;
    // At the groups the box about the running messenger has the first form again.
    QTest::newRow("cancel at the groups")
        << QList<bool>{false, false, true} << QList<bool>{false} << 99
        << QStringList{q1, q2, q3, first} << int(TransferProcessor::Outcome::Abandoned) << 0
        << kOldButtons;
}

void TestTransferProcessor::aRunningMessengerIsAskedAbout()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QList<bool>, okCancel);
    QFETCH(int, closesAfterBoxes);
    QFETCH(QStringList, boxes);
    QFETCH(int, outcome);
    QFETCH(int, starts);
    QFETCH(QByteArray, buttons);

    putOldFiles();
    ScriptedPrompter prompter;
    prompter.yesNoAnswers = answers;
    prompter.okCancelAnswers = okCancel;
    FakeMessenger messenger;
    // The messenger is reported running from the start, so each part answered yes first shows the
    // OK/Cancel box.
    messenger.isRunning = true;
    int asked = 0;
    // The person closes the messenger while the box is open; the utility never does.
    prompter.whileOpen = [&](const QString &kind) {
        if (kind == QLatin1String("okcancel") && ++asked >= closesAfterBoxes)
            messenger.isRunning = false;
    };
    TransferProcessor processor(dir_->path(), prompter, messenger);
    QCOMPARE(int(processor.process(RelayTest::assembled(), QStringLiteral("Bob"))), outcome);
    QCOMPARE(prompter.boxes, boxes);
    // The messenger is started only in the restarted rows.
    QCOMPARE(messenger.starts, starts);
    // True in every row, since the messenger ran when processing began.
    QVERIFY(processor.messengerWasRunning());
    QCOMPARE(raw(file("buttons.txt")), buttons);
    // An abandoned transfer writes nothing after the point where it stopped.
    if (outcome != int(TransferProcessor::Outcome::MessengerRestarted)) {
        QCOMPARE(raw(file("settings.txt")), kOldSettings);
        QCOMPARE(raw(file("groups.txt")), kOldGroups);
    }
}

// Each row is a received transfer that must be refused before any question is asked. The row holds
// the only message expected.
void TestTransferProcessor::refusedTransfersWriteNothing_data()
{
    QTest::addColumn<QStringList>("received");
    QTest::addColumn<QString>("message");

    const QString tryAgain = QStringLiteral("Data reception error. Please try again.");
    // A CRLF followed by a whole extra button line is appended inside one received line.
    QStringList lineBreak = RelayTest::assembled();
    lineBreak[TransferProtocol::FirstButton] += QStringLiteral("\r\n\"Extra\",\"x\",1");
    QTest::newRow("line break in a button") << lineBreak << tryAgain;
    QStringList lineBreakSetting = RelayTest::assembled();
    // A bare LF inside a setting; the next row uses a bare CR. Each form of line break is refused.
    lineBreakSetting[TransferProtocol::FirstSetting + 3] +=
        QStringLiteral("\n[WINPOSX             ]=0");
    QTest::newRow("line break in a setting") << lineBreakSetting << tryAgain;
    QStringList lineBreakGroup = RelayTest::assembled();
    lineBreakGroup[TransferProtocol::FirstGroup] += QStringLiteral("\r[Group02name  ]=X");
    QTest::newRow("line break in a group") << lineBreakGroup << tryAgain;
    QStringList foreignKey = RelayTest::assembled();
    // The last setting is replaced by the name key, which is not among the transferred keys.
    foreignKey[TransferProtocol::LastSetting] = QStringLiteral("[MY NAME             ]=EVE");
    QTest::newRow("a key that is not transferred") << foreignKey << tryAgain;
    // Built with an empty first argument; the result must be refused like the other layouts.
    QStringList shifted = RelayTest::assembled(QString());
    QTest::newRow("shifted layout") << shifted << tryAgain;
    // A quoted field cannot carry a double quote: this value could not be written so that it
    // reads back as it arrived.
    QStringList commaAndQuote = RelayTest::assembled();
    // A comma together with a double quote in one value.
    commaAndQuote[TransferProtocol::FirstSetting + 5] =
        QStringLiteral("[AUTORESPONSEMSG     ]=say \"hi\", then go");
    QTest::newRow("a comma and a double quote in a setting") << commaAndQuote << tryAgain;
    QStringList old = RelayTest::assembled();
    // A different first line gets its own message instead of the retry text.
    old[0] = QStringLiteral("1400TOVIKBUTTONFILESTART:");
    QTest::newRow("other version")
        << old
        << QStringLiteral("Not a valid QM version 1.5 file\r\nThis utility is for QM "
                          "version 1.5 +\r\n  Please upgrade.");
}

void TestTransferProcessor::refusedTransfersWriteNothing()
{
    QFETCH(QStringList, received);
    QFETCH(QString, message);

    putOldFiles();
    ScriptedPrompter prompter;
    // Every answer would be yes, so any refusal comes from the content and not from the questions.
    prompter.yesNoAnswers = {true, true, true};
    FakeMessenger messenger;
    TransferProcessor processor(dir_->path(), prompter, messenger);
    QCOMPARE(processor.process(received, QStringLiteral("Bob")),
             TransferProcessor::Outcome::Refused);
    // The message is the only box shown; no yes/no question comes before it.
    QCOMPARE(prompter.boxes, QStringList{QStringLiteral("message: ") + message});
    QCOMPARE(raw(file("buttons.txt")), kOldButtons);
    QCOMPARE(raw(file("settings.txt")), kOldSettings);
    QCOMPARE(raw(file("groups.txt")), kOldGroups);
    // Exactly the three old files remain; no backup or other file was created.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 3);
}

void TestTransferProcessor::failedWritesAreToldAndKeepTheOldFile_data()
{
    // Putting a folder at that path makes writing that file fail.
    QTest::addColumn<QString>("blocked"); // a folder stands where this file must be written
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("buttonsWritten");

    // If the buttons backup cannot be written, buttons.txt is not written either.
    QTest::newRow("backup of the buttons")
        << QStringLiteral("buttons_copy.txt")
        << QStringLiteral("The backup copy buttons_copy.txt could not be written.\r\nbuttons.txt "
                          "was left as it was.")
        << false;
    // The buttons were written before the settings file failed.
    QTest::newRow("the settings file")
        << QStringLiteral("settings.txt")
        << QStringLiteral("settings.txt could not be written; it was left as it was.") << true;
    // Both earlier parts were written; the groups stop when their backup fails.
    QTest::newRow("backup of the groups")
        << QStringLiteral("groups_copy.txt")
        << QStringLiteral("The backup copy groups_copy.txt could not be written.\r\ngroups.txt "
                          "was left as it was.")
        << true;
}

void TestTransferProcessor::failedWritesAreToldAndKeepTheOldFile()
{
    QFETCH(QString, blocked);
    QFETCH(QString, told);
    QFETCH(bool, buttonsWritten);

    putOldFiles();
    // The file is removed first so that the folder can take its name.
    QFile::remove(dir_->filePath(blocked));
    QVERIFY(QDir(dir_->path()).mkdir(blocked));
    ScriptedPrompter prompter;
    prompter.yesNoAnswers = {true, true, true};
    FakeMessenger messenger;
    TransferProcessor processor(dir_->path(), prompter, messenger);
    // Every failed write ends in Abandoned with exactly one message.
    QCOMPARE(processor.process(RelayTest::assembled(), QStringLiteral("Bob")),
             TransferProcessor::Outcome::Abandoned);
    QCOMPARE(prompter.messages(), QStringList{told});
    QCOMPARE(processor.buttonsWritten(), buttonsWritten);
    // The buttons keep their old bytes exactly when they were not written.
    QCOMPARE(raw(file("buttons.txt")) == kOldButtons, !buttonsWritten);
    // The groups are left as they were in every row, because either an earlier failure stops the
    // run or their own backup fails.
    QCOMPARE(raw(file("groups.txt")), kOldGroups);
    QVERIFY(!processor.groupsWritten());
}

void TestTransferProcessor::messengerThatCannotBeStartedIsTold_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("outcome");

    // Only the groups are chosen, and the messenger was running, so the summary ends with the
    // restart text.
    const QString saved = QStringLiteral("Group configuration") + kRestart;
    QTest::newRow("started") << true << true << QStringList{saved}
                             << int(TransferProcessor::Outcome::MessengerRestarted);
    // Not installed next to the utility: nothing to start, the utility stays.
    QTest::newRow("not installed")
        << false << true << QStringList{saved} << int(TransferProcessor::Outcome::Saved);
    // A failed start adds its own message, and the outcome falls back to Saved.
    QTest::newRow("start fails")
        << true << false
        << QStringList{saved, QStringLiteral("Vantrell Messenger could not be started.")}
        << int(TransferProcessor::Outcome::Saved);
}

void TestTransferProcessor::messengerThatCannotBeStartedIsTold()
{
    QFETCH(bool, installed);
    QFETCH(bool, startWorks);
    QFETCH(QStringList, messages);
    QFETCH(int, outcome);

    ScriptedPrompter prompter;
    // Only the groups are answered yes. One OK is given, and the messenger closes while that box
    // is open.
    prompter.yesNoAnswers = {false, false, true};
    prompter.okCancelAnswers = {true};
    FakeMessenger messenger;
    messenger.isRunning = true;
    messenger.isInstalled = installed;
    messenger.startWorks = startWorks;
    prompter.whileOpen = [&](const QString &kind) {
        if (kind == QLatin1String("okcancel"))
            messenger.isRunning = false;
    };
    TransferProcessor processor(dir_->path(), prompter, messenger);
    QCOMPARE(int(processor.process(RelayTest::assembled(), QStringLiteral("Bob"))), outcome);
    QCOMPARE(prompter.messages(), messages);
    // A start is counted only when the messenger is installed and starting works.
    QCOMPARE(messenger.starts, installed && startWorks ? 1 : 0);
}

// No application object is created, since no widget is used.
QTEST_APPLESS_MAIN(TestTransferProcessor)
#include "test_transferprocessor.moc"
