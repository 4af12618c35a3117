// The messenger used from the keyboard alone: where the focus starts, where Tab goes in every
// window (each control once, in reading order, on the first pass after start), and what Enter
// in the compose box says when nobody is chosen to send to.
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/messaging/sender.h"
#include "messenger/records/groups.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/message/forwarddialog.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/widgets/officestyle.h"
#include "messenger/ui/widgets/typingwatch.h"
#include "tests/support/fixturetest.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgets/controls.h"
#include "tests/support/widgets/tabwalk.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
using namespace TestSupport::FromAnnAtPc1;

struct Fixture : TestSupport::SessionFixture<>, Controls::InWindow {
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<SettingsEditor> settingsEditor;

    Fixture()
    {
        session.options().autoResponseAllowed = true;
        // One group, read from groups.txt while its members are known.
        seedDirectory(QStringLiteral("ANN"),
                      {kBob + QStringLiteral("=BOB"), kCleo + QStringLiteral("=CLEO")});
        TextFile::writeLines(session.groups().path(),
                             {Groups::nameKey(1) + QStringLiteral("ANN RECEPTION"),
                              Groups::memberKey(1) + kBob, Groups::memberKey(1) + kCleo});
        session.loadGroups();
        seedDirectory(QStringLiteral("ANN"), {kBob + QStringLiteral("=BOB")});
        windows = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        window = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *windows);
        settingsEditor = std::make_unique<SettingsEditor>(session);
        session.loadButtons();
        session.directory().setVisibleUsers({QStringLiteral("Bob"), QStringLiteral("Cleo")});
        // As the program starts: placed where the settings say, then shown.
        window->placeAt(1500, 1500);
        window->show();
        // Typing of an earlier test does not count.
        TypingWatch::instance().forget();
    }

    // A message from Bob arrives; the window it opens in.
    MessageWindow *receive(const QString &body)
    {
        session.receiveQueue().enqueue(kBob + kAnn + body);
        session.dispatcher().tick();
        for (int slot = 0; slot < PopupSlots::SlotCount; ++slot) {
            if (windows->popupBuilt(slot) && windows->popup(slot)->isVisible())
                return windows->popup(slot);
        }
        return nullptr;
    }

    const QObject *lookedInto() const override { return window.get(); }
};

bool activate(QWidget *window)
{
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Opens one window of the program and returns it.
using Opener = std::function<QWidget *(Fixture &)>;
} // namespace

Q_DECLARE_METATYPE(Opener)

