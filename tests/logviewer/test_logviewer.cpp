/*
 * Drives the log viewer's model without a window, through a scripted Prompter and temporary
 * program folders. Each test builds a folder with a logs subfolder and log files. It then
 * constructs LogViewer with the program folder, the export folder, the Answers prompter and two
 * opener callbacks, one given a saved export's path and one the export folder. After start() it
 * works through showFile, setSearchText, searchAll, deleteLogFile, savePrint and refresh, checking
 * rows, selection, shown text, marks, labels and what the prompter was asked or told. Unix-only
 * cases use raw POSIX calls for FIFOs, links and names that are not UTF-8, and the last three use
 * small part sizes to reach logs shown in parts.
 */
#include "logviewer/logtext.h"
#include "logviewer/logviewer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// Answers the questions from a script and keeps what was shown.
class Answers final : public Prompter
{
public:
    // What question() returns every time; No by default, so a delete is declined unless a test
    // sets Yes.
    Answer reply = Answer::No;
    QStringList messages;
    QStringList titles;
    QStringList questions;

    void message(const QString &text, const QString &title) override
    {
        messages.append(text);
        titles.append(title);
    }
    Answer question(const QString &text, const QString &title, bool) override
    {
        // Title and text are kept in one string joined by a bar, so a test compares both at once.
        questions.append(title + QLatin1Char('|') + text);
        return reply;
    }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        // Every input prompt gets false, and nothing is written to the out-parameter.
        return false;
    }
};

// A program folder with a logs folder and a place for exports.
struct Folder {
    // Stands for the program folder and is removed together with the Folder.
    QTemporaryDir dir;
    QString logs() const { return dir.filePath(QStringLiteral("logs")); }
    // Not created here; the viewer makes it when it saves into it or opens it, as exportFailures
    // and openSavedFolder show.
    QString saved() const { return dir.filePath(QStringLiteral("docs/QMmessages")); }
    QString log(const QString &name) const { return logs() + QLatin1Char('/') + name; }

    Folder() { QDir(dir.path()).mkpath(QStringLiteral("logs")); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        // The parent folder must already exist, and a failed open is ignored, so a wrong name only
        // shows up later as a missing file.
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    void addLog(const QString &name, const QByteArray &bytes) const
    {
        write(QStringLiteral("logs/") + name, bytes);
    }
};

// The logs of the stepping cases: row i holds "entry i", and the hits where listed.
QStringList names(int count)
{
    QStringList out;
    // Day 10 + i keeps the day at two digits, so the names sort, and the rows come, in the order
    // of i; up to 21 files the June dates stay valid.
    for (int i = 0; i < count; ++i)
        out.append(QStringLiteral("log0806%1103015.txt").arg(10 + i));
    return out;
}
} // namespace

class TestLogViewer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void texts();
    void noLogsFolder();
    void emptyFile();
    void onlyTheCurrentLog();
    void startShowsTheFirstFile();
    void myName_data();
    void myName();
    void marksAsYouType();
    void searchAllSteps_data();
    void searchAllSteps();
    void clickingARowRestartsTheSearchThere();
    void deleteAsksFirst();
    void fileDeletedWhileShown();
    void refreshReadsTheFolderAgain();
    void exportIsByteForByte();
    void exportFailures();
    void openSavedFolder();
    void onlyRegularFilesAreListed_data();
    void onlyRegularFilesAreListed();
    void fileTurnedIntoAFifoDoesNotBlock();
    void bigLogShowsOnlyAPart();
    void bigLogPartByPart();
    void searchAllFindsThePartWithTheHit();
};

void TestLogViewer::texts()
{
    // The expected version is major.minor.patch, taken from the VT_VERSION_* macros.
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(VT_VERSION_MAJOR)
                                .arg(VT_VERSION_MINOR)
                                .arg(VT_VERSION_PATCH);
    QCOMPARE(LogViewer::caption(), QStringLiteral("Log Viewer v") + version);
    QCOMPARE(LogViewer::alreadyRunningText(), QStringLiteral("QM Log Viewer v") + version +
                                                  QStringLiteral("\r\nis already running."));
}

void TestLogViewer::emptyFile()
{
    Folder folder;
    folder.addLog(QStringLiteral("log080612103015.txt"), QByteArray());
    // The second log holds the search text, for the search across files below.
    folder.addLog(QStringLiteral("log080613103015.txt"), "x");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    QCOMPARE(viewer.shownText(), QString());
    // An empty file is still reported as read in the status line, unlike a file that cannot be
    // read.
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Messages in log file: log080612103015.txt"));
    // Nothing shown to search: no marks and no "Not Found".
    viewer.setSearchText(QStringLiteral("x"));
    QCOMPARE(viewer.resultLabel(), QString());
    QVERIFY(viewer.marks().isEmpty());
    // The search across files begins at the selected empty row, finds nothing there and stops at
    // row 1, whose single character is marked at 0.
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 1);
    QCOMPARE(viewer.marks(), QList<qsizetype>{0});
}

