// The tray form without a tray (offscreen): its three menus with every caption and state,
// the single check mark of the automatic-response menu, the icon's look and tip as message
// windows open and close and the away mode switches, the panel coming back, what a click
// on the icon restores, the Tools items, the notification sound and the default sound file.
// Datagrams are captured by the session's send hook, so no socket is opened.
#include "common/settingskeys.h"
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/app/networkmonitor.h"
#include "messenger/app/updatecheck.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/tray/traywidget.h"
#include "tests/support/fixturetest.h"
#include "tests/support/sessionfixture.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace
{
using namespace TestSupport::FromAnnAtPc1;

struct Fixture : TestSupport::SessionFixture<TestSupport::ScriptedPrompter> {
    QList<QUrl> opened;
    bool openSucceeds = true;
    QStringList played;
    int settingsRuns = 0;
    int networkChecks = 0;
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<UpdateCheck> updates;
    std::unique_ptr<TrayWidget> tray;

    // `startedUp`: the session counts as started, though no start-up ran.
    explicit Fixture(bool startedUp = false)
        : SessionFixture(afterStartUp(startedUp), TestSupport::kAnnAtPc1, QDateTime())
    {
        prompter.cancelEveryBox();
        seedDirectory(QStringLiteral("ANN"), {});
        windows = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        window = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *windows);
        // Against a host where nobody listens.
        UpdateCheck::Config updateConfig = UpdateCheck::defaultConfig();
        updateConfig.host = QStringLiteral("http://127.0.0.1:1");
        updates = std::make_unique<UpdateCheck>(session, updateConfig);
        tray = std::make_unique<TrayWidget>(
            ViewParts::trayWidget(partsOf(session), *updates, *window, *windows));
        ViewParts::connectTray(*tray, *window);
        tray->menus().openUrl = [this](const QUrl &url) {
            opened << url;
            return openSucceeds;
        };
        tray->sound().playFile = [this](const QString &path) { played << path; };
        tray->menus().changeSettings = [this] { ++settingsRuns; };
        tray->menus().checkNetwork = [this] { ++networkChecks; };
        tray->trayIcon().addIcon();
        session.popupSlots().countFree();
    }

    static Messenger::Config afterStartUp(bool startedUp)
    {
        Messenger::Config config{};
        config.startedUp = startedUp;
        return config;
    }

    // A settings file with these automatic-response texts and AUTORESPONSEALLOW, loaded as
    // "Find Other Users" or the start-up load it.
    void loadSettings(bool allow, const QStringList &texts)
    {
        QStringList lines{SettingsKeys::header()};
        lines << SettingsKeys::key(QStringLiteral("MY NAME")) + QStringLiteral("ANN");
        lines << SettingsKeys::key(QStringLiteral("AUTORESPONSEALLOW")) +
                     QString::number(allow ? 1 : 0);
        const char *keys[] = {"AUTORESPONSEMSG", "AUTORESPONSEMSG1", "AUTORESPONSEMSG2",
                              "AUTORESPONSEMSG3"};
        for (int i = 0; i < 4; ++i)
            lines << SettingsKeys::key(QString::fromLatin1(keys[i])) + texts.value(i);
        lines << QStringLiteral("End");
        QVERIFY(TextFile::writeLines(SettingsFile::path(dir.path()), lines));
        session.reloadSettingsAndUsers();
    }

    QList<int> checkedEntries() const
    {
        QList<int> checked;
        for (int i = 0; i < TrayMenus::AutoItems; ++i)
            if (tray->menus().autoResponseAction(i)->isChecked())
                checked << i;
        return checked;
    }

    // A message from Bob arrives through the dispatcher.
    void receive(const QString &text)
    {
        session.receiveQueue().enqueue(QStringLiteral("[PC2\\BOB]") + kAnn + text);
        session.dispatcher().tick();
    }

    // Opens n message windows' slots as the dispatcher does.
    void openWindows(int n)
    {
        for (int i = 0; i < n; ++i) {
            session.popupSlots().choose();
            session.popupSlots().countFree();
        }
    }

    QImage iconImage() const { return tray->trayIcon().icon()->icon().pixmap(32, 32).toImage(); }
    static QImage lookImage(TrayIcon::Look look)
    {
        return TrayIcon::lookIcon(look).pixmap(32, 32).toImage();
    }
};

