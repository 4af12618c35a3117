// The activity log: entry texts, persisting and archiving, start-up recovery, the viewer
// text of an entry, and that a failing archive loses nothing.
#include "messenger/records/activitylog.h"

#include "common/textfile.h"
#include "tests/support/fixturetest.h"
#include "tests/support/folderandclock.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
// The fixture's clock, 8 December 2025 at 15:04:05, as every entry of the run stamps it:
// month-day-year, then 03:04 with "p" for the afternoon hour 15; the seconds are left out.
const QString kStamp = QStringLiteral("12-08-25:03:04p:");
// The archive name from the same clock, two digits each for year, month, day, hour, minute and
// second: 25 12 08 15 04 05. Two archives made in the same second therefore share it.
const QString kArchive = QStringLiteral("log251208150405.txt");

// Returning "<missing>" in place of the bytes lets a comparison tell a missing file from an empty
// one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A program folder of the test's own; the clock says 8 December 2025, 15:04:05.
struct Fixture : TestSupport::FolderAndClock {
    Fixture() : FolderAndClock(QDateTime(QDate(2025, 12, 8), QTime(15, 4, 5))) {}
};
} // namespace

class TestActivityLog : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data();
    void entries();
    void logsFolderCreated();
    void persistArchivesPast301_data();
    void persistArchivesPast301();
    void messageEntryComesBackAsLines();
    void longRecoveredLogGoesStraightToAnArchive_data();
    void longRecoveredLogGoesStraightToAnArchive();
    void exitArchivesAndRemovesCurrent();
    void saveNowLeavesOneEntry();
    void sameSecondArchiveKeepsEarlierOne();
    void failingArchiveLosesNothing();
    void appendOnlyKeepsWhatIsThere_data();
    void appendOnlyKeepsWhatIsThere();
    void entryView_data();
    void entryView();

private:
    QString logs() const { return f->folder() + QStringLiteral("/logs"); }
    // Each call builds a new ActivityLog on the same folder and clock, as a new run of the program
    // would.
    std::unique_ptr<ActivityLog> makeLog();
};

std::unique_ptr<ActivityLog> TestActivityLog::makeLog()
{
    return std::make_unique<ActivityLog>(f->folder(), f->clock());
}

void TestActivityLog::entries_data()
{
    // Picks the add call in the switch of entries() below.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("expected");
    // A message entry is one entry holding line breaks: the kind padded to nine characters ("Msg
    // to   " is as wide as "Msg from "), the name, a tab, CR LF, the text, CR LF and "---".
    QTest::newRow("Msg from") << 0 << "Msg from BOB\t\r\nBOB> hello\r\n---";
    QTest::newRow("Msg to") << 1 << "Msg to   BOB\t\r\nME> hi\r\nthere\r\n---";
    QTest::newRow("Fwd to") << 2 << "Fwd to   ANN\t\r\nfwd\r\n---";
    // The start mark ends with the same tab, CR LF and "---" as a message entry.
    QTest::newRow("QM.") << 3 << "QM.\t\r\n---";
    QTest::newRow("shutdown correctly") << 4 << "Vantrell Messenger shutdown correctly.\t\r\n---";
    // This entry begins with a blank right after the stamp.
    QTest::newRow("settings saved") << 5 << " Settings changed and saved.";
    QTest::newRow("network restored") << 6 << "Network Connection Restored";
    QTest::newRow("network error") << 7 << "Network Error No route to host.";
}