void TestLogViewer::noLogsFolder()
{
    QTemporaryDir dir;
    Answers answers;
    LogViewer viewer(dir.path(), dir.filePath(QStringLiteral("saved")), answers, {}, {});
    // Without a logs folder, start() fails after one message titled with the caption, and the
    // viewer is left with no rows and no selection.
    QVERIFY(!viewer.start());
    QCOMPARE(answers.messages,
             QStringList{QStringLiteral("Log files not found.\r\nQM Log file viewer must be run "
                                        "from the Vantrell Directory")});
    QCOMPARE(answers.titles.first(), LogViewer::caption());
    QVERIFY(viewer.rows().isEmpty());
    QCOMPARE(viewer.statusLine(), QStringLiteral("No file selected"));
}

void TestLogViewer::onlyTheCurrentLog()
{
    Folder folder;
    folder.addLog(QStringLiteral("logtemp.txt"), "12-08-25:03:04p:QM.\t\r\n---\r\n");
    Answers answers;
    // Yes is set so that any question asked would delete; the checks below show that no question
    // is asked for the current log.
    answers.reply = Prompter::Answer::Yes;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    QCOMPARE(viewer.rows().size(), 1);
    QCOMPARE(viewer.rows().first().dateSaved, QStringLiteral("Current Log"));
    QCOMPARE(viewer.rows().first().time, QStringLiteral("-----------"));
    // The single row is selected and shown as soon as start() runs.
    QCOMPARE(viewer.selectedRow(), 0);
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Messages in log file: logtemp.txt"));
    QCOMPARE(viewer.shownDisplayName(), QStringLiteral("Current Log"));
    QVERIFY(!viewer.deleteEnabled());
    viewer.deleteLogFile();
    QVERIFY(answers.questions.isEmpty());
    QVERIFY(QFile::exists(folder.log(QStringLiteral("logtemp.txt"))));
}

void TestLogViewer::startShowsTheFirstFile()
{
    Folder folder;
    folder.addLog(QStringLiteral("logtemp.txt"), "now\r\n");
    folder.addLog(QStringLiteral("log080612103015.txt"), "first\nsecond");
    folder.addLog(QStringLiteral("log071231235959.txt"), "older");
    // The .txt ending matches in any case, so notes.TXT is listed, while readme.md and a folder
    // named folder.txt are not.
    folder.addLog(QStringLiteral("notes.TXT"), "a note");
    folder.addLog(QStringLiteral("readme.md"), "not listed");
    QDir(folder.logs()).mkpath(QStringLiteral("folder.txt"));
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());

    QStringList listed;
    for (const LogRow &row : viewer.rows())
        listed.append(row.fileName + QLatin1Char('|') + row.dateSaved + QLatin1Char('|') +
                      row.time);
    // Rows come in the order of their file names, which puts logtemp.txt after the dated logs and
    // notes.TXT, with its empty time, last.
    QCOMPARE(listed, QStringList({QStringLiteral("log071231235959.txt|Dec 31, 07 (Mon)|11:59 pm"),
                                  QStringLiteral("log080612103015.txt|Jun 12, 08 (Thu)|10:30 am"),
                                  QStringLiteral("logtemp.txt|Current Log|-----------"),
                                  QStringLiteral("notes.TXT|notes.TXT|")}));
    QCOMPARE(viewer.rows().at(1).path, folder.log(QStringLiteral("log080612103015.txt")));

    QCOMPARE(viewer.selectedRow(), 0);
    // start() shows row 0, and the text older, which has no line end, is given a CR LF.
    QCOMPARE(viewer.shownText(), QStringLiteral("older\r\n"));
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Messages in log file: log071231235959.txt"));
    QCOMPARE(viewer.shownDisplayName(), QStringLiteral("Dec 31, 07 (Mon) 11:59 pm"));
    QVERIFY(viewer.deleteEnabled());

    viewer.showFile(1);
    QCOMPARE(viewer.shownText(), QStringLiteral("first\r\nsecond\r\n"));
    // A file whose name carries no date can still be deleted; only the current log, row 2, cannot.
    viewer.showFile(3);
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Messages in log file: notes.TXT"));
    QVERIFY(viewer.deleteEnabled());
    viewer.showFile(2);
    QVERIFY(!viewer.deleteEnabled());
    QVERIFY(answers.messages.isEmpty());
}

