// Shows every window of one of the three programs at once, for check_atspi_tree.py to read
// over the desktop's accessibility bus, and tells on standard output, one JSON line per
// state, what a sighted person sees in them: each window, each caption, label text, tab and
// tooltip, under the bus path of its accessible object. A line "step" on standard input moves
// to the next state (another tab of the settings dialog, a new status, a countdown tick);
// after the last state it answers {"done": true}.
//
//     atspi_windows messenger|cfgrelay|logviewer
#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/relay.h"
#include "cfgrelay/ui/relaywindow.h"
#include "common/ui/accessibility.h"
#include "logviewer/logviewer.h"
#include "logviewer/ui/logviewerwindow.h"
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "messenger/app/updatecheck.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/message/forwarddialog.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/traywidget.h"
#include "messenger/ui/widgets/officestyle.h"

#include "tests/support/widgets/onscreentext.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace
{
// Answers every prompt without showing anything: questions return Cancel and inputs report no
// entry, so no modal box can stop the driver.
class NoPrompter final : public Prompter
{
public:
    void message(const QString &, const QString &) override {}
    Answer question(const QString &, const QString &, bool) override { return Answer::Cancel; }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        return false;
    }
};

// Reports the messenger as installed and not running, and claims a start succeeded without
// launching anything.
class NoMessenger final : public MessengerProcess
{
public:
    bool running() override { return false; }
    bool installed() override { return true; }
    bool start() override { return true; }
};

// Builds the AT-SPI object path from Qt's unique id for the accessible interface, so each reported
// thing can be matched with the object the script finds on the bus.
QString busPath(QAccessibleInterface *iface)
{
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface));
}

QString busPath(QObject *object)
{
    return busPath(QAccessible::queryAccessibleInterface(object));
}

// What a person sees in the windows, by the bus path of each thing.
QJsonObject onScreen(const QList<QWidget *> &windows)
{
    QJsonArray shownWindows;
    QJsonArray things;
    // Appends one thing: kind is "caption", "label" or "tooltip", and shows is the text as a
    // person reads it.
    auto add = [&things](const QString &path, const char *kind, const QString &shows) {
        things.append(QJsonObject{{QStringLiteral("path"), path},
                                  {QStringLiteral("kind"), QLatin1String(kind)},
                                  {QStringLiteral("shows"), shows}});
    };
    for (QWidget *window : windows) {
        shownWindows.append(QJsonObject{{QStringLiteral("path"), busPath(window)},
                                        {QStringLiteral("title"), window->windowTitle()}});
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // The window itself is checked too, ahead of its children, though its own tooltip is left
        // out below.
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            // Hidden widgets are skipped, and so are those whose top-level window is another one:
            // a dialog parented to the main window is read as a window of its own, not twice.
            if (!widget->isVisible() || widget->window() != window)
                continue;
            // Gives each widget at most one caption or label, tested as button, then group box,
            // then label; an empty button text or box title adds nothing.
            if (auto *button = qobject_cast<QAbstractButton *>(widget);
                button && !button->text().isEmpty())
                add(busPath(widget), "caption", OnScreenText::caption(button->text()));
            else if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->title().isEmpty())
                add(busPath(widget), "caption", OnScreenText::caption(box->title()));
            else if (auto *label = qobject_cast<QLabel *>(widget))
                add(busPath(widget), "label", OnScreenText::label(label));
            if (!widget->toolTip().isEmpty() && widget != window)
                add(busPath(widget), "tooltip", widget->toolTip());
            // Tabs are not widgets: their paths come from the tab bar's accessible children, and
            // the index stays below both the tab count and the child count.
            if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs);
                for (int i = 0; i < tabs->count() && i < bar->childCount(); ++i)
                    add(busPath(bar->child(i)), "caption",
                        OnScreenText::caption(tabs->tabText(i)).trimmed());
            }
        }
    }
    // One JSON object: "windows" lists the path and title of each window, and "things" holds
    // everything read in them.
    return QJsonObject{{QStringLiteral("windows"), shownWindows},
                       {QStringLiteral("things"), things}};
}

// One program's windows and the states they step through; each state names the windows to
// read again.
struct Program {
    // windows gives the first state's windows; each step changes something and returns only the
    // windows to read again.
    std::function<QList<QWidget *>()> windows;
    QList<std::function<QList<QWidget *>()>> steps;
};

