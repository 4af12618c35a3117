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

QTEST_APPLESS_MAIN(TestMessengerLogs)
#include "test_messengerlogs.moc"