void TestLogViewer::myName_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("name");

    // The stored value is upper-case and comes back with each word's first letter capital and the
    // rest lower.
    QTest::newRow("as the messenger writes it")
        << "Vantrell Messenger v1.5.1\r\nSettings file\r\n[MY NAME             ]=JOHN "
           "SMITH\r\n[LISTENINGPORT       ]=4111\r\nEnd\r\n"
        << "John Smith";
    // As the messenger reads it: a key present twice takes its last value.
    QTest::newRow("the messenger's value counts")
        << "[MY NAME             ]=ANN\r\n[MY NAME             ]=BOB\r\n"
        << "Bob";
    // Only the part before the first comma is taken, and it is then capitalised.
    QTest::newRow("a comma ends the field") << "[MY NAME             ]=SMITH, JOHN\r\n"
                                            << "Smith";
    // Quotes around the whole line are removed before the key is looked for.
    QTest::newRow("quoted") << "\"[MY NAME             ]=mary ann\"\r\n"
                            << "Mary Ann";
    // The key must match exactly, case and padding included.
    QTest::newRow("key in other case is no key") << "[my name             ]=ann\r\n"
                                                 << "";
    QTest::newRow("no key") << "[LISTENINGPORT       ]=4111\r\n"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLogViewer::myName()
{
    QFETCH(QString, settings);
    QFETCH(QString, name);
    QCOMPARE(LogViewer::myName(settings), name);
}

void TestLogViewer::marksAsYouType()
{
    Folder folder;
    folder.addLog(QStringLiteral("log080612103015.txt"),
                  "12-08-25:03:04p:Msg from BOB\t\r\nbob? (really) Bob\r\n---\r\n");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    // Counts how often the marks are recomputed while the search text changes.
    QSignalSpy marks(&viewer, &LogViewer::marksChanged);

    const QStringList typed = {QStringLiteral("b"),     QStringLiteral("bo"),
                               QStringLiteral("bob"),   QStringLiteral("bob?"),
                               QStringLiteral("bob?x"), QString()};
    // Matching ignores case and takes the text literally, and marks are match start offsets in the
    // shown text. 12-08-25:03:04p:Msg from  is 25 characters, so BOB starts at 25, bob? after the
    // tab and CR LF at 31, and Bob at 45; a lone b also hits 27, 33 and 47.
    const QList<QList<qsizetype>> expected = {
        {25, 27, 31, 33, 45, 47}, {25, 31, 45}, {25, 31, 45}, {31}, {}, {}};
    // Not Found appears only when text is typed and nothing matches; an empty box clears the label
    // again.
    const QStringList results = {
        QString(), QString(), QString(), QString(), QStringLiteral("Not Found"), QString()};
    for (int i = 0; i < typed.size(); ++i) {
        viewer.setSearchText(typed.at(i));
        QCOMPARE(viewer.marks(), expected.at(i));
        QCOMPARE(viewer.resultLabel(), results.at(i));
    }
    // marksChanged is emitted on every change of the text, even when the marks stay the same, as
    // from bo to bob.
    QCOMPARE(marks.size(), typed.size());

    // A file shown while the box holds text is marked at once.
    folder.addLog(QStringLiteral("log080613103015.txt"), "(REALLY)\r\n");
    // refresh lists the new file, which becomes row 1, and selects nothing.
    viewer.refresh();
    viewer.setSearchText(QStringLiteral("(really)"));
    viewer.showFile(1);
    QCOMPARE(viewer.marks(), QList<qsizetype>{0});
    viewer.showFile(0);
    // In the first file (really) starts at 36, after bob? and a space.
    QCOMPARE(viewer.marks(), QList<qsizetype>{36});
}

void TestLogViewer::searchAllSteps_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QList<int>>("hits");    // rows that hold the text
    QTest::addColumn<int>("selected");       // the row shown before the first click
    QTest::addColumn<QStringList>("clicks"); // per click: selected row + "|" + result

    // With hits in rows 1 and 3 of five, each click moves to the next row holding the text. Past
    // the last hit it stops on the last row with Not Found followed by a space, unlike the
    // as-you-type label, and the click after that starts again from row 0.
    QTest::newRow("steps through the hits and back to row 1")
        << 5 << QList<int>{1, 3} << 0 << QStringList{"1|", "3|", "4|Not Found ", "1|", "3|"};
    // A click searches the selected row itself first, so starting on the hit in row 3 finds row 3.
    QTest::newRow("starts at the selected row")
        << 5 << QList<int>{1, 3} << 3 << QStringList{"3|", "4|Not Found ", "1|"};
    // With the last row selected the search begins at row 0, even though the last row holds a hit,
    // so row 1 comes before 4.
    QTest::newRow("selected last row starts at row 1")
        << 5 << QList<int>{1, 4} << 4 << QStringList{"1|", "4|", "1|", "4|"};
    // A lone hit in the last row is found on every click: each click wraps to row 0 and reaches it
    // again, with no Not Found.
    QTest::newRow("hit in the last row starts again at row 1")
        << 3 << QList<int>{2} << 0 << QStringList{"2|", "2|", "2|"};
    // After the hit in row 0, the next click finds nothing in rows 1 and 2 and stops on row 2.
    QTest::newRow("hit in the first row")
        << 3 << QList<int>{0} << 0 << QStringList{"0|", "2|Not Found ", "0|"};
    // With no hit anywhere, every click ends on the last row with Not Found.
    QTest::newRow("no file holds it")
        << 3 << QList<int>{} << 1 << QStringList{"2|Not Found ", "2|Not Found "};
    QTest::newRow("one file") << 1 << QList<int>{0} << 0 << QStringList{"0|", "0|"};
}