// Members start in the order declared: the folder and prompter before the session built from them,
// and the host before the main window that takes it. Destruction runs in reverse, so the windows
// go before the session.
struct MessengerWindows {
    QTemporaryDir dir;
    NoPrompter prompter;
    Messenger session{dir.path(), prompter};
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SettingsEditor> settingsEditor;
    std::unique_ptr<UpdateCheck> updates;
    std::unique_ptr<TrayWidget> tray;
    std::unique_ptr<LoadingWindow> loading;
    QList<QWidget *> shown;

    MessengerWindows()
    {
        const QString ann = QStringLiteral("[PC1\\ANN]");
        const QString bob = QStringLiteral("[PC2\\BOB]");
        session.options().displayName = QStringLiteral("ANN");
        session.directory().refreshUser();
        session.directory().setKnownUsers({bob + QStringLiteral("=BOB")});
        // Every send reports success without touching the network.
        session.outbox().setSendHook([](const QString &, SocketError *) { return true; });
        host = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        main = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *host);
        settingsEditor = std::make_unique<SettingsEditor>(session);
        updates = std::make_unique<UpdateCheck>(session);
        tray = std::make_unique<TrayWidget>(
            ViewParts::trayWidget(partsOf(session), *updates, *main, *host));
        ViewParts::connectTray(*tray, *main);
        session.loadButtons();
        session.directory().setVisibleUsers({QStringLiteral("Bob")});
        main->show();
        shown << main.get();

        // A message from Bob to Ann arrives and one dispatcher tick shows it; only the visible
        // pop-ups among the slots below RecallWindow are read.
        session.receiveQueue().enqueue(bob + ann + QStringLiteral("BOB> lunch?"));
        session.dispatcher().tick();
        for (int i = 0; i < PopupSlots::RecallWindow; ++i)
            if (host->popup(i)->isVisible())
                shown << host->popup(i);
        main->showHistory();
        shown << host->historyWindow();
        host->logWindow()->show();
        shown << host->logWindow();
        // The settings, group and forward dialogs are parented to the main window, which deletes
        // them with itself.
        auto *settings = new SettingsDialog(
            ViewParts::settingsDialog(*settingsEditor, partsOf(session)), main.get());
        settings->show();
        shown << settings;
        auto *groups = new GroupEditor(session.groups(), session.directory(), session.boxes(),
                                       session, main.get());
        groups->show();
        shown << groups;
        // The list holds "None" and Bob, with "None" current since no target is given. show() is
        // used rather than exec() so the constructor returns to the event loop.
        auto *forward = new ForwardDialog({QStringLiteral("Bob")}, QStringLiteral("ANN"), QString(),
                                          main.get());
        forward->show();
        shown << forward;
        // The splash as the start-up shows it.
        loading = std::make_unique<LoadingWindow>();
        loading->showCentred();
        shown << loading.get();
    }

    // Each further tab of the settings dialog; the first step also sends a message, which
    // changes the main window's status line.
    Program program()
    {
        // Tab 0 is already on screen, so the steps start at tab 1; each lambda keeps its own tab
        // index.
        Program p;
        p.windows = [this] { return shown; };
        auto *settings = main->findChild<SettingsDialog *>();
        auto *tabs = settings->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        for (int tab = 1; tab < tabs->count(); ++tab) {
            p.steps << [this, settings, tabs, tab]() -> QList<QWidget *> {
                tabs->setCurrentIndex(tab);
                // Only the step for tab 1 sends: it selects the first user, types "see you" and
                // clicks Send, so the main window is read again along with the settings dialog.
                if (tab != 1)
                    return {settings};
                auto *users = main->findChild<QListWidget *>(QStringLiteral("allusers"));
                users->setCurrentRow(0, QItemSelectionModel::Select);
                main->findChild<QPlainTextEdit *>(QStringLiteral("messagetext"))
                    ->setPlainText(QStringLiteral("see you"));
                main->findChild<QPushButton *>(QStringLiteral("sendbtn"))->click();
                return {settings, main.get()};
            };
        }
        return p;
    }
};

// Members are declared so that the relay is built after the folder, prompter and NoMessenger it
// takes, and the window after the relay.
struct RelayWindows {
    QTemporaryDir dir;
    NoPrompter prompter;
    NoMessenger messenger;
    Relay relay{dir.path(), prompter, messenger};
    RelayWindow window{relay};

