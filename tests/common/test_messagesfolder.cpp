// The folder for saved messages: the profile rule of the Windows copies, and a folder that
// is made with its missing parents, or reported when it cannot be.
#include "common/messagesfolder.h"

#include <QtTest>

class TestMessagesFolder final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderForProfile_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Users folder") << QStringLiteral("C:\\Users\\ann")
                                      << QStringLiteral("C:\\Users\\ann\\Documents\\QMmessages");
        QTest::newRow("upper case USERS")
            << QStringLiteral("C:\\USERS\\ann")
            << QStringLiteral("C:\\USERS\\ann\\Documents\\QMmessages");
        QTest::newRow("no users in the path")
            << QStringLiteral("C:\\Documents and Settings\\ann")
            << QStringLiteral("C:\\Documents and Settings\\ann\\My Documents\\QMmessages");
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
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = dir.filePath(folder);
        QCOMPARE(MessagesFolder::make(path), made);
        QCOMPARE(QFileInfo(path).isDir(), made);
    }

    void pathEndsInQMmessages()
    {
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