void TestLogViewer::searchAllSteps()
{
    QFETCH(int, files);
    QFETCH(QList<int>, hits);
    QFETCH(int, selected);
    QFETCH(QStringList, clicks);

    Folder folder;
    const QStringList logNames = names(files);
    for (int i = 0; i < files; ++i)
        folder.addLog(logNames.at(i),
                      QStringLiteral("entry %1%2\r\n")
                          .arg(i)
                          .arg(hits.contains(i) ? QStringLiteral(" Dr. SMITH") : QString())
                          .toLatin1());
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    viewer.showFile(selected);
    viewer.setSearchText(QStringLiteral("dr. smith"));
    QSignalSpy running(&viewer, &LogViewer::searchAllRunning);

    for (int i = 0; i < clicks.size(); ++i) {
        viewer.searchAll();
        const QString got =
            QString::number(viewer.selectedRow()) + QLatin1Char('|') + viewer.resultLabel();
        QCOMPARE(got, clicks.at(i));
        // What is shown is the selected file, marked.
        QCOMPARE(viewer.shownFileName(), logNames.at(viewer.selectedRow()));
        QCOMPARE(viewer.marks().isEmpty(), !hits.contains(viewer.selectedRow()));
    }
    // Each click emits searchAllRunning twice, true when it starts and false when it ends.
    QCOMPARE(running.size(), 2 * clicks.size());
    QCOMPARE(running.first().first().toBool(), true);
    QCOMPARE(running.last().first().toBool(), false);
}

void TestLogViewer::clickingARowRestartsTheSearchThere()
{
    Folder folder;
    const QStringList logNames = names(4);
    for (int i = 0; i < 4; ++i)
        folder.addLog(logNames.at(i), i == 0 || i == 2 ? "hit" : "miss");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());

    // Nothing to look for: nothing happens.
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 0);
    QCOMPARE(viewer.resultLabel(), QString());

    viewer.setSearchText(QStringLiteral("hit"));
    // The first click finds row 0, the selected row, and leaves the search set to continue after
    // it.
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 0);
    QVERIFY(viewer.searchContinues());
    // Showing a row by hand ends the continuing search, so the next click searches the then
    // selected row again.
    viewer.showFile(1);
    QVERIFY(!viewer.searchContinues());
    viewer.showFile(0);
    viewer.searchAll();
    // Having restarted, the click finds row 0 again instead of moving on to row 2.
    QCOMPARE(viewer.selectedRow(), 0);
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 2);
}

void TestLogViewer::deleteAsksFirst()
{
    Folder folder;
    folder.addLog(QStringLiteral("log080612103015.txt"), "one");
    folder.addLog(QStringLiteral("log080613103015.txt"), "two");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    viewer.showFile(1);
    const QString path = folder.log(QStringLiteral("log080613103015.txt"));

    // With the default No the question is asked once, and nothing is deleted or reported.
    viewer.deleteLogFile();
    QCOMPARE(answers.questions, QStringList{QStringLiteral("Delete log file|Are you sure?")});
    QVERIFY(QFile::exists(path));
    QCOMPARE(viewer.rows().size(), 2);
    QVERIFY(answers.messages.isEmpty());

    answers.reply = Prompter::Answer::Yes;
    // On Yes the file is removed, the folder is listed again, the deletion is reported with the
    // native path, and nothing stays selected.
    viewer.deleteLogFile();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(viewer.rows().size(), 1);
    QCOMPARE(viewer.rows().first().fileName, QStringLiteral("log080612103015.txt"));
    QCOMPARE(answers.messages,
             QStringList{QDir::toNativeSeparators(path) + QStringLiteral("\r\nhas been Deleted.")});
    QCOMPARE(viewer.selectedRow(), -1);
    QCOMPARE(viewer.statusLine(), QStringLiteral("No file selected"));
    QCOMPARE(viewer.shownText(), QString());
    QVERIFY(!viewer.deleteEnabled());
    // Nothing shown: nothing to delete.
    viewer.deleteLogFile();
    QCOMPARE(answers.questions.size(), 2);
}

