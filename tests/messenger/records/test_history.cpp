// The history: the rows its writers build, trimming to 100, hist.dat byte for byte, texts
// that the file's quoted fields cannot hold as they are, damaged files, and what the
// window shows for a row.
#include "messenger/records/history.h"

#include "common/textfile.h"

#include <QtTest>

using Colour = ConversationColour::Colour;

// Needed so that HistoryRow can be a data column in display_data.
Q_DECLARE_METATYPE(HistoryRow)

namespace
{
// One fixed time for every row, so the stamp and date columns of each writer can be compared as
// literals.
const QDateTime kNow(QDate(2025, 12, 8), QTime(15, 4, 5));

// A sent row whose text carries its number, so that after trimming the tests can tell which rows
// survived.
HistoryRow numbered(int i)
{
    return History::sentRow(kNow, QStringLiteral("Bob"), QStringLiteral("message %1").arg(i), 0, 2);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // No expected file content equals "<missing>", so a file that cannot be opened fails the
    // comparison instead of reading as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text of the black runs, joined by '|'.
QString blackParts(const History::Display &display)
{
    // Collects the text of each black run in order; joining with '|' shows where one black stretch
    // ends and the next begins.
    QStringList parts;
    for (const auto &run : display.runs)
        if (run.colour == Colour::Black)
            parts.append(display.text.mid(run.start, run.length));
    return parts.join(QLatin1Char('|'));
}
} // namespace

class TestHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void receivedRowSplitsAtFirstPrompt_data();
    void receivedRowSplitsAtFirstPrompt();
    void writersFillTheirColumns();
    void selectNewestTrimsTo100();
    void saveWritesTheFileByteForByte();
    void saveTrimsAndSkipsEmptyList();
    void anyTextRoundTrips_data();
    void anyTextRoundTrips();
    void codeFourIsStoredAsAQuestionMark();
    void damagedFileLoadsWhatItCan_data();
    void damagedFileLoadsWhatItCan();
    void sentRowWithAHeadKeepsItsTextThroughSaves();
    void missingFileKeepsRows();
    void display_data();
    void display();

private:
    QString file() const { return dir_->filePath(QStringLiteral("hist.dat")); }
    // Recreated in init for every test and removed in cleanup, so each test writes a fresh
    // hist.dat.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestHistory::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestHistory::cleanup()
{
    dir_.reset();
}

// A received body is split at its first '>' that is followed by a blank: the head keeps the '>',
// and the text starts after the blank.
void TestHistory::receivedRowSplitsAtFirstPrompt_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("main");
    QTest::newRow("one line") << "BOB> hello"
                              << "BOB>"
                              << "hello";
    QTest::newRow("conversation: only the first prompt splits") << "BOB> hi\r\nME> yes\r\nBOB> ok"
                                                                << "BOB>"
                                                                << "hi\r\nME> yes\r\nBOB> ok";
    QTest::newRow("no prompt: empty head, whole body") << "hello there"
                                                       << ""
                                                       << "hello there";
    // The first '>' is followed by 'b', so the split falls at the second one: head "a>b>", text
    // "c".
    QTest::newRow("'>' without a blank is no prompt") << "a>b> c"
                                                      << "a>b>"
                                                      << "c";
}

void TestHistory::receivedRowSplitsAtFirstPrompt()
{
    QFETCH(QString, body);
    QFETCH(QString, head);
    QFETCH(QString, main);
    // The arguments are the time, the user, the body, the addressee and the caption.
    const HistoryRow row =
        History::receivedRow(kNow, QStringLiteral("Bob"), body, QStringLiteral("[ALL]"),
                             QStringLiteral("Bob Msg 03:04 pm"));
    QCOMPARE(row[HistoryRow::MessageHead], head);
    QCOMPARE(row[HistoryRow::MessageMain], main);
}

