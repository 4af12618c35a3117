// The key file the three programs share: a key that is one blank off is a different key, a
// value is read the same way by every program, and the transferred keys go out in the order
// the other workstations expect.
#include "common/settingskeys.h"
#include "common/settingsvalues.h"
#include "common/textfile.h"

#include <QTest>

#include <set>

// Each slot checks one rule of the settings key file through SettingsKeys and SettingsValues.
// QTest feeds the rows of each _data slot to the slot of the same name without the suffix.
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
    void everyKeyReadsBackAsWritten_data();
    void everyKeyReadsBackAsWritten();
};

// A key is the name padded with blanks, or cut, to 20 characters inside brackets, followed by '='.
// For example, 'MY NAME' has 7 characters and gets 13 blanks before the closing bracket.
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
    // 23 is one opening bracket, 20 name characters, the closing bracket and the equals sign. It
    // holds for every row, whatever the length of the name.
    QCOMPARE(key.size(), 23);
}

// Two names that give the same 23 characters would read each other's values.
void TestSettingsKeys::everyKeyIsItsOwn()
{
    // The set is used only to spot a repeat: insert() returns false in .second when the key is
    // already present, and the entry's name becomes the failure message.
    std::set<QString> keys;
    for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
        const QString key = SettingsKeys::key(entry.id);
        QCOMPARE(key.size(), SettingsKeys::KeyLength);
        QVERIFY2(keys.insert(key).second, entry.name);
        // find() by name and entry() by id must both return the table's own entry, so the
        // addresses are compared rather than the contents.
        QCOMPARE(SettingsKeys::find(QLatin1String(entry.name)), &entry);
        QCOMPARE(&SettingsKeys::entry(entry.id), &entry);
    }
    // find() matches a name exactly, so a lower-case form gives nullptr, just like a name that is
    // not in the table.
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
    // Walks the table in its own order, so the order of the transferred entries in the table is
    // what sets the wire order. Moving one entry breaks this comparison.
    QStringList transferred;
    for (const SettingsKeys::Entry &entry : SettingsKeys::table())
        if (entry.transferred)
            transferred.append(SettingsKeys::key(entry.id));
    QCOMPARE(transferred, expected);
}

void TestSettingsKeys::headerOfThisRelease()
{
    // The expected header is built from the VT_VERSION_* macros, so it follows the build's
    // version.
    QCOMPARE(SettingsKeys::header(), QStringLiteral("Vantrell Messenger v%1.%2.%3")
                                         .arg(VT_VERSION_MAJOR)
                                         .arg(VT_VERSION_MINOR)
                                         .arg(VT_VERSION_PATCH));
}

// These rows pin the parse rules. A comma ends an unquoted value, double quotes enclose a field
// with commas, and a key may start after a comma or leading blanks. When a key appears twice the
// later line wins, and keys match only exactly.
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
    // The later line replaces the earlier one, so 4111 followed by 5111 reads as 5111.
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
    // Lines are split into comma-separated fields, and a field that starts with a key is read as
    // that key. Here 'x' is skipped and AUTORESPONSEMSG2 reads 'Lunch'.
    QTest::newRow("a key after a comma counts") << "x,[AUTORESPONSEMSG2    ]=Lunch\r\n"
                                                << "[AUTORESPONSEMSG2    ]="
                                                << "Lunch";
    QTest::newRow("quotes are dropped") << "\"[AUTORESPONSEMSG1    ]=Out, back at 3\"\r\n"
                                        << "[AUTORESPONSEMSG1    ]="
                                        << "Out, back at 3";
    // The unclosed quote ends with its line, so the second line is still parsed as its own key.
    QTest::newRow("an open quote does not swallow the next line")
        << "[AUTORESPONSEMSG1    ]=Out, \"back\r\n[AUTORESPONSEMSG2    ]=Lunch\r\n"
        << "[AUTORESPONSEMSG2    ]="
        << "Lunch";
    QTest::newRow("blanks before a key are skipped") << "   [AUTORESPONSEMSG2    ]=Lunch\r\n"
                                                     << "[AUTORESPONSEMSG2    ]="
                                                     << "Lunch";
    // Case and padding are part of the key, so neither this row nor the next gives a value for the
    // padded upper-case key.
    QTest::newRow("lower-case key is another key") << "[my name             ]=carl\r\n"
                                                   << "[MY NAME             ]=" << QString();
    QTest::newRow("unpadded key is another key") << "[MY NAME]=carl, and more text here\r\n"
                                                 << "[MY NAME             ]=" << QString();
    // Keys that are not in the table are still stored and can be asked for by their full
    // 23-character text.
    QTest::newRow("unknown key is kept for who asks") << "[SOMETHING ELSE      ]=1\r\n"
                                                      << "[SOMETHING ELSE      ]="
                                                      << "1";
}

void TestSettingsKeys::readsValues()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // value() gives no value for a missing key, so has_value() is checked against a non-null
    // expected before the text itself is compared.
    const std::optional<QString> value = SettingsValues(text).value(key);
    QCOMPARE(value.has_value(), !expected.isNull());
    if (value)
        QCOMPARE(*value, expected);
}

