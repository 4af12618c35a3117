// Files between Linux desks on the simulated LAN: BOB (a real copy on workstation 2) runs
// `vtmessenger --send-file` as a script; ALICE (the session in the test process) gets the
// offer and answers it. The script's exit status and stderr line say what became of the
// files; a saved file is byte for byte what BOB sent, a declined one leaves nothing, and the
// Windows stand-in is refused before anything goes out.
//
// Runs on a workstation of the office:
//     scripts/office-lan -- ws-exec 1 test_officefiles CASE
#include "office.h"
#include "officetest.h"

#include "messenger/app/controlrequest.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace
{
const QString kBob = QStringLiteral("[PC2\\BOB]");
} // namespace

class TestOfficeFiles : public OfficeTest
{
    Q_OBJECT

private:
    OfficeCopy *bob = nullptr;

    void startBoth()
    {
        QString error;
        bob = office->startCopy(2, QStringLiteral("pc2"), QStringLiteral("bob"),
                                QStringLiteral("Bob"), {}, Office::deskChannelConf(), &error);
        QVERIFY2(bob, qPrintable(error));
        // ALICE's download folder is inside the office, never the real user's.
        qputenv("HOME", office->folder(QStringLiteral("alice-home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", office->folder(QStringLiteral("alice-config")).toLocal8Bit());
        alice = std::make_unique<LocalCopy>(office->folder(QStringLiteral("local")),
                                            QStringLiteral("pc1"), QStringLiteral("alice"),
                                            QStringLiteral("Alice"), QMap<QString, QString>());
        alice->writeFile(QStringLiteral("vtmessenger.conf"), Office::deskChannelConf());
        QCOMPARE(alice->start(), Messenger::StartResult::Running);
        QVERIFY(alice->session().desks());
        QVERIFY2(
            Office::waitUntil([&] { return alice->session().desks()->channel().hasLink(kBob); }),
            qPrintable(bob->diagnostics()));
    }
    // Runs BOB's script to the end while ALICE's session keeps running; its exit status.
    int bobRunsOnce(const QStringList &arguments, QString *stderrText)
    {
        std::unique_ptr<QProcess> script = bob->script(arguments);
        Office::waitUntil([&] { return script->state() == QProcess::NotRunning; },
                          4 * Office::deadlineMs());
        *stderrText = QString::fromLocal8Bit(script->readAllStandardError());
        return script->state() == QProcess::NotRunning ? script->exitCode() : -1;
    }
    // The same, again while BOB's copy has not heard of the recipient yet (status 3: nothing
    // was sent).
    int bobRuns(const QStringList &arguments, QString *stderrText)
    {
        int status = -1;
        Office::waitUntil([&] {
            status = bobRunsOnce(arguments, stderrText);
            return status != ControlReply::UnknownRecipient;
        });
        return status;
    }
    QString bobsFile(const QByteArray &content)
    {
        const QString path = bob->file(QStringLiteral("referral 7.pdf"));
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() ? path
                                                                                  : QString();
    }

private Q_SLOTS:
    void scriptSendsAFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("status");
        QTest::newRow("saved") << "save"
                               << "PC1\\ALICE" << 0;
        QTest::newRow("declined") << "decline"
                                  << "Alice" << int(ControlReply::FileDeclined);
        QTest::newRow("Windows stand-in refused") << "save"
                                                  << "PEER\\BOT" << int(ControlReply::FileRefused);
    }
    void scriptSendsAFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, to);
        QFETCH(int, status);
        startBoth();
        if (QTest::currentTestFailed())
            return;
        // The stand-in says it is there, twice (a newcomer empties the user list).
        const QString presence =
            QStringLiteral("**-") + Office::peerIdentity() + QStringLiteral("=ROBOT");
        QVERIFY(peer->send(presence));
        QVERIFY(peer->send(presence));
        FileTransfers &files = alice->session().desks()->files();
        int offers = 0;
        connect(&files, &FileTransfers::offered, this, [&](quint64 key) {
            ++offers;
            if (answer == "save")
                files.accept(key);
            else
                files.decline(key);
        });
        QByteArray content;
        for (int i = 0; i < 20000; ++i)
            content += "line " + QByteArray::number(i) + " of the referral\n";
        const QString path = bobsFile(content);
        QVERIFY(!path.isEmpty());
        QString err;
        const int exit = bobRuns({"--send-file", path, "--to", to}, &err);
        QVERIFY2(exit == status,
                 qPrintable(QString::number(exit) + ": " + err + bob->diagnostics()));
        QVERIFY(!err.trimmed().isEmpty());
        QCOMPARE(offers, status == ControlReply::FileRefused ? 0 : 1);
        QVERIFY(files.downloadFolder().startsWith(office->folder(QStringLiteral("alice-home"))));
        const QDir downloads(files.downloadFolder());
        const QStringList there =
            downloads.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        if (status != 0) {
            QCOMPARE(there, QStringList());
            return;
        }
        QCOMPARE(there, QStringList{"referral 7.pdf"});
        QFile got(downloads.filePath(there.first()));
        QVERIFY(got.open(QIODevice::ReadOnly));
        QVERIFY(got.readAll() == content);
        const QString entries = alice->session().log().entries().join("\n");
        QVERIFY2(entries.contains("File received from BOB: referral 7.pdf"), qPrintable(entries));
        QVERIFY2(bob->waitForLog("File sent to ALICE: referral 7.pdf"), qPrintable(bob->log()));
    }
};

QTEST_MAIN(TestOfficeFiles)
#include "test_officefiles.moc"