void TestHistory::writersFillTheirColumns()
{
    using R = HistoryRow;
    // Copies the row's columns into a list so that whole rows compare in one QCOMPARE.
    auto columns = [](const HistoryRow &row) {
        return QStringList(row.columns.begin(), row.columns.end());
    };

    // The columns in order: stamp, date, kind, user, head, text, then the addressee and further
    // fields, with the caption last.
    QCOMPARE(
        columns(History::receivedRow(kNow, QStringLiteral("Bob"), QStringLiteral("BOB> hi"),
                                     QStringLiteral("[ALL]"), QStringLiteral("Bob Msg 03:04 pm"))),
        (QStringList{"20251208150405", "12/08/25 03:04 pm", "From", "Bob", "BOB>", "hi", "[ALL]",
                     "", "", "Bob Msg 03:04 pm"}));
    // A sent row has no head and no caption, and its two numbers are stored as text.
    QCOMPARE(columns(History::sentRow(kNow, QStringLiteral("Front Desk"),
                                      QStringLiteral("Room ready"), 1, 3)),
             (QStringList{"20251208150405", "12/08/25 03:04 pm", "To", "Front Desk", "",
                          "Room ready", "", "1", "3", ""}));
    // A replied row puts the user and the reply in the columns after the text, and builds its
    // caption from the user and the time.
    QCOMPARE(columns(History::repliedRow(kNow, QStringLiteral("Bob"), QStringLiteral("BOB> free?"),
                                         QStringLiteral("yes"))),
             (QStringList{"20251208150405", "12/08/25 03:04 pm", "Replied to", "Bob", "BOB>",
                          "free?", "Bob", "yes", "", "Bob Msg 03:04 pm"}));
    // While away the user column comes from the speaker in the body, the caption from the
    // sender's directory name.
    const HistoryRow away = History::autoResponseRow(
        kNow, R::AutoRepTo, QStringLiteral("Robert"), QStringLiteral("DR BOB> back?"),
        QStringLiteral("[PC1\\ME]"), QStringLiteral("I'm away from my desk"));
    // The head "DR BOB>" gives the user "Dr Bob", the speaker's name in title case.
    QCOMPARE(columns(away), (QStringList{"20251208150405", "12/08/25 03:04 pm", "Auto Rep to",
                                         "Dr Bob", "DR BOB>", "back?", "[PC1\\ME]",
                                         "I'm away from my desk", "", "Robert Msg 03:04 pm"}));
    // Without a prompt in the body there is no speaker, so the user column stays empty.
    QCOMPARE(History::autoResponseRow(kNow, R::From, QStringLiteral("Bob"),
                                      QStringLiteral("no prompt"), QString(),
                                      QStringLiteral("Forward to: Ann"))[R::User],
             QString());
}

void TestHistory::selectNewestTrimsTo100()
{
    History history;
    QSignalSpy current(&history, &History::currentChanged);
    // 101 numbered rows, one more than the limit.
    for (int i = 1; i <= 101; ++i)
        history.addRow(numbered(i));
    // Adding alone does not trim (a sent row is shown as after a click) ...
    QCOMPARE(history.rows().size(), 101);
    // Each added row becomes current, so current is the last index.
    QCOMPARE(history.current(), 100);
    // ... showing the newest row does.
    history.selectNewest();
    // Trimming drops the oldest row, message 1, and current moves to the new last index.
    QCOMPARE(history.rows().size(), 100);
    QCOMPARE(history.rows().first()[HistoryRow::MessageMain], QStringLiteral("message 2"));
    QCOMPARE(history.current(), 99);
    // The last currentChanged emission carries the new index as its first argument.
    QCOMPARE(current.last().first().toInt(), 99);

    history.select(5);
    // After trimming, index 0 holds message 2, so index 5 holds message 7.
    QCOMPARE(history.currentRow()[HistoryRow::MessageMain], QStringLiteral("message 7"));
    history.select(100); // out of range: ignored
    QCOMPARE(history.current(), 5);
    history.clear();
    QVERIFY(history.rows().isEmpty());
    // An empty history has no current row.
    QCOMPARE(history.current(), -1);
}