class TestKeyboard : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The program's own look: its paddings and font size decide what fits.
        OfficeStyle::install(*qApp);
    }

    // The work is in the compose box; the focus is there when the window comes up, not on
    // the title bar's buttons.
    void focusStartsInTheComposeBox()
    {
        QVERIFY(activate(f->window.get()));
        QCOMPARE(QApplication::focusWidget(), f->child<QWidget>("messagetext"));
    }

    // From wherever the focus starts, one round of Tab reaches every enabled control of the
    // window exactly once, in reading order, and no container takes a stop of its own. The
    // settings dialog is walked on each of its tabs.
    void tabWalksTheWindowInReadingOrder_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<int>("tab");
        QTest::newRow("main window")
            << Opener([](Fixture &x) -> QWidget * { return x.window.get(); }) << -1;
        QTest::newRow("main window, Groups tab") << Opener([](Fixture &x) -> QWidget * {
            x.child<QTabWidget>("SSTab1")->setCurrentIndex(1);
            return x.window.get();
        }) << -1;
        QTest::newRow("message window") << Opener([](Fixture &x) -> QWidget * {
            x.session.receiveQueue().enqueue(kBob + kAnn + QStringLiteral("BOB> lunch?"));
            x.session.dispatcher().tick();
            for (int i = 0; i < PopupSlots::RecallWindow; ++i)
                if (x.windows->popupBuilt(i) && x.windows->popup(i)->isVisible())
                    return x.windows->popup(i);
            return nullptr;
        }) << -1;
        QTest::newRow("history window") << Opener([](Fixture &x) -> QWidget * {
            x.window->showHistory();
            return x.windows->historyWindow();
        }) << -1;
        QTest::newRow("log window") << Opener([](Fixture &x) -> QWidget * {
            x.windows->logWindow()->show();
            return x.windows->logWindow();
        }) << -1;
        QTest::newRow("group editor") << Opener([](Fixture &x) -> QWidget * {
            auto *editor = new GroupEditor(x.session.groups(), x.session.directory(),
                                           x.session.boxes(), x.session, x.window.get());
            editor->setAttribute(Qt::WA_DeleteOnClose);
            editor->show();
            return editor;
        }) << -1;
        QTest::newRow("forward target") << Opener([](Fixture &x) -> QWidget * {
            auto *dialog = new ForwardDialog({QStringLiteral("Bob")}, QStringLiteral("ANN"),
                                             QString(), x.window.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            return dialog;
        }) << -1;
        const QStringList tabs = {QStringLiteral("General"), QStringLiteral("Send Buttons"),
                                  QStringLiteral("Response Buttons"), QStringLiteral("Auto Resp"),
                                  QStringLiteral("Admin")};
        for (int tab = 0; tab < tabs.size(); ++tab)
            QTest::addRow("settings dialog, %s", qPrintable(tabs.at(tab)))
                << Opener([](Fixture &x) -> QWidget * {
                       auto *dialog = new SettingsDialog(
                           ViewParts::settingsDialog(*x.settingsEditor, partsOf(x.session)),
                           x.window.get());
                       dialog->setAttribute(Qt::WA_DeleteOnClose);
                       dialog->show();
                       return dialog;
                   })
                << tab;
    }
    void tabWalksTheWindowInReadingOrder()
    {
        QFETCH(Opener, open);
        QFETCH(int, tab);
        QWidget *window = open(*f);
        QVERIFY(window);
        if (tab >= 0)
            window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(activate(window));

        const QList<QWidget *> walk = TabWalk::walk(window);
        const QStringList reach = TabWalk::reachFaults(walk, TabWalk::expectedStops(window));
        QVERIFY2(reach.isEmpty(), qPrintable(reach.join(QLatin1Char('\n'))));
        const QStringList order = TabWalk::orderFaults(TabWalk::fromFirstStop(walk));
        QVERIFY2(order.isEmpty(), qPrintable(order.join(QLatin1Char('\n'))));
    }

    // The users list is worked with keys: arrows move, Space chooses and takes back, and the
    // focus stays in the list meanwhile. A click on a user sends the focus on to the compose
    // box.
    void usersAreChosenWithKeys()
    {
        QVERIFY(activate(f->window.get()));
        auto *users = f->child<QListWidget>("allusers");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), users);
        QTest::keyClick(users, Qt::Key_Space);
        QTest::keyClick(users, Qt::Key_Down);
        QTest::keyClick(users, Qt::Key_Space);
        QCOMPARE(f->session.directory().recipients(),
                 (QStringList{QStringLiteral("Bob"), QStringLiteral("Cleo")}));
        QCOMPARE(QApplication::focusWidget(), users);
        QTest::keyClick(users, Qt::Key_Space);
        QCOMPARE(f->session.directory().recipients(), QStringList{QStringLiteral("Bob")});
        QCOMPARE(QApplication::focusWidget(), users);

        const QRect cleo = users->visualItemRect(users->item(1));
        QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, cleo.center());
        QCOMPARE(f->session.directory().recipients(),
                 (QStringList{QStringLiteral("Bob"), QStringLiteral("Cleo")}));
        QCOMPARE(QApplication::focusWidget(), f->child<QWidget>("messagetext"));
    }

    // Space on a chosen user takes the choice back; Enter that would send then sends nothing
    // (nobody is chosen) but says so on the status line, and the line break goes in as
    // without a recipient. A network error on the status line stays: the network monitor
    // reads it.
    // A message that arrives while the person types in the compose box shows without taking
    // the keyboard: every keystroke goes on into the compose box, none into the new window,
    // which waits to be chosen.
    void typingGoesOnWhileAMessageArrives()
    {
        // "Just typed", however slowly a loaded machine runs this test.
        TypingWatch::instance().setQuietMs(10 * 60 * 1000);
        QVERIFY(activate(f->window.get()));
        auto *compose = f->child<QPlainTextEdit>("messagetext");
        compose->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("See you "));
        MessageWindow *popup = f->receive(QStringLiteral("BOB> lunch?"));
        TypingWatch::instance().setQuietMs(4000);
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), f->window.get(), 20000);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("at noon"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(compose->toPlainText(), QStringLiteral("See you at noon"));
        QVERIFY(popup->isVisible());
        QVERIFY(Controls::child<QPlainTextEdit>(popup, "temp")->toPlainText().isEmpty());
        // Chosen, it takes the keyboard: the focus meets the message.
        QVERIFY(activate(popup));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  Controls::child<QPlainTextEdit>(popup, "temp"), 20000);
    }

    // A message window that takes the focus (nobody was typing) lets a screen reader read
    // the message first: the control the focus lands on carries it in its description.
    void theFocusMeetsTheMessage()
    {
        MessageWindow *popup = f->receive(QStringLiteral("BOB> lunch at noon?"));
        QVERIFY(popup);
        QVERIFY(activate(popup));
        QWidget *focused = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (focused = QApplication::focusWidget()) && focused->window() == popup, 20000);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(focused);
        QVERIFY(read);
        const QString heard =
            read->text(QAccessible::Name) + QLatin1Char(' ') + read->text(QAccessible::Description);
        QVERIFY2(heard.contains(QStringLiteral("lunch at noon?")), qPrintable(heard));
        QVERIFY2(heard.contains(QStringLiteral("BOB")), qPrintable(heard));
    }

    // Esc in a message window with a response typed asks before the response goes; without
    // a person the answer keeps it. An empty response closes at once, as Close does.
    void escapeKeepsATypedResponse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stays");
        QTest::newRow("response typed") << QStringLiteral("yes") << true;
        QTest::newRow("nothing typed") << QString() << false;
    }
    void escapeKeepsATypedResponse()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stays);
        MessageWindow *popup = f->receive(QStringLiteral("BOB> lunch?"));
        QVERIFY(popup);
        auto *temp = Controls::child<QPlainTextEdit>(popup, "temp");
        temp->setFocus();
        QTest::keyClicks(temp, typed);
        QTest::keyClick(temp, Qt::Key_Escape);
        QCOMPARE(popup->isVisible(), stays);
        QCOMPARE(temp->toPlainText(), typed);
    }

    void enterWithNobodyChosenSaysWhy_data()
    {
        QTest::addColumn<bool>("enterToSend");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("statusBefore");
        QTest::addColumn<QString>("statusAfter");
        const QString notSent = Sender::noRecipientText();
        QTest::newRow("Ctrl+Enter sends")
            << false << int(Qt::ControlModifier) << QString() << notSent;
        QTest::newRow("Enter sends") << true << int(Qt::NoModifier) << QString() << notSent;
        QTest::newRow("Enter for a new line: no notice")
            << false << int(Qt::NoModifier) << QStringLiteral("Message sent to Bob")
            << QStringLiteral("Message sent to Bob");
        QTest::newRow("network error stays")
            << false << int(Qt::ControlModifier) << QStringLiteral("Network Error")
            << QStringLiteral("Network Error");
    }
    void enterWithNobodyChosenSaysWhy()
    {
        QFETCH(bool, enterToSend);
        QFETCH(int, modifiers);
        QFETCH(QString, statusBefore);
        QFETCH(QString, statusAfter);
        f->session.options().enterToSend = enterToSend;
        f->session.setStatus(statusBefore);
        QVERIFY(activate(f->window.get()));

        auto *users = f->child<QListWidget>("allusers");
        users->setFocus();
        users->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QTest::keyClick(users, Qt::Key_Space);
        QCOMPARE(f->session.directory().recipients(), QStringList{QStringLiteral("Bob")});
        QTest::keyClick(users, Qt::Key_Space);
        QVERIFY(f->session.directory().recipients().isEmpty());

        auto *compose = f->child<QPlainTextEdit>("messagetext");
        compose->setFocus();
        QTest::keyClicks(compose, QStringLiteral("lunch?"));
        QTest::keyClick(compose, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QVERIFY(f->sent.isEmpty());
        QCOMPARE(compose->toPlainText(), QStringLiteral("lunch?\n"));
        QCOMPARE(f->session.status(), statusAfter);
        QCOMPARE(f->child<QLabel>("statustext")->text(), statusAfter);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