void TestActivityLog::entries()
{
    QFETCH(int, which);
    QFETCH(QString, expected);
    auto log = makeLog();
    QSignalSpy changed(log.get(), &ActivityLog::changed);
    switch (which) {
    case 0:
        log->addMessage(ActivityLog::MessageKind::From, QStringLiteral("BOB"),
                        QStringLiteral("BOB> hello"));
        break;
    case 1:
        log->addMessage(ActivityLog::MessageKind::To, QStringLiteral("BOB"),
                        QStringLiteral("ME> hi\r\nthere"));
        break;
    case 2:
        log->addMessage(ActivityLog::MessageKind::Forward, QStringLiteral("ANN"),
                        QStringLiteral("fwd"));
        break;
    case 3:
        log->addStartMark();
        break;
    case 4:
        log->addShutdownCorrectly();
        break;
    case 5:
        log->addSettingsSaved();
        break;
    case 6:
        log->addNetworkRestored();
        break;
    case 7:
        log->addNetworkError(QStringLiteral("No route to host."));
        break;
    }
    // Every add gives exactly one entry, prefixed by kStamp, and emits changed exactly once.
    QCOMPARE(log->entries(), QStringList{kStamp + expected});
    QCOMPARE(changed.count(), 1);
}

void TestActivityLog::logsFolderCreated()
{
    auto log = makeLog();
    // Building the log creates the logs folder under the program folder.
    QVERIFY(QFileInfo(logs()).isDir());
    // Removed behind its back, it is made again on the next write.
    QVERIFY(QDir(logs()).removeRecursively());
    log->addNetworkRestored();
    // clearLog makes the folder again before it writes logtemp.txt.
    QVERIFY(log->clearLog());
    QVERIFY(QFileInfo::exists(log->currentFile()));
}

void TestActivityLog::persistArchivesPast301_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("archived");
    // 301 entries is the most a persist keeps; one more sends the whole list to an archive.
    QTest::newRow("301 entries rewrite logtemp.txt") << 301 << false;
    QTest::newRow("302 entries go to an archive") << 302 << true;
}

void TestActivityLog::persistArchivesPast301()
{
    QFETCH(int, count);
    QFETCH(bool, archived);
    auto log = makeLog();
    // An old logtemp.txt that the persist must replace or remove.
    QVERIFY(TextFile::writeLines(log->currentFile(), {QStringLiteral("old")}));
    for (int i = 0; i < count; ++i)
        log->add(QString::number(i));
    // clearLog is the persist under test here.
    QVERIFY(log->clearLog());

    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected.append(kStamp + QString::number(i));
    QStringList archive;
    if (archived) {
        // Archived: the list is emptied, logtemp.txt is removed and the archive holds every entry
        // in order, without the old line.
        QVERIFY(log->entries().isEmpty());
        QVERIFY(!QFileInfo::exists(log->currentFile()));
        QVERIFY(TextFile::readLines(logs() + QLatin1Char('/') + kArchive, &archive));
        QCOMPARE(archive, expected);
    } else {
        // Kept: the list holds all entries, logtemp.txt is rewritten with them and the old line is
        // gone.
        QCOMPARE(log->entries().size(), count);
        QVERIFY(!QFileInfo::exists(logs() + QLatin1Char('/') + kArchive));
        QVERIFY(TextFile::readLines(log->currentFile(), &archive));
        QCOMPARE(archive, expected);
    }
}