// A failed readFile() returns false and drops the values held before. A later successful read then
// replaces them with the file's contents.
void TestSettingsKeys::missingFileGivesNoValues()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Built from text, the object starts with MY NAME set to ANN, so the failed read below must be
    // what clears it.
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

// Each row pairs a written value with what must come back. same() adds rows that must survive
// unchanged, including commas, quotes and text shaped like another key, none of which may turn
// into extra keys.
void TestSettingsKeys::everyKeyReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readBack");

    const auto same = [](const char *row, const QString &value) {
        QTest::newRow(row) << value << value;
    };
    same("plain", QStringLiteral("I'm in a meeting"));
    same("empty", QString());
    same("a comma", QStringLiteral("at lunch, back at 2"));
    same("a comma first", QStringLiteral(",x"));
    same("a comma last", QStringLiteral("x,"));
    same("commas only", QStringLiteral(",,,"));
    // Written raw, this value would set MY NAME and WINPOSX. Reading it back whole shows the line
    // keeps it as one field.
    same("a key after a comma", QStringLiteral("C:\\x.wav,[MY NAME             ]=EVIL,"
                                               "[WINPOSX             ]=9999"));
    same("double quotes without a comma", QStringLiteral("say \"hi\" now"));
    same("a lone double quote", QStringLiteral("\""));
    same("a value that is a quoted field", QStringLiteral("\"[MY NAME             ]=EVIL\""));
    same("blanks and tabs around", QStringLiteral("  \tlunch\t  "));
    same("blanks around a comma", QStringLiteral(" a , b "));
    same("code-page letters", QStringLiteral("Caf\u00e9 \u00c9lise \u20ac5, \u00df"));
    same("a key of its own", QStringLiteral("[LISTENINGPORT       ]=1"));
    // What the format cannot carry: line breaks become blanks, and with a comma in the value
    // its double quotes become apostrophes.
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a b c d");
    // Once the line break becomes a blank, the PLAYSOUND text stays inside this value instead of
    // starting a line of its own.
    QTest::newRow("a line break and a comma") << QStringLiteral("a,\r\n[PLAYSOUND           ]=0")
                                              << QStringLiteral("a, [PLAYSOUND           ]=0");
    QTest::newRow("a comma and double quotes")
        << QStringLiteral("say \"hi\", then \"go\"") << QStringLiteral("say 'hi', then 'go'");
    // A double quote right before a comma could end a quoted field early and let the MY NAME text
    // be read as a key. As an apostrophe it stays in the value.
    QTest::newRow("a comma and a quote that would close the field")
        << QStringLiteral("x\",[MY NAME             ]=EVIL")
        << QStringLiteral("x',[MY NAME             ]=EVIL");
}

// Every key of the table, written with the others around it and read back from the file:
// exactly the keys written, each with its own value.
void TestSettingsKeys::everyKeyReadsBackAsWritten()
{
    // For each table entry in turn, the whole file is rewritten: that entry gets the row's value,
    // and every other entry gets neighbour. neighbour holds a comma and double quotes, so it reads
    // back with apostrophes.
    QFETCH(QString, value);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.txt"));
    const QString neighbour = QStringLiteral("left, \"as\" it is");
    const QString neighbourReadBack = QStringLiteral("left, 'as' it is");

    for (const SettingsKeys::Entry &written : SettingsKeys::table()) {
        // line() reports through exact whether the value was written unchanged. The last check
        // requires exact to be true only when readBack equals value.
        bool exact = false;
        QStringList lines{SettingsKeys::header(), QStringLiteral("Settings file")};
        // The header is long enough to read as a key of its own; it names no setting.
        QStringList keys{SettingsKeys::header().left(SettingsKeys::KeyLength)};
        for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
            if (entry.id == written.id)
                lines << SettingsKeys::line(entry.id, value, &exact);
            else
                lines << SettingsKeys::line(entry.id, neighbour);
            // keys gathers the header's first 23 characters plus one key per entry: the full set
            // the reader must find, and no more.
            keys << SettingsKeys::key(entry.id);
        }
        lines << QStringLiteral("End");
        QVERIFY(TextFile::writeLines(path, lines));

        SettingsValues values;
        QVERIFY(values.readFile(path));
        // The check is about which keys were read, not their order, so both lists are sorted
        // before comparing.
        QStringList read = values.keys();
        read.sort();
        keys.sort();
        QCOMPARE(read, keys);
        for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
            const std::optional<QString> got = values.value(entry.id);
            QVERIFY2(got.has_value(), entry.name);
            QCOMPARE(*got, entry.id == written.id ? readBack : neighbourReadBack);
        }
        // A value that the format has to alter must be reported as not exact. For example,
        // 'a\r\nb' reads back as 'a b', so exact must be false.
        QCOMPARE(exact, readBack == value);
    }
}

// Runs the slots without creating a QCoreApplication.
QTEST_APPLESS_MAIN(TestSettingsKeys)
#include "test_settingskeys.moc"