void TestHistory::saveWritesTheFileByteForByte()
{
    History history;
    history.addRow(
        History::receivedRow(kNow, QStringLiteral("Bob"), QStringLiteral("BOB> say \"hi\"  "),
                             QStringLiteral("[PC1\\ME]"), QStringLiteral("Bob Msg 03:04 pm")));
    history.addRow(
        History::sentRow(kNow, QStringLiteral("Bob"), QStringLiteral("  Room ready"), 0, 2));
    // keepOnTop and anchor are the first and third fields of the options line; minimizeWithMain is
    // left off, which gives "1,0,1".
    history.setKeepOnTop(true);
    history.setAnchor(true);
    QVERIFY(history.save(file()));

    // The first line is the row count between blanks, and each row is ten quoted fields. The text
    // field holds the head, a blank and the trimmed text, with each double quote written as code
    // 4, so the sent row's empty head leaves one leading blank. "--END--" and a blank line close
    // the file.
    const QByteArray expected =
        " 2 \r\n"
        "1,0,1\r\n"
        "\"20251208150405\",\"12/08/25 03:04 pm\",\"From\",\"Bob\",\"BOB>\",\"BOB> say "
        "\x04hi\x04\",\"[PC1\\ME]\",\"\",\"\","
        "\"Bob Msg 03:04 pm\"\r\n"
        "\"20251208150405\",\"12/08/25 03:04 pm\",\"To\",\"Bob\",\"\",\" Room "
        "ready\",\"\",\"0\",\"2\",\"\"\r\n"
        "--END--\r\n"
        "\r\n";
    QCOMPARE(bytesOf(file()), expected);

    History loaded;
    QVERIFY(loaded.load(file()));
    QCOMPARE(loaded.rows().size(), 2);
    // On load the code 4 characters turn back into quotes, and the head and its blank are split
    // off again.
    QCOMPARE(loaded.rows().at(0)[HistoryRow::MessageMain], QStringLiteral("say \"hi\""));
    QCOMPARE(loaded.rows().at(1)[HistoryRow::MessageMain], QStringLiteral("Room ready"));
    QVERIFY(loaded.keepOnTop());
    QVERIFY(!loaded.minimizeWithMain());
    QVERIFY(loaded.anchor());
    // After a load the newest row is current.
    QCOMPARE(loaded.current(), 1);
}

void TestHistory::saveTrimsAndSkipsEmptyList()
{
    History history;
    for (int i = 1; i <= 150; ++i)
        history.addRow(numbered(i));
    // Saving trims as selectNewest does: 150 rows become the newest 100, from message 51 on.
    QVERIFY(history.save(file()));
    QCOMPARE(history.rows().size(), 100);
    QVERIFY(bytesOf(file()).startsWith(" 100 \r\n"));

    History loaded;
    QVERIFY(loaded.load(file()));
    QCOMPARE(loaded.rows(), history.rows());
    QCOMPARE(loaded.rows().first()[HistoryRow::MessageMain], QStringLiteral("message 51"));

    // After "Clear" a save leaves the last file alone, so its rows come back next time.
    const QByteArray before = bytesOf(file());
    loaded.clear();
    // The save reports success even though nothing is written.
    QVERIFY(loaded.save(file()));
    QCOMPARE(bytesOf(file()), before);
}

