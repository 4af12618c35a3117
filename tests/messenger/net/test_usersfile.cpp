// The known-users file: what the loader makes of the file (hand edits included), the
// once-per-run cache reset, and exactly what the saver writes.
#include "messenger/net/directory.h"
#include "messenger/net/usersfile.h"
#include "messenger/settings/options.h"
#include "tests/support/identity.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test starts from the state init builds: default Options with the display name "ME" and an
// empty temporary folder, so no users file written by one test is seen by the next.
class TestUsersFile : public QObject
{
    Q_OBJECT

private:
    Options options;
    // Held through a pointer so init can swap in a new folder for each test; the reset destroys
    // the previous QTemporaryDir, which by default removes its folder and contents.
    QScopedPointer<QTemporaryDir> folder;

private Q_SLOTS:
    // Set once for the whole case; every successful load below expects the directory's own
    // identity to come out as "[MYPC\ME]", whatever was set before.
    void initTestCase() { TestSupport::useIdentity(TestSupport::kMeAtMyPc); }

    void init()
    {
        // Assigning a fresh Options undoes flags a previous test switched on, such as
        // clearUsersAtStart.
        options = Options();
        options.displayName = QStringLiteral("ME");
        folder.reset(new QTemporaryDir);
        QVERIFY(folder->isValid());
    }

