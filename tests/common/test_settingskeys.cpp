// The key file the three programs share: a key that is one blank off is a different key, a
// value is read the same way by every program, and the transferred keys go out in the order
// the other workstations expect.
#include "common/settingskeys.h"
#include "common/settingsvalues.h"

#include <QtTest>

#include <set>

class TestSettingsKeys final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void key_data();
    void key();
    void everyKeyIsItsOwn();
    void firstRunPositionsAreOneEach();
    void transferredKeysInWireOrder();
    void headerOfThisRelease();
    void readsValues_data();
    void readsValues();
    void missingFileGivesNoValues();
};

void TestSettingsKeys::key_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LISTENINGPORT") << "LISTENINGPORT"
                                   << "[LISTENINGPORT       ]=";
    QTest::newRow("name with a blank") << "MY NAME"
                                       << "[MY NAME             ]=";
    QTest::newRow("19 characters") << "STARTCLEARUSERCACHE"
                                   << "[STARTCLEARUSERCACHE ]=";
    QTest::newRow("exactly 20") << "ABCDEFGHIJKLMNOPQRST"
                                << "[ABCDEFGHIJKLMNOPQRST]=";
    QTest::newRow("longer than 20 is cut") << "ABCDEFGHIJKLMNOPQRSTUV"
                                           << "[ABCDEFGHIJKLMNOPQRST]=";
}

void TestSettingsKeys::key()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString key = SettingsKeys::key(name);
    QCOMPARE(key, expected);
    QCOMPARE(key.size(), 23);
}

// Two names that give the same 23 characters would read each other's values.
void TestSettingsKeys::everyKeyIsItsOwn()
{
    std::set<QString> keys;
    for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
        const QString key = SettingsKeys::key(entry.id);
        QCOMPARE(key.size(), SettingsKeys::KeyLength);
        QVERIFY2(keys.insert(key).second, entry.name);
        QCOMPARE(SettingsKeys::find(QLatin1String(entry.name)), &entry);
        QCOMPARE(&SettingsKeys::entry(entry.id), &entry);
    }
    QCOMPARE(SettingsKeys::find(QStringLiteral("my name")), nullptr);
    QCOMPARE(SettingsKeys::find(QStringLiteral("NOSUCHKEY")), nullptr);
}

// Two keys on one line of the first-run file would lose one of them.
void TestSettingsKeys::firstRunPositionsAreOneEach()
{
    std::set<int> positions;
    for (const SettingsKeys::Entry &entry : SettingsKeys::table())
        QVERIFY2(positions.insert(entry.firstRunPosition).second, entry.name);
    QCOMPARE(*positions.begin(), 0);
    QCOMPARE(*positions.rbegin(), int(SettingsKeys::table().size()) - 1);
}

// The configuration transfer carries these settings lines in this order; a receiver takes
// them by position.
void TestSettingsKeys::transferredKeysInWireOrder()
{
    const QStringList expected = {
        "[LISTENINGPORT       ]=", "[SENDINGPORT         ]=", "[PLAYSOUND           ]=",
        "[REPLYTOALL          ]=", "[SHOWOWN             ]=", "[AUTORESPONSEMSG     ]=",
        "[AUTORESPONSEMSG1    ]=", "[AUTORESPONSEMSG2    ]=", "[AUTORESPONSEMSG3    ]=",
        "[AUTORESPONSEALLOW   ]=", "[SHOWMEINLIST        ]=", "[STARTWITHWINDOWS    ]=",
        "[MINIMIZEONSTART     ]=", "[KEEPINFRONT         ]=", "[MESSAGEFONTSIZE     ]=",
        "[USERLISTFONT        ]=", "[STARTCLEARUSERCACHE ]=", "[RESETPORTS          ]=",
        "[ENTERSEND           ]=", "[HIDEENTERSENDTIP    ]=", "[WAVEFILE            ]=",
    };
    QStringList transferred;
    for (const SettingsKeys::Entry &entry : SettingsKeys::table())
        if (entry.transferred)
            transferred.append(SettingsKeys::key(entry.id));
    QCOMPARE(transferred, expected);
}

