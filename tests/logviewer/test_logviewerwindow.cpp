/*
 * Drives a real LogViewerWindow over log files written into a temporary directory, checking
 * captions, the file list, the text pane, search marks, accessible names and the part buttons.
 * Each test builds a Program fixture, writes its logs with addLog, sets partBytes if needed, and
 * only then calls start, which builds the viewer and its window. Controls are found by object name
 * and driven with QTest clicks and keys. Marks are read back as the pane's red-on-markBackground
 * extra selections. Accessible text is read back through QAccessible interfaces.
 */
#include "common/translations.h"
#include "logviewer/logviewer.h"
#include "logviewer/ui/logviewerwindow.h"
#include "tests/support/widgets/controls.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

namespace
{
// Answers every prompt from the viewer: each question gets the answer in reply, each message text
// is recorded, and each input request is refused by returning false.
class Answers final : public Prompter
{
public:
    // Yes by default, so any confirmation goes through; a test sets No to check that a refusal
    // leaves things as they were.
    Answer reply = Answer::Yes;
    // Only the first argument of each message is kept; the second is dropped.
    QStringList messages;
    void message(const QString &text, const QString &) override { messages.append(text); }
    Answer question(const QString &, const QString &, bool) override { return reply; }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        return false;
    }
};

// One viewer and its window over a private temporary directory; logs go under its "logs" folder
// and saved messages under "saved".
struct Program : Controls::InWindow {
    QTemporaryDir dir;
    Answers answers;
    // The window is declared after the viewer, so it is destroyed first and never outlives the
    // viewer it was built on.
    std::unique_ptr<LogViewer> viewer;
    std::unique_ptr<LogViewerWindow> window;

    // Writes the bytes as given, with no line-end conversion, so tests control CR LF, lone CR and
    // control bytes exactly; a file that fails to open is silently left out.
    void addLog(const QString &name, const QByteArray &bytes)
    {
        // mkpath also succeeds when the folder already exists, so repeated calls are harmless.
        QDir(dir.path()).mkpath(QStringLiteral("logs"));
        QFile file(dir.filePath(QStringLiteral("logs/") + name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    // Read only by start, so it must be set before start is called; zero or less leaves the
    // viewer's own part size.
    qint64 partBytes = 0; // 0: the viewer's own
    bool start()
    {
        // Both openers are default-constructed.
        viewer = std::make_unique<LogViewer>(dir.path(), dir.filePath(QStringLiteral("saved")),
                                             answers, LogViewer::Opener{}, LogViewer::Opener{});
        if (partBytes > 0)
            viewer->setPartBytes(partBytes);
        // The window is built and shown before viewer->start, so whatever start loads arrives in a
        // window that is already on screen.
        window = std::make_unique<LogViewerWindow>(*viewer);
        window->show();
        // The result of the viewer's start is what each test checks with QVERIFY.
        return viewer->start();
    }
    const QObject *lookedInto() const override { return window.get(); }
    // What a screen reader reads of a control.
    QString spoken(const char *name, QAccessible::Text text = QAccessible::Name) const
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child<QWidget>(name));
        // A control without an accessible interface yields a marker text, so a comparison fails
        // with a readable value instead of dereferencing null.
        return iface ? iface->text(text) : QStringLiteral("(no interface)");
    }
    // Texts of the search marks in the pane, in the order of its extra selections; selections in
    // other colours are skipped.
    QStringList marked() const
    {
        QStringList out;
        for (const QTextEdit::ExtraSelection &s :
             child<QPlainTextEdit>("textPane")->extraSelections()) {
            // A selection counts as a mark only if both its red foreground and the window's mark
            // background match.
            if (s.format.foreground().color() == QColor(Qt::red) &&
                s.format.background().color() == LogViewerWindow::markBackground())
                out.append(s.cursor.selectedText());
        }
        return out;
    }
};
} // namespace

class TestLogViewerWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controls();
    void listAndShownFile();
    void marksAsYouType();
    void marksFollowTheScroll();
    void marksInAFileThatIsNoText();
    void marksOnALineLongerThanTheView();
    void theCurrentHitIsTheSelection();
    void statusLinesAreHeard();
    void searchAllSelectsTheRow();
    void deleteRemovesTheRow();
    void partButtons();
    void captionsInTheDesktopsLanguage_data();
    void captionsInTheDesktopsLanguage();
};

