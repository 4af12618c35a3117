// The settings file: the first-run file byte for byte, save and load agreeing, and the
// loader's reaction to hand-edited, odd and broken files.
#include "messenger/settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// A complete file as the saver writes it; `extra` lines are appended before "End".
QByteArray settingsText(const QStringList &extra = {})
{
    // The ports 5111/5112 differ from the defaults 4111/4112, so any fallback shows in a row's
    // result; entry 3 is a forward entry, so the loader keeps it.
    QStringList lines = {
        QStringLiteral("Vantrell Messenger v1.5.1"),
        QStringLiteral("Settings file"),
        QStringLiteral("[MY NAME             ]=ANNA SMITH"),
        QStringLiteral("[LISTENINGPORT       ]=5111"),
        QStringLiteral("[SENDINGPORT         ]=5112"),
        QStringLiteral("[PLAYSOUND           ]=0"),
        QStringLiteral("[AUTORESPONSEMSG     ]=Gone fishing"),
        QStringLiteral("[AUTORESPONSEMSG3    ]=Forward to: BOB"),
    };
    // The extra lines come after the base keys, so a repeated key in `extra` overrides the base
    // value because the last duplicate wins.
    lines += extra;
    lines.append(QStringLiteral("End"));
    // Lines are joined with CR LF and the text ends with a CR LF after End, as in the saver's
    // output, so byte comparisons can use this text directly.
    return lines.join(QLatin1String("\r\n")).toLatin1() + "\r\n";
}

} // namespace

