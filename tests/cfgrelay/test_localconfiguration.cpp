// Loading what this workstation sends: the defaults for missing keys, the version 1.5 header
// test, the settings loader's field rules, and the button and group files line by line.
#include "cfgrelay/localconfiguration.h"
#include "cfgrelay/transferprotocol.h"
#include "common/settingskeys.h"
#include "common/text.h"

#include <QTest>

namespace
{
// Writes the bytes to the path, emptying any earlier file. A failed QVERIFY or QCOMPARE here
// returns only from this helper, so the calling test carries on after it.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Builds the start of a settings line for a Latin-1 key name through SettingsKeys::key; an
// expected line is this prefix followed by its value.
QString key(const char *name)
{
    return SettingsKeys::key(QString::fromLatin1(name));
}
} // namespace

// Each test function gets a new temporary folder from init, and LocalConfiguration::load reads its
// files from that folder.
class TestLocalConfiguration final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyFolderGivesTheDefaults();
    void headerTest_data();
    void headerTest();
    void settingsAreReadWithTheLoadersRules();
    void buttonAndGroupFilesAreReadLineByLine();
    void notVersion15StillReadsButtonsAndGroups();
    void unreadableFileIsAnError();

private:
    // Path of a file inside the current temporary folder; it is only valid once init has run.
    QString file(const char *name) const { return dir_->filePath(QString::fromLatin1(name)); }
    // Replaced by init before every test, so the previous QTemporaryDir is destroyed and, by its
    // default, removes its folder with everything the test wrote.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Qt Test calls init before each test function and each data row, so no file from one row is seen
// by the next.
void TestLocalConfiguration::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// A folder without any of the files still loads as Loaded. The name and the button and group lists
// stay empty, and the settings come back as the defaults.
void TestLocalConfiguration::emptyFolderGivesTheDefaults()
{
    LocalConfiguration config;
    QCOMPARE(config.load(dir_->path()), LocalConfiguration::Load::Loaded);
    QCOMPARE(config.name(), QString());
    QVERIFY(config.buttons().isEmpty());
    QVERIFY(config.groups().isEmpty());
    // 21 lines in a fixed order. Keys whose default is empty, such as the ports and the four reply
    // texts, are the bare prefix. The sound file defaults to a file inside the folder that was
    // loaded.
    const QStringList expected{
        key("LISTENINGPORT"),
        key("SENDINGPORT"),
        key("PLAYSOUND") + "1",
        key("REPLYTOALL") + "0",
        key("SHOWOWN") + "0",
        key("AUTORESPONSEMSG"),
        key("AUTORESPONSEMSG1"),
        key("AUTORESPONSEMSG2"),
        key("AUTORESPONSEMSG3"),
        key("AUTORESPONSEALLOW") + "0",
        key("SHOWMEINLIST") + "0",
        key("STARTWITHWINDOWS") + "1",
        key("MINIMIZEONSTART") + "0",
        key("KEEPINFRONT") + "0",
        key("MESSAGEFONTSIZE") + "10",
        key("USERLISTFONT") + "0",
        key("STARTCLEARUSERCACHE") + "0",
        key("RESETPORTS") + "0",
        key("ENTERSEND") + "0",
        key("HIDEENTERSENDTIP") + "0",
        key("WAVEFILE") + QDir(dir_->path()).filePath(QStringLiteral("tovik.wav")),
    };
    // A list compare, so both the order and the count of the default lines are checked.
    QCOMPARE(config.settingsLines(), expected);
}