void TestLogViewer::fileDeletedWhileShown()
{
    Folder folder;
    folder.addLog(QStringLiteral("log080612103015.txt"), "one hit");
    folder.addLog(QStringLiteral("log080613103015.txt"), "two hit");
    folder.addLog(QStringLiteral("logtemp.txt"), "now hit");
    Answers answers;
    answers.reply = Prompter::Answer::Yes;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());

    // The messenger archives its current log and removes it while the viewer lists it.
    QVERIFY(QFile::remove(folder.log(QStringLiteral("logtemp.txt"))));
    QVERIFY(QFile::remove(folder.log(QStringLiteral("log080612103015.txt"))));
    // Rows are not listed again on showFile, so row 2 still names logtemp.txt after that file is
    // removed.
    viewer.showFile(2);
    QCOMPARE(viewer.shownText(), QString());
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Cannot read log file: logtemp.txt"));
    viewer.showFile(0);
    viewer.setSearchText(QStringLiteral("hit"));
    // The shown file is missing, so typing marks nothing and gives no Not Found.
    QCOMPARE(viewer.resultLabel(), QString());
    // The search across files passes the missing ones.
    viewer.searchAll();
    // From the missing row 0 the search goes on to row 1; the next click passes the missing row 2
    // and stops there with Not Found.
    QCOMPARE(viewer.selectedRow(), 1);
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 2);
    QCOMPARE(viewer.resultLabel(), QStringLiteral("Not Found "));

    // Deleting a file that is gone already removes its row.
    viewer.showFile(0);
    viewer.deleteLogFile();
    // The folder is listed again after a delete, so both removed files drop out and one row is
    // left.
    QCOMPARE(viewer.rows().size(), 1);
    QVERIFY(answers.messages.last().endsWith(QStringLiteral("has been Deleted.")));
}

void TestLogViewer::refreshReadsTheFolderAgain()
{
    Folder folder;
    folder.addLog(QStringLiteral("log080612103015.txt"), "one");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    viewer.setSearchText(QStringLiteral("zzz"));
    QCOMPARE(viewer.resultLabel(), QStringLiteral("Not Found"));
    folder.addLog(QStringLiteral("log080613103015.txt"), "two");
    // Rows change only on refresh, not when the folder's contents change.
    QCOMPARE(viewer.rows().size(), 1);

    QSignalSpy rows(&viewer, &LogViewer::rowsChanged);
    viewer.refresh();
    // refresh emits rowsChanged once and clears the selection, result label, shown text and
    // status.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(viewer.rows().size(), 2);
    QCOMPARE(viewer.selectedRow(), -1);
    QCOMPARE(viewer.resultLabel(), QString());
    QCOMPARE(viewer.shownText(), QString());
    QCOMPARE(viewer.statusLine(), QStringLiteral("No file selected"));
    QVERIFY(!viewer.deleteEnabled());

    // With no row selected the search across files starts at row 1.
    viewer.setSearchText(QStringLiteral("ONE"));
    // With no row selected the search starts at row 0, whose one matches ONE without regard to
    // case.
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 0);

    // The logs folder removed meanwhile: an empty list, no box, the window stays.
    QVERIFY(QDir(folder.logs()).removeRecursively());
    viewer.refresh();
    QVERIFY(viewer.rows().isEmpty());
    // With no rows, the search across files does nothing and shows no message.
    viewer.searchAll();
    QVERIFY(answers.messages.isEmpty());
}

void TestLogViewer::exportIsByteForByte()
{
    Folder folder;
    // The user name comes from settings.txt in the program folder; it is capitalised in the text
    // and lower-cased in the file name.
    folder.write(QStringLiteral("settings.txt"), "[MY NAME             ]=ANN LEE\r\n");
    folder.addLog(QStringLiteral("log080612103015.txt"),
                  "06-12-08:10:29a:Msg to   BOB\t\ncaf\xe9\n---");
    QStringList opened;
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers,
                     [&](const QString &path) {
                         opened.append(path);
                         return true;
                     },
                     {});
    QVERIFY(viewer.start());
    QCOMPARE(viewer.userName(), QStringLiteral("Ann Lee"));

    // savePrint writes into the export folder under QMlog-, the user name and the log's own name,
    // then passes that path to the file opener.
    const QString path = viewer.savePrint();
    QCOMPARE(path, folder.saved() + QStringLiteral("/QMlog-ann lee-log080612103015.txt"));
    QCOMPARE(opened, QStringList{path});
    QVERIFY(answers.messages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray hyphens(60, '-');
    // The export is the log between a header, which carries the log's date, and a footer, which
    // carries the saved path in the local encoding. LF line ends become CR LF, and other bytes
    // such as 0xE9 are written back unchanged.
    const QByteArray expected = "Vantrell Messenger\r\n"
                                "\r\n" +
                                hyphens +
                                "\r\n"
                                "Vantrell Messenger Log for Ann Lee\r\n"
                                "Log File: log080612103015.txt\r\n"
                                "Log Date: Jun 12, 08 (Thu) 10:30 am\r\n" +
                                hyphens +
                                "\r\n"
                                "\r\n"
                                "06-12-08:10:29a:Msg to   BOB\t\r\ncaf\xe9\r\n---\r\n"
                                "\r\n" +
                                hyphens +
                                "\r\n"
                                "\r\n"
                                "\r\n"
                                "Saved to:\r\n" +
                                QDir::toNativeSeparators(path).toLocal8Bit() +
                                "\r\n"
                                "\r\n";
    QCOMPARE(file.readAll(), expected);
}