void TestLogViewerWindow::controls()
{
    Program program;
    program.addLog(QStringLiteral("logtemp.txt"), "x");
    QVERIFY(program.start());
    // The title is built from the three version macros joined by dots.
    QCOMPARE(program.window->windowTitle(), QStringLiteral("Log Viewer v%1.%2.%3")
                                                .arg(VT_VERSION_MAJOR)
                                                .arg(VT_VERSION_MINOR)
                                                .arg(VT_VERSION_PATCH));
    // Each button's visible caption must also be its accessible name.
    const QList<QPair<const char *, QString>> buttons = {
        {"searchAllButton", QStringLiteral("Search All files")},
        {"deleteButton", QStringLiteral("Delete Log File")},
        {"refreshButton", QStringLiteral("Refresh")},
        {"savePrintButton", QStringLiteral("Save / Print")},
        {"openSavedButton", QStringLiteral("Open Saved msgs folder")},
        {"closeButton", QStringLiteral("Close")}};
    // Structured binding over the pairs; a missing button fails with its object name as the
    // message.
    for (const auto &[name, caption] : buttons) {
        auto *button = program.child<QPushButton>(name);
        QVERIFY2(button, name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(program.spoken(name), caption);
    }
    auto *search = program.child<QLineEdit>("searchText");
    QVERIFY(search);
    QCOMPARE(search->toolTip(), QStringLiteral("Enter text to search for here"));
    // Named by the frame it stands in, the tooltip as the description.
    QCOMPARE(program.spoken("searchText"), QStringLiteral("Search for:"));
    QCOMPARE(program.spoken("searchText", QAccessible::Description),
             QStringLiteral("Enter text to search for here"));
    // The list keeps each file's path in Qt::UserRole of column 0 rather than in a column.
    auto *list = program.child<QTreeWidget>("fileList");
    QVERIFY(list);
    QCOMPARE(list->accessibleName(), QStringLiteral("Select Log File"));
    // The shown columns only: a hidden one would still be read out, path and all.
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Date Saved"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Time"));
    QVERIFY(list->topLevelItem(0)
                ->data(0, Qt::UserRole)
                .toString()
                .endsWith(QStringLiteral("logtemp.txt")));
    QVERIFY(program.child<QLabel>("statusLine"));
    auto *result = program.child<QLabel>("resultLabel");
    QVERIFY(result);
    // The result in bold dark red, and no control under Qt's style-sheet style (each one it
    // polishes costs memory and time).
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor(0xc0, 0x00, 0x00));
    QVERIFY(result->font().bold());
    // The window itself is added, since findChildren returns only its descendants.
    QList<QWidget *> controls = program.window->findChildren<QWidget *>();
    controls.append(program.window.get());
    for (const QWidget *control : std::as_const(controls))
        QVERIFY2(!control->style()->inherits("QStyleSheetStyle"),
                 qPrintable(control->objectName()));

    // Close hides the window; the test checks visibility, not destruction.
    program.child<QPushButton>("closeButton")->click();
    QVERIFY(!program.window->isVisible());
}