// The header test accepts either product name in any letter case, but only with "v1.5." including
// the dot. So "v1.50" fails, and so do 1.4 and 2.5.
void TestLocalConfiguration::headerTest_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("valid");
    QTest::newRow("this release") << QStringLiteral("Vantrell Messenger v1.5.1") << true;
    QTest::newRow("any letter case") << QStringLiteral("VANTRELL MESSENGER V1.5.0") << true;
    QTest::newRow("older product name") << QStringLiteral("Tovik Instant Messaging v1.5.3") << true;
    QTest::newRow("version 1.4") << QStringLiteral("Vantrell Messenger v1.4.2") << false;
    QTest::newRow("version 1.50 lacks the dot")
        << QStringLiteral("Vantrell Messenger v1.50") << false;
    QTest::newRow("version 2.5") << QStringLiteral("Vantrell Messenger v2.5.0") << false;
    // A file whose first line is already a setting has no header and is refused.
    QTest::newRow("no header") << QStringLiteral("[MY NAME             ]=ANN") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestLocalConfiguration::headerTest()
{
    QFETCH(QString, header);
    QFETCH(bool, valid);
    QCOMPARE(LocalConfiguration::isVersion15Header(header), valid);
    // The header is followed by a single name line, written as Latin-1 with CRLF endings.
    put(file("settings.txt"),
        (header + QStringLiteral("\r\n[MY NAME             ]=ANN\r\n")).toLatin1());
    LocalConfiguration config;
    // The static test and load must agree. A refused header gives NotVersion15, and the name line
    // after it is then not read.
    QCOMPARE(config.load(dir_->path()),
             valid ? LocalConfiguration::Load::Loaded : LocalConfiguration::Load::NotVersion15);
    // The name is stored upper case and read back with only each word's first letter capitalised,
    // so "ANN" becomes "Ann".
    QCOMPARE(config.name(), valid ? QStringLiteral("Ann") : QString());
}

void TestLocalConfiguration::settingsAreReadWithTheLoadersRules()
{
    // The header, a title line and an "End" line surround the settings. The block covers a
    // non-digit port, trailing words, a comma, a key given twice, a lower-case key, a Latin-1 byte
    // and a key the loader does not know.
    put(file("settings.txt"), "Vantrell Messenger v1.5.1\r\n"
                              "Settings file\r\n"
                              "[MY NAME             ]=ANN MARIE SMITH\r\n"
                              "[LISTENINGPORT       ]=5111x\r\n"
                              "[SENDINGPORT         ]=5112\r\n"
                              "[PLAYSOUND           ]=0\r\n"
                              "[SHOWOWN             ]=1 or so\r\n"
                              "[AUTORESPONSEMSG     ]=Out, back at two\r\n"
                              "[AUTORESPONSEMSG1    ]=\"Quoted, kept\"\r\n"
                              "[AUTORESPONSEMSG3    ]=\r\n"
                              "[KEEPINFRONT         ]=yes\r\n"
                              "[MESSAGEFONTSIZE     ]=12\r\n"
                              "[MESSAGEFONTSIZE     ]=14\r\n"
                              "[showmeinlist        ]=1\r\n"
                              "[WAVEFILE            ]=/home/ann/caf\xe9.wav\r\n"
                              "[WINPOSX             ]=300\r\n"
                              "End\r\n");
    LocalConfiguration config;
    QCOMPARE(config.load(dir_->path()), LocalConfiguration::Load::Loaded);
    QCOMPARE(config.name(), QStringLiteral("Ann Marie Smith"));
    // The value is upper-cased but not checked for digits, so "5111x" is kept as "5111X".
    QCOMPARE(config.value(QStringLiteral("LISTENINGPORT")), QStringLiteral("5111X"));
    QCOMPARE(config.value(QStringLiteral("SENDINGPORT")), QStringLiteral("5112"));
    QCOMPARE(config.value(QStringLiteral("PLAYSOUND")), QStringLiteral("0"));
    // Only the "1" is kept; the words after it are dropped.
    QCOMPARE(config.value(QStringLiteral("SHOWOWN")), QStringLiteral("1"));
    // A comma ends the field, as in the messenger's own loader.
    QCOMPARE(config.value(QStringLiteral("AUTORESPONSEMSG")), QStringLiteral("Out"));
    // A key missing from the file keeps its empty default. A key present with nothing after "=" is
    // also empty.
    QCOMPARE(config.value(QStringLiteral("AUTORESPONSEMSG2")), QString());
    QCOMPARE(config.value(QStringLiteral("AUTORESPONSEMSG3")), QString());
    // "yes" is not a flag value, so the default "0" stays.
    QCOMPARE(config.value(QStringLiteral("KEEPINFRONT")), QStringLiteral("0"));
    // With the key given twice, the later line wins: 14, not 12.
    QCOMPARE(config.value(QStringLiteral("MESSAGEFONTSIZE")), QStringLiteral("14"));
    // Key matching is case-sensitive: the lower-case line is ignored, and the default "0" remains
    // despite its "1".
    QCOMPARE(config.value(QStringLiteral("SHOWMEINLIST")), QStringLiteral("0"));
    // The byte 0xE9 from the file is read as Latin-1 and comes back as U+00E9.
    QCOMPARE(config.value(QStringLiteral("WAVEFILE")), QStringLiteral("/home/ann/caf\u00e9.wav"));
    // Still 21 lines: the unknown WINPOSX key adds none, and the duplicate font size adds none.
    QCOMPARE(config.settingsLines().size(), 21);
}