// Tests the settings file through its static path, writeDefaults, save, load, defaultSoundFile and
// formatTwips functions, using one temporary folder shared by all slots.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private:
    // Shared by every slot; `init` deletes the settings file before each one, so only files a test
    // writes itself are seen.
    QTemporaryDir dir_;
    QString path() const { return SettingsFile::path(dir_.path()); }
    // A failed QVERIFY here returns from this helper only; the test is marked failed but the
    // calling slot carries on.
    void writeFile(const QByteArray &bytes)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Returns an empty array when the file cannot be opened, so a later comparison fails instead
    // of the test stopping.
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Runs before every slot and every data row; it removes a file but not a folder, which is why
    // the unreadable-file test deletes its own folder.
    void init() { QFile::remove(path()); }

    // Shows what writeDefaults changes: the name "Anna" becomes "ANNA", the wave file is the given
    // folder plus tovik.wav, 5497.5 keeps its fraction, 3015 has no decimals, and there is no
    // "Settings file" line and no End, only a final empty line.
    void firstRunFileIsExact()
    {
        const QString folder = QStringLiteral("/opt/vtm");
        QVERIFY(SettingsFile::writeDefaults(path(), QStringLiteral("Anna"), folder, 5497.5, 3015));
        const QByteArray expected = "Vantrell Messenger v1.5.1\r\n"
                                    "[MY NAME             ]=ANNA\r\n"
                                    "[LISTENINGPORT       ]=4111\r\n"
                                    "[SENDINGPORT         ]=4112\r\n"
                                    "[PLAYSOUND           ]=1\r\n"
                                    "[REPLYTOALL          ]=0\r\n"
                                    "[SHOWOWN             ]=0\r\n"
                                    "[AUTORESPONSEALLOW   ]=0\r\n"
                                    "[SHOWMEINLIST        ]=1\r\n"
                                    "[STARTWITHWINDOWS    ]=1\r\n"
                                    "[MINIMIZEONSTART     ]=0\r\n"
                                    "[KEEPINFRONT         ]=0\r\n"
                                    "[AUTORESPONSEMSG     ]=I'm away from my desk\r\n"
                                    "[AUTORESPONSEMSG1    ]=I'm out of the office\r\n"
                                    "[AUTORESPONSEMSG2    ]=I'm in a meeting\r\n"
                                    "[AUTORESPONSEMSG3    ]=\r\n"
                                    "[AUTORESPONSEFORWARD ]=1\r\n"
                                    "[MESSAGEFONTSIZE     ]=10\r\n"
                                    "[USERLISTFONT        ]=0\r\n"
                                    "[USEWATCHDOG         ]=1\r\n"
                                    "[STARTCLEARUSERCACHE ]=0\r\n"
                                    "[RESETPORTS          ]=0\r\n"
                                    "[ENTERSEND           ]=0\r\n"
                                    "[HIDEENTERSENDTIP    ]=0\r\n"
                                    "[WAVEFILE            ]=/opt/vtm/tovik.wav\r\n"
                                    "[WINPOSX             ]=5497.5\r\n"
                                    "[WINPOSY             ]=3015\r\n"
                                    "\r\n";
        QCOMPARE(fileBytes(), expected);
    }

    // useWatchdog is set beforehand to show that load clears it even though the file says 1.
    void firstRunFileLoadsAsDefaults()
    {
        QVERIFY(SettingsFile::writeDefaults(path(), QStringLiteral("anna"), dir_.path(), 100, 200));
        Options options;
        options.useWatchdog = true;
        // The third argument true asks for the stored window position; a reload with false gets
        // none, as reloadAfterStartupDoesNotMoveWindow shows.
        const auto result = SettingsFile::load(path(), options, true);
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::Loaded);
        QVERIFY(result.problems.isEmpty());
        QCOMPARE(options.displayName, QStringLiteral("ANNA"));
        QCOMPARE(options.listenPort, 4111);
        QCOMPARE(options.sendPort, 4112);
        QVERIFY(!options.useWatchdog); // the file says 1, but no key switches it on
        QCOMPARE(options.autoResponses[2], QStringLiteral("I'm in a meeting"));
        // The wave file written by writeDefaults resolves inside the folder that was passed in.
        QCOMPARE(options.soundFile, QDir(dir_.path()).filePath(QStringLiteral("tovik.wav")));
        QCOMPARE(*result.windowLeft, 100.0);
        QCOMPARE(*result.windowTop, 200.0);
        // 4111 and 4112 differ, so no port reset is reported.
        QVERIFY(!result.portsReset);
    }

    void saveThenLoadRoundTrips()
    {
        // The loader keeps only a sound file that exists, so an empty one is created before it is
        // saved.
        QFile sound(QDir(dir_.path()).filePath(QStringLiteral("ping.wav")));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();

        Options saved;
        // É is a single byte, 0xC9, in Windows-1252, which the byte check below expects.
        saved.displayName = QStringLiteral("ANNA \u00c9LISE"); // a Windows-1252 letter
        saved.listenPort = 6000;
        saved.sendPort = 6001;
        saved.playSound = false;
        saved.replyToAll = true;
        saved.showOwnMessages = true;
        saved.autoResponseAllowed = true;
        saved.showMeInList = false;
        saved.startWithDesktop = false;
        saved.startMinimized = true;
        saved.keepOnTop = true;
        saved.forwardSendsAutoResponse = false;
        saved.smallUserListFont = true;
        saved.clearUsersAtStart = true;
        saved.resetPorts = true;
        saved.enterToSend = true;
        saved.hideEnterTip = true;
        saved.autoResponses[0] = QStringLiteral("Back soon");
        saved.autoResponses[1] = QStringLiteral("Out");
        saved.autoResponses[2] = QString();
        saved.autoResponses[3] = QStringLiteral("Forward to: BOB");
        saved.messageFontSize = QStringLiteral("14");
        saved.soundFile = sound.fileName();
        QVERIFY(SettingsFile::save(path(), saved, 1234.5, 99));

        const QByteArray bytes = fileBytes();
        // Unlike writeDefaults, save writes the "Settings file" line and stores É as the single
        // byte 0xC9.
        QVERIFY(bytes.startsWith("Vantrell Messenger v1.5.1\r\nSettings file\r\n[MY NAME           "
                                 "  ]=ANNA \xc9LISE\r\n"));
        QVERIFY(bytes.contains("\r\n[PLAYSOUND           ]=0\r\n[REPLYTOALL          ]=1\r\n"));
        QVERIFY(bytes.endsWith(
            "[WINPOSX             ]=1234.5\r\n[WINPOSY             ]=99\r\nEnd\r\n"));
        // save never writes USEWATCHDOG, although writeDefaults does.
        QVERIFY(!bytes.contains("USEWATCHDOG"));

        Options loaded;
        const auto result = SettingsFile::load(path(), loaded, true);
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::Loaded);
        QCOMPARE(loaded.displayName, saved.displayName);
        QCOMPARE(loaded.listenPort, 6000);
        QCOMPARE(loaded.sendPort, 6001);
        QCOMPARE(loaded.playSound, false);
        QCOMPARE(loaded.replyToAll, true);
        QCOMPARE(loaded.showOwnMessages, true);
        QCOMPARE(loaded.autoResponseAllowed, true);
        QCOMPARE(loaded.showMeInList, false);
        QCOMPARE(loaded.startWithDesktop, false);
        QCOMPARE(loaded.startMinimized, true);
        QCOMPARE(loaded.keepOnTop, true);
        QCOMPARE(loaded.forwardSendsAutoResponse, false);
        QCOMPARE(loaded.smallUserListFont, true);
        QCOMPARE(loaded.clearUsersAtStart, true);
        QCOMPARE(loaded.resetPorts, true);
        QCOMPARE(loaded.enterToSend, true);
        QCOMPARE(loaded.hideEnterTip, true);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(loaded.autoResponses[i], saved.autoResponses[i]);
        // autoResponse is taken from entry 0, and forwardTarget is the text after "Forward to: "
        // in entry 3.
        QCOMPARE(loaded.autoResponse, QStringLiteral("Back soon"));
        QCOMPARE(loaded.forwardTarget, QStringLiteral("BOB"));
        QCOMPARE(loaded.messageFontSize, QStringLiteral("14"));
        QCOMPARE(loaded.soundFile, saved.soundFile);
        QCOMPARE(*result.windowLeft, 1234.5);
        QCOMPARE(*result.windowTop, 99.0);

        // What the windows are told to show.
        QVERIFY(result.autoResponseAllowApplied);
        // A menu item whose response text is empty, here entry 2, is hidden.
        QCOMPARE(result.responseMenu[0].caption, QStringLiteral("Back soon"));
        QVERIFY(result.responseMenu[1].visible);
        QVERIFY(!result.responseMenu[2].visible);
        QCOMPARE(result.responseMenu[3].caption, QStringLiteral("Forward to: BOB"));
        // The height and font values are those expected for a message font size of 14 with the
        // small user-list font on.
        QCOMPARE(result.fontSize, 14);
        QCOMPARE(result.list1HeightTwips, 3405);
        QCOMPARE(result.userListFontSize, 7);
        QCOMPARE(result.userListHeightTwips, 3390);
        // hideEnterTip hides the hints; with enterToSend on, Enter sends and Ctrl+Enter makes a
        // new line.
        QVERIFY(!result.hintsVisible);
        QCOMPARE(result.hint1, QStringLiteral("Press Enter to Send"));
        QCOMPARE(result.hint2, QStringLiteral("Ctrl+Enter for new line"));
        QVERIFY(!result.soundFileReplaced);

        // A second save of what was loaded writes the same bytes.
        QVERIFY(SettingsFile::save(path(), loaded, 1234.5, 99));
        QCOMPARE(fileBytes(), bytes);
    }

    // The file's ENTERSEND=0 overrides enterToSend=true, so the hints offer Ctrl+Enter, hint2 is
    // empty, and HIDEENTERSENDTIP=0 leaves them shown.
    void hintsFollowEnterSend()
    {
        writeFile(settingsText({QStringLiteral("[ENTERSEND           ]=0"),
                                QStringLiteral("[HIDEENTERSENDTIP    ]=0")}));
        Options options;
        options.enterToSend = true;
        const auto result = SettingsFile::load(path(), options, false);
        QVERIFY(result.hintsVisible);
        QCOMPARE(result.hint1, QStringLiteral("Press Ctrl+Enter to Send"));
        QVERIFY(result.hint2.isEmpty());
    }

    // One hand-edited file per row; the row names the option to look at and its value.
    void loaderEdgeCases_data()
    {
        // `field` picks which option or result the slot reads, as text; `reportsProblem` says only
        // whether the problem list is non-empty.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("reportsProblem");

        // An unquoted comma ends the value: "Out, back at 3" is read as "Out", with no problem
        // listed.
        QTest::newRow("comma cuts a value")
            << settingsText({QStringLiteral("[AUTORESPONSEMSG1    ]=Out, back at 3")}) << "ar1"
            << "Out" << false;
        // The text after the comma is read as an item of its own and matches LISTENINGPORT, so the
        // listening port becomes 7000 instead of 5111.
        QTest::newRow("text after a comma matches no key")
            << settingsText(
                   {QStringLiteral("[AUTORESPONSEMSG1    ]=Out,[LISTENINGPORT       ]=7000")})
            << "listen"
            << "7000" << false;
        // An unclosed quote after a comma does not run on into later lines: the next line's
        // SENDINGPORT is still read.
        QTest::newRow("quote after a comma does not swallow later lines")
            << settingsText({QStringLiteral("[AUTORESPONSEMSG1    ]=Out, \"back"),
                             QStringLiteral("[SENDINGPORT         ]=7001")})
            << "send"
            << "7001" << false;
        // With the whole line in quotes, the quotes are removed and the comma stays part of the
        // value.
        QTest::newRow("quoted item loses its quotes")
            << settingsText({QStringLiteral("\"[AUTORESPONSEMSG1    ]=Out, back at 3\"")}) << "ar1"
            << "Out, back at 3" << false;
        QTest::newRow("blanks before an item are dropped")
            << settingsText({QStringLiteral("   [AUTORESPONSEMSG2    ]=Lunch")}) << "ar2"
            << "Lunch" << false;
        // The later MY NAME line replaces ANNA SMITH, and the value is uppercased: "carl" becomes
        // "CARL".
        QTest::newRow("last duplicate wins")
            << settingsText({QStringLiteral("[MY NAME             ]=carl")}) << "name"
            << "CARL" << false;
        // Keys match only in upper case and only padded to 20 characters inside the brackets, as
        // written by the saver.
        QTest::newRow("lower-case key ignored")
            << settingsText({QStringLiteral("[my name             ]=carl")}) << "name"
            << "ANNA SMITH" << false;
        QTest::newRow("unpadded key ignored")
            << settingsText({QStringLiteral("[MY NAME]=carl")}) << "name"
            << "ANNA SMITH" << false;
        // With no keys in the file, the name keeps the "KEPT" set before loading.
        QTest::newRow("header, End and empty lines change nothing")
            << QByteArray("Vantrell Messenger v1.5.1\r\n\r\nSettings file\r\nEnd\r\n\r\n") << "name"
            << "KEPT" << false;
        // A bare LF also ends a line; "lf" is uppercased.
        QTest::newRow("LF line ends read too")
            << QByteArray("[MY NAME             ]=lf\n[SENDINGPORT         ]=4200\n") << "name"
            << "LF" << false;

        // The base text's entry 3, "Forward to: BOB", is kept, and BOB becomes the forward target.
        QTest::newRow("Forw rule keeps a forward entry") << settingsText() << "ar3temp"
                                                         << "BOB" << false;
        // An entry 3 that is not a forward entry is cleared; the next two rows show that it also
        // leaves no target and a hidden menu item.
        QTest::newRow("Forw rule drops anything else")
            << settingsText({QStringLiteral("[AUTORESPONSEMSG3    ]=Call me")}) << "ar3"
            << "" << false;
        QTest::newRow("dropped fourth entry has no target")
            << settingsText({QStringLiteral("[AUTORESPONSEMSG3    ]=Call me")}) << "ar3temp"
            << "" << false;
        QTest::newRow("dropped fourth entry is hidden")
            << settingsText({QStringLiteral("[AUTORESPONSEMSG3    ]=Call me")}) << "menu3"
            << "hidden" << false;

        // Sending 5111 equals listening 5111, so both return to 4111/4112.
        QTest::newRow("equal ports become the defaults")
            << settingsText({QStringLiteral("[SENDINGPORT         ]=5111")}) << "ports"
            << "4111/4112" << false;
        QTest::newRow("no port keys at all")
            << QByteArray("[MY NAME             ]=X\r\n") << "ports"
            << "4111/4112" << false;
        // A missing key takes only its own default; the other port keeps its file value.
        QTest::newRow("missing listening port takes its default")
            << QByteArray("[SENDINGPORT         ]=5112\r\n") << "ports"
            << "4111/5112" << false;
        QTest::newRow("missing sending port takes its default")
            << QByteArray("[LISTENINGPORT       ]=5111\r\n") << "ports"
            << "5111/4112" << false;
        // The missing listening port's default 4111 is the sending port, so both ports fall back
        // to 4111/4112.
        QTest::newRow("missing port whose default is taken: both defaults")
            << QByteArray("[SENDINGPORT         ]=4111\r\n") << "ports"
            << "4111/4112" << false;
        // "abc" is read as 0 and reported; 0 is then replaced by the default 4111.
        QTest::newRow("non-numeric port reads as 0, then its default")
            << settingsText({QStringLiteral("[LISTENINGPORT       ]=abc")}) << "ports"
            << "4111/5112" << true;
        QTest::newRow("both ports non-numeric")
            << settingsText({QStringLiteral("[LISTENINGPORT       ]=x"),
                             QStringLiteral("[SENDINGPORT         ]=y")})
            << "ports"
            << "4111/4112" << true;
        // 70000 is not wrapped to 16 bits (which would give 4464) but replaced by 4112, with no
        // problem listed.
        QTest::newRow("port above 65535 is not truncated")
            << settingsText({QStringLiteral("[SENDINGPORT         ]=70000")}) << "ports"
            << "5111/4112" << false;
        QTest::newRow("negative port")
            << settingsText({QStringLiteral("[LISTENINGPORT       ]=-5")}) << "ports"
            << "4111/5112" << false;
        // The leading digits are read and the rest is ignored: "6111 (office)" gives 6111.
        QTest::newRow("port with trailing text keeps its number")
            << settingsText({QStringLiteral("[LISTENINGPORT       ]=6111 (office)")}) << "ports"
            << "6111/5112" << false;

        // "yes" is read as 0, which turns sound off, and it is reported.
        QTest::newRow("non-numeric flag reads as 0")
            << settingsText({QStringLiteral("[PLAYSOUND           ]=yes")}) << "soundon"
            << "0" << true;
        // 5000 is out of range, so the font size becomes "10" and a problem is listed.
        QTest::newRow("font size out of range becomes 10")
            << settingsText({QStringLiteral("[MESSAGEFONTSIZE     ]=5000")}) << "fontsize"
            << "10" << true;

        // Each negative coordinate is clamped separately: -300 and -0.5 both become 0.
        QTest::newRow("negative position clamped to 0")
            << settingsText({QStringLiteral("[WINPOSX             ]=-300"),
                             QStringLiteral("[WINPOSY             ]=-0.5")})
            << "position"
            << "0,0" << false;
        QTest::newRow("fractional position")
            << settingsText({QStringLiteral("[WINPOSX             ]=4102.5"),
                             QStringLiteral("[WINPOSY             ]=17")})
            << "position"
            << "4102.5,17" << false;

        // An empty or missing wave file gives defaultSoundFile for the folder, not the preset
        // /nonexistent/before.wav.
        QTest::newRow("empty wavefile falls back")
            << settingsText({QStringLiteral("[WAVEFILE            ]=")}) << "wavefile"
            << "default" << false;
        QTest::newRow("missing wavefile falls back")
            << settingsText({QStringLiteral("[WAVEFILE            ]=/nonexistent/ring.wav")})
            << "wavefile"
            << "default" << false;
    }

    void loaderEdgeCases()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QFETCH(bool, reportsProblem);

        // The name and sound file are preset so a row can tell an untouched option from a replaced
        // one; true asks for the window position.
        writeFile(file);
        Options options;
        options.displayName = QStringLiteral("KEPT");
        options.soundFile = QStringLiteral("/nonexistent/before.wav");
        const auto result = SettingsFile::load(path(), options, true);
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::Loaded);
        QCOMPARE(!result.problems.isEmpty(), reportsProblem);

        QString actual;
        if (field == QLatin1String("name"))
            actual = options.displayName;
        else if (field == QLatin1String("ar1"))
            actual = options.autoResponses[1];
        else if (field == QLatin1String("ar2"))
            actual = options.autoResponses[2];
        else if (field == QLatin1String("ar3"))
            actual = options.autoResponses[3];
        else if (field == QLatin1String("ar3temp"))
            actual = options.forwardTarget;
        else if (field == QLatin1String("menu3"))
            actual =
                result.responseMenu[3].visible ? QStringLiteral("shown") : QStringLiteral("hidden");
        else if (field == QLatin1String("listen"))
            actual = QString::number(options.listenPort);
        else if (field == QLatin1String("send"))
            actual = QString::number(options.sendPort);
        else if (field == QLatin1String("ports"))
            actual = QStringLiteral("%1/%2").arg(options.listenPort).arg(options.sendPort);
        else if (field == QLatin1String("soundon"))
            actual = QString::number(int(options.playSound));
        else if (field == QLatin1String("fontsize"))
            actual = options.messageFontSize;
        else if (field == QLatin1String("position"))
            actual = QStringLiteral("%1,%2").arg(*result.windowLeft).arg(*result.windowTop);
        else if (field == QLatin1String("wavefile"))
            actual = options.soundFile == SettingsFile::defaultSoundFile(dir_.path())
                         ? QStringLiteral("default")
                         : options.soundFile;
        else
            QFAIL("unknown field");
        QCOMPARE(actual, expected);
    }

    // With false, no window position is returned and winPosX/winPosY are left as set, while the
    // other keys still apply.
    void reloadAfterStartupDoesNotMoveWindow()
    {
        writeFile(settingsText({QStringLiteral("[WINPOSX             ]=300"),
                                QStringLiteral("[WINPOSY             ]=400")}));
        Options options;
        options.winPosX = 10;
        options.winPosY = 20;
        const auto result = SettingsFile::load(path(), options, false);
        QVERIFY(!result.windowLeft);
        QVERIFY(!result.windowTop);
        QCOMPARE(options.winPosX, 10.0);
        QCOMPARE(options.winPosY, 20.0);
        // Everything else is still applied.
        QCOMPARE(options.displayName, QStringLiteral("ANNA SMITH"));
    }

    // Equal ports are reset in memory and reported through portsReset, but the file on disk is
    // unchanged until save writes 4111/4112.
    void equalPortsStayInTheFileUntilSaved()
    {
        const QByteArray file = settingsText({QStringLiteral("[SENDINGPORT         ]=5111")});
        writeFile(file);
        Options options;
        const auto result = SettingsFile::load(path(), options, true);
        QVERIFY(result.portsReset);
        QCOMPARE(fileBytes(), file);
        QVERIFY(SettingsFile::save(path(), options, 0, 0));
        QVERIFY(
            fileBytes().contains("[LISTENINGPORT       ]=4111\r\n[SENDINGPORT         ]=4112\r\n"));
    }

    // A reload with false and no port keys keeps the ports in use, unlike a load with true, which
    // falls back to 4111/4112.
    void reloadWithoutPortKeysKeepsPortsInUse()
    {
        writeFile("[MY NAME             ]=X\r\n");
        Options options;
        options.listenPort = 6111;
        options.sendPort = 6112;
        const auto result = SettingsFile::load(path(), options, false);
        QVERIFY(!result.portsReset);
        QCOMPARE(options.listenPort, 6111);
        QCOMPARE(options.sendPort, 6112);
    }

    // A missing file leaves the name and useWatchdog alone but still fills in the default ports
    // and sound file, and gives no window position.
    void missingFileKeepsOptionsButFillsDefaults()
    {
        Options options;
        options.displayName = QStringLiteral("KEPT");
        options.useWatchdog = true;
        const auto result = SettingsFile::load(path(), options, true);
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::Missing);
        QCOMPARE(options.displayName, QStringLiteral("KEPT"));
        QVERIFY(options.useWatchdog);
        QCOMPARE(options.listenPort, 4111);
        QCOMPARE(options.sendPort, 4112);
        QCOMPARE(options.soundFile, SettingsFile::defaultSoundFile(dir_.path()));
        QVERIFY(!result.windowLeft);
    }

    void unreadableFileIsReportedAndAppliesNothing()
    {
        // A folder where the file should be cannot be read as a file.
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("settings.txt")));
        Options options;
        options.displayName = QStringLiteral("KEPT");
        options.listenPort = 6111;
        options.sendPort = 6112;
        const auto result = SettingsFile::load(path(), options, true);
        // The folder is removed before any check can return early, so later slots can write the
        // settings file again; `init` removes only files.
        QDir(dir_.path()).rmdir(QStringLiteral("settings.txt"));
        // A read failure gives ReadFailed and an error text, and applies nothing, not even default
        // ports.
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::ReadFailed);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(options.displayName, QStringLiteral("KEPT"));
        QCOMPARE(options.listenPort, 6111);
        QCOMPARE(options.sendPort, 6112);
    }

    // The file stops partway through a key: the complete MY NAME line applies, the partial key is
    // ignored, and the listening port takes its default.
    void truncatedFileKeepsWhatItHas()
    {
        writeFile("Vantrell Messenger v1.5.1\r\nSettings file\r\n[MY NAME             "
                  "]=ZOE\r\n[LISTENINGPO");
        Options options;
        options.autoResponses[1] = QStringLiteral("kept");
        const auto result = SettingsFile::load(path(), options, true);
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::Loaded);
        QCOMPARE(options.displayName, QStringLiteral("ZOE"));
        QCOMPARE(options.autoResponses[1], QStringLiteral("kept"));
        QCOMPARE(options.listenPort, 4111);
    }

    void saverKeepsEveryValueOnItsOwnLine()
    {
        Options options;
        options.listenPort = 4111;
        options.sendPort = 4112;
        options.displayName = QStringLiteral("EVE");
        // A forward target taken from the network could carry a line break.
        options.autoResponses[3] = QStringLiteral("Forward to: BOB\r\n[LISTENINGPORT       ]=1");
        QVERIFY(SettingsFile::save(path(), options, 0, 0));
        const QByteArray bytes = fileBytes();
        // 28 line breaks is the count with no extra break, so the embedded CR LF was written as a
        // single space.
        QCOMPARE(bytes.count("\r\n"), 28);
        QVERIFY(
            bytes.contains("[AUTORESPONSEMSG3    ]=Forward to: BOB [LISTENINGPORT       ]=1\r\n"));
        Options loaded;
        SettingsFile::load(path(), loaded, true);
        // The port text inside entry 3 is not read back as a key.
        QCOMPARE(loaded.listenPort, 4111);
    }

    // Every text the person can type into a setting comes back from the file as it was saved,
    // commas included; the fixed keys keep their values beside it.
    void textsSurviveSaveAndLoad_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");

        // Each field gets the four rows below, 24 rows in all.
        const QStringList fields{"name", "ar0", "ar1", "ar2", "ar3", "wavefile"};
        for (const QString &field : fields) {
            // Entry 3 is kept only as a forward entry, so its texts get the "Forward to: " prefix.
            const QString forward =
                field == QLatin1String("ar3") ? QStringLiteral("Forward to: ") : QString();
            const auto row = [&](const char *what, const QString &text, const QString &back) {
                QTest::addRow("%s, %s", qPrintable(field), what)
                    << field << forward + text << forward + back;
            };
            row("comma", QStringLiteral("AT LUNCH, BACK AT 2"),
                QStringLiteral("AT LUNCH, BACK AT 2"));
            row("key after a comma", QStringLiteral("X,[LISTENINGPORT       ]=7000"),
                QStringLiteral("X,[LISTENINGPORT       ]=7000"));
            row("quotes, no comma", QStringLiteral("SAY \"HI\""), QStringLiteral("SAY \"HI\""));
            // The one thing the format cannot carry: with a comma, quotes become apostrophes.
            row("comma and quotes", QStringLiteral("SAY \"HI\", THEN GO"),
                QStringLiteral("SAY 'HI', THEN GO"));
        }
    }

    void textsSurviveSaveAndLoad()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, readBack);

        Options saved;
        saved.displayName = QStringLiteral("EVE");
        saved.listenPort = 6000;
        saved.sendPort = 6001;
        QString *target = nullptr;
        if (field == QLatin1String("name"))
            target = &saved.displayName;
        else if (field == QLatin1String("wavefile"))
            target = &saved.soundFile;
        else
            target = &saved.autoResponses[field.right(1).toInt()];
        if (field == QLatin1String("wavefile")) {
            // Only a sound file that is there is kept by the loader.
            text = QDir(dir_.path()).filePath(text);
            readBack = QDir(dir_.path()).filePath(readBack);
            QFile sound(readBack);
            // The empty file is closed when `sound` goes out of scope at the end of this block.
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }
        *target = text;
        QVERIFY(SettingsFile::save(path(), saved, 10, 20));

        Options loaded;
        const auto result = SettingsFile::load(path(), loaded, true);
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::Loaded);
        const QString got = field == QLatin1String("name") ? loaded.displayName
                            : field == QLatin1String("wavefile")
                                ? loaded.soundFile
                                : loaded.autoResponses[field.right(1).toInt()];
        QCOMPARE(got, readBack);
        // The ports and position show that a comma or key text in one value did not change the
        // other keys.
        QCOMPARE(loaded.listenPort, 6000);
        QCOMPARE(loaded.sendPort, 6001);
        QCOMPARE(*result.windowLeft, 10.0);
        QCOMPARE(*result.windowTop, 20.0);
        if (field != QLatin1String("name"))
            QCOMPARE(loaded.displayName, QStringLiteral("EVE"));
    }

    // writeDefaults must write a name containing a comma so that the loader reads it back whole:
    // "Smith, Anna" comes back as "SMITH, ANNA" and the keys after it still load.
    void firstRunNameWithCommaSurvives()
    {
        QVERIFY(SettingsFile::writeDefaults(path(), QStringLiteral("Smith, Anna"), dir_.path(), 100,
                                            200));
        Options options;
        const auto result = SettingsFile::load(path(), options, true);
        QCOMPARE(result.status, SettingsFile::LoadResult::Status::Loaded);
        QCOMPARE(options.displayName, QStringLiteral("SMITH, ANNA"));
        QCOMPARE(*result.windowLeft, 100.0);
        QCOMPARE(options.listenPort, 4111);
    }

    // Each switch key moves its own option and no other, on load and on save.
    void everySwitchKeyIsItsOwnOption()
    {
        // Pairs each key name with a pointer-to-member for its bool option, so one loop can set
        // and check every switch.
        const struct {
            const char *name;
            bool Options::*option;
        } switches[] = {
            {"PLAYSOUND", &Options::playSound},
            {"REPLYTOALL", &Options::replyToAll},
            {"SHOWOWN", &Options::showOwnMessages},
            {"AUTORESPONSEFORWARD", &Options::forwardSendsAutoResponse},
            {"AUTORESPONSEALLOW", &Options::autoResponseAllowed},
            {"SHOWMEINLIST", &Options::showMeInList},
            {"STARTWITHWINDOWS", &Options::startWithDesktop},
            {"MINIMIZEONSTART", &Options::startMinimized},
            {"KEEPINFRONT", &Options::keepOnTop},
            {"USERLISTFONT", &Options::smallUserListFont},
            {"STARTCLEARUSERCACHE", &Options::clearUsersAtStart},
            {"RESETPORTS", &Options::resetPorts},
            {"ENTERSEND", &Options::enterToSend},
            {"HIDEENTERSENDTIP", &Options::hideEnterTip},
        };
        const Options defaults;
        for (const auto &flipped : switches) {
            // Each pass writes the opposite of the default for one switch, so a key that changes
            // nothing would fail.
            const bool on = !(defaults.*flipped.option);
            const QString line =
                QStringLiteral("[%1]=%2").arg(QLatin1String(flipped.name), -20).arg(on ? 1 : 0);
            writeFile("Vantrell Messenger v1.5.1\r\n" + line.toLatin1() + "\r\nEnd\r\n");
            Options options;
            SettingsFile::load(path(), options, true);
            // The flipped switch must hold the written value, and every other switch must keep its
            // default.
            for (const auto &other : switches)
                QVERIFY2(options.*other.option ==
                             (&other == &flipped ? on : defaults.*other.option),
                         qPrintable(line + QStringLiteral(" moved ") + QLatin1String(other.name)));
            QVERIFY(SettingsFile::save(path(), options, 0, 0));
            // Saving must write the same line back.
            QVERIFY2(fileBytes().contains(line.toLatin1() + "\r\n"), qPrintable(line));
        }
    }

    // The nested folder does not exist, so save and writeDefaults both return false; save must
    // also fill in the error text.
    void saveFailureIsReported()
    {
        QString error;
        const QString missingFolder = QDir(dir_.path()).filePath(QStringLiteral("no/such/folder"));
        QVERIFY(!SettingsFile::save(SettingsFile::path(missingFolder), Options(), 0, 0, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!SettingsFile::writeDefaults(SettingsFile::path(missingFolder), QStringLiteral("X"),
                                             missingFolder, 0, 0, &error));
    }

    // formatTwips drops decimals for whole numbers, keeps .5 and the minus sign, and writes NaN as
    // "0".
    void twipsFormat_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 3015.0 << "3015";
        QTest::newRow("half") << 5497.5 << "5497.5";
        QTest::newRow("negative") << -300.0 << "-300";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("not a number") << qQNaN() << "0";
    }

    void twipsFormat()
    {
        QFETCH(double, twips);
        QFETCH(QString, text);
        QCOMPARE(SettingsFile::formatTwips(twips), text);
    }
};

QTEST_APPLESS_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