void TestSettingsKeys::headerOfThisRelease()
{
    QCOMPARE(SettingsKeys::header(), QStringLiteral("Vantrell Messenger v%1.%2.%3")
                                         .arg(VT_VERSION_MAJOR)
                                         .arg(VT_VERSION_MINOR)
                                         .arg(VT_VERSION_PATCH));
}

void TestSettingsKeys::readsValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // null: no value

    const QString header = QStringLiteral("Vantrell Messenger v1.5.1\r\nSettings file\r\n");
    QTest::newRow("plain value") << header + "[MY NAME             ]=ANN\r\nEnd\r\n"
                                 << "[MY NAME             ]="
                                 << "ANN";
    QTest::newRow("empty value") << "[AUTORESPONSEMSG3    ]=\r\n"
                                 << "[AUTORESPONSEMSG3    ]="
                                 << "";
    QTest::newRow("missing key") << header << "[MY NAME             ]=" << QString();
    QTest::newRow("last value wins")
        << "[LISTENINGPORT       ]=4111\r\n[LISTENINGPORT       ]=5111\r\n"
        << "[LISTENINGPORT       ]="
        << "5111";
    QTest::newRow("LF line ends") << "[SENDINGPORT         ]=4112\n[PLAYSOUND           ]=0\n"
                                  << "[PLAYSOUND           ]="
                                  << "0";
    QTest::newRow("a comma cuts the value") << "[AUTORESPONSEMSG1    ]=Out, back at 3\r\n"
                                            << "[AUTORESPONSEMSG1    ]="
                                            << "Out";
    QTest::newRow("a key after a comma counts") << "x,[AUTORESPONSEMSG2    ]=Lunch\r\n"
                                                << "[AUTORESPONSEMSG2    ]="
                                                << "Lunch";
    QTest::newRow("quotes are dropped") << "\"[AUTORESPONSEMSG1    ]=Out, back at 3\"\r\n"
                                        << "[AUTORESPONSEMSG1    ]="
                                        << "Out, back at 3";
    QTest::newRow("an open quote does not swallow the next line")
        << "[AUTORESPONSEMSG1    ]=Out, \"back\r\n[AUTORESPONSEMSG2    ]=Lunch\r\n"
        << "[AUTORESPONSEMSG2    ]="
        << "Lunch";
    QTest::newRow("blanks before a key are skipped") << "   [AUTORESPONSEMSG2    ]=Lunch\r\n"
                                                     << "[AUTORESPONSEMSG2    ]="
                                                     << "Lunch";
    QTest::newRow("lower-case key is another key") << "[my name             ]=carl\r\n"
                                                   << "[MY NAME             ]=" << QString();
    QTest::newRow("unpadded key is another key") << "[MY NAME]=carl, and more text here\r\n"
                                                 << "[MY NAME             ]=" << QString();
    QTest::newRow("unknown key is kept for who asks") << "[SOMETHING ELSE      ]=1\r\n"
                                                      << "[SOMETHING ELSE      ]="
                                                      << "1";
}

void TestSettingsKeys::readsValues()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const std::optional<QString> value = SettingsValues(text).value(key);
    QCOMPARE(value.has_value(), !expected.isNull());
    if (value)
        QCOMPARE(*value, expected);
}

void TestSettingsKeys::missingFileGivesNoValues()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SettingsValues values(QStringLiteral("[MY NAME             ]=ANN"));
    QVERIFY(values.has(SettingsKeys::Id::MyName));
    QVERIFY(!values.readFile(dir.filePath(QStringLiteral("settings.txt"))));
    QVERIFY(!values.has(SettingsKeys::Id::MyName));

    const QString path = dir.filePath(QStringLiteral("settings.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Vantrell Messenger v1.5.1\r\n[MY NAME             ]=BOB\r\nEnd\r\n");
    file.close();
    QVERIFY(values.readFile(path));
    QCOMPARE(values.value(SettingsKeys::Id::MyName), std::optional<QString>(QStringLiteral("BOB")));
}

QTEST_APPLESS_MAIN(TestSettingsKeys)
#include "test_settingskeys.moc"