void TestHistory::anyTextRoundTrips_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    // Quotes, commas, line breaks inside fields, blanks at the ends, tabs and the end mark are all
    // things the file's quoted format must carry.
    const QStringList texts{QStringLiteral("plain"),
                            QStringLiteral("say \"hi\", then \"bye\""),
                            QStringLiteral("\"a, b\""),
                            QStringLiteral("two\r\nlines, one comma"),
                            QStringLiteral("\"\r\n\",\""),
                            QStringLiteral("  leading blanks and a tab\t"),
                            QStringLiteral("--END--"),
                            QStringLiteral("caf\u00e9 \u20ac5"),
                            QStringLiteral("code \x04 four, \"quote\" \x04\x04"),
                            QString()};
    // Column 0 is left out: it always holds the program's time stamp, and the reader takes
    // an empty first field for a blank line and "--END--" there for the end of the rows.
    const QList<int> columns{HistoryRow::Date,  HistoryRow::User,        HistoryRow::Addressee,
                             HistoryRow::Reply, HistoryRow::RecallIndex, HistoryRow::Caption};
    // Six columns times ten texts, each placed in a row of kind RepliedTo.
    for (int column : columns)
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("column %d, text %d", column, i)
                << column << HistoryRow::RepliedTo << texts.at(i);
    // The message text keeps everything but blanks at its ends, which the file trims.
    const QStringList messages{QStringLiteral("say \"hi\", then \"bye\""),
                               QStringLiteral("two\r\nlines"),
                               QStringLiteral("\"quoted\""),
                               QStringLiteral("--END--"),
                               QStringLiteral("x"),
                               QStringLiteral("\x04 at the ends \"and\" inside \x04")};
    // Each message is tried as a received row and as a sent row, 12 rows in all; messages with
    // blanks at their ends are absent because they would not compare equal after a save.
    for (const QString &kind : {HistoryRow::From, HistoryRow::To})
        for (int i = 0; i < messages.size(); ++i)
            QTest::addRow("message of %s, text %d", qPrintable(kind), i)
                << int(HistoryRow::MessageMain) << kind << messages.at(i);
}

void TestHistory::anyTextRoundTrips()
{
    QFETCH(int, column);
    QFETCH(QString, kind);
    QFETCH(QString, text);

    // A replied row fills every column, so the column under test is the only field that varies.
    HistoryRow row = History::repliedRow(kNow, QStringLiteral("Bob"),
                                         QStringLiteral("BOB> a \"b\""), QStringLiteral("reply"));
    row[HistoryRow::Kind] = kind;
    if (kind == HistoryRow::To)
        row[HistoryRow::MessageHead].clear();
    row[column] = text;
    // The tested row sits between two others, so a field that swallows or leaks text across row
    // ends shows up in its neighbours as well.
    History history;
    history.addRow(History::receivedRow(kNow, QStringLiteral("Ann"), QStringLiteral("ANN> before"),
                                        QString(), QString()));
    history.addRow(row);
    history.addRow(History::receivedRow(kNow, QStringLiteral("Ann"), QStringLiteral("no prompt"),
                                        QString(), QString()));
    QVERIFY(history.save(file()));

    History loaded;
    QVERIFY(loaded.load(file()));
    // Every column of every row must come back, compared as whole rows.
    QCOMPARE(loaded.rows(), history.rows());
}

// The file stands a double quote in as code 4, so a code 4 in a received text cannot be
// stored as itself: it is held, and stored, as "?" (as the code page's stand-in for a
// character it cannot carry), never read back as a quote.
void TestHistory::codeFourIsStoredAsAQuestionMark()
{
    History history;
    // Code 4 appears in the user, in the body's head and text, and in the addressee; each one is
    // held as '?'.
    history.addRow(History::receivedRow(
        kNow, QStringLiteral("Ann\x04"), QStringLiteral("ANN\x04> say \x04hi\""),
        QStringLiteral("[PC1\\ME]\x04"), QStringLiteral("Ann Msg")));
    const HistoryRow held = history.rows().first();
    QCOMPARE(held[HistoryRow::User], QStringLiteral("Ann?"));
    QCOMPARE(held[HistoryRow::MessageHead], QStringLiteral("ANN?>"));
    // The real double quote is kept; in the file it is the character written as code 4, next to
    // the '?'.
    QCOMPARE(held[HistoryRow::MessageMain], QStringLiteral("say ?hi\""));
    QCOMPARE(held[HistoryRow::Addressee], QStringLiteral("[PC1\\ME]?"));
    QVERIFY(history.save(file()));
    QVERIFY(bytesOf(file()).contains("say ?hi\x04"));

    History loaded;
    QVERIFY(loaded.load(file()));
    // The '?' reads back as '?', not as a quote, so the loaded rows match the held ones.
    QCOMPARE(loaded.rows(), history.rows());
}