void TestLogViewerWindow::listAndShownFile()
{
    Program program;
    program.addLog(QStringLiteral("logtemp.txt"), "current\r\n");
    // Two logs: the current one and one whose name carries its date and time.
    program.addLog(QStringLiteral("log080612103015.txt"), "first line\nsecond line\n");
    QVERIFY(program.start());
    auto *list = program.child<QTreeWidget>("fileList");
    QCOMPARE(list->topLevelItemCount(), 2);
    // The expected texts match the name's digits read in pairs as year, month, day, hour, minute:
    // 08 06 12 10 30 gives "Jun 12, 08 (Thu)" and "10:30 am".
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Jun 12, 08 (Thu)"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("10:30 am"));
    // The current log is listed after the dated one, with a dash line in the time column.
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Current Log"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("-----------"));
    // At start the first row is selected and its file is shown.
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    auto *pane = program.child<QPlainTextEdit>("textPane");
    // LF line ends become line breaks, and the final line end leaves no empty line.
    QCOMPARE(pane->toPlainText(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(program.child<QLabel>("statusLine")->text(),
             QStringLiteral(" Messages in log file: log080612103015.txt"));
    QVERIFY(program.child<QPushButton>("deleteButton")->isEnabled());

    // A click on the current log shows it and disables Delete.
    const QRect rect = list->visualItemRect(list->topLevelItem(1));
    // A real mouse click at the row's centre, so selection goes through the view as a user's
    // would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(pane->toPlainText(), QStringLiteral("current"));
    QCOMPARE(program.child<QLabel>("statusLine")->text(),
             QStringLiteral(" Messages in log file: logtemp.txt"));
    QVERIFY(!program.child<QPushButton>("deleteButton")->isEnabled());

    // Refresh rebuilds the list with no row selected, so the pane is empty and Delete stays
    // disabled.
    program.child<QPushButton>("refreshButton")->click();
    QCOMPARE(list->currentItem(), nullptr);
    QCOMPARE(pane->toPlainText(), QString());
    QCOMPARE(program.child<QLabel>("statusLine")->text(), QStringLiteral("No file selected"));
    QVERIFY(!program.child<QPushButton>("deleteButton")->isEnabled());
}

void TestLogViewerWindow::marksAsYouType()
{
    Program program;
    // Several lines before the hits, so that the CR LF of each shifts the marks if mapped wrong.
    program.addLog(QStringLiteral("log080612103015.txt"),
                   "06-12-08:10:29a:Msg from BOB\t\r\nhello\r\n---\r\n"
                   "06-12-08:10:30a:Msg to   BOB\t\r\nHello Bob, hello again\r\n---\r\n");
    QVERIFY(program.start());
    auto *search = program.child<QLineEdit>("searchText");
    auto *result = program.child<QLabel>("resultLabel");

    QTest::keyClicks(search, QStringLiteral("hel"));
    // Matching ignores case: "hel" hits "hello", "Hello" and "hello" in that order, and no text in
    // the header lines.
    QCOMPARE(program.marked(), QStringList({"hel", "Hel", "hel"}));
    QTest::keyClicks(search, QStringLiteral("lo b"));
    // Keys are appended, so the search is now "hello b", which only "Hello Bob" matches across the
    // space.
    QCOMPARE(program.marked(), QStringList({"Hello B"}));
    QCOMPARE(result->text(), QString());
    // Appending x gives "hello bx", which has no hit, so all marks go and the result label says
    // Not Found.
    QTest::keyClicks(search, QStringLiteral("x"));
    QCOMPARE(program.marked(), QStringList());
    QCOMPARE(result->text(), QStringLiteral("Not Found"));
    // An empty search clears both the marks and the result label.
    search->clear();
    QCOMPARE(program.marked(), QStringList());
    QCOMPARE(result->text(), QString());
    // The text is plain text: a pattern character is itself.
    QTest::keyClicks(search, QStringLiteral("b,"));
    QCOMPARE(program.marked(), QStringList({"b,"}));
}

void TestLogViewerWindow::marksFollowTheScroll()
{
    Program program;
    QByteArray big;
    // 3000 entries of three lines each make a log long enough to be loaded in slices.
    for (int i = 0; i < 3000; ++i)
        big += QStringLiteral("06-12-08:10:29a:Msg from BOB\t\r\nline %1 needle\r\n---\r\n")
                   .arg(i)
                   .toLatin1();
    program.addLog(QStringLiteral("log080612103015.txt"), big);
    QVERIFY(program.start());
    // A log this long goes into the pane in slices; the first is there at once.
    QVERIFY(!program.window->textLoaded());
    program.child<QLineEdit>("searchText")->setText(QStringLiteral("NEEDLE"));
    // The viewer counts all 3000 hits at once, although most of the text is not in the pane yet.
    QCOMPARE(program.viewer->marks().size(), 3000);
    QVERIFY(!program.marked().isEmpty());
    QSignalSpy complete(program.window.get(), &LogViewerWindow::textComplete);
    // Waits for textComplete, the signal that the last slice is in the pane.
    QVERIFY(complete.wait());
    QVERIFY(program.window->textLoaded());

    // Only the lines in view carry marks, and each mark is the word itself.
    const QStringList top = program.marked();
    QVERIFY(!top.isEmpty());
    QVERIFY(top.size() < 3000);
    for (const QString &text : top)
        QCOMPARE(text, QStringLiteral("needle"));
    auto *pane = program.child<QPlainTextEdit>("textPane");
    // Scrolling to the end must move the marks to the lines now in view.
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
    const QList<QTextEdit::ExtraSelection> bottom = pane->extraSelections();
    QVERIFY(!bottom.isEmpty());
    QCOMPARE(bottom.last().cursor.block().text(), QStringLiteral("line 2999 needle"));
    QCOMPARE(bottom.last().cursor.selectedText(), QStringLiteral("needle"));
}

void TestLogViewerWindow::marksInAFileThatIsNoText()
{
    Program program;
    // Control bytes, undefined code points and lone line ends before the hits must not move
    // the marks off the words.
    program.addLog(QStringLiteral("log080612103015.txt"),
                   QByteArray("a\x00"
                              "b\x0b"
                              "c\x0c"
                              "d\x1c"
                              "e\x81\x8d\rword\n\x7f\x1b[1mWORD\r\n",
                              28));
    QVERIFY(program.start());
    program.child<QLineEdit>("searchText")->setText(QStringLiteral("word"));
    // Two hits, one each side of the control bytes and lone CR and LF, and each mark must still
    // land on its own word.
    QCOMPARE(program.viewer->marks().size(), 2);
    QCOMPARE(program.marked(), QStringList({"word", "WORD"}));
}

void TestLogViewerWindow::marksOnALineLongerThanTheView()
{
    Program program;
    // A file with no line ends: one line of 100,000 characters, a hit every 10.
    QByteArray line;
    // 10,000 copies of a 10-byte piece give 100,000 characters with no line end and 10,000 hits.
    for (int i = 0; i < 10000; ++i)
        line += "abcd wxyz ";
    program.addLog(QStringLiteral("log080612103015.txt"), line);
    QVERIFY(program.start());
    program.child<QLineEdit>("searchText")->setText(QStringLiteral("WXYZ"));
    QCOMPARE(program.viewer->marks().size(), 10000);
    // Only the hits around the view are drawn, not every hit of the line.
    const QStringList marked = program.marked();
    QVERIFY(!marked.isEmpty());
    // The bound only shows that not all 10,000 hits are drawn; the exact number depends on the
    // view's size.
    QVERIFY(marked.size() < 2000);
    QCOMPARE(marked.first(), QStringLiteral("wxyz"));
}

// The current hit is the pane's selection, which a screen reader reads through the text
// interface; F3 and Shift+F3 step through the hits and wrap round, also to hits in slices of
// a long log that are not in the pane yet.
void TestLogViewerWindow::theCurrentHitIsTheSelection()
{
    Program program;
    QByteArray big;
    // Each entry is two lines here, with no separator line.
    for (int i = 0; i < 3000; ++i)
        big += QStringLiteral("06-12-08:10:29a:Msg from BOB\t\r\nline %1 needle\r\n")
                   .arg(i)
                   .toLatin1();
    program.addLog(QStringLiteral("log080612103015.txt"), big);
    QVERIFY(program.start());
    QVERIFY(!program.window->textLoaded());
    auto *pane = program.child<QPlainTextEdit>("textPane");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(pane);
    QVERIFY(iface && iface->textInterface());
    QAccessibleTextInterface *text = iface->textInterface();
    // The hit the selection is on, as a screen reader finds it: the line of the selection.
    auto selectedLine = [&]() -> QString {
        if (text->selectionCount() != 1)
            return QStringLiteral("(%1 selections)").arg(text->selectionCount());
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        if (text->text(start, end).compare(QLatin1String("needle"), Qt::CaseSensitive) != 0)
            return QStringLiteral("(selected: %1)").arg(text->text(start, end));
        if (text->cursorPosition() != end)
            return QStringLiteral("(caret %1, selection ends %2)")
                .arg(text->cursorPosition())
                .arg(end);
        int lineStart = 0;
        int lineEnd = 0;
        return text->textAtOffset(start, QAccessible::LineBoundary, &lineStart, &lineEnd).trimmed();
    };
    // Typing selects the first hit at once.
    QTest::keyClicks(program.child<QLineEdit>("searchText"), QStringLiteral("NEEDLE"));
    QCOMPARE(selectedLine(), QStringLiteral("line 0 needle"));
    // The keys are the window's, wherever its focus is.
    program.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    QTest::keyClick(program.window.get(), Qt::Key_F3);
    QCOMPARE(selectedLine(), QStringLiteral("line 1 needle"));
    // Two steps back from hit 1: one to hit 0 and one that wraps to the last hit.
    QTest::keyClick(program.window.get(), Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(program.window.get(), Qt::Key_F3, Qt::ShiftModifier);
    // Before the first is the last, whose slice comes in later.
    QSignalSpy complete(program.window.get(), &LogViewerWindow::textComplete);
    // The last hit may lie in a slice that is not loaded yet, so this waits for textComplete
    // unless loading has already finished.
    QVERIFY(program.window->textLoaded() || complete.wait());
    QCOMPARE(selectedLine(), QStringLiteral("line 2999 needle"));
    // Forward from the last hit wraps to the first.
    QTest::keyClick(program.window.get(), Qt::Key_F3);
    QCOMPARE(selectedLine(), QStringLiteral("line 0 needle"));
    // Every hit is still drawn as a mark in view, the current one too.
    QVERIFY(program.marked().contains(QStringLiteral("needle")));
    // A new search starts again at its first hit; no hit, no selection.
    program.child<QLineEdit>("searchText")->setText(QStringLiteral("line 7 "));
    QCOMPARE(text->selectionCount(), 1);
    QTest::keyClicks(program.child<QLineEdit>("searchText"), QStringLiteral("x"));
    QTest::keyClick(program.window.get(), Qt::Key_F3);
    QCOMPARE(program.viewer->marks().size(), 0);
    QCOMPARE(text->selectionCount(), 0);
}

// The status line and the result label are heard with the text they show, their purpose as
// the description.
void TestLogViewerWindow::statusLinesAreHeard()
{
    Program program;
    program.addLog(QStringLiteral("log080612103015.txt"), "hello");
    QVERIFY(program.start());
    auto *status = program.child<QLabel>("statusLine");
    auto *result = program.child<QLabel>("resultLabel");
    // The status line is heard as its current text, whatever that is.
    QCOMPARE(program.spoken("statusLine"), status->text());
    QVERIFY(!status->text().isEmpty());
    program.child<QLineEdit>("searchText")->setText(QStringLiteral("absent"));
    QCOMPARE(result->text(), QStringLiteral("Not Found"));
    QCOMPARE(program.spoken("resultLabel"), QStringLiteral("Not Found"));
    QCOMPARE(program.spoken("resultLabel", QAccessible::Description),
             QStringLiteral("Search result"));
    // After Refresh the spoken name follows the new status text.
    program.child<QPushButton>("refreshButton")->click();
    QCOMPARE(program.spoken("statusLine"), QStringLiteral("No file selected"));
}

void TestLogViewerWindow::searchAllSelectsTheRow()
{
    Program program;
    program.addLog(QStringLiteral("log080612103015.txt"), "nothing");
    // Only the middle of three dated logs holds the word; the search ignores case.
    program.addLog(QStringLiteral("log080613103015.txt"), "the crown is ready");
    program.addLog(QStringLiteral("log080614103015.txt"), "nothing");
    QVERIFY(program.start());
    auto *list = program.child<QTreeWidget>("fileList");
    auto *button = program.child<QPushButton>("searchAllButton");
    auto *result = program.child<QLabel>("resultLabel");
    QTest::keyClicks(program.child<QLineEdit>("searchText"), QStringLiteral("CROWN"));

    // Search All goes from the first row to the next file with a hit, shows its file with the
    // mark, and leaves the result label empty.
    button->click();
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QCOMPARE(program.marked(), QStringList{"crown"});
    QVERIFY(list->isVisible());
    QVERIFY(program.child<QPlainTextEdit>("textPane")->isVisible());
    QCOMPARE(result->text(), QString());
    // No override cursor may be left set once the search returns.
    QVERIFY(!QApplication::overrideCursor());

    // Past the last hit the current row moves to the last row and the result reads "Not Found "
    // with a trailing space.
    button->click();
    QCOMPARE(list->currentItem(), list->topLevelItem(2));
    QCOMPARE(result->text(), QStringLiteral("Not Found "));
    // A further search starts again from the top and finds the middle row.
    button->click();
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
}

void TestLogViewerWindow::deleteRemovesTheRow()
{
    Program program;
    program.addLog(QStringLiteral("log080612103015.txt"), "old");
    program.addLog(QStringLiteral("logtemp.txt"), "now");
    QVERIFY(program.start());
    // The dated log is selected at start, so Delete asks about it; the answer No keeps both rows.
    program.answers.reply = Prompter::Answer::No;
    program.child<QPushButton>("deleteButton")->click();
    auto *list = program.child<QTreeWidget>("fileList");
    QCOMPARE(list->topLevelItemCount(), 2);
    program.answers.reply = Prompter::Answer::Yes;
    program.child<QPushButton>("deleteButton")->click();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Current Log"));
    // Only a deletion that was done sends a message.
    QCOMPARE(program.answers.messages.size(), 1);
    QVERIFY(program.answers.messages.first().endsWith(QStringLiteral("has been Deleted.")));
}

// On a German or French desktop the window, its status line and what a screen reader hears
// of it are in that language.
void TestLogViewerWindow::captionsInTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each row is named after its language and control; the expected text is decoded from UTF-8
    // because of the accented characters.
    const auto row = [](const char *language, const char *name, const char *text) {
        QTest::addRow("%s %s", language, name) << language << name << QString::fromUtf8(text);
    };
    row("de", "deleteButton", "Datei löschen");
    row("de", "searchAllButton", "Alle durchsuchen");
    row("de", "closeButton", "Schließen");
    row("de", "searchText", "Suchen nach:");
    // The status line text includes the file name, here the only log.
    row("de", "statusLine", "Nachrichten in Protokolldatei: logtemp.txt");
    row("fr", "deleteButton", "Supprimer le journal");
    row("fr", "refreshButton", "Actualiser");
    row("fr", "fileList", "Choisir un journal");
    row("fr", "statusLine", "Messages du journal : logtemp.txt");
    // An English row checks the default captions.
    row("en", "deleteButton", "Delete Log File");
}

void TestLogViewerWindow::captionsInTheDesktopsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, text);
    // English is installed again when the test leaves, even when a failed check returns early, so
    // later tests see English captions.
    const auto english = qScopeGuard([] { Translations::install(QLocale(QLocale::English)); });
    // Installing English returns an empty string; any other language returns its own code.
    QCOMPARE(Translations::install(QLocale(language)), language == "en" ? QString() : language);
    Program program;
    program.addLog(QStringLiteral("logtemp.txt"), "x");
    QVERIFY(program.start());
    // Trimmed because a spoken text may carry padding, such as the status line's leading space.
    QCOMPARE(program.spoken(name.toLatin1().constData()).trimmed(), text);
}

