// logs/logtemp.txt over a run: after every persist it holds exactly the list, CR LF after
// each entry, whether the new entries were appended to it or it was written whole: also when
// it was removed, cut or written to by another program since the last persist, and after the
// list was emptied (Save Log Now, an archive). A persist that only adds entries keeps the
// file (a message handled does not wait for a new file to reach the disk).
#include "messenger/records/activitylog.h"

#include "common/codec.h"
#include "tests/support/fixturetest.h"
#include "tests/support/folderandclock.h"

#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray wholeList(const ActivityLog &log)
{
    QString text;
    for (const QString &entry : log.entries())
        text += entry + QStringLiteral("\r\n");
    return Codec::encode(text);
}

// The file's identity on the disk; 0 when it cannot be told.
quint64 fileId(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return quint64(st.st_ino);
#else
    Q_UNUSED(path);
#endif
    return 0;
}

void addMessages(ActivityLog &log, int count, int from = 0)
{
    for (int i = from; i < from + count; ++i)
        log.addMessage(ActivityLog::MessageKind::From, QStringLiteral("BOB"),
                       QStringLiteral("BOB> message %1").arg(i));
}

// A program folder of the test's own; the clock says 8 December 2025, 15:04:05.
struct Fixture : TestSupport::FolderAndClock {
    Fixture() : FolderAndClock(QDateTime(QDate(2025, 12, 8), QTime(15, 4, 5))) {}
};
} // namespace

class TestLogFile : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private:
    std::unique_ptr<ActivityLog> makeLog()
    {
        return std::make_unique<ActivityLog>(f->folder(), f->clock());
    }

private Q_SLOTS:
    // Persist after persist the file is the list; one that only adds keeps the file.
    void everyPersistLeavesTheList()
    {
        auto log = makeLog();
        addMessages(*log, 1);
        QVERIFY(log->clearLog());
        QCOMPARE(bytesOf(log->currentFile()), wholeList(*log));
        const quint64 first = fileId(log->currentFile());
        for (int round = 0; round < 5; ++round) {
            addMessages(*log, round, 10 * round); // none, one, two ... new entries
            log->addNetworkRestored();
            QVERIFY(log->clearLog());
            QCOMPARE(bytesOf(log->currentFile()), wholeList(*log));
        }
        QCOMPARE(fileId(log->currentFile()), first);
        // The next start brings back every line after its "shutdown correctly" entry.
        const QByteArray written = wholeList(*log);
        log.reset();
        auto again = makeLog();
        QVERIFY(again->recoverUnfinished());
        QCOMPARE(Codec::encode(again->entries().mid(1).join(QStringLiteral("\r\n")) +
                               QStringLiteral("\r\n")),
                 written);
    }

    // Changed behind the log's back, the file is written whole at the next persist.
    void fileChangedMeanwhile_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("removed") << QByteArray("remove");
        QTest::newRow("emptied") << QByteArray();
        QTest::newRow("cut inside an entry") << QByteArray("cut");
        QTest::newRow("another program added a line") << QByteArray("added by hand\r\n");
    }
    void fileChangedMeanwhile()
    {
        QFETCH(QByteArray, change);
        auto log = makeLog();
        addMessages(*log, 3);
        QVERIFY(log->clearLog());
        const QString path = log->currentFile();
        if (change == "remove") {
            QVERIFY(QFile::remove(path));
        } else if (change == "cut") {
            QVERIFY(QFile::resize(path, QFileInfo(path).size() - 7));
        } else {
            QFile file(path);
            QVERIFY(file.open(change.isEmpty() ? QIODevice::WriteOnly | QIODevice::Truncate
                                               : QIODevice::WriteOnly | QIODevice::Append));
            QCOMPARE(file.write(change), change.size());
        }
        addMessages(*log, 1, 3);
        QVERIFY(log->clearLog());
        QCOMPARE(bytesOf(path), wholeList(*log));
    }

    // An emptied list replaces the file: Save Log Now, and the archive past 301 entries.
    void emptiedListReplacesTheFile_data()
    {
        QTest::addColumn<bool>("saveNow");
        QTest::newRow("Save Log Now") << true;
        QTest::newRow("archived past 301 entries") << false;
    }
    void emptiedListReplacesTheFile()
    {
        QFETCH(bool, saveNow);
        auto log = makeLog();
        addMessages(*log, 5);
        QVERIFY(log->clearLog());
        if (saveNow) {
            QVERIFY(log->saveLog());
        } else {
            addMessages(*log, 297, 5);
            QVERIFY(log->clearLog());
            QVERIFY(log->entries().isEmpty());
        }
        addMessages(*log, 1, 500);
        QVERIFY(log->clearLog());
        QCOMPARE(bytesOf(log->currentFile()), wholeList(*log));
        QVERIFY(!bytesOf(log->currentFile()).contains("message 0\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestLogFile)
#include "test_logfile.moc"