// Button and group lines are kept verbatim, quotes and commas included. CRLF and bare LF both end
// a line. The final terminator adds no entry, but the empty line before it stays as an empty
// string.
void TestLocalConfiguration::buttonAndGroupFilesAreReadLineByLine()
{
    put(file("buttons.txt"), "\"A\",\"x, y\",\"1\"\r\n\"B\",\"z\",0\r\n\r\n");
    put(file("groups.txt"), "[Group01name  ]=LAB\n[Group01member]=[PC1\\ANN]");
    LocalConfiguration config;
    QCOMPARE(config.load(dir_->path()), LocalConfiguration::Load::Loaded);
    QCOMPARE(config.buttons(), (QStringList{QStringLiteral("\"A\",\"x, y\",\"1\""),
                                            QStringLiteral("\"B\",\"z\",0"), QString()}));
    QCOMPARE(config.groups(), (QStringList{QStringLiteral("[Group01name  ]=LAB"),
                                           QStringLiteral("[Group01member]=[PC1\\ANN]")}));
}

// A refused header still lets buttons be read. The settings lines after the header are skipped, so
// PLAYSOUND keeps its default "1" instead of the file's "0".
void TestLocalConfiguration::notVersion15StillReadsButtonsAndGroups()
{
    put(file("settings.txt"),
        "QM v1.4\r\n[MY NAME             ]=ANN\r\n[PLAYSOUND           ]=0\r\n");
    put(file("buttons.txt"), "\"A\",\"a\",1\r\n");
    LocalConfiguration config;
    QCOMPARE(config.load(dir_->path()), LocalConfiguration::Load::NotVersion15);
    QCOMPARE(config.value(QStringLiteral("PLAYSOUND")), QStringLiteral("1"));
    QCOMPARE(config.buttons(), QStringList{QStringLiteral("\"A\",\"a\",1")});
    QCOMPARE(LocalConfiguration::notVersion15Message(),
             QStringLiteral("No valid QM version 1.5 files found\r\nThis utility is for QM "
                            "version 1.5 +\r\n  Please upgrade."));
}

// A folder with a file's name cannot be opened as a file. Each name gets its own temporary
// directory, so in every pass exactly one of the three files is unreadable.
void TestLocalConfiguration::unreadableFileIsAnError()
{
    for (const char *name : {"settings.txt", "buttons.txt", "groups.txt"}) {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
        LocalConfiguration config;
        // QVERIFY2 reports the failing file's name.
        QVERIFY2(config.load(dir.path()) == LocalConfiguration::Load::Error, name);
    }
    // The error text is static and is the same whichever file failed.
    QCOMPARE(LocalConfiguration::errorMessage(), QStringLiteral("Error opening config files"));
}

// No QApplication is created; loading needs no event loop.
QTEST_APPLESS_MAIN(TestLocalConfiguration)
#include "test_localconfiguration.moc"
