// Saved message files: the folder rule, the file names, both file forms byte for byte,
// hostile sender names, and "Cannot create file" for every failure.
#include "messenger/messaging/savedmessage.h"
#include "tests/support/fixturetest.h"
#include "tests/support/messagingfixture.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTest>

namespace
{
// Ann's desk, own name ANN, saving on Thursday 7 March 2024 at 14:05:09 a message received
// at 09:15 am from Bob Smith; the editor start is recorded, not run.
struct Fixture : TestSupport::MessagingFixture<> {
    // Each path passed to the editor-start callback is added here, in call order, so tests can
    // check the file was opened exactly once.
    QStringList opened;
    // This is the callback's return value; false makes an otherwise written save end in "Cannot
    // create file".
    bool openerWorks = true;

    Fixture()
        : MessagingFixture(TestSupport::kAnnAtPc1, QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)))
    {
        options.displayName = QStringLiteral("ANN");
        // Slot 4 is the popup every test saves; its caption carries the time of receipt that the
        // saved "Time" line uses instead of the clock.
        PopupState &window = popupSlots.state(4);
        window.senderName = QStringLiteral("Bob Smith");
        window.caption = QStringLiteral("Bob Smith Msg 09:15 am");
        window.message = QStringLiteral("BOB SMITH> Patient arrived?\r\nANN> Yes");
    }

    // The default target is a QMmessages folder inside the test's own temporary directory.
    QString messagesFolder() const { return dir.filePath(QStringLiteral("QMmessages")); }
    // An empty where means the default folder; tests pass another path to aim at a missing or
    // blocked folder.
    SavedMessage saver(const QString &where = QString())
    {
        return SavedMessage(boxes, options, directory, popupSlots, clock(),
                            where.isEmpty() ? messagesFolder() : where,
                            [this](const QString &path) {
                                opened << path;
                                return openerWorks;
                            });
    }
};

// 60 dashes and CR LF, the line that frames each block of both file forms.
const QByteArray kSeparator = QByteArray(60, '-') + "\r\n";
} // namespace

