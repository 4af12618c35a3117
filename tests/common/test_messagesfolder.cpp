// The folder for saved messages: the profile rule of the Windows copies, and a folder that
// is made with its missing parents, or reported when it cannot be.
#include "common/messagesfolder.h"

#include <QStandardPaths>
#include <QTest>

// Covers the file-name cleaning, the choice of folder for a profile path, folder creation and the
// default path.
class TestMessagesFolder final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << QStringLiteral("bob smith") << QStringLiteral("bob smith");
        // Each slash becomes an underscore and dots stay, so "../../etc/x" gives ".__.__etc_x",
        // which has no separator left to climb folders with.
        QTest::newRow("parent folder")
            << QStringLiteral("../../etc/x") << QStringLiteral(".__.__etc_x");
        QTest::newRow("windows separators")
            << QStringLiteral("..\\..\\x") << QStringLiteral(".__.__x");
        QTest::newRow("reserved characters")
            << QStringLiteral("a:b*c?d\"e<f>g|h") << QStringLiteral("a_b_c_d_e_f_g_h");
        // CR, LF, tab and DEL are each replaced by one underscore: four characters, four
        // underscores.
        QTest::newRow("control characters")
            << QStringLiteral("a\r\nb\tc\x7f") << QStringLiteral("a__b_c_");
        // Dots are not replaced: both the one inside the name and the trailing one stay.
        QTest::newRow("single dots stay")
            << QStringLiteral("dr. who.") << QStringLiteral("dr. who.");
    }

    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(MessagesFolder::safeFileName(name), safe);
    }

    void folderForProfile_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("folder");
        // A profile with "\Users\" in it gets "Documents"; any other profile gets "My Documents".
        // The match ignores case, as the next row shows.
        QTest::newRow("Users folder") << QStringLiteral("C:\\Users\\ann")
                                      << QStringLiteral("C:\\Users\\ann\\Documents\\QMmessages");
        QTest::newRow("upper case USERS")
            << QStringLiteral("C:\\USERS\\ann")
            << QStringLiteral("C:\\USERS\\ann\\Documents\\QMmessages");
        QTest::newRow("no users in the path")
            << QStringLiteral("C:\\Documents and Settings\\ann")
            << QStringLiteral("C:\\Documents and Settings\\ann\\My Documents\\QMmessages");
        // "users" at the start, with no backslash before it, is not the Users folder, so the older
        // "My Documents" name is used.
        QTest::newRow("users at the very start does not count")
            << QStringLiteral("users\\ann")
            << QStringLiteral("users\\ann\\My Documents\\QMmessages");
    }

    void folderForProfile()
    {
        QFETCH(QString, profile);
        QFETCH(QString, folder);
        QCOMPARE(MessagesFolder::folderForProfile(profile), folder);
    }

    void makesMissingParents_data()
    {
        QTest::addColumn<QString>("folder"); // relative to a temporary folder
        QTest::addColumn<bool>("made");
        // "." is the temporary folder itself, which already exists, so make succeeds without
        // creating anything.
        QTest::newRow("exists") << QStringLiteral(".") << true;
        QTest::newRow("no Documents folder yet") << QStringLiteral("Documents/QMmessages") << true;
        QTest::newRow("parent is a file") << QStringLiteral("blocker/QMmessages") << false;
        QTest::newRow("is a file itself") << QStringLiteral("blocker") << false;
    }

    void makesMissingParents()
    {
        QFETCH(QString, folder);
        QFETCH(bool, made);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The QTemporaryDir is local, so the plain file "blocker" is made anew for every row; the
        // last two rows fail because a file stands where a folder is needed.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = dir.filePath(folder);
        QCOMPARE(MessagesFolder::make(path), made);
        // The return value must match the real outcome: true only when a folder exists afterwards.
        QCOMPARE(QFileInfo(path).isDir(), made);
    }

    void pathEndsInQMmessages()
    {
        // The comparison below is made only off Windows; with test mode on, the documents location
        // is a test one.
        QStandardPaths::setTestModeEnabled(true);
#ifndef Q_OS_WIN
        QCOMPARE(MessagesFolder::path(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                     QStringLiteral("/QMmessages"));
#endif
    }
};

QTEST_APPLESS_MAIN(TestMessagesFolder)
#include "test_messagesfolder.moc"