QString lookName(TrayIcon::Look look)
{
    switch (look) {
    case TrayIcon::Look::Idle:
        return QStringLiteral("idle");
    case TrayIcon::Look::Message:
        return QStringLiteral("message");
    case TrayIcon::Look::Away:
        return QStringLiteral("away");
    }
    return QString();
}
} // namespace

class TestTrayWidget : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private:
    QTemporaryDir home_;

    void compareLook(TrayIcon::Look expected)
    {
        QCOMPARE(lookName(f->tray->trayIcon().look()), lookName(expected));
        QCOMPARE(f->tray->trayIcon().icon()->toolTip(), expected == TrayIcon::Look::Away
                                                            ? QStringLiteral("QM AWAY")
                                                            : QStringLiteral("Vantrell Messenger"));
        QCOMPARE(f->iconImage(), Fixture::lookImage(expected));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The saved-messages folder lies in the documents folder of this home.
        qputenv("HOME", home_.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

    // --- Menus ---

    // What a person finds in each menu by its caption, and what choosing it does. An entry
    // that is hidden or greyed out in this state (no message window open, AUTORESPONSEALLOW
    // off, no settings read yet) cannot be chosen: choosing it does nothing.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("effect"); // empty: the entry cannot be chosen now
        auto row = [](const char *menu, const char *caption, const char *effect) {
            QTest::addRow("%s: %s", menu, caption)
                << QString::fromLatin1(menu) << QString::fromLatin1(caption)
                << QString::fromLatin1(effect);
        };
        row("toolsmenu", "Change Settings", "settings dialog");
        row("toolsmenu", "Find Other Users", "announcement");
        row("toolsmenu", "Configure Groups", "group editor");
        row("toolsmenu", "Check for Updates", "update check");
        row("toolsmenu", "View Logs", "log window");
        row("toolsmenu", "Open saved msgs folder", "saved folder");
        row("toolsmenu", "Help", "help window");
        row("toolsmenu", "On-line Help", "online help");
        row("toolsmenu", "Recall last POP up", "");
        // Offscreen there is no tray: its menu's entry is here, grey with no window open.
        row("toolsmenu", "Close All POPups", "");
        row("toolsmenu", "Check Network...", "network check");
        row("closepopups", "Close All POPups", "");
        row("closepopups", "Recall last POP up", "");
        row("closepopups", "Enable Auto Respond", "");
        // Before any settings were read the menu offers the built-in first text only.
        row("autores", "I'm away from my desk", "away on");
        row("autores", "Auto Respond Off", "away off");
    }
    void menuEntries()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, effect);
        TrayMenus &menus = f->tray->menus();
        QMenu *m = menu == QLatin1String("toolsmenu")     ? menus.toolsMenu()
                   : menu == QLatin1String("closepopups") ? menus.closePopupsMenu()
                                                          : menus.autoResponseMenu();
        QCOMPARE(m->objectName(), menu);
        QAction *entry = nullptr;
        for (QAction *action : m->actions())
            if (!action->isSeparator() && action->text() == caption)
                entry = action;
        QVERIFY2(entry, qPrintable(caption));
        if (menu == QLatin1String("autores")) {
            f->session.options().autoResponseAllowed = true; // the mode may be switched
            if (effect == QLatin1String("away off"))
                QVERIFY(f->session.autoResponder().switchOn(0));
        }
        UpdateCheck &updates = menus.updateCheck();
        QSignalSpy updateOver(&updates, &UpdateCheck::finished);
        QString modal;
        QTimer closer; // a modal window that opens is noted and closed
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, this, [&modal] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                modal = box->objectName();
                box->close();
            }
        });
        closer.start(0);

        QCOMPARE(entry->isVisible() && entry->isEnabled(), !effect.isEmpty());
        entry->trigger();

        const QString savedFolder =
            QDir(home_.path()).filePath(QStringLiteral("Documents/QMmessages"));
        const QString announcement = QStringLiteral("***") + kAnn + QStringLiteral("=ANN");
        QCOMPARE(f->settingsRuns, effect == QLatin1String("settings dialog") ? 1 : 0);
        QCOMPARE(f->networkChecks, effect == QLatin1String("network check") ? 1 : 0);
        QCOMPARE(f->sent, effect == QLatin1String("announcement") ? QStringList{announcement}
                                                                  : QStringList());
        QCOMPARE(modal,
                 effect == QLatin1String("group editor") ? QStringLiteral("groups") : QString());
        QCOMPARE(updates.running(), effect == QLatin1String("update check"));
        QCOMPARE(f->windows->logWindow()->isVisible(), effect == QLatin1String("log window"));
        QCOMPARE(f->tray->help().window() != nullptr, effect == QLatin1String("help window"));
        QList<QUrl> opened;
        if (effect == QLatin1String("saved folder"))
            opened << QUrl::fromLocalFile(savedFolder);
        if (effect == QLatin1String("online help"))
            opened << QUrl(TrayMenus::onlineHelpUrl());
        QCOMPARE(f->opened, opened);
        if (menu == QLatin1String("autores")) {
            const bool on = effect == QLatin1String("away on");
            QCOMPARE(f->session.away(), on);
            QCOMPARE(f->checkedEntries(), QList<int>{on ? 0 : AutoResponder::OffEntry});
        } else {
            QVERIFY(!f->session.away());
        }
        if (updates.running())
            QVERIFY(updateOver.wait(20000));
    }

    void menuTitlesAndTrayMenu()
    {
        QCOMPARE(f->tray->menus().toolsMenu()->title(), QStringLiteral("Tools"));
        QCOMPARE(f->tray->menus().autoResponseMenu()->title(), QStringLiteral("Autorespond"));
        // The context request on the icon pops up the tray menu.
        QCOMPARE(f->tray->trayIcon().icon()->contextMenu(), f->tray->menus().closePopupsMenu());
    }

    // The loader sets the entries' captions and visibility and the toggle's state.
    void loadedResponseMenu()
    {
        f->loadSettings(true,
                        {QStringLiteral("Back soon"), QString(),
                         QStringLiteral("Tom & Jerry's lunch"), QStringLiteral("Forward to: BOB")});
        QCOMPARE(f->tray->menus().autoResponseAction(0)->text(), QStringLiteral("Back soon"));
        QVERIFY(f->tray->menus().autoResponseAction(0)->isVisible());
        QVERIFY(!f->tray->menus().autoResponseAction(1)->isVisible());
        // An ampersand in a text is shown, not taken as a shortcut marker.
        QCOMPARE(f->tray->menus().autoResponseAction(2)->iconText(),
                 QStringLiteral("Tom & Jerry's lunch"));
        QCOMPARE(f->tray->menus().autoResponseAction(3)->text(), QStringLiteral("Forward to: BOB"));
        QVERIFY(f->tray->menus().autoResponseAction(3)->isVisible());
        QCOMPARE(f->checkedEntries(), QList<int>{4});

        f->loadSettings(false, {QStringLiteral("Back soon")});
        QVERIFY(!f->tray->menus().autoResponseAction(3)->isVisible());
    }

    // Exactly one check mark, whatever is chosen, and the mode, notice and toggle follow.
    void autoMenuHasOneCheckMark()
    {
        f->loadSettings(
            true, {QStringLiteral("Back soon"), QStringLiteral("At lunch"), QString(), QString()});
        QCOMPARE(f->checkedEntries(), QList<int>{4});

        f->tray->menus().autoResponseAction(1)->trigger();
        QCOMPARE(f->checkedEntries(), QList<int>{1});
        QVERIFY(f->session.away());
        QCOMPARE(f->session.options().autoResponse, QStringLiteral("At lunch"));
        auto *notice = f->window->findChild<QLabel *>(QStringLiteral("notice"));
        QCOMPARE(notice->text(), QStringLiteral("Auto Respond On: At lunch"));
        QCOMPARE(f->tray->menus().closeAllAction(TrayMenus::AutoToggle)->text(),
                 QStringLiteral("Disable Auto Respond"));

        // The same entry again keeps its mark instead of toggling it away.
        f->tray->menus().autoResponseAction(1)->trigger();
        QCOMPARE(f->checkedEntries(), QList<int>{1});

        // An entry without a text cannot be chosen: the mark stays where the mode is.
        f->tray->menus().autoResponseAction(2)->trigger();
        QCOMPARE(f->checkedEntries(), QList<int>{1});
        QCOMPARE(f->session.options().autoResponse, QStringLiteral("At lunch"));

        f->tray->menus().autoResponseAction(0)->trigger();
        QCOMPARE(f->checkedEntries(), QList<int>{0});

        f->tray->menus().autoResponseAction(4)->trigger();
        QCOMPARE(f->checkedEntries(), QList<int>{4});
        QVERIFY(!f->session.away());
        QCOMPARE(f->tray->menus().closeAllAction(TrayMenus::AutoToggle)->text(),
                 QStringLiteral("Enable Auto Respond"));

        // Any own sending activity switches it off; the mark moves with it.
        f->tray->menus().autoResponseAction(0)->trigger();
        f->session.switchAutoResponseOff();
        QCOMPARE(f->checkedEntries(), QList<int>{4});
    }

    // A reload keeps the mark on the mode in force; a mode no longer allowed goes off.
    void reloadKeepsTheMarkTrue()
    {
        const QStringList texts{QStringLiteral("Back soon"), QStringLiteral("At lunch")};
        f->loadSettings(true, texts);
        f->tray->menus().autoResponseAction(1)->trigger();

        f->loadSettings(true, texts); // "Find Other Users"
        QVERIFY(f->session.away());
        QCOMPARE(f->checkedEntries(), QList<int>{1});

        f->loadSettings(false, texts);
        QVERIFY(!f->session.away());
        QCOMPARE(f->checkedEntries(), QList<int>{4});
        // Not allowed: choosing an entry does nothing.
        f->tray->menus().autoResponseAction(0)->trigger();
        QVERIFY(!f->session.away());
        QCOMPARE(f->checkedEntries(), QList<int>{4});
    }

    void closeAllFollowsTheOpenWindows()
    {
        QAction *closeAll = f->tray->menus().closeAllAction(TrayMenus::CloseAll);
        QVERIFY(!closeAll->isEnabled());
        f->openWindows(2);
        QVERIFY(closeAll->isEnabled());
        f->session.popupSlots().free(0);
        QVERIFY(closeAll->isEnabled());
        f->session.popupSlots().free(1);
        QVERIFY(!closeAll->isEnabled());

        f->openWindows(3);
        QSignalSpy dismissed(&f->session.popupSlots(), &PopupSlots::allDismissed);
        closeAll->trigger();
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(f->session.popupSlots().freeCountText(), QStringLiteral("10"));
        QVERIFY(!closeAll->isEnabled());
        QVERIFY(!f->tray->menus().closeAllAction(TrayMenus::RecallLastPopup)->isEnabled());
    }

    // --- The icon's look ---

    void looksAreDistinct()
    {
        const QImage idle = Fixture::lookImage(TrayIcon::Look::Idle);
        const QImage message = Fixture::lookImage(TrayIcon::Look::Message);
        const QImage away = Fixture::lookImage(TrayIcon::Look::Away);
        QVERIFY(!idle.isNull() && !message.isNull() && !away.isNull());
        QVERIFY(idle != message && idle != away && message != away);
    }

    void lookFollowsWindowsAndAway()
    {
        f->loadSettings(true, {QStringLiteral("Back soon")});
        compareLook(TrayIcon::Look::Idle);
        f->openWindows(1);
        compareLook(TrayIcon::Look::Message);
        f->session.popupSlots().free(0);
        compareLook(TrayIcon::Look::Idle);

        f->openWindows(2);
        f->tray->menus().autoResponseAction(0)->trigger();
        compareLook(TrayIcon::Look::Away);
        // A window closed while away: one is still open.
        f->session.popupSlots().free(0);
        compareLook(TrayIcon::Look::Message);
        // The last one closed: still away.
        f->session.popupSlots().free(1);
        compareLook(TrayIcon::Look::Away);

        f->tray->menus().autoResponseAction(TrayMenus::AutoItems - 1)->trigger();
        compareLook(TrayIcon::Look::Idle);
        f->openWindows(1);
        f->tray->menus().autoResponseAction(0)->trigger();
        f->session.switchAutoResponseOff();
        compareLook(TrayIcon::Look::Message);
    }

    void panelComesBack_data()
    {
        QTest::addColumn<bool>("away");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("look");
        QTest::newRow("idle") << false << 0 << int(TrayIcon::Look::Idle);
        QTest::newRow("away") << true << 0 << int(TrayIcon::Look::Away);
        QTest::newRow("windows open") << false << 3 << int(TrayIcon::Look::Message);
        QTest::newRow("away with windows open") << true << 3 << int(TrayIcon::Look::Message);
    }
    void panelComesBack()
    {
        QFETCH(bool, away);
        QFETCH(int, open);
        QFETCH(int, look);
        f->loadSettings(true, {QStringLiteral("Back soon")});
        f->openWindows(open);
        if (away)
            f->tray->menus().autoResponseAction(0)->trigger();
        // Whatever the icon showed when the panel went away.
        f->tray->trayIcon().setLook(TrayIcon::Look::Idle);
        f->tray->trayIcon().trayRestarted();
        compareLook(TrayIcon::Look(look));
    }

    // --- Clicks on the icon ---

    void leftClickRestoresMainAndHistory()
    {
        f = std::make_unique<Fixture>(true);
        // As on a desktop with a panel.
        f->window->hasTray = [] { return true; };
        f->window->show();
        HistoryWindow *history = f->windows->historyWindow();
        f->session.history().setMinimizeWithMain(true);
        history->show();
        f->window->minimizeToTray();
        QVERIFY(!f->window->isVisible());
        QVERIFY(!history->isVisible());
        QVERIFY(f->session.minimizedToTray());

        // A double click shows the main window only.
        f->tray->trayIcon().doubleClick();
        QVERIFY(f->window->isVisible());
        QVERIFY(!history->isVisible());
        QVERIFY(!f->session.minimizedToTray());

        f->window->minimizeToTray(); // the history is hidden already: it stays so
        QVERIFY(!f->session.history().wasOpen());
        f->window->showHistory();
        f->window->minimizeToTray();
        QVERIFY(f->session.history().wasOpen());
        f->tray->trayIcon().leftClick();
        QVERIFY(f->window->isVisible());
        QVERIFY(!f->window->isMinimized());
        QVERIFY(history->isVisible());
        QVERIFY(!f->session.history().wasOpen());
        QCOMPARE(history->showMainCaption(), QStringLiteral("Hide Main"));
        QVERIFY(f->prompter.texts().isEmpty());
    }

    void leftClickDuringStartUp_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("shown start") << false;
        QTest::newRow("/m") << true;
    }
    void leftClickDuringStartUp()
    {
        QFETCH(bool, silent);
        f->session.setSilent(silent);
        f->session.setSplashProgress(55);
        f->session.history().setWasOpen(true);
        f->windows->historyWindow()->hide();
        f->tray->trayIcon().leftClick();
        QCOMPARE(f->prompter.texts(),
                 QStringList{QStringLiteral("Vantrell Messenger is still starting: 55")});
        QCOMPARE(f->prompter.held(), QList<bool>{true});
        QVERIFY(f->window->isVisible());
        // With "/m" the history stays closed; otherwise it comes back.
        QCOMPARE(f->windows->historyWindow()->isVisible(), !silent);
        QVERIFY(!f->session.history().wasOpen());
    }

    // The start-up advances the splash and ends on the start-up-complete marker; a click
    // on the icon afterwards asks nothing.
    void startUpEndsOnTheMarker()
    {
        QSignalSpy progress(&f->session, &Messenger::splashProgressChanged);
        QCOMPARE(f->session.start(), Messenger::StartResult::Running);
        QList<int> values;
        for (const QList<QVariant> &signal : progress)
            values << signal.at(0).toInt();
        QCOMPARE(values, (QList<int>{20, 30, 40, 50, 55, 60, 70, 80, 100, 15}));
        QVERIFY(f->session.startupComplete());
        // The first run asks for the name (cancelled) and nothing else; the click asks nothing.
        for (const TestSupport::ScriptedPrompter::Box &box : std::as_const(f->prompter.boxes))
            QCOMPARE(box.kind, QStringLiteral("input"));
        const qsizetype boxes = f->prompter.boxes.size();
        f->tray->trayIcon().leftClick();
        QCOMPARE(f->prompter.boxes.size(), boxes);
        QVERIFY(f->window->isVisible());
        f->session.transport().close();
    }

    // --- The sound player ---

    // Qt Multimedia and the audio libraries come with the sound module, loaded for the first
    // sound only: a copy whose sound is off never loads them. The module's player plays a
    // file or beeps, and never fails its caller.
    void soundModuleLoadedOnlyForASound()
    {
        const auto multimediaLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
        };
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("no /proc here to see the loaded libraries in");
        QVERIFY(!multimediaLoaded());
        f->session.options().playSound = false;
        f->receive(QStringLiteral("BOB> hello"));
        QVERIFY(f->session.popupSlots().isBusy(0));
        QVERIFY(!multimediaLoaded());

        QObject owner;
        QObject *player = NotificationSound::loadSoundPlayer(&owner);
        if (!player)
            QSKIP("this build has no sound module (no Qt Multimedia)");
        QCOMPARE(player->parent(), &owner);
        QVERIFY(multimediaLoaded());
        // A file that is not there, and one that is no wave file: the beep, no failure.
        for (const QString &path :
             {QStringLiteral("/nonexistent/sound.wav"), QCoreApplication::applicationFilePath()})
            QVERIFY(QMetaObject::invokeMethod(player, "play", Q_ARG(QString, path)));
    }

    // --- Without a tray ---

    // The icon is put up even while no tray is there, so that Qt docks it as soon as a
    // panel appears or comes back; an icon left hidden would never reach it.
    void iconWaitsForATrayToAppear()
    {
        QVERIFY(!f->tray->trayIcon().trayAvailable());
        QVERIFY(f->tray->trayIcon().icon()->isVisible());
        QCOMPARE(f->tray->trayIcon().look(), TrayIcon::Look::Idle);
        // The look keeps following the state meanwhile, ready for the panel.
        f->openWindows(1);
        QCOMPARE(f->tray->trayIcon().look(), TrayIcon::Look::Message);
        f->tray->trayIcon().removeIcon();
        QVERIFY(!f->tray->trayIcon().icon()->isVisible());
    }

    // In the tray, the network monitor hides the main window and then rests; a window that
    // something brings on screen while it belongs in the tray is hidden again at the
    // monitor's next tick.
    void windowShownWhileInTheTrayIsHiddenAgain()
    {
        f = std::make_unique<Fixture>(true);
        f->window->hasTray = [] { return true; };
        f->window->show();
        f->window->minimizeToTray();
        NetworkMonitor &monitor = f->session.monitor();
        const auto timers = [&monitor] {
            return QAbstractEventDispatcher::instance()->registeredTimers(&monitor).size() +
                   QAbstractEventDispatcher::instance()
                       ->registeredTimers(monitor.findChild<QTimer *>())
                       .size();
        };
        monitor.setInterval(20);
        monitor.start();
        QTRY_COMPARE_WITH_TIMEOUT(timers(), qsizetype(0), 10000);
        QVERIFY(!f->window->isVisible());
        QVERIFY(f->session.minimizedToTray());

        f->window->show();
        QTRY_VERIFY_WITH_TIMEOUT(!f->window->isVisible(), 10000);
        QVERIFY(f->session.minimizedToTray());
        QTRY_COMPARE_WITH_TIMEOUT(timers(), qsizetype(0), 10000);
        monitor.stop();
    }

    // Offscreen there is no tray: minimising goes to the task bar, and the monitor leaves
    // the window there instead of hiding it out of reach.
    void withoutTrayMinimisesToTaskBar()
    {
        f = std::make_unique<Fixture>(true);
        QVERIFY(!f->tray->trayIcon().trayAvailable());
        f->window->show();
        f->window->minimizeToTray();
        QVERIFY(f->session.minimizedToTray());
        QVERIFY(f->window->isVisible());
        QVERIFY(f->window->isMinimized());
        f->session.monitor().checkNetwork();
        QVERIFY(f->window->isVisible());

        // Brought back from the task bar.
        f->window->showNormal();
        QVERIFY(!f->session.minimizedToTray());
        f->session.monitor().checkNetwork();
        QVERIFY(f->window->isVisible());
        QVERIFY(!f->window->isMinimized());
    }

    // Offscreen there is no tray, so no tray menu: its "Close All POPups" is in the menu of
    // the main window's Settings button, following the open windows as in the tray menu.
    void withoutTrayItsMenuIsInTheSettingsMenu()
    {
        QVERIFY(!f->tray->trayIcon().trayAvailable());
        QAction *closeAll = f->tray->menus().toolsAction(TrayMenus::CloseAllPopups);
        QVERIFY(closeAll);
        QCOMPARE(closeAll->text(), QStringLiteral("Close All POPups"));
        auto *menu = qobject_cast<QMenu *>(closeAll->parent());
        QVERIFY(menu);
        auto settingsMenuShows = [&] {
            f->window->show();
            auto *settings = f->window->findChild<QPushButton *>(QStringLiteral("LumoButton1"));
            QVERIFY(settings);
            QTest::mouseClick(settings, Qt::LeftButton);
            QTRY_VERIFY(menu->isVisible());
            QVERIFY(menu->actions().contains(closeAll));
        };

        settingsMenuShows();
        QVERIFY(closeAll->isVisible());
        QVERIFY(!closeAll->isEnabled());
        menu->hide();

        f->openWindows(2);
        settingsMenuShows();
        QVERIFY(closeAll->isEnabled());
        QSignalSpy dismissed(&f->session.popupSlots(), &PopupSlots::allDismissed);
        closeAll->trigger();
        menu->hide();
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(f->session.popupSlots().freeCountText(), QStringLiteral("10"));
    }

    void quitTakesTheIconAway()
    {
        f->tray->trayIcon().trayRestarted(); // the icon is in a panel
        QVERIFY(f->tray->trayIcon().icon()->isVisible());
        QSignalSpy quit(&f->session, &Messenger::quitRequested);
        f->session.shutdown();
        QCOMPARE(quit.size(), 1);
        QVERIFY(!f->tray->trayIcon().icon()->isVisible());
        // A panel that comes back afterwards does not bring it back.
        f->tray->trayIcon().trayRestarted();
        QVERIFY(!f->tray->trayIcon().icon()->isVisible());
    }

    // --- Tools menu and buttons ---

    void toolsItems()
    {
        f->tray->menus().toolsAction(TrayMenus::ChangeSettings)->trigger();
        QCOMPARE(f->settingsRuns, 1);

        // The web label (the title) opens the vendor's site, with the hand pointer over it.
        auto *title = f->window->findChild<QLabel *>(QStringLiteral("title"));
        QVERIFY(title);
        QCOMPARE(title->toolTip(), QStringLiteral("Click to visit web site"));
        QCOMPARE(title->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(f->opened, QList<QUrl>{QUrl(UpdateCheck::vendorHost())});
        f->opened.clear();

        f->tray->menus().toolsAction(TrayMenus::OnlineHelp)->trigger();
        QCOMPARE(f->opened, QList<QUrl>{QUrl(TrayMenus::onlineHelpUrl())});
        QVERIFY(TrayMenus::onlineHelpUrl().endsWith(QLatin1String("/help")));
        f->opened.clear();

        // The update check, against a host where nobody listens: the busy pointer while it
        // runs, then the failure box with the queue held, and the normal pointer again.
        UpdateCheck &updates = f->tray->menus().updateCheck();
        QSignalSpy over(&updates, &UpdateCheck::finished);
        f->tray->menus().toolsAction(TrayMenus::CheckForUpdates)->trigger();
        QVERIFY(updates.running());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(over.wait(20000));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(f->prompter.texts(), QStringList{UpdateCheck::failureMessage()});
        QCOMPARE(f->prompter.held(), QList<bool>{true});
        f->prompter.boxes.clear();

        f->tray->menus().toolsAction(TrayMenus::ViewLogs)->trigger();
        QVERIFY(f->windows->logWindow()->isVisible());
    }

    void findOtherUsers()
    {
        f->loadSettings(true, {QStringLiteral("Back soon")});
        f->session.options().displayName = QStringLiteral("SOMEONE ELSE");
        f->session.directory().setVisibleUsers({QStringLiteral("Bob"), QStringLiteral("Carl")});
        QSignalSpy changed(&f->session.directory(), &Directory::visibleUsersChanged);
        f->tray->menus().toolsAction(TrayMenus::FindOtherUsers)->trigger();
        QVERIFY(changed.size() >= 1);
        QVERIFY(f->session.directory().visibleUsers().isEmpty());
        // The settings were read again before the announcement went out.
        QCOMPARE(f->sent, QStringList{QStringLiteral("***") + kAnn + QStringLiteral("=ANN")});
    }

    void openSavedFolder_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("nothing opens it") << false;
    }
    void openSavedFolder()
    {
        QFETCH(bool, opens);
        f->openSucceeds = opens;
        const QString folder = QDir(home_.path()).filePath(QStringLiteral("Documents/QMmessages"));
        QDir(folder).removeRecursively();
        f->tray->menus().toolsAction(TrayMenus::OpenSavedFolder)->trigger();
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(f->opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
        QCOMPARE(f->prompter.texts(),
                 opens ? QStringList() : QStringList{QStringLiteral("Cannot find folder")});
    }

    void helpShowsTheHelpFile()
    {
        f->tray->menus().toolsAction(TrayMenus::Help)->trigger();
        QTextBrowser *help = f->tray->help().window();
        QVERIFY(help && help->isVisible());
        QVERIFY(help->toPlainText().contains(QStringLiteral("Sending a message")));

        // An office's own help file in the program folder is shown instead.
        QVERIFY(TextFile::writeLines(f->session.file(QStringLiteral("QMhelp.html")),
                                     {QStringLiteral("<p>Call Dora on 214.</p>")}));
        f->tray->menus().toolsAction(TrayMenus::Help)->trigger();
        QCOMPARE(help->toPlainText().trimmed(), QStringLiteral("Call Dora on 214."));
    }

    void mainWindowButtonsPopTheMenus()
    {
        f->loadSettings(true, {QStringLiteral("Back soon")});
        f->window->show();
        auto *settings = f->window->findChild<QPushButton *>(QStringLiteral("LumoButton1"));
        QCOMPARE(settings->toolTip(), QStringLiteral("Change Options, Settings, View Logs"));
        settings->click();
        QTRY_VERIFY(f->tray->menus().toolsMenu()->isVisible());
        f->tray->menus().toolsMenu()->close();

        auto *autoButton = f->window->findChild<QPushButton *>(QStringLiteral("LumoButton2"));
        QVERIFY(autoButton->isVisible() && autoButton->isEnabled());
        autoButton->click();
        QTRY_VERIFY(f->tray->menus().autoResponseMenu()->isVisible());
        f->tray->menus().autoResponseMenu()->close();
    }

    // --- Sound ---

    void notificationSound_data()
    {
        QTest::addColumn<bool>("playSound");
        QTest::newRow("Sound On") << true;
        QTest::newRow("Sound Off") << false;
    }
    void notificationSound()
    {
        QFETCH(bool, playSound);
        f->session.options().playSound = playSound;
        f->session.options().soundFile = f->session.file(QStringLiteral("ding.wav"));
        f->receive(QStringLiteral("BOB> hello"));
        QVERIFY(f->session.popupSlots().isBusy(0));
        QCOMPARE(f->played,
                 playSound ? QStringList{f->session.options().soundFile} : QStringList());
        // The dialog's "Test" plays its file either way.
        f->played.clear();
        f->session.testSound(QStringLiteral("/sounds/other.wav"));
        QCOMPARE(f->played, QStringList{QStringLiteral("/sounds/other.wav")});
    }

    void defaultSound_data()
    {
        QTest::addColumn<QString>("inFolder");  // content already there, or empty
        QTest::addColumn<QString>("besideExe"); // content next to the executable, or empty
        QTest::addColumn<QString>("expected");  // content afterwards; "RIFF" = the built-in one
        QTest::newRow("copied from the executable's folder")
            << QString() << QStringLiteral("SHIPPED") << QStringLiteral("SHIPPED");
        QTest::newRow("built-in copy") << QString() << QString() << QStringLiteral("RIFF");
        QTest::newRow("the office's own sound is kept")
            << QStringLiteral("OWN") << QStringLiteral("SHIPPED") << QStringLiteral("OWN");
    }
    void defaultSound()
    {
        QFETCH(QString, inFolder);
        QFETCH(QString, besideExe);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        QTemporaryDir exe;
        auto write = [](const QString &path, const QString &content) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toLatin1());
        };
        const QString target = QDir(folder.path()).filePath(QStringLiteral("tovik.wav"));
        if (!inFolder.isEmpty())
            write(target, inFolder);
        if (!besideExe.isEmpty())
            write(QDir(exe.path()).filePath(QStringLiteral("tovik.wav")), besideExe);
        QVERIFY(NotificationSound::ensureDefaultSound(folder.path(), exe.path()));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (expected == QLatin1String("RIFF")) {
            QVERIFY(content.startsWith("RIFF"));
            QCOMPARE(content.mid(8, 4), QByteArray("WAVE"));
            // The office may replace it later.
            QVERIFY(QFileInfo(target).isWritable());
        } else {
            QCOMPARE(content, expected.toLatin1());
        }
    }

    // An installed copy: the sound lies in the install's data folder, not beside the program.
    void defaultSoundFromTheInstallsDataFolder()
    {
        QTemporaryDir root;
        QTemporaryDir folder;
        QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("usr/bin")));
        QVERIFY(dir.mkpath(QStringLiteral("usr/share/vtmessenger")));
        QFile shipped(dir.filePath(QStringLiteral("usr/share/vtmessenger/tovik.wav")));
        QVERIFY(shipped.open(QIODevice::WriteOnly));
        shipped.write("INSTALLED");
        shipped.close();
        QVERIFY(NotificationSound::ensureDefaultSound(folder.path(),
                                                      dir.filePath(QStringLiteral("usr/bin"))));
        QFile copy(QDir(folder.path()).filePath(QStringLiteral("tovik.wav")));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("INSTALLED"));
    }

    void defaultSoundInAFolderThatCannotBeMade()
    {
        QTemporaryDir dir;
        const QString blocker = QDir(dir.path()).filePath(QStringLiteral("file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(
            !NotificationSound::ensureDefaultSound(blocker + QStringLiteral("/sub"), QString()));
    }
};

QTEST_MAIN(TestTrayWidget)
#include "test_traywidget.moc"