    Program program()
    {
        window.show();
        // The receive choice is made only when the relay has started.
        if (relay.start())
            relay.chooseReceive();
        // The steps tick the countdown themselves: a running clock would change the label
        // between what this driver reports and what the bus is read for.
        if (auto *timer = relay.findChild<QTimer *>())
            timer->stop();
        Program p;
        p.windows = [this] { return QList<QWidget *>{&window}; };
        // The countdown runs: its name follows.
        p.steps << [this]() -> QList<QWidget *> {
            // Eight manual ticks advance the stopped countdown before the window is read.
            for (int i = 0; i < 8; ++i)
                relay.tick();
            return {&window};
        };
        return p;
    }
};

struct LogViewerWindows {
    QTemporaryDir dir;
    NoPrompter prompter;
    std::unique_ptr<LogViewer> viewer;
    std::unique_ptr<LogViewerWindow> window;

    Program program()
    {
        // Writes two files holding the same one-entry log, an archive-named one and logtemp.txt,
        // before the viewer is made and started.
        QDir(dir.path()).mkpath(QStringLiteral("logs"));
        for (const char *name : {"log080612103015.txt", "logtemp.txt"}) {
            QFile file(dir.filePath(QStringLiteral("logs/") + QLatin1String(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write("06-12-08:10:29a:Msg from BOB\t\r\nlunch at noon?\r\n---\r\n");
        }
        viewer = std::make_unique<LogViewer>(dir.path(), dir.filePath(QStringLiteral("saved")),
                                             prompter, LogViewer::Opener{}, LogViewer::Opener{});
        window = std::make_unique<LogViewerWindow>(*viewer);
        window->show();
        (void)viewer->start();
        Program p;
        p.windows = [this] { return QList<QWidget *>{window.get()}; };
        // A search that finds nothing: the result label says so.
        p.steps << [this]() -> QList<QWidget *> {
            // "supper" occurs in neither file, so the search finds nothing.
            window->findChild<QLineEdit *>(QStringLiteral("searchText"))
                ->setText(QStringLiteral("supper"));
            return {window.get()};
        };
        return p;
    }
};

// Writes one compact JSON line and flushes at once, because standard output to a pipe is buffered
// and the script waits for each line.
void tell(const QJsonObject &state)
{
    std::fputs(QJsonDocument(state).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("atspi_windows"));
    // Style and accessibility are installed before any window exists, so every window is built
    // with both.
    OfficeStyle::install(app);
    Accessibility::install();
    const QString which = app.arguments().value(1);
    // The environment gets fixed names before any of the programs' objects is built.
    qputenv("COMPUTERNAME", "pc1");
    qputenv("USERNAME", "ann");

    // Only the chosen program's windows are made. These pointers live in main so that the objects
    // the program's lambdas capture outlive the event loop.
    std::unique_ptr<MessengerWindows> messenger;
    std::unique_ptr<RelayWindows> relay;
    std::unique_ptr<LogViewerWindows> logviewer;
    Program program;
    if (which == QLatin1String("messenger")) {
        messenger = std::make_unique<MessengerWindows>();
        program = messenger->program();
    } else if (which == QLatin1String("cfgrelay")) {
        relay = std::make_unique<RelayWindows>();
        program = relay->program();
    } else if (which == QLatin1String("logviewer")) {
        logviewer = std::make_unique<LogViewerWindows>();
        program = logviewer->program();
    } else {
        std::fputs("usage: atspi_windows messenger|cfgrelay|logviewer\n", stderr);
        // With an unknown or missing argument, the program exits with code 2 after printing the
        // usage line.
        return 2;
    }

    // The first state, read before any input, carries no "step" key.
    tell(onScreen(program.windows()));
    int next = 0;
    // Fires whenever standard input has data; each fgets call reads one line of at most 63
    // characters.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64];
        // End of input quits the event loop.
        if (!std::fgets(line, sizeof line, stdin)) {
            app.quit();
            return;
        }
        // After the last step, every further line is answered with {"done": true} and changes
        // nothing.
        if (next >= program.steps.size()) {
            tell(QJsonObject{{QStringLiteral("done"), true}});
            return;
        }
        // next is raised before it is reported, so the first step says "step": 1.
        const QList<QWidget *> changed = program.steps.at(next++)();
        QJsonObject state = onScreen(changed);
        state.insert(QStringLiteral("step"), next);
        tell(state);
    });
    return app.exec();
}
