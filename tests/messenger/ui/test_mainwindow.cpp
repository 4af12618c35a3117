// The main window and the windows it owns, driven as a person would: the compose box's
// length notice, Enter and Ctrl+Enter under both settings, "Send to All Users", the
// quick-send buttons and their function keys, the exit dialog, a forward from a message
// window, the history window's recall, Clear and colours, and the log window's viewer.
// Datagrams are captured by the session's send hook, so no socket is opened.
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/message/messagewindow.h"
#include "tests/support/fixturetest.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/textcolour.h"
#include "tests/support/widgets/controls.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>

namespace
{
using namespace TestSupport::FromAnnAtPc1;

// Test fixture for the main window. It brings the session fixture with a scripted prompter, and
// the child lookups of Controls::InWindow. It owns the window host and the main window built on
// it.
struct Fixture : TestSupport::SessionFixture<TestSupport::ScriptedPrompter>, Controls::InWindow {
    // Declared before `window` because the main window keeps a reference to the host. Members are
    // destroyed in reverse order, so the window goes first and the host outlives it.
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> window;

    // The second argument is a fixed QDateTime, so the session is built with the same moment on
    // every run.
    Fixture()
        : SessionFixture(TestSupport::kAnnAtPc1, QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)))
    {
        // Prompts are answered with cancel by default. exitDialog, historyClearAsks and the
        // exit-question test set questionAnswer themselves before the click that asks.
        prompter.cancelEveryBox();
        // The directory is seeded with two identity=NAME entries before any window is built, so
        // every view starts from the same list of people.
        seedDirectory(QStringLiteral("ANN"),
                      {kBob + QStringLiteral("=BOB"), kCarl + QStringLiteral("=CARL")});
        windows = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        // The main window takes the host by reference; it is the host that later hands out the
        // message, history and log windows.
        window = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *windows);
        // Loads the buttons from the session's files after the window exists. controls() expects
        // the result from these: qb12 captioned EMERGENCY and qb8 without a caption.
        session.loadButtons();
        // The visible order matters: filesDroppedOnTheCompose ctrl-clicks item(1) on the "Users"
        // list and expects it to be Carl.
        session.directory().setVisibleUsers({QStringLiteral("Bob"), QStringLiteral("Carl")});
        // Shown here so that isVisible checks mean something and so that visualItemRect gives
        // points a mouse click can reach.
        window->show();
    }

    // Controls::InWindow resolves child<T>(name) under this object unless a window is passed as
    // the second argument, as in child<QTextEdit>("message", window).
    const QObject *lookedInto() const override { return window.get(); }
    // The compose box is the plain text edit named "messagetext"; its viewport is what receives
    // drops.
    QPlainTextEdit *compose() { return child<QPlainTextEdit>("messagetext"); }

    // Clicks a name on the "Users" tab, as a person picks a recipient.
    void clickUser(const QString &name)
    {
        // The list allows several picks. A click on an already selected name deselects it, which
        // historyDoubleClick uses.
        auto *list = child<QListWidget>("allusers");
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        // A QVERIFY failure here only returns from this helper, but it still marks the test as
        // failed.
        QVERIFY(!found.isEmpty());
        // Clicks the centre of the item's rectangle in the viewport, the same path a mouse takes,
        // so the window's selection handling runs.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.first()).center());
    }

    // A message from Bob arrives and is shown.
    MessageWindow *receive(const QString &body, const QString &recipient = kAnn)
    {
        // A received datagram is the sender's identity, then the recipient's identity, then the
        // body. By default it is addressed to Ann, the fixture's own identity.
        session.receiveQueue().enqueue(kBob + recipient + body);
        // One dispatcher tick takes the queued datagram and shows it, so the window can be looked
        // up right after.
        session.dispatcher().tick();
        // Scans slots 0 to RecallWindow-1, leaving out the recall window. It returns the first
        // visible one whose slot holds exactly this body, and nullptr if none does; callers
        // QVERIFY the pointer.
        for (int i = 0; i < PopupSlots::RecallWindow; ++i)
            if (windows->popup(i)->isVisible() && session.popupSlots().state(i).message == body)
                return windows->popup(i);
        return nullptr;
    }
};

using TestSupport::colourAt;
} // namespace