void TestActivityLog::messageEntryComesBackAsLines()
{
    // A crashed run leaves logtemp.txt; the message entry occupies three lines there.
    {
        auto log = makeLog();
        log->addMessage(ActivityLog::MessageKind::From, QStringLiteral("BOB"),
                        QStringLiteral("BOB> hello"));
        log->addNetworkRestored();
        QVERIFY(log->clearLog());
        // On disk each entry starts with its stamp, and every line, including the inner ones of
        // the message entry, ends in CR LF.
        QCOMPARE(bytesOf(log->currentFile()),
                 QByteArray("12-08-25:03:04p:Msg from BOB\t\r\nBOB> hello\r\n---\r\n"
                            "12-08-25:03:04p:Network Connection Restored\r\n"));
    }
    // A day later, so the entry added by recovery is stamped 12-09-25 and can be told apart from
    // the recovered ones.
    f->now = f->now.addDays(1);
    auto log = makeLog();
    QVERIFY(log->recoverUnfinished());
    // Recovery puts the "shutdown correctly" entry first, then each line of the file as an entry
    // of its own: the message entry comes back as three entries, the first keeping its trailing
    // tab.
    const QStringList expected{
        QStringLiteral("12-09-25:03:04p:Vantrell Messenger shutdown correctly.\t\r\n---"),
        kStamp + QStringLiteral("Msg from BOB\t"), QStringLiteral("BOB> hello"),
        QStringLiteral("---"), kStamp + QStringLiteral("Network Connection Restored")};
    QCOMPARE(log->entries(), expected);
    // Never only in memory: logtemp.txt holds the recovered list until the first persist.
    QString onDisk;
    QVERIFY(TextFile::read(log->currentFile(), &onDisk));
    // Five entries, the first with a CR LF inside it, written out as six lines.
    QCOMPARE(onDisk, expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // After a clean exit (no logtemp.txt) there is nothing to bring back.
    QVERIFY(log->archiveAtExit());
    auto clean = makeLog();
    QVERIFY(clean->recoverUnfinished());
    QVERIFY(clean->entries().isEmpty());
}

// A crash can leave a log of any size. One that the first persist would archive anyway is
// archived at start-up, whole and in order after the "shutdown correctly" entry, whatever its
// line ends; a shorter one comes back into the list as before.
void TestActivityLog::longRecoveredLogGoesStraightToAnArchive_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("lastLineEnded");
    QTest::addColumn<bool>("archived");
    // 300 recovered lines plus the "shutdown correctly" entry make 301 entries, which a persist
    // keeps; 301 lines make 302, which it would archive.
    QTest::newRow("300 lines stay in the list") << 300 << QByteArray("\r\n") << true << false;
    QTest::newRow("301 lines are archived") << 301 << QByteArray("\r\n") << true << true;
    QTest::newRow("LF line ends become CR LF") << 5000 << QByteArray("\n") << true << true;
    QTest::newRow("a last line without an end") << 5000 << QByteArray("\r\n") << false << true;
    // At about 42 bytes a line, 40000 lines come to nearly 1.7 million bytes, more than the
    // 1,048,576 bytes of one read; 5000 lines fit in one.
    QTest::newRow("large, past one read at a time") << 40000 << QByteArray("\r\n") << true << true;
    QTest::newRow("large with LF line ends") << 40000 << QByteArray("\n") << true << true;
}