    void load_data()
    {
        // The raw bytes placed on disk, and the entries the Directory must hold after loading, in
        // the same order.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("knownUsers");
        QTest::newRow("entries in file order") << QByteArray("[PC2\\ANN]=ANN\r\n[PC1\\BOB]=BOB\r\n")
                                               << QStringList({"[PC2\\ANN]=ANN", "[PC1\\BOB]=BOB"});
        // Lower case is raised to upper case on load, and a bare LF ends a line just as CR LF
        // does.
        QTest::newRow("hand-edited lower case, LF only")
            << QByteArray("[pc1\\bob]=bob smith\n") << QStringList({"[PC1\\BOB]=BOB SMITH"});
        QTest::newRow("comma stays inside its entry")
            << QByteArray("[PC1\\BOB]=SMITH, JOHN\r\n[PC2\\ANN]=ANN\r\n")
            << QStringList({"[PC1\\BOB]=SMITH, JOHN", "[PC2\\ANN]=ANN"});
        // Quotes around a whole line are stripped, along with the blanks before the opening quote,
        // and the comma between them stays part of the name.
        QTest::newRow("quoted entry of a hand-edited file loses its quotes")
            << QByteArray("\"[PC1\\BOB]=SMITH, JOHN\"\r\n  \"[PC2\\ANN]=ANN\"\r\n")
            << QStringList({"[PC1\\BOB]=SMITH, JOHN", "[PC2\\ANN]=ANN"});
        // Only line ends separate entries, so a quote that never closes stays a plain character
        // and the two lines after it still load as entries of their own.
        QTest::newRow("unclosed quote in a name swallows nothing")
            << QByteArray("[EVIL\\X]=A,\"\r\n[PC1\\BOB]=BOB\r\n[PC2\\ANN]=ANN\r\n")
            << QStringList({"[EVIL\\X]=A,\"", "[PC1\\BOB]=BOB", "[PC2\\ANN]=ANN"});
        // The writer can write no line break inside an entry, so the reader makes none.
        QTest::newRow("lone carriage return inside a line becomes a blank")
            << QByteArray("[PC1\\B]=A\rB\r\n\r[PC2\\C]=C\r\n")
            << QStringList({"[PC1\\B]=A B", "[PC2\\C]=C"});
        QTest::newRow("blanks inside the quotes of a hand-quoted line dropped too")
            << QByteArray("\" \t[PC1\\BOB]=BOB\"\r\n") << QStringList({"[PC1\\BOB]=BOB"});
        QTest::newRow("leading blanks of a hand-edited line dropped")
            << QByteArray("  \t[PC1\\BOB]=BOB\r\n") << QStringList({"[PC1\\BOB]=BOB"});
        // Any entry whose identity is [ALL], in any case and whatever its name, is dropped on
        // load.
        QTest::newRow("everybody entries skipped")
            << QByteArray("[ALL]=ALL\r\n[all]=all\r\n[ALL]=BOB\r\n[PC1\\BOB]=BOB\r\n")
            << QStringList({"[PC1\\BOB]=BOB"});
        QTest::newRow("blank lines skipped")
            << QByteArray("\r\n[PC1\\BOB]=BOB\r\n   \r\n\r\n") << QStringList({"[PC1\\BOB]=BOB"});
        // A last line with no line end, even one cut inside its identity, is kept as it stands.
        QTest::newRow("truncated last line") << QByteArray("[PC1\\BOB]=BOB\r\n[PC2\\AN")
                                             << QStringList({"[PC1\\BOB]=BOB", "[PC2\\AN"});
        // Byte 0xE9 is read as one character of the single-byte code page and raised to upper
        // case, giving É.
        QTest::newRow("8-bit name") << QByteArray("[PC3\\JOSE]=jos\xe9\r\n")
                                    << QStringList({QStringLiteral("[PC3\\JOSE]=JOS\u00c9")});
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, knownUsers);
        // The path lies inside this test's temporary folder, so writing and reading it touch
        // nothing else.
        UsersFile users(folder->path());
        TestFiles::put(users.path(), file);
        Directory directory(options);
        // A stale list and identity set beforehand show that load replaces both instead of merging
        // with them.
        directory.setKnownUsers({QStringLiteral("[OLD\\ONE]=GONE")});
        directory.setOwnIdentity(QStringLiteral("stale"));
        bool cacheCleared = false;
        QVERIFY(users.load(directory, cacheCleared));
        QCOMPARE(directory.knownUsers(), knownUsers);
        QCOMPARE(directory.ownIdentity(), QStringLiteral("[MYPC\\ME]"));
        // Without the clear option a load does not rewrite the file: lower case, quotes and blanks
        // stay on disk and change only in the loaded list.
        QCOMPARE(TestFiles::bytes(users.path()), file);
    }

    void missingFileLeavesDirectoryEmptyUntilTheNextWrite()
    {
        UsersFile users(folder->path());
        Directory directory(options);
        directory.setKnownUsers({QStringLiteral("[OLD\\ONE]=GONE")});
        bool cacheCleared = false;
        // A missing file is not a failure: the list is emptied and loading creates no file.
        QVERIFY(users.load(directory, cacheCleared));
        QVERIFY(directory.knownUsers().isEmpty());
        QVERIFY(!QFile::exists(users.path()));

        directory.setKnownUsers({QStringLiteral("[PC1\\BOB]=BOB")});
        // The first save creates the file; every entry ends in CR LF, including the last.
        QVERIFY(users.save(directory));
        QCOMPARE(TestFiles::bytes(users.path()), QByteArray("[PC1\\BOB]=BOB\r\n"));
    }

    void cacheIsClearedOncePerRun()
    {
        options.clearUsersAtStart = true;
        UsersFile users(folder->path());
        TestFiles::put(users.path(), "[PC1\\BOB]=BOB\r\n[PC2\\ANN]=ANN\r\n");
        Directory directory(options);
        bool cacheCleared = false;

        // The first load with the option set drops BOB and ANN, keeps just the own entry built
        // from the identity and the display name "ME", sets cacheCleared and writes that single
        // line back to disk.
        QVERIFY(users.load(directory, cacheCleared));
        QVERIFY(cacheCleared);
        QCOMPARE(directory.knownUsers(), QStringList({"[MYPC\\ME]=ME"}));
        QCOMPARE(TestFiles::bytes(users.path()), QByteArray("[MYPC\\ME]=ME\r\n"));

        // Later loads of the same run read the file as it then is.
        TestFiles::put(users.path(), "[MYPC\\ME]=ME\r\n[PC1\\BOB]=BOB\r\n");
        // With cacheCleared already true this load does not clear again, so BOB, added to the file
        // in between, comes through.
        QVERIFY(users.load(directory, cacheCleared));
        QCOMPARE(directory.knownUsers(), QStringList({"[MYPC\\ME]=ME", "[PC1\\BOB]=BOB"}));
    }

    void cacheKeptWithoutTheOption()
    {
        UsersFile users(folder->path());
        TestFiles::put(users.path(), "[PC1\\BOB]=BOB\r\n");
        Directory directory(options);
        bool cacheCleared = false;
        // Without the option cacheCleared stays false, the file's entry is kept and no own entry
        // is added to the list.
        QVERIFY(users.load(directory, cacheCleared));
        QVERIFY(!cacheCleared);
        QCOMPARE(directory.knownUsers(), QStringList({"[PC1\\BOB]=BOB"}));
    }

    void saveWritesUpperCaseLinesWithoutEverybody()
    {
        UsersFile users(folder->path());
        Directory directory(options);
        // Input mixing a lower-case entry, two [ALL] entries, an 8-bit name and a name with a
        // comma.
        directory.setKnownUsers({QStringLiteral("[pc1\\bob]=bob"), QStringLiteral("[ALL]=ALL"),
                                QStringLiteral("[ALL]=EVERYBODY"),
                                QStringLiteral("[PC3\\JOSE]=JOS\u00c9"),
                                QStringLiteral("[PC4\\X]=SMITH, JOHN")});
        QVERIFY(users.save(directory));
        // Saving raises the case, leaves out both [ALL] entries, writes É as the single byte 0xC9,
        // writes the comma unquoted and ends every line with CR LF.
        QCOMPARE(TestFiles::bytes(users.path()),
                 QByteArray("[PC1\\BOB]=BOB\r\n[PC3\\JOSE]=JOS\xc9\r\n[PC4\\X]=SMITH, JOHN\r\n"));

        // Read back, the comma stays inside its entry.
        bool cacheCleared = false;
        QVERIFY(users.load(directory, cacheCleared));
        QCOMPARE(directory.knownUsers(),
                 QStringList({"[PC1\\BOB]=BOB", QStringLiteral("[PC3\\JOSE]=JOS\u00c9"),
                              "[PC4\\X]=SMITH, JOHN"}));
    }

    // Whatever a presence datagram can carry comes back from the file as the same entry,
    // and the entries after it are untouched.
    void hostileNamesSurviveSaveAndLoad_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("readBack");
        // Both columns get the same text: the entry must read back exactly as it went in.
        const auto row = [](const char *name, const QString &entry) {
            QTest::newRow(name) << entry << entry;
        };
        row("comma", QStringLiteral("[PC1\\BOB]=SMITH, JOHN"));
        row("unclosed quote after a comma", QStringLiteral("[EVIL\\X]=A,\""));
        row("quoted name", QStringLiteral("[PC1\\Q]=\"THE BOSS\""));
        row("quote in the identity", QStringLiteral("[PC\"1\\Q]=Q"));
        row("equals signs", QStringLiteral("[PC1\\E]==A=B="));
        row("everything at once", QStringLiteral("[\"X,\\Y=]=\",\"\"=, ,"));
        // Blanks after the equals sign survive; only blanks at the start of a line are dropped.
        row("blanks around the name", QStringLiteral("[PC1\\B]=  BOB  "));
        row("tab", QStringLiteral("[PC1\\T]=A\tB"));
        row("8-bit and the bytes Windows leaves undefined",
            QStringLiteral("[PC1\\J]=JOS\u00c9 \u20ac \u0081\u008d\u008f\u0090\u009d"));
        row("controls", QStringLiteral("[PC1\\C]=A\u0001\u001a\u007fB"));
        // A character the code page cannot carry is stored as the wire carries it.
        QTest::newRow("outside the code page")
            << QStringLiteral("[PC1\\W]=\u03a9MEGA \u4e2d") << QStringLiteral("[PC1\\W]=?MEGA ?");
    }

    void hostileNamesSurviveSaveAndLoad()
    {
        QFETCH(QString, entry);
        QFETCH(QString, readBack);
        UsersFile users(folder->path());
        Directory directory(options);
        // An ordinary neighbour on each side shows that the middle entry neither swallows the next
        // one nor splits into two.
        const QStringList before = {QStringLiteral("[PC0\\ANN]=ANN"), entry,
                                    QStringLiteral("[PC9\\ZOE]=ZOE")};
        directory.setKnownUsers(before);
        QVERIFY(users.save(directory));
        // One line per entry, as the older copies write it.
        QCOMPARE(TestFiles::bytes(users.path()).count("\r\n"), 3);

        bool cacheCleared = false;
        QVERIFY(users.load(directory, cacheCleared));
        QCOMPARE(directory.knownUsers(), QStringList({before.at(0), readBack, before.at(2)}));
        // And once more: what was read is written the same way.
        QVERIFY(users.save(directory));
        QVERIFY(users.load(directory, cacheCleared));
        QCOMPARE(directory.knownUsers(), QStringList({before.at(0), readBack, before.at(2)}));
    }

    // An entry of the own copy may come from a hand-edited settings file; a line break in it
    // must not make a stray entry of its second half.
    void lineBreakInAnEntryStaysOneEntry()
    {
        UsersFile users(folder->path());
        Directory directory(options);
        directory.setKnownUsers({QStringLiteral("[PC1\\B]=A\r\nB"), QStringLiteral("[PC2\\C]=C")});
        QVERIFY(users.save(directory));
        bool cacheCleared = false;
        QVERIFY(users.load(directory, cacheCleared));
        // The CR and the LF inside the first entry each come back as a blank, so "A\r\nB" reads as
        // "A  B" with two blanks, and B never becomes an entry of its own.
        QCOMPARE(directory.knownUsers(), QStringList({"[PC1\\B]=A  B", "[PC2\\C]=C"}));
    }

    void failuresAreReportedAndKeepTheOldFile()
    {
        UsersFile users(folder->path());
        // A folder where the file should be: neither readable as a file nor replaceable.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("users.txt")));
        Directory directory(options);
        directory.setKnownUsers({QStringLiteral("[PC1\\BOB]=BOB")});
        // Save fails and so does load; the list is still emptied even though load returned false.
        QVERIFY(!users.save(directory));
        bool cacheCleared = false;
        QVERIFY(!users.load(directory, cacheCleared));
        QVERIFY(directory.knownUsers().isEmpty());

        options.clearUsersAtStart = true;
        // With the option now on, a load that fails must not set cacheCleared.
        QVERIFY(!users.load(directory, cacheCleared));
        QVERIFY2(!cacheCleared, "a reset that was not written is tried again on the next load");
    }
};

// Runs the test class without creating an application object.
QTEST_APPLESS_MAIN(TestUsersFile)
#include "test_usersfile.moc"