// Each test slot reaches the fixture through `f`.
class TestMainWindow : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private Q_SLOTS:
    void controls()
    {
        // The main window has no system frame; its own title band carries the buttons named
        // LumoButton*.
        QVERIFY(f->window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f->child<QPushButton>("LumoButton3")->toolTip(), QStringLiteral("Close"));
        // Captions and tab texts are compared exactly, including their trailing spaces and
        // padding.
        QCOMPARE(f->child<QLabel>("title")->text(), QStringLiteral("Vantrell Messenger "));
        auto *tabs = f->child<QTabWidget>("SSTab1");
        QCOMPARE(tabs->tabText(0), QStringLiteral(" Users   "));
        QCOMPARE(tabs->tabText(1), QStringLiteral(" Groups  "));
        QCOMPARE(f->child<QListWidget>("allusers")->toolTip(), QStringLiteral("Select Recipient"));
        // Each of the twelve quick-send buttons, qb1 to qb12, must exist.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(f->child<QPushButton>(qPrintable(QStringLiteral("qb%1").arg(i))));
        QCOMPARE(f->child<QPushButton>("qb12")->text(), QStringLiteral("EMERGENCY"));
        // A button whose slot has no caption stays disabled.
        QVERIFY(!f->child<QPushButton>("qb8")->isEnabled()); // no caption
        // The loop includes RecallWindow. Slots are named popup0, popup1 and so on, and the recall
        // slot is named "popuplast".
        for (int i = 0; i <= PopupSlots::RecallWindow; ++i)
            QCOMPARE(f->windows->popup(i)->objectName(), i == PopupSlots::RecallWindow
                                                             ? QStringLiteral("popuplast")
                                                             : QStringLiteral("popup%1").arg(i));
    }

    // The message windows are built when a message first needs one, with the options of the
    // moment; the ones not needed yet stay unbuilt, and the message is shown all the same.
    void messageWindowBuiltOnFirstMessage_data()
    {
        // The font size is a string because options().messageFontSize holds text. It is turned
        // into a number when compared with the point size.
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("defaults") << QStringLiteral("10") << false;
        QTest::newRow("large and on top") << QStringLiteral("16") << true;
    }
    void messageWindowBuiltOnFirstMessage()
    {
        QFETCH(QString, fontSize);
        QFETCH(bool, onTop);
        // Before any message arrives, no message window is built, the recall window included.
        for (int i = 0; i <= PopupSlots::RecallWindow; ++i)
            QVERIFY(!f->windows->popupBuilt(i));
        // The options are changed before the first message, so the window built for it must take
        // these values rather than the ones in place when the fixture was made.
        f->session.options().messageFontSize = fontSize;
        f->session.options().keepOnTop = onTop;

        f->session.receiveQueue().enqueue(kBob + kAnn + QStringLiteral("BOB> first"));
        f->session.dispatcher().tick();
        // Only slot 0 is built by the first message; the loop below checks that every later slot
        // is still unbuilt.
        QVERIFY(f->windows->popupBuilt(0));
        for (int i = 1; i <= PopupSlots::RecallWindow; ++i)
            QVERIFY(!f->windows->popupBuilt(i));
        MessageWindow *window = f->windows->popup(0);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Bob Msg ")));
        auto *message = f->child<QTextEdit>("message", window);
        QCOMPARE(message->toPlainText(), QStringLiteral("BOB> first"));
        // For the "large and on top" row this is 16 points, and the window carries
        // WindowStaysOnTopHint.
        QCOMPARE(message->font().pointSize(), fontSize.toInt());
        QCOMPARE(bool(window->windowFlags() & Qt::WindowStaysOnTopHint), onTop);

        // The second message takes the next slot and builds only its window.
        f->session.receiveQueue().enqueue(kBob + kAnn + QStringLiteral("BOB> second"));
        // The second message goes to slot 1. Slot 2 stays unbuilt, so windows are built one at a
        // time and never ahead of need.
        f->session.dispatcher().tick();
        QVERIFY(f->windows->popupBuilt(1));
        QVERIFY(f->windows->popup(1)->isVisible());
        QVERIFY(!f->windows->popupBuilt(2));
    }

    // "Close P.ups" with windows not built yet, then a message: the slot rules hold as if
    // every window had been there from the start.
    void dismissAllBeforeAnyWindowIsBuilt()
    {
        // "dissmissall" is the object name as the window sets it.
        f->child<QPushButton>("dissmissall")->click();
        // The free count reads 10 even though no window was built, the same count dismissAll ends
        // with after real windows were closed.
        QCOMPARE(f->session.popupSlots().freeCountText(), QStringLiteral("10"));
        MessageWindow *window = f->receive(QStringLiteral("BOB> hello"));
        QVERIFY(window);
        // The first message after dismissing still lands in slot 0.
        QCOMPARE(window->index(), 0);
    }

    // Tab from the compose box goes round every button of the window: the title bar's
    // (the way to the Tools and automatic-response menus) and the quick-send buttons.
    void tabReachesEveryButton_data()
    {
        QTest::addColumn<QString>("name");
        // LumoButton6 is only present once automatic responses are allowed; the test slot turns
        // that on before looking.
        for (const char *name : {"LumoButton1", "LumoButton2", "LumoButton4", "LumoButton3", "qb1",
                                 "qb12", "sendbtn", "LumoButton6"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void tabReachesEveryButton()
    {
        QFETCH(QString, name);
        // The option is saved, not only set, because the comment above ties the button's showing
        // to the allowed setting taking effect.
        f->session.options().autoResponseAllowed = true; // the "Auto" button shows once allowed
        QVERIFY(f->session.saveSettings());
        auto *target = f->window->findChild<QPushButton *>(name);
        QVERIFY(target);
        QVERIFY(target->isVisible());
        QVERIFY(target->isEnabled());
        f->compose()->setFocus();
        QWidget *at = f->compose();
        // Walks the focus chain from the compose box the way Tab moves. The inner loop skips
        // widgets that take no tab focus, are hidden or are disabled. The cap of 200 steps ends
        // the walk with a failed compare if the target is never reached.
        for (int i = 0; i < 200 && at != target; ++i) {
            at = at->nextInFocusChain();
            while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible() || !at->isEnabled())
                at = at->nextInFocusChain();
        }
        QCOMPARE(at, target);
    }

    void composeNotice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shown");
        // The limit is 970 characters: 970 passes, and 971 shows the notice.
        QTest::newRow("970 fits") << QString(970, u'x') << false;
        QTest::newRow("971 is too long") << QString(971, u'x') << true;
        // 500 + 469 is 969 characters, and the line break counts as two (CR LF), which makes 971
        // and so shows the notice.
        QTest::newRow("969 and a line break is 971")
            << QString(500, u'x') + QLatin1Char('\n') + QString(469, u'x') << true;
        QTest::newRow("empty") << QString() << false;
    }
    void composeNotice()
    {
        QFETCH(QString, typed);
        QFETCH(bool, shown);
        // 980 characters are set first so the notice is shown, so the "false" rows check that it
        // hides again and that its text is cleared.
        f->compose()->setPlainText(QString(980, u'y')); // shown before, so hiding is checked too
        f->compose()->setPlainText(typed);
        auto *notice = f->child<QLabel>("notice");
        QCOMPARE(notice->isVisible(), shown);
        QCOMPARE(notice->text(), shown ? QStringLiteral("Message length exceeded") : QString());
    }

    // The compose text past 970 characters goes out cut to 970.
    void longMessageIsCutOnSend()
    {
        f->clickUser(QStringLiteral("Bob"));
        // 970 x's followed by a Y makes 971 characters. The send keeps the first 970, so the Y is
        // dropped.
        f->compose()->setPlainText(QString(970, u'x') + QLatin1Char('Y'));
        QTest::mouseClick(f->child<QPushButton>("sendbtn"), Qt::LeftButton);
        // An outgoing datagram is the sender's identity, the recipient's identity, then "ANN> "
        // (the display name and a marker) before the text.
        QCOMPARE(f->sent, QStringList{kAnn + kBob + QStringLiteral("ANN> ") + QString(970, u'x')});
        QVERIFY(f->compose()->toPlainText().isEmpty());
        // Clearing the compose box after the send also hides the length notice.
        QVERIFY(!f->child<QLabel>("notice")->isVisible());
    }

    void enterKey_data()
    {
        QTest::addColumn<bool>("enterToSend");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("sends");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // With enterToSend off, only Ctrl+Enter sends. With it on, Enter and Shift+Enter send, and
        // Ctrl+Enter breaks the line instead.
        QTest::newRow("off: Enter breaks the line") << false << none << false;
        QTest::newRow("off: Ctrl+Enter sends") << false << ctrl << true;
        QTest::newRow("off: Shift+Enter breaks the line") << false << shift << false;
        QTest::newRow("on: Enter sends") << true << none << true;
        QTest::newRow("on: Shift+Enter sends") << true << shift << true;
        QTest::newRow("on: Ctrl+Enter breaks the line") << true << ctrl << false;
    }
    void enterKey()
    {
        QFETCH(bool, enterToSend);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, sends);
        f->session.options().enterToSend = enterToSend;
        f->clickUser(QStringLiteral("Bob"));
        QTest::keyClicks(f->compose(), QStringLiteral("lunch?"));
        QTest::keyClick(f->compose(), Qt::Key_Return, modifiers);
        if (sends) {
            QCOMPARE(f->sent, QStringList{kAnn + kBob + QStringLiteral("ANN> lunch?")});
            QVERIFY(f->compose()->toPlainText().isEmpty());
            // The status line names the recipient the message went to.
            QCOMPARE(f->session.status(), QStringLiteral("Message sent to Bob"));
        } else {
            QVERIFY(f->sent.isEmpty());
            // The box shows a plain "\n", while the sender's own compose text holds CR LF for the
            // same break.
            QCOMPARE(f->compose()->toPlainText(), QStringLiteral("lunch?\n"));
            QCOMPARE(f->session.sender().compose().text(), QStringLiteral("lunch?") + kCrLf);
        }
    }

    // With no recipient chosen, neither Enter nor a function key sends anything.
    void nothingSendsWithoutRecipient()
    {
        // enterToSend is on here, yet with no recipient Return only breaks the line, giving
        // "hello\n", and F1 sends nothing either.
        f->session.options().enterToSend = true;
        QTest::keyClicks(f->compose(), QStringLiteral("hello"));
        QTest::keyClick(f->compose(), Qt::Key_Return);
        QTest::keyClick(f->compose(), Qt::Key_F1);
        QVERIFY(f->sent.isEmpty());
        QCOMPARE(f->compose()->toPlainText(), QStringLiteral("hello\n"));
    }

    // A line break typed in the compose box goes out as CR LF, as the older copies send it.
    void lineBreaksGoOutAsCrLf()
    {
        // enterToSend keeps its default here. The plain Return breaks the line, and the
        // Ctrl+Return then sends, as in the "off" rows of enterKey.
        f->clickUser(QStringLiteral("Carl"));
        QTest::keyClicks(f->compose(), QStringLiteral("one"));
        QTest::keyClick(f->compose(), Qt::Key_Return);
        QTest::keyClicks(f->compose(), QStringLiteral("two"));
        QTest::keyClick(f->compose(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f->sent, QStringList{kAnn + kCarl + QStringLiteral("ANN> one") + kCrLf +
                                      QStringLiteral("two")});
    }

    void sendToSeveralUsers()
    {
        f->clickUser(QStringLiteral("Bob"));
        // The second click adds Carl to the selection rather than replacing Bob.
        f->clickUser(QStringLiteral("Carl"));
        f->compose()->setPlainText(QStringLiteral("meeting"));
        QTest::mouseClick(f->child<QPushButton>("sendbtn"), Qt::LeftButton);
        // One datagram per recipient, in list order, each with its own recipient identity; the
        // status line joins the names with commas.
        QCOMPARE(f->sent, (QStringList{kAnn + kBob + QStringLiteral("ANN> meeting"),
                                       kAnn + kCarl + QStringLiteral("ANN> meeting")}));
        QCOMPARE(f->child<QLabel>("statustext")->text(),
                 QStringLiteral("Message sent to Bob, Carl"));
    }

    // Files dragged from the file manager onto the compose box go to whoever a "Send" would
    // reach, one offer per person; with nobody chosen the drop is refused on the status line.
    // Text dropped there is still typed in.
    void filesDroppedOnTheCompose_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("identities");
        // Users picked one by one reach each of them. The group reaches its members. Nobody
        // chosen, or "All Users" ticked, reaches no one, and the drop is refused.
        QTest::newRow("selected users") << "users" << QStringList{kBob, kCarl};
        QTest::newRow("group") << "group" << QStringList{kCarl};
        QTest::newRow("nobody") << "" << QStringList{};
        QTest::newRow("all users ticked") << "all" << QStringList{};
    }
    void filesDroppedOnTheCompose()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, identities);
        // The window's refusal hook answers with an empty string for every path; the paths used
        // below are never created on disk.
        f->window->fileRefusal = [](const QString &) { return QString(); };
        // Writes group 1, named "Lab", with Carl as its only member, in the group file's key
        // format. It then reloads the groups so the "Groups" tab lists it.
        QVERIFY(TextFile::writeLines(f->session.groups().path(),
                                     {Groups::nameKey(1) + QStringLiteral("Lab"),
                                      Groups::memberKey(1) + kCarl}));
        QVERIFY(f->session.loadGroups());
        auto *users = f->child<QListWidget>("allusers");
        if (choice == QLatin1String("users")) {
            f->clickUser(QStringLiteral("Bob"));
            // Ctrl+click on row 1 adds Carl to Bob's selection.
            QTest::mouseClick(users->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              users->visualItemRect(users->item(1)).center());
        } else if (choice == QLatin1String("group")) {
            f->child<QTabWidget>("SSTab1")->setCurrentIndex(1);
            auto *groups = f->child<QListWidget>("List1");
            QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                              groups->visualItemRect(groups->item(0)).center());
        } else if (choice == QLatin1String("all")) {
            f->clickUser(QStringLiteral("Bob"));
            auto *all = f->child<QCheckBox>("allUsersChecked");
            // Clicks 6 pixels from the left edge at mid-height, where the box of the check box is
            // drawn, so the click ticks it.
            QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
        }
        // Each emission of filesDropped is one offer: argument 0 names the person, and argument 1
        // is the list of paths.
        QSignalSpy dropped(f->window.get(), &MainWindow::filesDropped);
        const QStringList paths{QStringLiteral("/home/ann/referral 7.pdf"),
                                QStringLiteral("/home/ann/x-ray.png")};
        QMimeData files;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        files.setUrls(urls);
        QWidget *box = f->compose()->viewport();
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &enter);
        // The drag is accepted on entry whoever is chosen; only the drop itself decides.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &drop);

        // The drop is accepted only when at least one person is reached.
        QCOMPARE(drop.isAccepted(), !identities.isEmpty());
        QStringList reached;
        for (const QList<QVariant> &offer : std::as_const(dropped)) {
            // The directory lookup turns each offer's first argument into the identity compared
            // below. The paths must arrive whole and in their dropped order.
            reached << f->session.directory().lookupName(offer.at(0).toString());
            QCOMPARE(offer.at(1).toStringList(), paths);
        }
        QCOMPARE(reached, identities);
        // A file drop must not type its paths into the box, even when refused.
        QVERIFY(f->compose()->toPlainText().isEmpty()); // no path typed in
        if (identities.isEmpty())
            QCOMPARE(f->child<QLabel>("statustext")->text(),
                     QStringLiteral("Files not sent: choose a user or a group"));

        QMimeData text;
        text.setText(QStringLiteral("room 4"));
        QDragEnterEvent textEnter(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &textEnter);
        QDropEvent textDrop(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &textDrop);
        // Plain text dropped on the same box is inserted, and it adds no offer, so the spy count
        // still matches the file drop alone.
        QCOMPARE(f->compose()->toPlainText(), QStringLiteral("room 4"));
        QCOMPARE(dropped.size(), identities.size());
    }

    void sendToAllDisablesTheList()
    {
        auto *all = f->child<QCheckBox>("allUsersChecked");
        auto *users = f->child<QListWidget>("allusers");
        // Ticking "All Users" disables the user list, so a selection cannot be mixed with a send
        // to all.
        QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
        QVERIFY(all->isChecked());
        QVERIFY(!users->isEnabled());
        f->compose()->setPlainText(QStringLiteral("hi all"));
        QTest::mouseClick(f->child<QPushButton>("sendbtn"), Qt::LeftButton);
        // A send to all has no recipient identity: "[ALL]" takes its place, and "(To All) " comes
        // before the text.
        QCOMPARE(f->sent, QStringList{kAnn + QStringLiteral("[ALL]ANN> (To All) hi all")});
        // After the send the tick is cleared and the list is enabled again.
        QVERIFY(!all->isChecked());
        QVERIFY(users->isEnabled());
    }

    // The red EMERGENCY button goes to everybody in one press; a green one sends to the
    // chosen user, through its function key as well.
    void quickSend_data()
    {
        QTest::addColumn<bool>("functionKey");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("datagram");
        QTest::newRow("EMERGENCY clicked")
            << false << 12 << kAnn + QStringLiteral("[ALL]ANN> (To All) CALL 9-1-1");
        QTest::newRow("F12 is EMERGENCY")
            << true << 12 << kAnn + QStringLiteral("[ALL]ANN> (To All) CALL 9-1-1");
        QTest::newRow("Patient arrived? clicked")
            << false << 1 << kAnn + kBob + QStringLiteral("ANN> Has my next patient arrived?");
        QTest::newRow("F1 is Patient arrived?")
            << true << 1 << kAnn + kBob + QStringLiteral("ANN> Has my next patient arrived?");
    }
    void quickSend()
    {
        QFETCH(bool, functionKey);
        QFETCH(int, button);
        QFETCH(QString, datagram);
        f->clickUser(QStringLiteral("Bob"));
        f->compose()->setPlainText(QStringLiteral("draft"));
        if (functionKey)
            QTest::keyClick(f->compose(), Qt::Key(Qt::Key_F1 + button - 1));
        else
            QTest::mouseClick(f->child<QPushButton>(qPrintable(QStringLiteral("qb%1").arg(button))),
                              Qt::LeftButton);
        // The compose text "draft" is not what goes out: the button's own text is sent, and
        // EMERGENCY goes to all even with Bob selected.
        QCOMPARE(f->sent, QStringList{datagram});
        QVERIFY(f->compose()->toPlainText().isEmpty());
        // The compose box is emptied and "All Users" ends unticked after a quick send as well.
        QVERIFY(!f->child<QCheckBox>("allUsersChecked")->isChecked());
    }

    // The exit question offers the tray only where the desktop shows one; a Linux desktop
    // without a tray minimises to the task bar, and the question says just that.
    void exitQuestionNamesTheTrayOnlyWhereThereIsOne_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("yesLine");
        QTest::newRow("tray shown") << true << QStringLiteral("Minimize to Tray");