void TestActivityLog::longRecoveredLogGoesStraightToAnArchive()
{
    QFETCH(int, lines);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, lastLineEnded);
    QFETCH(bool, archived);

    QVERIFY(QDir().mkpath(logs()));
    QStringList old;
    QByteArray bytes;
    // Each line is built as bytes for the file and kept in old, as Latin-1 text, for the expected
    // read back; only the last line may go without its end.
    for (int i = 0; i < lines; ++i) {
        // Characters of the code page beyond ASCII must come through byte for byte.
        const QByteArray line = "12-07-25:09:1" + QByteArray::number(i % 10) +
                                "a:Msg from BOB\t caf\xe9 " + QByteArray::number(i);
        old << QString::fromLatin1(line);
        bytes += line;
        if (i + 1 < lines || lastLineEnded)
            bytes += lineEnd;
    }
    // A CR LF split between two reads (a mebibyte each) must stay one line end: the first
    // line grows until a CR is the last byte of the first mebibyte.
    constexpr qsizetype kRead = 1024 * 1024;
    if (bytes.size() > kRead && lineEnd == "\r\n") {
        // Example: if the last CR at or before byte 1048575 sits at 1048560, 15 'x' bytes go in
        // before the first line's CR; every later byte moves 15 on, putting that CR at 1048575 and
        // its LF at 1048576.
        const qsizetype firstEnd = bytes.indexOf('\r');
        const qsizetype cr = bytes.indexOf('\r', kRead - 1);
        // Only when byte kRead - 1 is not already a CR; cr is the first CR at or after it.
        if (cr > kRead - 1) {
            const qsizetype previous = bytes.lastIndexOf('\r', kRead - 1);
            const QByteArray pad(kRead - 1 - previous, 'x');
            bytes.insert(firstEnd, pad);
            // The first expected line grows by the same padding.
            old[0] += QString::fromLatin1(pad);
        }
        QCOMPARE(bytes.at(kRead - 1), '\r');
        QCOMPARE(bytes.at(kRead), '\n');
    }
    {
        // Written as raw bytes so the line ends and the 0xE9 byte reach the file exactly as built.
        QFile file(logs() + QStringLiteral("/logtemp.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    auto log = makeLog();
    QVERIFY(log->recoverUnfinished());
    // In the archive the "shutdown correctly" entry splits at its CR LF into two lines.
    const QStringList shutdown{kStamp + QStringLiteral("Vantrell Messenger shutdown correctly.\t"),
                               QStringLiteral("---")};
    const QString archive = logs() + QLatin1Char('/') + kArchive;
    if (!archived) {
        // Kept: one entry per recovered line behind the "shutdown correctly" entry, and no archive
        // is made.
        QCOMPARE(log->entries().size(), qsizetype(lines + 1));
        QCOMPARE(log->entries().mid(1), old);
        QVERIFY(!QFileInfo::exists(archive));
        return;
    }
    QVERIFY(log->entries().isEmpty());
    QVERIFY(!QFileInfo::exists(log->currentFile()));
    const QByteArray written = bytesOf(archive);
    // Every line end in the archive is CR LF: LF-only input gets its CR, CR LF input gets no
    // second CR, and a last line without an end gets one.
    QVERIFY(!written.contains("\r\r"));
    QVERIFY(written.endsWith("\r\n"));
    QCOMPARE(written.count('\n'), written.count("\r\n"));
    QStringList archivedLines;
    QVERIFY(TextFile::readLines(archive, &archivedLines));
    // The archive holds the shutdown entry and then every old line in order, é and padding
    // included.
    QCOMPARE(archivedLines, shutdown + old);

    // The run goes on with an empty list: its next entries go to logtemp.txt alone.
    log->addNetworkRestored();
    QVERIFY(log->clearLog());
    // logtemp.txt holds only the new entry; nothing of the recovered log is written twice.
    QCOMPARE(bytesOf(log->currentFile()),
             QByteArray("12-08-25:03:04p:Network Connection Restored\r\n"));
}

void TestActivityLog::exitArchivesAndRemovesCurrent()
{
    auto log = makeLog();
    log->addSettingsSaved();
    QVERIFY(log->clearLog());
    // archiveAtExit adds the "QM." entry last, moves everything to the archive and removes
    // logtemp.txt.
    QVERIFY(log->archiveAtExit());
    QVERIFY(log->entries().isEmpty());
    QVERIFY(!QFileInfo::exists(log->currentFile()));
    QCOMPARE(
        bytesOf(logs() + QLatin1Char('/') + kArchive),
        QByteArray(
            "12-08-25:03:04p: Settings changed and saved.\r\n12-08-25:03:04p:QM.\t\r\n---\r\n"));
}

void TestActivityLog::saveNowLeavesOneEntry()
{
    auto log = makeLog();
    log->addNetworkRestored();
    QVERIFY(log->clearLog());
    const QByteArray current = bytesOf(log->currentFile());
    // saveLog writes the entries to the archive followed by " Log Saved.", then leaves the list
    // holding just " Log Saved and cleared.".
    QVERIFY(log->saveLog());
    QCOMPARE(log->entries(), QStringList{kStamp + QStringLiteral(" Log Saved and cleared.")});
    QCOMPARE(bytesOf(logs() + QLatin1Char('/') + kArchive),
             QByteArray(
                 "12-08-25:03:04p:Network Connection Restored\r\n12-08-25:03:04p: Log Saved.\r\n"));
    // logtemp.txt waits for the next persist.
    QCOMPARE(bytesOf(log->currentFile()), current);
}

void TestActivityLog::sameSecondArchiveKeepsEarlierOne()
{
    // "Save Log Now" and the exit within one second share the archive name; the first
    // archive's entries must still be there afterwards.
    auto log = makeLog();
    log->addNetworkError(QStringLiteral("Address in use"));
    // saveLog and archiveAtExit run with the clock unchanged, so both write to kArchive.
    QVERIFY(log->saveLog());
    QVERIFY(log->archiveAtExit());
    QStringList lines;
    QVERIFY(TextFile::readLines(logs() + QLatin1Char('/') + kArchive, &lines));
    const QStringList expected{kStamp + QStringLiteral("Network Error Address in use"),
                               kStamp + QStringLiteral(" Log Saved."),
                               kStamp + QStringLiteral(" Log Saved and cleared."),
                               kStamp + QStringLiteral("QM.\t"), QStringLiteral("---")};
    // The exit's lines are appended after the saved ones instead of replacing them.
    QCOMPARE(lines, expected);
}

void TestActivityLog::failingArchiveLosesNothing()
{
    auto log = makeLog();
    // A folder where the archive should go makes every archive write fail.
    QVERIFY(QDir(logs()).mkdir(kArchive));
    // 302 entries: the first persist would try to archive.
    for (int i = 0; i < 302; ++i)
        log->add(QString::number(i));
    const QStringList entries = log->entries();

    // The failed archive leaves the list as it was and writes it to logtemp.txt instead, so a
    // crash at this point still loses nothing.
    QVERIFY(!log->clearLog());
    QCOMPARE(log->entries(), entries);
    QStringList current;
    QVERIFY(TextFile::readLines(log->currentFile(), &current));
    QCOMPARE(current, entries);

    // saveLog fails as well and adds no entry to the list.
    QVERIFY(!log->saveLog());
    QCOMPARE(log->entries(), entries); // and no " Log Saved." that is not true

    // archiveAtExit still adds its "QM." entry, one more in the list and two more lines in
    // logtemp.txt, which it keeps.
    QVERIFY(!log->archiveAtExit());
    QCOMPARE(log->entries().size(), entries.size() + 1);
    QVERIFY(TextFile::readLines(log->currentFile(), &current));
    QCOMPARE(current.size(), entries.size() + 2); // the "QM." entry takes two lines

    // The next start brings every entry back.
    auto next = makeLog();
    QVERIFY(next->recoverUnfinished());
    // Entry 0 is the new "shutdown correctly" entry; the 302 entries follow it in order.
    QCOMPARE(next->entries().mid(1, entries.size()), entries);
}

// A sender while no copy runs adds its entries behind what logtemp.txt holds (a crashed
// run's log, or an earlier sender's), also after a line cut short, and never archives.
void TestActivityLog::appendOnlyKeepsWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("before");
    // The bytes expected between the old content and the first new entry.
    QTest::addColumn<QByteArray>("separator");
    QTest::newRow("no file") << QByteArray() << QByteArray();
    QTest::newRow("whole lines") << QByteArray("12-07-25:01:00p:Msg from BOB\t\r\nhi\r\n---\r\n")
                                 << QByteArray();
    // A file cut inside a line gets a CR LF first, so the new entry starts a line of its own.
    QTest::newRow("cut inside a line")
        << QByteArray("12-07-25:01:00p:Msg fr") << QByteArray("\r\n");
}

void TestActivityLog::appendOnlyKeepsWhatIsThere()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, separator);
    auto log = makeLog();
    // Only rows with old content get a logtemp.txt before the log switches to append mode.
    if (!before.isEmpty()) {
        QFile file(log->currentFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    // Set before any entry is added, so even the first persist appends.
    log->setAppendOnly(true);
    log->addMessage(ActivityLog::MessageKind::To, QStringLiteral("CARL"), QStringLiteral("one"));
    QVERIFY(log->clearLog());
    // Past the archive threshold nothing is archived and every entry still lands once.
    for (int i = 0; i < 310; ++i)
        log->add(QStringLiteral("entry ") + QString::number(i));
    QVERIFY(log->clearLog());
    // Expected: the old bytes, the separator, the CARL message entry from the first persist, then
    // the 310 entries, each exactly once.
    QByteArray expected = before + separator + "12-08-25:03:04p:Msg to   CARL\t\r\none\r\n---\r\n";
    for (int i = 0; i < 310; ++i)
        expected += "12-08-25:03:04p:entry " + QByteArray::number(i) + "\r\n";
    QCOMPARE(bytesOf(log->currentFile()), expected);
    // Only logtemp.txt matches log*.txt, so no archive was made.
    QCOMPARE(QDir(logs()).entryList({QStringLiteral("log*.txt")}, QDir::Files),
             QStringList{QStringLiteral("logtemp.txt")});
}

void TestActivityLog::entryView_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // The stamp loses its last colon and ends its own line; a text with no splitting colon is
    // followed by CR LF.
    QTest::newRow("status entry: text, then an empty line")
        << kStamp + QStringLiteral("Network Connection Restored")
        << "12-08-25:03:04p\r\nNetwork Connection Restored\r\n";
    QTest::newRow("message entry without a colon")
        << kStamp + QStringLiteral("Msg from BOB\t\r\nBOB> hello\r\n---")
        << "12-08-25:03:04p\r\nMsg from BOB\t\r\nBOB> hello\r\n---\r\n";
    // The ": " after "time" becomes CR LF, and the view then ends with "---" and no CR LF after
    // it.
    QTest::newRow("colon after the stamp splits the text")
        << kStamp + QStringLiteral("Msg to   BOB\t\r\nME> time: 3pm\r\n---")
        << "12-08-25:03:04p\r\nMsg to   BOB\t\r\nME> time\r\n3pm\r\n---";
    // The colon in 12:30 does not split, so the view ends in CR LF as when there is no colon.
    QTest::newRow("a colon inside a time keeps the text whole")
        << kStamp + QStringLiteral("Msg from BOB\t\r\nBOB> lunch at 12:30\r\n---")
        << "12-08-25:03:04p\r\nMsg from BOB\t\r\nBOB> lunch at 12:30\r\n---\r\n";
    // The split comes at "note: ", passing over the earlier 12:30.
    QTest::newRow("split at the first colon that ends a word")
        << kStamp + QStringLiteral("Msg to   BOB\t\r\nME> at 12:30, note: bring it\r\n---")
        << "12-08-25:03:04p\r\nMsg to   BOB\t\r\nME> at 12:30, note\r\nbring it\r\n---";
    // Text without a stamp fills the stamp line whole, with an empty line after it.
    QTest::newRow("recovered line without a stamp") << "---"
                                                    << "---\r\n\r\n";
    QTest::newRow("stamp only, cut short") << "12-08-25:03"
                                           << "12-08-25:03\r\n\r\n";
    // A trailing colon is dropped, leaving "abc" and a CR LF.
    QTest::newRow("colon as the last character")
        << kStamp + QStringLiteral("abc:") << "12-08-25:03:04p\r\nabc\r\n";
    // An empty entry gives just the two line ends.
    QTest::newRow("empty") << ""
                           << "\r\n\r\n";
}

void TestActivityLog::entryView()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    // entryView is called on the class, with no log built.
    QCOMPARE(ActivityLog::entryView(entry), expected);
}

// Runs the test class without creating an application object.
QTEST_APPLESS_MAIN(TestActivityLog)
#include "test_activitylog.moc"