void TestLogViewer::exportFailures()
{
    Folder folder;
    // A name that tries to climb out of the export folder.
    folder.write(QStringLiteral("settings.txt"), "[MY NAME             ]=../../EVE\r\n");
    folder.addLog(QStringLiteral("logtemp.txt"), "x");
    Answers answers;
    bool editorStarts = false;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers,
                     [&](const QString &) { return editorStarts; }, {});
    QVERIFY(viewer.start());

    // A name cannot take the file out of the folder.
    const QString path = viewer.savePrint();
    // Slashes in the name become underscores and letters become lower case, so ../../EVE gives
    // .__.__eve and the file stays in the export folder.
    QCOMPARE(path, folder.saved() + QStringLiteral("/QMlog-.__.__eve-logtemp.txt"));
    QVERIFY(QFile::exists(path));
    // The file is there; the editor that would not start is told as such.
    QCOMPARE(answers.messages, QStringList{QDir::toNativeSeparators(path) +
                                           QStringLiteral("\r\nwas saved, but no text editor "
                                                          "could be started.")});

    // The saved-messages folder cannot be made: a file stands in its way.
    answers.messages.clear();
    QVERIFY(QDir(folder.saved()).removeRecursively());
    // A plain file at the export folder's path makes creating the folder fail, whatever the editor
    // callback would return.
    folder.write(QStringLiteral("docs/QMmessages"), "a file");
    editorStarts = true;
    QCOMPARE(viewer.savePrint(), QString());
    QCOMPARE(answers.messages, QStringList{QStringLiteral("Cannot create file")});

    // Nothing shown: nothing to save.
    answers.messages.clear();
    viewer.refresh();
    QCOMPARE(viewer.savePrint(), QString());
    QVERIFY(answers.messages.isEmpty());
}

void TestLogViewer::openSavedFolder()
{
    Folder folder;
    Answers answers;
    QStringList opened;
    bool starts = true;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, [&](const QString &path) {
        opened.append(path);
        return starts;
    });
    QVERIFY(viewer.start());
    // The viewer creates the export folder before handing it to the folder opener, even when there
    // are no logs to list.
    QVERIFY(viewer.openSavedFolder());
    QCOMPARE(opened, QStringList{folder.saved()});
    QVERIFY(QFileInfo(folder.saved()).isDir());
    QVERIFY(answers.messages.isEmpty());

    starts = false;
    // When the opener reports failure, the viewer says Cannot find folder and returns false.
    QVERIFY(!viewer.openSavedFolder());
    QCOMPARE(answers.messages, QStringList{QStringLiteral("Cannot find folder")});
}

// Runs every test slot without a QApplication object; the moc include after it supplies the
// class's meta-object code.
QTEST_APPLESS_MAIN(TestLogViewer)
#include "test_logviewer.moc"

#ifdef Q_OS_UNIX
namespace
{
QByteArray local(const QString &path)
{
    // The path as file-system bytes, so names that are not UTF-8 reach the POSIX calls unchanged.
    return QFile::encodeName(path);
}

bool writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    // POSIX calls use the name's bytes as given; the function returns false when the file cannot
    // be opened, and true only when every byte is written and the close succeeds.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}
} // namespace
#endif

// The logs folder lists only the regular files in it, by the bytes of their names: a link is
// never followed (out of the folder or anywhere else), a FIFO or a device is never opened,
// and a name that is not valid UTF-8 is listed, shown, searched and deleted like any other.
void TestLogViewer::onlyRegularFilesAreListed_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("listed");

    QTest::newRow("regular file") << QByteArray("log080612103015.txt") << "file" << true;
    QTest::newRow("name not valid UTF-8") << QByteArray("log\xff\xfe 1.txt") << "file" << true;
    QTest::newRow("Windows-1252 name, upper-case end")
        << QByteArray("caf\xe9 notes.TXT") << "file" << true;
    QTest::newRow("FIFO") << QByteArray("aaa.txt") << "fifo" << false;
    QTest::newRow("link out of the folder")
        << QByteArray("log000101000000.txt") << "link out" << false;
    // aaa.txt sorts ahead of zz.txt, so this link is met first when rows are read in order.
    QTest::newRow("link to a FIFO, sorting first") << QByteArray("aaa.txt") << "link fifo" << false;
    QTest::newRow("link to a device") << QByteArray("dev.txt") << "link device" << false;
    // Even a link to a file inside the logs folder is left out: what counts is the entry's own
    // type, not what it points to.
    QTest::newRow("link to a file in the folder") << QByteArray("copy.txt") << "link in" << false;
    QTest::newRow("dangling link") << QByteArray("gone.txt") << "link gone" << false;
    QTest::newRow("folder") << QByteArray("folder.txt") << "folder" << false;
}