#ifdef Q_OS_WIN
        // On Windows the question names the tray whether or not one is reported; elsewhere it says
        // just "Minimize" when there is none.
        QTest::newRow("no tray") << false << QStringLiteral("Minimize to Tray");
#else
        QTest::newRow("no tray") << false << QStringLiteral("Minimize");
#endif
    }

    void exitQuestionNamesTheTrayOnlyWhereThereIsOne()
    {
        QFETCH(bool, tray);
        QFETCH(QString, yesLine);
        // The window asks this hook whether a tray is there, so the test chooses the answer.
        f->window->hasTray = [tray] { return tray; };
        // Cancel keeps the window and the program as they are; only the question's text is
        // checked.
        f->prompter.questionAnswer = Prompter::Answer::Cancel;
        QTest::mouseClick(f->child<QPushButton>("LumoButton3"), Qt::LeftButton);
        QCOMPARE(f->prompter.texts().size(), 1);
        // Lines in the question end in CR LF, so the expected part is matched with those line
        // ends.
        QVERIFY2(f->prompter.texts().first().contains(QStringLiteral("\r\n  Yes - ") + yesLine +
                                                      QStringLiteral(" (run in background)\r\n")),
                 qPrintable(f->prompter.texts().first()));
    }

    void exitDialog_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Yes minimises to the tray") << int(Prompter::Answer::Yes) << false << false;
        QTest::newRow("No ends the program") << int(Prompter::Answer::No) << true << true;
        QTest::newRow("Cancel does nothing") << int(Prompter::Answer::Cancel) << true << false;
    }
    void exitDialog()
    {
        QFETCH(int, answer);
        QFETCH(bool, visible);
        QFETCH(bool, quits);
        // A tray is reported, so "Yes" has somewhere to minimise to.
        f->window->hasTray = [] { return true; };
        QSignalSpy quit(&f->session, &Messenger::quitRequested);
        f->prompter.questionAnswer = Prompter::Answer(answer);
        QTest::mouseClick(f->child<QPushButton>("LumoButton3"), Qt::LeftButton);
        // Exactly one question is asked on the close button, with this text and the title below.
        QCOMPARE(f->prompter.texts(),
                 QStringList{QStringLiteral(
                     "Do you want Vantrell Messenger to continue running in the background?\r\n"
                     "\r\n  Yes - Minimize to Tray (run in background)\r\n   No - Terminate")});
        QCOMPARE(f->prompter.titles(), QStringList{QStringLiteral("Exit Vantrell Messenger")});
        QCOMPARE(f->prompter.held(), QList<bool>{true});
        // "No" leaves the window visible. Ending the program is only requested through
        // quitRequested.
        QCOMPARE(f->window->isVisible(), visible);
        QCOMPARE(quit.size(), quits ? 1 : 0);
        // Only "Yes" counts as minimised to the tray.
        QCOMPARE(f->session.minimizedToTray(), answer == int(Prompter::Answer::Yes));
        // Only "No" signs off.
        QCOMPARE(f->sent.size(), quits ? 1 : 0);
        // The sign-off datagram is "-**", then the own identity, then "=ANN", the display name.
        if (quits)
            QCOMPARE(f->sent.first(), QStringLiteral("-**") + kAnn + QStringLiteral("=ANN"));
    }

    // Forward puts the conversation into the compose box and locks the quick-send buttons
    // until the forward is sent or cleared.
    void forwardFromMessageWindow()
    {
        // The main window is hidden before the forward, to check that forwarding brings it back.
        MessageWindow *popup = f->receive(QStringLiteral("BOB> the lab called"));
        QVERIFY(popup);
        f->window->hide();
        QTest::mouseClick(f->child<QPushButton>("fwd", popup), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QVERIFY(f->window->isVisible());
        // The forwarded text uses plain "\n" breaks, with the message window's conversation framed
        // by a header line and a closing line of the user's.
        QCOMPARE(
            f->compose()->toPlainText(),
            QStringLiteral(
                "Begin forwarded message:\nBOB> the lab called\nANN> I'm forwarding this to you."));
        // While a forward is being composed the quick-send buttons are disabled; "clearbtn"
        // enables them again.
        QVERIFY(!f->child<QPushButton>("qb1")->isEnabled());
        QTest::mouseClick(f->child<QPushButton>("clearbtn"), Qt::LeftButton);
        QVERIFY(f->compose()->toPlainText().isEmpty());
        QVERIFY(f->child<QPushButton>("qb1")->isEnabled());
        // Enabling after a clear still leaves a slot with no caption disabled.
        QVERIFY(!f->child<QPushButton>("qb8")->isEnabled()); // still no caption
    }

    // "Close P.ups" is enabled once a window is open and closes them all.
    void dismissAll()
    {
        auto *button = f->child<QPushButton>("dissmissall");
        // Disabled with no message window open; one received message enables it.
        QVERIFY(!button->isEnabled());
        MessageWindow *popup = f->receive(QStringLiteral("BOB> hi"));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        // After closing, all ten slots count as free again.
        QCOMPARE(f->session.popupSlots().freeCountText(), QStringLiteral("10"));
    }

    // A sent message double-clicked in the history comes back into the compose box with
    // the same recipient selected; a received one comes back in the recall window.
    void historyDoubleClick()
    {
        f->clickUser(QStringLiteral("Carl"));
        f->compose()->setPlainText(QStringLiteral("call me"));
        QTest::mouseClick(f->child<QPushButton>("sendbtn"), Qt::LeftButton);
        // Clicking Carl again deselects him, so the recall below must be what selects him.
        f->clickUser(QStringLiteral("Carl")); // deselect
        f->receive(QStringLiteral("BOB> lunch?"));

        HistoryWindow *history = f->windows->historyWindow();
        history->show();
        auto *list = f->child<QTreeWidget>("ListView1", history);
        // Two rows: the sent message, marked "To" in column 1 and on row 0, and the received one
        // on row 1.
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("To"));

        // A person's double click: a click, then the double-click event.
        auto doubleClick = [list](int row) {
            // Clicks first and then double-clicks at the row's centre, the same events a person's
            // double click produces, so the row is current before the double click acts.
            const QRect rect = list->visualItemRect(list->topLevelItem(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        };
        // A sent row comes back into the compose box and selects its recipient alone.
        doubleClick(0);
        QCOMPARE(f->compose()->toPlainText(), QStringLiteral("call me"));
        const QList<QListWidgetItem *> selected =
            f->child<QListWidget>("allusers")->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(), QStringLiteral("Carl"));

        // A received row opens the recall window instead, without the "beensent" label.
        doubleClick(1);
        MessageWindow *recall = f->windows->popup(PopupSlots::RecallWindow);
        QVERIFY(recall->isVisible());
        QCOMPARE(f->child<QTextEdit>("message", recall)->toPlainText(),
                 QStringLiteral("BOB> lunch?"));
        QVERIFY(!f->child<QLabel>("beensent", recall)->isVisible());
        recall->hide();
        // "Last Rec" reopens the recall window after it was hidden.
        QTest::mouseClick(f->child<QPushButton>("LumoButton5"), Qt::LeftButton); // "Last Rec"
        QVERIFY(recall->isVisible());
    }

    // From the keyboard: Enter (or the keypad's Enter) on a row does what a double click
    // does, and the recall window stays open with the message.
    void historyEnterRecalls_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void historyEnterRecalls()
    {
        QFETCH(int, key);
        f->receive(QStringLiteral("BOB> lunch?"));
        HistoryWindow *history = f->windows->historyWindow();
        history->show();
        history->activateWindow();
        // The history window is made active and waited for, so the key press is delivered to the
        // list.
        QVERIFY(QTest::qWaitForWindowActive(history));
        auto *list = f->child<QTreeWidget>("ListView1", history);
        list->setFocus();
        // Row 0 is the only row, the received message.
        list->setCurrentItem(list->topLevelItem(0));
        // The key arrives as an int from the table and is cast back to Qt::Key. Return and keypad
        // Enter must act the same.
        QTest::keyClick(list, Qt::Key(key));
        MessageWindow *recall = f->windows->popup(PopupSlots::RecallWindow);
        QVERIFY(recall->isVisible());
        QCOMPARE(f->child<QTextEdit>("message", recall)->toPlainText(),
                 QStringLiteral("BOB> lunch?"));
        // Whatever the key does after, the window is still there once it is over.
        QCoreApplication::processEvents();
        QVERIFY(recall->isVisible());
    }

    // A message sent to a group comes back from the history with that group chosen again.
    void historyRecallsTheGroup()
    {
        // Group 1 "Front desk" with Bob, group 2 "Lab" with Carl, read from the group file.
        QVERIFY(TextFile::writeLines(f->session.groups().path(),
                                     {Groups::nameKey(1) + QStringLiteral("Front desk"),
                                      Groups::nameKey(2) + QStringLiteral("Lab"),
                                      Groups::memberKey(1) + kBob, Groups::memberKey(2) + kCarl}));
        // The groups are reloaded after the file is written so the "Groups" tab shows them. Group
        // 2, "Lab", sits on row 1.
        QVERIFY(f->session.loadGroups());
        auto *tabs = f->child<QTabWidget>("SSTab1");
        auto *groups = f->child<QListWidget>("List1");
        tabs->setCurrentIndex(1);
        QCOMPARE(groups->item(1)->text(), QStringLiteral("Lab"));
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                          groups->visualItemRect(groups->item(1)).center());
        f->compose()->setPlainText(QStringLiteral("samples ready"));
        QTest::mouseClick(f->child<QPushButton>("sendbtn"), Qt::LeftButton);
        // A group send reaches its members only, here Carl.
        QCOMPARE(f->sent, QStringList{kAnn + kCarl + QStringLiteral("ANN> samples ready")});

        // Another group and the other tab are chosen before the recall.
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                          groups->visualItemRect(groups->item(0)).center());
        // After row 0 is clicked, currentGroup() reads 0.
        QCOMPARE(f->session.sender().currentGroup(), 0);
        tabs->setCurrentIndex(0);
        HistoryWindow *history = f->windows->historyWindow();
        history->show();
        auto *list = f->child<QTreeWidget>("ListView1", history);
        const QRect rect = list->visualItemRect(list->topLevelItem(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        // The recall switches back to the "Groups" tab and to row 1, the group the message was
        // sent to.
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(groups->currentRow(), 1);
        QCOMPARE(f->compose()->toPlainText(), QStringLiteral("samples ready"));
        QTest::mouseClick(f->child<QPushButton>("sendbtn"), Qt::LeftButton);
        // Sending again reaches Carl alone, the same datagram as the first send.
        QCOMPARE(f->sent.size(), 2);
        QCOMPARE(f->sent.last(), kAnn + kCarl + QStringLiteral("ANN> samples ready"));
    }

    // The history's conversation area colours a reply over several lines without the
    // CR LF line ends shifting the colours.
    void historyColours()
    {
        // A replied row holds Bob's conversation, three lines joined by CR LF, and Ann's reply
        // "ok". It is time-stamped with the fixture's `now`.
        f->session.history().addRow(History::repliedRow(f->now, QStringLiteral("Bob"),
                                                        QStringLiteral("BOB> lunch?") + kCrLf +
                                                            QStringLiteral("ANN> where?") + kCrLf +
                                                            QStringLiteral("BOB> cafe"),
                                                        QStringLiteral("ok")));
        f->session.history().selectNewest();
        auto *message = f->child<QTextEdit>("message", f->windows->historyWindow());
        const QString shown = message->toPlainText();
        // The view shows "\n" breaks and the reply appended as "ANN> ok" on its own line.
        QCOMPARE(shown, QStringLiteral("BOB> lunch?\nANN> where?\nBOB> cafe\nANN> ok"));
        const int own = int(shown.indexOf(QStringLiteral("ANN> where")));
        const int third = int(shown.indexOf(QStringLiteral("BOB> cafe")));
        const int reply = int(shown.indexOf(QStringLiteral("ANN> ok")));
        // "BOB> lunch?" is 11 characters, so its '?' is at 10, the break at 11 and own = 12.
        // Position own-2 is that '?', red as Bob's line, while own starts Ann's black line. If CR
        // LF counted as two characters, every later colour would start one place off.
        QCOMPARE(colourAt(message, own - 2), QColor(255, 0, 0));
        QCOMPARE(colourAt(message, own), QColor(0, 0, 0));
        // third-2 is the '?' of Ann's "where?", still black; Bob's "cafe" line turns red again.
        QCOMPARE(colourAt(message, third - 2), QColor(0, 0, 0));
        QCOMPARE(colourAt(message, third), QColor(255, 0, 0));
        // The own reply has no later mention of Bob: black to the end.
        QCOMPARE(colourAt(message, reply), QColor(0, 0, 0));
        // The last character is the 'k' of "ok", still black.
        QCOMPARE(colourAt(message, int(shown.size()) - 1), QColor(0, 0, 0));
    }

    void historyClearAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsLeft");
        // "No" keeps the single received row. "Yes" empties the history, the list and the message
        // area.
        QTest::newRow("No keeps the rows") << int(Prompter::Answer::No) << 1;
        QTest::newRow("Yes clears them") << int(Prompter::Answer::Yes) << 0;
    }
    void historyClearAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, rowsLeft);
        f->receive(QStringLiteral("BOB> hi"));
        f->prompter.questionAnswer = Prompter::Answer(answer);
        HistoryWindow *history = f->windows->historyWindow();
        // clearCompose is the method under test; it is the one that asks before clearing.
        history->clearCompose();
        // The question is asked once, with exactly this text and title.
        QCOMPARE(f->prompter.texts(), QStringList{QStringLiteral("Are you sure?")});
        QCOMPARE(f->prompter.titles(), QStringList{QStringLiteral("Clear History")});
        QCOMPARE(f->prompter.held(), QList<bool>{true});
        QCOMPARE(f->session.history().rows().size(), rowsLeft);
        QCOMPARE(f->child<QTreeWidget>("ListView1", history)->topLevelItemCount(), rowsLeft);
        QCOMPARE(f->child<QTextEdit>("message", history)->toPlainText().isEmpty(), rowsLeft == 0);
    }

    // The history window, built only when asked for, starts with what the main window and
    // the options say at that moment, and follows them from then on.
    void historyWindowBuiltWithTheStateOfTheMoment_data()
    {
        // The history window is built only once asked for, so what it starts with depends on the
        // main window and the options at that moment.
        QTest::addColumn<bool>("mainHidden");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("main shown") << false << QStringLiteral("10");
        QTest::newRow("main in the tray, large text") << true << QStringLiteral("14");
    }
    void historyWindowBuiltWithTheStateOfTheMoment()
    {
        QFETCH(bool, mainHidden);
        QFETCH(QString, fontSize);
        QVERIFY(!f->windows->historyShown());
        f->session.options().messageFontSize = fontSize;
        if (mainHidden)
            f->window->minimizeToTray();

        HistoryWindow *history = f->windows->historyWindow();
        QCOMPARE(history->showMainCaption(),
                 mainHidden ? QStringLiteral("Show Main") : QStringLiteral("Hide Main"));
        QCOMPARE(f->child<QTextEdit>("message", history)->font().pointSize(), fontSize.toInt());
        // Building the window does not show it.
        QVERIFY(!f->windows->historyShown());

        // Once built, the caption follows the main window through each later change of state.
        f->window->showNormalMain();
        QCOMPARE(history->showMainCaption(), QStringLiteral("Hide Main"));
        f->window->minimizeToTray();
        QCOMPARE(history->showMainCaption(), QStringLiteral("Show Main"));
    }

    void historyListColumns()
    {
        auto *list = f->child<QTreeWidget>("ListView1", f->windows->historyWindow());
        QCOMPARE(f->windows->historyWindow()->windowTitle(),
                 QStringLiteral("Vantrell Messenger History"));
        QCOMPARE(list->toolTip(), QStringLiteral("Dbl click to Recall"));
        // Only the shown columns are in the list: a hidden one would still be read out.
        QStringList columns;
        // Every column is shown, and the header texts are compared in order.
        for (int c = 0; c < list->columnCount(); ++c) {
            QVERIFY(!list->isColumnHidden(c));
            columns << list->headerItem()->text(c);
        }
        QCOMPARE(columns, (QStringList{QStringLiteral("Date"), QStringLiteral("To/From"),
                                       QStringLiteral("User"), QStringLiteral("MessageMain")}));
    }

    // The viewer takes an entry apart; the list shows each entry on one line.
    void logWindow()
    {
        f->session.log().addNetworkRestored();
        f->session.log().addMessage(ActivityLog::MessageKind::To, QStringLiteral("BOB"),
                                    QStringLiteral("hi"));
        LogWindow *log = f->windows->logWindow();
        QCOMPARE(log->windowTitle(), QStringLiteral("Vantrell Messenger Log"));
        auto *list = f->child<QListWidget>("lstMessages", log);
        QCOMPARE(list->count(), 2);
        // Either the font asked for or the font actually given is fixed-pitch, so the tab stops of
        // listText line up.
        QVERIFY(list->font().fixedPitch() || QFontInfo(list->font()).fixedPitch());
        // Row 1, the sent message, keeps to one line in the list.
        QVERIFY(!list->item(1)->text().contains(QLatin1Char('\n')));
        // Selecting row 0, the first entry added, fills the viewer "Text1".
        list->setCurrentRow(0);
        const QString entry = f->session.log().entries().at(0);
        // The viewer shows the entry's first 15 characters, then the event text on its own line,
        // ending in a line break.
        QCOMPARE(f->child<QTextEdit>("Text1", log)->toPlainText(),
                 QString(entry.left(15) + QStringLiteral("\nNetwork Connection Restored\n")));
    }

    void logListTabStops_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        // Tab stops fall every 19 columns. "ab" ends at column 2, so 17 spaces bring "c" to column
        // 19.
        QTest::newRow("tab to the next stop")
            << QStringLiteral("ab\tc")
            << QStringLiteral("ab") + QString(17, u' ') + QStringLiteral("c");
        // Nineteen x's end right at the first stop, so the tab moves a full 19 columns to the next
        // stop at 38.
        QTest::newRow("tab right at a stop")
            << QString(19, u'x') + QStringLiteral("\tc")
            << QString(19, u'x') + QString(19, u' ') + QStringLiteral("c");
        // Each line end becomes two spaces, and CR LF counts as one line end, not two.
        QTest::newRow("CR LF is one gap")
            << QStringLiteral("a\r\nb\nc") << QStringLiteral("a  b  c");
    }
    void logListTabStops()
    {
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QCOMPARE(LogWindow::listText(entry), shown);
    }
};

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
