// The viewer on logs written by the messenger's own activity log: a few hundred archives
// made at exits and when the list grows long, plus the current log of a running copy, are
// listed by the time they were written, shown, searched and exported as they were written.
#include "logviewer/logname.h"
#include "logviewer/logviewer.h"
#include "messenger/records/activitylog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace
{
class Answers final : public Prompter
{
public:
    QStringList messages;
    void message(const QString &text, const QString &) override { messages.append(text); }
    Answer question(const QString &, const QString &, bool) override { return Answer::Yes; }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        return false;
    }
};
} // namespace

class TestMessengerLogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void archivesOfAMessenger();
    void fileEntriesShownAndFound_data();
    void fileEntriesShownAndFound();
};

void TestMessengerLogs::archivesOfAMessenger()
{
    QTemporaryDir dir;
    QDateTime now(QDate(2025, 12, 8), QTime(8, 0, 0));
    ActivityLog log(dir.path(), [&] { return now; });

    // 300 working days: a few messages and an exit each; every 50th day the list grows past
    // 301 entries and is archived on the way.
    for (int day = 0; day < 300; ++day) {
        const int messages = day % 50 == 49 ? 320 : 3;
        for (int i = 0; i < messages; ++i) {
            now = now.addSecs(60);
            const QString body = day == 200 && i == 1
                                     ? QStringLiteral("Crown for Mr. Schr\u00f6der")
                                     : QStringLiteral("Room %1 ready").arg(i);
            log.addMessage(ActivityLog::MessageKind::From, QStringLiteral("BOB"), body);
        }
        QVERIFY(log.clearLog());
        now = now.addSecs(3600);
        QVERIFY(log.archiveAtExit());
        now = now.addDays(1).addSecs(-3600 - 60 * messages);
    }
    // The copy running now has a current log.
    log.addStartMark();
    log.addMessage(ActivityLog::MessageKind::To, QStringLiteral("ANN"), QStringLiteral("hello"));
    QVERIFY(log.clearLog());

    Answers answers;
    LogViewer viewer(dir.path(), dir.filePath(QStringLiteral("saved")), answers,
                     [](const QString &) { return true; }, {});
    QVERIFY(viewer.start());
    const QList<LogRow> &rows = viewer.rows();
    QCOMPARE(rows.size(), 300 + 6 + 1);
    QCOMPARE(rows.last().fileName, QStringLiteral("logtemp.txt"));
    QCOMPARE(rows.last().dateSaved, QStringLiteral("Current Log"));
    // The first archive: the exit of the first day, 8:00 + 3 minutes + an hour.
    QCOMPARE(rows.first().dateSaved, QStringLiteral("Dec 08, 25 (Mon)"));
    QCOMPARE(rows.first().time, QStringLiteral("09:03 am"));
    for (qsizetype i = 0; i + 1 < rows.size() - 1; ++i)
        QVERIFY2(LogName::savedAt(rows.at(i).fileName) < LogName::savedAt(rows.at(i + 1).fileName),
                 qPrintable(rows.at(i).fileName));

    QVERIFY(viewer.shownText().startsWith(QStringLiteral("12-08-25:08:01a:Msg from BOB\t\r\n"
                                                         "Room 0 ready\r\n---\r\n")));

    viewer.setSearchText(QStringLiteral("SCHR\u00d6DER"));
    viewer.searchAll();
    QVERIFY(viewer.resultLabel().isEmpty());
    const QString hitFile = viewer.shownFileName();
    QCOMPARE(viewer.marks().size(), 1);
    QCOMPARE(viewer.shownText().mid(viewer.marks().first(), 8), QStringLiteral("Schr\u00f6der"));
    viewer.searchAll();
    QCOMPARE(viewer.resultLabel(), QStringLiteral("Not Found "));
    QCOMPARE(viewer.selectedRow(), int(rows.size()) - 1);

    viewer.searchAll();
    QCOMPARE(viewer.shownFileName(), hitFile);
    const QString exported = viewer.savePrint();
    QVERIFY(!exported.isEmpty());
    QVERIFY(answers.messages.isEmpty());
}

// The entries file transfers leave in the activity log (names with blanks, letters beyond
// ASCII, lists of files, a reason in brackets) are shown in their log as written and found by
// "Search All files" from a later log, the whole entry on its stamped line.
void TestMessengerLogs::fileEntriesShownAndFound_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("search");
    QTest::newRow("sent") << QStringLiteral("File sent to ALICE: referral 7.pdf (516 KB)")
                          << QStringLiteral("referral 7");
    QTest::newRow("received, two files")
        << QStringLiteral("File received from BOB: R\u00f6ntgen M\u00fcller.png (1.2 MB), "
                          "notes.txt (880 bytes)")
        << QStringLiteral("M\u00dcLLER");
    QTest::newRow("declined") << QStringLiteral("File to CARL declined: scan.tif (12 MB)")
                              << QStringLiteral("carl declined");
    QTest::newRow("failed")
        << QStringLiteral("File from DORA failed: plan.dwg (3.4 MB) (plan.dwg: disk full)")
        << QStringLiteral("(plan.dwg: disk full)");
}

void TestMessengerLogs::fileEntriesShownAndFound()
{
    QFETCH(QString, entry);
    QFETCH(QString, search);
    QTemporaryDir dir;
    QDateTime now(QDate(2026, 3, 1), QTime(8, 0, 0));
    ActivityLog log(dir.path(), [&] { return now; });
    // A day without files, the day with the entry, and today's log.
    log.addMessage(ActivityLog::MessageKind::From, QStringLiteral("ALICE"),
                   QStringLiteral("good morning"));
    QVERIFY(log.clearLog());
    now = now.addSecs(3600);
    QVERIFY(log.archiveAtExit());
    now = QDateTime(QDate(2026, 3, 2), QTime(9, 15, 0));
    log.addMessage(ActivityLog::MessageKind::From, QStringLiteral("ALICE"),
                   QStringLiteral("Could you send the referral?"));
    log.add(entry);
    log.addMessage(ActivityLog::MessageKind::To, QStringLiteral("ALICE"), QStringLiteral("sent"));
    QVERIFY(log.clearLog());
    now = now.addSecs(3600);
    QVERIFY(log.archiveAtExit());
    now = now.addDays(1);
    log.addStartMark();
    QVERIFY(log.clearLog());

    Answers answers;
    LogViewer viewer(dir.path(), dir.filePath(QStringLiteral("saved")), answers,
                     [](const QString &) { return true; }, {});
    QVERIFY(viewer.start());
    QCOMPARE(viewer.rows().size(), 3);
    QCOMPARE(viewer.selectedRow(), 0);

    viewer.setSearchText(search);
    viewer.searchAll();
    QVERIFY2(viewer.resultLabel().isEmpty(), qPrintable(viewer.resultLabel()));
    QCOMPARE(viewer.selectedRow(), 1);
    const QString &text = viewer.shownText();
    QCOMPARE(viewer.marks().size(), 1);
    const qsizetype at = viewer.marks().first();
    QCOMPARE(text.mid(at, search.size()).toUpper(), search.toUpper());
    const qsizetype lineStart = text.lastIndexOf(QStringLiteral("\r\n"), at) + 2;
    const qsizetype lineEnd = text.indexOf(QStringLiteral("\r\n"), at);
    QCOMPARE(text.mid(lineStart, lineEnd - lineStart),
             QStringLiteral("03-02-26:09:15a:") + entry);
    QVERIFY(answers.messages.isEmpty());
}

QTEST_APPLESS_MAIN(TestMessengerLogs)
#include "test_messengerlogs.moc"