void TestLogViewer::onlyRegularFilesAreListed()
{
#ifndef Q_OS_UNIX
    QSKIP("links, FIFOs and names of any bytes are a Unix matter");
#else
    QFETCH(QByteArray, name);
    QFETCH(QString, kind);
    QFETCH(bool, listed);

    Folder folder;
    const QByteArray logs = local(folder.logs());
    const QByteArray entry = logs + '/' + name;
    // Files holding secret are placed outside the logs folder and, under a name not ending in
    // .txt, inside it; a FIFO is made outside as a link target.
    const QByteArray outside = local(folder.dir.filePath(QStringLiteral("secret.txt")));
    QVERIFY(writeRaw(outside, "root:x:0:0 secret\n"));
    QVERIFY(writeRaw(logs + "/inside.dat", "inside secret\n"));
    const QByteArray fifo = local(folder.dir.filePath(QStringLiteral("pipe")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    if (kind == QLatin1String("file"))
        QVERIFY(writeRaw(entry, "first hit\nsecond"));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(entry.constData(), 0600), 0);
    else if (kind == QLatin1String("link out"))
        QCOMPARE(::symlink(outside.constData(), entry.constData()), 0);
    else if (kind == QLatin1String("link fifo"))
        QCOMPARE(::symlink(fifo.constData(), entry.constData()), 0);
    else if (kind == QLatin1String("link device"))
        QCOMPARE(::symlink("/dev/zero", entry.constData()), 0);
    else if (kind == QLatin1String("link in"))
        QCOMPARE(::symlink("inside.dat", entry.constData()), 0);
    else if (kind == QLatin1String("link gone"))
        QCOMPARE(::symlink("nothing.dat", entry.constData()), 0);
    else if (kind == QLatin1String("folder"))
        QCOMPARE(::mkdir(entry.constData(), 0700), 0);
    // A regular log beside it, so that the listing has something either way.
    QVERIFY(writeRaw(logs + "/zz.txt", "last\n"));

    Answers answers;
    answers.reply = Prompter::Answer::Yes;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    // zz.txt is the last row either way; the entry under test adds a row only when it is listed.
    QCOMPARE(viewer.rows().size(), listed ? 2 : 1);
    QCOMPARE(viewer.rows().last().fileName, QStringLiteral("zz.txt"));
    viewer.setSearchText(QStringLiteral("secret"));
    viewer.searchAll();
    // secret is in none of the listed files, so Not Found shows that no link or FIFO was read.
    QCOMPARE(viewer.resultLabel(), QStringLiteral("Not Found "));
    if (!listed)
        return;

    const LogRow row = viewer.rows().first();
    QCOMPARE(row.fileName, QFile::decodeName(name));
    // localPath keeps the name's raw bytes, while fileName is their decoding for display.
    QCOMPARE(row.localPath, entry);
    viewer.setSearchText(QStringLiteral("HIT"));
    // Showing zz.txt, the last row, makes the next click start at row 0, the entry under test.
    viewer.showFile(1);
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 0);
    QCOMPARE(viewer.shownText(), QStringLiteral("first hit\r\nsecond\r\n"));
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Messages in log file: ") + row.fileName);
    // hit starts at 6 in first hit; the LF after it was turned into CR LF in the shown text.
    QCOMPARE(viewer.marks(), QList<qsizetype>{6});
    viewer.deleteLogFile();
    QVERIFY(answers.messages.last().endsWith(QStringLiteral("has been Deleted.")));
    struct stat info {
    };
    // lstat fails because the entry itself is gone from the folder.
    QCOMPARE(::lstat(entry.constData(), &info), -1);
    QCOMPARE(viewer.rows().size(), 1);
#endif
}

// A listed log replaced by a FIFO before it is opened: the viewer does not wait for a
// writer, it says the file cannot be read.
void TestLogViewer::fileTurnedIntoAFifoDoesNotBlock()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are a Unix matter");
#else
    Folder folder;
    folder.addLog(QStringLiteral("log080612103015.txt"), "one");
    folder.addLog(QStringLiteral("log080613103015.txt"), "two");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    const QByteArray path = local(folder.log(QStringLiteral("log080613103015.txt")));
    // The file is swapped for a FIFO after start() has listed it, so its row remains.
    QCOMPARE(::unlink(path.constData()), 0);
    QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    viewer.showFile(1);
    QCOMPARE(viewer.shownText(), QString());
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Cannot read log file: log080613103015.txt"));
    viewer.setSearchText(QStringLiteral("two"));
    viewer.showFile(0);
    // The search across files passes the FIFO too, and ends with Not Found instead of waiting on
    // it.
    viewer.searchAll();
    QCOMPARE(viewer.resultLabel(), QStringLiteral("Not Found "));
#endif
}

namespace
{
// Numbered lines of about 100 bytes, CR LF ended, `bytes` in all at least.
QByteArray numberedLines(qint64 bytes)
{
    QByteArray out;
    // The extra 128 bytes cover the one line by which the loop overshoots, since it stops only
    // after passing bytes.
    out.reserve(bytes + 128);
    // Each line is a 34-character prefix, the number, 60 dots and CR LF, about 97 to 102 bytes.
    for (int i = 0; out.size() < bytes; ++i)
        out += QByteArray("06-12-08:10:29a:Msg from BOB line ") + QByteArray::number(i) +
               QByteArray(60, '.') + "\r\n";
    return out;
}
} // namespace