void TestHistory::damagedFileLoadsWhatItCan_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("texts"); // column 5 of the rows loaded
    QTest::addColumn<bool>("keepOnTop");

    // Field 5 holds "BOB> one", so the loaded text is "one"; row2's " two" has an empty head and
    // loads as "two".
    const QByteArray row1 =
        "\"1\",\"d\",\"From\",\"Bob\",\"BOB>\",\"BOB> one\",\"\",\"\",\"\",\"c\"\r\n";
    const QByteArray row2 = "\"2\",\"d\",\"To\",\"Bob\",\"\",\" two\",\"\",\"0\",\"1\",\"\"\r\n";
    const QByteArray end = "--END--\r\n\r\n";

    QTest::newRow("intact") << " 2 \r\n1,0,0\r\n" + row1 + row2 + end << QStringList{"one", "two"}
                            << true;
    // The count on the first line is not relied on: rows are read up to the end mark whatever the
    // count says.
    QTest::newRow("count too high")
        << " 9 \r\n1,0,0\r\n" + row1 + row2 + end << QStringList{"one", "two"} << true;
    QTest::newRow("count too low")
        << " 1 \r\n1,0,0\r\n" + row1 + row2 + end << QStringList{"one", "two"} << true;
    QTest::newRow("count not a number")
        << "abc\r\n1,0,0\r\n" + row1 + row2 + end << QStringList{"one", "two"} << true;
    // Without the end mark, the rows are read to the end of the file.
    QTest::newRow("no end mark") << " 2 \r\n1,0,0\r\n" + row1 + row2 << QStringList{"one", "two"}
                                 << true;
    // A field cut off in the middle of its text keeps what it has, "tw", and the row still loads.
    QTest::newRow("truncated inside the second row's text")
        << " 2 \r\n1,0,0\r\n" + row1 + "\"2\",\"d\",\"To\",\"Bob\",\"\",\" tw"
        << QStringList{"one", "tw"} << true;
    // A row cut off before its kind field is dropped.
    QTest::newRow("truncated before the second row's kind")
        << " 2 \r\n1,0,0\r\n" + row1 + "\"2\",\"d" << QStringList{"one"} << true;
    // An options line with a single field is enough to set keepOnTop.
    QTest::newRow("short options line")
        << " 2 \r\n1\r\n" + row1 + row2 + end << QStringList{"one", "two"} << true;
    // With no options line there are no rows and the options keep their defaults, but the load
    // still succeeds.
    QTest::newRow("options missing") << QByteArray(" 2 \r\n") << QStringList{} << false;
    QTest::newRow("blank lines between rows")
        << " 2 \r\n1,0,0\r\n" + row1 + "\r\n\r\n" + row2 + end << QStringList{"one", "two"} << true;
    // The lines up to and including the row end in a lone LF, and the row is still read.
    QTest::newRow("LF line ends") << QByteArray(" 2 \n1,0,0\n") +
                                         QByteArray(row1).replace('\r', "") + end
                                  << QStringList{"one"} << true;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << false;
    // The length 9 is given so that the leading NUL byte is kept in the data.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\"\x04,,\r\n\"", 9) << QStringList{}
                                 << false;
    // The text field does not begin with the head "BOB>", so the whole field is taken as the text.
    QTest::newRow("text field without its head") << " 1 "
                                                    "\r\n0,0,0\r\n\"1\",\"d\",\"From\",\"Bob\","
                                                    "\"BOB>\",\"edited\",\"\",\"\",\"\",\"c\"\r\n" +
                                                        end
                                                 << QStringList{"edited"} << false;
}

void TestHistory::damagedFileLoadsWhatItCan()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, texts);
    QFETCH(bool, keepOnTop);
    // The test fails if the damaged content cannot be put on disk exactly as given.
    QVERIFY(writeBytes(file(), content));

    History history;
    // The load must replace this row even when the file yields no rows at all.
    history.addRow(numbered(1)); // replaced by whatever the file holds
    QVERIFY(history.load(file()));
    QStringList loaded;
    for (const HistoryRow &row : history.rows())
        loaded.append(row[HistoryRow::MessageMain]);
    QCOMPARE(loaded, texts);
    QCOMPARE(history.keepOnTop(), keepOnTop);
    // The last loaded row is current, or -1 when no row was loaded.
    QCOMPARE(history.current(), int(texts.size()) - 1);
}