class TestSavedMessage : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private Q_SLOTS:
    // Both forms, with and without a response, byte for byte in the 8-bit code page.
    void savedMessageBytes_data()
    {
        QTest::addColumn<QString>("response");
        QTest::addColumn<QByteArray>("responsePart");
        // The expected bytes hold 0xE9 for the accented e: the file is written in an 8-bit code
        // page, one byte per character, not UTF-8.
        QTest::newRow("with a response")
            << QStringLiteral("Room 2, caf\u00e9 later")
            << QByteArray("Response (not sent):\r\nRoom 2, caf\xe9 later\r\n");
        // An empty response box leaves out the whole "Response (not sent)" block, heading
        // included.
        QTest::newRow("empty response box") << QString() << QByteArray();
    }

    void savedMessageBytes()
    {
        QFETCH(QString, response);
        QFETCH(QByteArray, responsePart);
        // temp holds the response box text that is saved but was not sent.
        f->popupSlots.state(4).temp = response;
        const QString path = f->saver().savePopup(4);

        // The name is "QM-", a stamp of the save time in the fixture clock, "-", the sender name
        // in lower case and ".txt".
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("QM-240307140509-bob smith.txt"));
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(f->messagesFolder()).absoluteFilePath());
        // The "Saved to" path is built with native separators, the same way the file writes it, so
        // the comparison holds on any platform.
        const QByteArray expected =
            "\r\nVantrell Messenger\r\n\r\n" + kSeparator +
            "To       : Ann\r\n"
            "From     : Bob Smith\r\n"
            "Date     : Thu Mar 7, 2024\r\n"
            "Time     : 09:15 am\r\n" + // the time of receipt, not of saving
            kSeparator +
            "\r\nMessage:\r\nBOB SMITH> Patient arrived?\r\nANN> Yes\r\n\r\n" + responsePart +
            "\r\n" + kSeparator + "\r\n\r\nSaved to:\r\n" +
            QDir::toNativeSeparators(path).toUtf8() + "\r\n\r\n";
        QCOMPARE(TestFiles::bytes(path), expected);
        // The editor is started once, with the saved path, and no prompt is shown on success.
        QCOMPARE(f->opened, QStringList{path});
        QVERIFY(f->prompter.messages.isEmpty());
    }

    void savedLogBytes()
    {
        // The viewer text goes into the log file verbatim, its tabs and CR LFs kept.
        const QString viewer = QStringLiteral("03-07-24:02:01p\r\nMsg to   BOB\r\n\tRoom ready");
        const QString path = f->saver().saveLog(viewer);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("QMlog-240307140509.txt"));
        const QByteArray expected =
            "\r\nVantrell Messenger\r\n\r\n" + kSeparator +
            "Vantrell Messenger Log for ANN [PC1\\ANN]\r\n"
            "Saved : Thu Mar 7, 2024 2:05 pm\r\n" +
            kSeparator + "03-07-24:02:01p\r\nMsg to   BOB\r\n\tRoom ready\r\n" + kSeparator +
            "\r\n\r\nSaved to:\r\n" + QDir::toNativeSeparators(path).toUtf8() + "\r\n\r\n";
        QCOMPARE(TestFiles::bytes(path), expected);
    }

    // A hostile sender name never writes outside the folder.
    void hostileSenderStaysInTheFolder()
    {
        // The name mixes "../" and "..\" so both separator styles are tried at once.
        f->popupSlots.state(4).senderName = QStringLiteral("../../Evil/..\\x");
        const QString path = f->saver().savePopup(4);
        QVERIFY(!path.isEmpty());
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(f->messagesFolder()).absoluteFilePath());
        // Exactly one file lands inside the folder, and the parent gets no .txt file at all.
        QCOMPARE(QDir(f->messagesFolder()).entryList(QDir::Files).size(), 1);
        QCOMPARE(QDir(f->dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files),
                 QStringList());
    }

    // Two saves of one sender in the same second give one file: the second replaces the first.
    void sameSecondReplaces()
    {
        SavedMessage saver = f->saver();
        const QString first = saver.savePopup(4);
        f->popupSlots.state(4).message = QStringLiteral("BOB SMITH> second");
        const QString second = saver.savePopup(4);
        // The same sender in the same second gives the same path, so the second write replaces the
        // first file's content.
        QCOMPARE(second, first);
        QCOMPARE(QDir(f->messagesFolder()).entryList(QDir::Files).size(), 1);
        QVERIFY(TestFiles::bytes(second).contains("BOB SMITH> second\r\n"));
        QVERIFY(!TestFiles::bytes(second).contains("Patient arrived?"));
    }

    // A missing Documents folder is made along with the messages folder.
    void missingDocumentsFolderIsMade()
    {
        // Documents does not exist yet, so savePopup must create both folder levels.
        const QString where = f->dir.filePath(QStringLiteral("Documents/QMmessages"));
        const QString path = f->saver(where).savePopup(4);
        QVERIFY(!path.isEmpty());
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(where).absoluteFilePath());
        QVERIFY(f->prompter.messages.isEmpty());
    }

    void cannotCreateFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("openerWorks");
        // The parent folder name is taken by a plain file, so the messages folder cannot be made
        // under it.
        QTest::newRow("parent is a file") << QStringLiteral("blocker/QMmessages") << true;
        QTest::newRow("a file has the folder's name") << QStringLiteral("blocker") << true;
        // The folder and file are fine here; only the editor start fails, and that still ends in
        // the same message.
        QTest::newRow("editor cannot be started") << QStringLiteral("QMmessages") << false;
    }

    void cannotCreateFile()
    {
        QFETCH(QString, where);
        QFETCH(bool, openerWorks);
        // An empty plain file named blocker is made for each row, giving the first two rows their
        // obstacle.
        QFile blocker(f->dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f->openerWorks = openerWorks;

        const QString path = f->saver(f->dir.filePath(where)).savePopup(4);
        QCOMPARE(path, QString());
        QCOMPARE(f->prompter.messages, QStringList{QStringLiteral("Cannot create file")});
        QCOMPARE(f->prompter.heldDuring, QList<bool>{true});
        // After the prompt the message box is no longer open in the queue.
        QVERIFY(!f->queue.boxOpen());
        // A failed save leaves no Documents folder behind in any row.
        QVERIFY(!QFileInfo::exists(f->dir.filePath(QStringLiteral("Documents"))));
        // The window stays as it was.
        QCOMPARE(f->popupSlots.state(4).message,
                 QStringLiteral("BOB SMITH> Patient arrived?\r\nANN> Yes"));
    }
};

QTEST_GUILESS_MAIN(TestSavedMessage)
#include "test_savedmessage.moc"