// A log much larger than what fits on screens is not read whole: what is shown is one part of
// it, whole lines from its start.
void TestLogViewer::bigLogShowsOnlyAPart()
{
    Folder folder;
    // Three times the 8 Mi-character bound on shown text that is checked below.
    const QByteArray big = numberedLines(24 * 1024 * 1024);
    folder.addLog(QStringLiteral("log080612103015.txt"), big);
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    QVERIFY(viewer.start());
    const QString shown = viewer.shownText();
    QVERIFY(!shown.isEmpty());
    QVERIFY2(shown.size() <= 8 * 1024 * 1024, qPrintable(QString::number(shown.size())));
    // The part ends on a whole line, the dots and CR LF of one line, and it is a prefix of the
    // file.
    QVERIFY(shown.endsWith(QLatin1String(".\r\n")));
    QVERIFY(QString::fromLatin1(big).startsWith(shown));
    viewer.setSearchText(QStringLiteral("BOB line 0."));
    QCOMPARE(viewer.marks(), QList<qsizetype>{25});
}

// Part by part, the log is shown whole, each line once and in order; the status line says
// which part is shown.
void TestLogViewer::bigLogPartByPart()
{
    Folder folder;
    // Lines of every length around the part's end, a lone CR and a lone LF among them.
    QByteArray log;
    for (int i = 0; i < 300; ++i)
        log += QByteArray(i % 37, char('a' + i % 26)) + (i % 50 == 7   ? "\r"
                                                         : i % 50 == 9 ? "\n"
                                                                       : "\r\n");
    // The last line has no end and must still come out with one.
    log += "no line end at the end";
    folder.addLog(QStringLiteral("log080612103015.txt"), log);
    folder.addLog(QStringLiteral("log080613103015.txt"), "small");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    // The part size is set before start(), so the first file is already shown in parts.
    viewer.setPartBytes(256);
    QVERIFY(viewer.start());
    QVERIFY(viewer.partCount() > 10);
    QCOMPARE(viewer.shownPart(), 0);
    QString whole;
    for (int part = 0; part < viewer.partCount(); ++part) {
        viewer.showPart(part);
        QCOMPARE(viewer.shownPart(), part);
        QCOMPARE(viewer.statusLine(), QStringLiteral(" Messages in log file: log080612103015.txt "
                                                     "(part %1 of %2)")
                                          .arg(part + 1)
                                          .arg(viewer.partCount()));
        QVERIFY(viewer.shownText().endsWith(QLatin1String("\r\n")));
        // Parts end on a line end, so a part may exceed partBytes; the check allows up to twice
        // that.
        QVERIFY(viewer.shownText().size() <= 2 * viewer.partBytes());
        whole += viewer.shownText();
    }
    // Joined together, the parts equal the whole file's text, so no line is cut, lost or repeated
    // at a part boundary.
    QCOMPARE(whole, LogText::fromBytes(log));
    // Out of range: nothing changes.
    viewer.showPart(viewer.partCount());
    QCOMPARE(viewer.shownPart(), viewer.partCount() - 1);
    // A log of one part says nothing about parts.
    viewer.showFile(1);
    QCOMPARE(viewer.partCount(), 1);
    QCOMPARE(viewer.statusLine(), QStringLiteral(" Messages in log file: log080613103015.txt"));
}

// "Search All files" goes through a big log part by part and shows the part that holds the
// hit; the next click goes on after it, in the same log first.
void TestLogViewer::searchAllFindsThePartWithTheHit()
{
    Folder folder;
    QByteArray log;
    for (int i = 0; i < 200; ++i)
        log += "line " + QByteArray::number(i) + (i == 120 || i == 150 ? " needle" : "") + "\r\n";
    folder.addLog(QStringLiteral("log080612103015.txt"), "no");
    folder.addLog(QStringLiteral("log080613103015.txt"), log);
    folder.addLog(QStringLiteral("log080614103015.txt"), "a needle");
    Answers answers;
    LogViewer viewer(folder.dir.path(), folder.saved(), answers, {}, {});
    viewer.setPartBytes(100);
    QVERIFY(viewer.start());
    viewer.setSearchText(QStringLiteral("NEEDLE"));
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 1);
    QVERIFY(viewer.shownPart() > 0);
    QVERIFY(viewer.shownText().contains(QLatin1String("line 120 needle")));
    QCOMPARE(viewer.marks().size(), 1);
    const int first = viewer.shownPart();
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 1);
    QVERIFY(viewer.shownPart() > first);
    QVERIFY(viewer.shownText().contains(QLatin1String("line 150 needle")));
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 2);
    QCOMPARE(viewer.resultLabel(), QString());
    // After a hit in the last log the next click starts again from the first.
    viewer.searchAll();
    QCOMPARE(viewer.selectedRow(), 1);
    // After wrapping round, row 1 shows again the part that holds its first hit.
    QCOMPARE(viewer.shownPart(), first);
}