// A "To" row has no head; one that a damaged file gives it must not creep into the text
// with every save (found by fuzzing).
void TestHistory::sentRowWithAHeadKeepsItsTextThroughSaves()
{
    // The file has the head "ME>" even though the kind is "To".
    QVERIFY(writeBytes(file(),
                       " 1 \r\n0,0,0\r\n\"20251208150405\",\"12/08/25 03:04 pm\",\"To\","
                       "\"Bob\",\"ME>\",\" Room ready\",\"\",\"0\",\"2\",\"\"\r\n--END--\r\n\r\n"));
    // Three rounds of load and save: each time the text must stay "Room ready" instead of taking
    // on the head.
    for (int save = 0; save < 3; ++save) {
        History history;
        QVERIFY(history.load(file()));
        QCOMPARE(history.rows().size(), 1);
        QCOMPARE(history.rows().at(0)[HistoryRow::MessageMain], QStringLiteral("Room ready"));
        QVERIFY(history.save(file()));
    }
}

void TestHistory::missingFileKeepsRows()
{
    History history;
    history.addRow(numbered(1));
    // A missing file is not an error: load returns true and the rows stay.
    QVERIFY(history.load(file()));
    QCOMPARE(history.rows().size(), 1);
    // A file that exists but cannot be read is an error and changes nothing either.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("hist.dat")));
    QVERIFY(!history.load(file()));
    QCOMPARE(history.rows().size(), 1);
}

void TestHistory::display_data()
{
    QTest::addColumn<HistoryRow>("row");
    // The view is stored as an int and converted back in display.
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("black");

    const QString conversation = QStringLiteral("BOB> free?\r\nME> yes\r\nBOB> ok");
    const HistoryRow received = History::receivedRow(kNow, QStringLiteral("Bob"), conversation,
                                                     QStringLiteral("[PC1\\ME]"), QString());
    // The newest view shows the body with its blank after the head, and the own line is black.
    QTest::newRow("received, newest")
        << received << int(History::View::Newest) << "BOB> free?\r\nME> yes\r\nBOB> ok"
        << "ME> yes\r\n";
    // The clicked view joins head and text without a blank, as in "BOB>free?", and the colouring
    // still finds the speaker.
    QTest::newRow("received, clicked: head and text joined")
        << received << int(History::View::Clicked) << "BOB>free?\r\nME> yes\r\nBOB> ok"
        << "ME> yes\r\n";

    const HistoryRow replied =
        History::repliedRow(kNow, QStringLiteral("Bob"), conversation, QStringLiteral("see you"));
    // The own reply is appended on a new line under the own name as passed, "Me", and is black to
    // the end.
    QTest::newRow("replied: own reply appended, black to the end")
        << replied << int(History::View::Newest)
        << "BOB> free?\r\nME> yes\r\nBOB> ok\r\nMe> see you"
        << "ME> yes\r\n|Me> see you";

    const HistoryRow sent =
        History::sentRow(kNow, QStringLiteral("Bob"), QStringLiteral("Room ready"), 0, 1);
    // A sent row is shown under the own name in upper case, "ME", and is black throughout.
    QTest::newRow("sent: own name upper case, all black")
        << sent << int(History::View::Clicked) << "ME> Room ready"
        << "ME> Room ready";
}

void TestHistory::display()
{
    QFETCH(HistoryRow, row);
    QFETCH(int, view);
    QFETCH(QString, text);
    QFETCH(QString, black);
    // Every row is shown with "Me" as the own name.
    const History::Display shown = History::display(row, QStringLiteral("Me"), History::View(view));
    QCOMPARE(shown.text, text);
    QCOMPARE(blackParts(shown), black);
}

QTEST_APPLESS_MAIN(TestHistory)
#include "test_history.moc"