// partButtons is declared in the class above, so defining it after the moc include still registers
// it as a test.
QTEST_MAIN(TestLogViewerWindow)
#include "test_logviewerwindow.moc"

// A log in parts: the buttons beside the status line step through them; a log of one part
// shows none.
void TestLogViewerWindow::partButtons()
{
    Program program;
    QByteArray log;
    // 30 lines of 8 or 9 bytes make 260 bytes, so with 100-byte parts the log has several parts;
    // their count is read from the viewer.
    for (int i = 0; i < 30; ++i)
        log += "line " + QByteArray::number(i) + "\r\n";
    program.addLog(QStringLiteral("log080612103015.txt"), log);
    program.addLog(QStringLiteral("logtemp.txt"), "now\r\n");
    program.partBytes = 100;
    QVERIFY(program.start());
    auto *previous = program.child<QPushButton>("previousPartButton");
    auto *next = program.child<QPushButton>("nextPartButton");
    auto *pane = program.child<QPlainTextEdit>("textPane");
    auto *status = program.child<QLabel>("statusLine");
    QVERIFY(previous && next);
    QCOMPARE(program.spoken("previousPartButton"), QStringLiteral("< Part"));
    QCOMPARE(program.spoken("previousPartButton", QAccessible::Description),
             QStringLiteral("Show the part of the log before this one"));
    QCOMPARE(program.spoken("nextPartButton"), QStringLiteral("Part >"));
    QVERIFY(previous->isVisible() && next->isVisible());
    // The first part is shown at start, so only Next is enabled.
    QVERIFY(!previous->isEnabled() && next->isEnabled());
    const int parts = program.viewer->partCount();
    QVERIFY(parts > 1);
    QVERIFY(pane->toPlainText().startsWith(QLatin1String("line 0\nline 1\n")));
    QStringList seen{pane->toPlainText()};
    // shownPart counts from 0 while the status line counts from 1, hence part + 1.
    for (int part = 1; part < parts; ++part) {
        next->click();
        QCOMPARE(program.viewer->shownPart(), part);
        QVERIFY(
            status->text().endsWith(QStringLiteral("(part %1 of %2)").arg(part + 1).arg(parts)));
        seen.append(pane->toPlainText());
    }
    QVERIFY(!next->isEnabled() && previous->isEnabled());
    // Joined by line breaks, the parts give back the whole log with CR LF as LF and no final line
    // end, so no line is lost or repeated where parts meet.
    QCOMPARE(
        seen.join(QLatin1Char('\n')),
        QString::fromLatin1(log).replace(QLatin1String("\r\n"), QLatin1String("\n")).chopped(1));
    previous->click();
    QCOMPARE(program.viewer->shownPart(), parts - 2);
    // Row 1 holds the current log, which has one part, so both buttons are hidden.
    program.viewer->showFile(1);
    QVERIFY(!previous->isVisible() && !next->isVisible());
}
