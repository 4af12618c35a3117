// Takes pictures of the whole screen with each window of the messenger open in turn, as a
// person sees them: the first-run name prompt over the splash, the main window at the
// position a settings file saved, a message window, the history, the log, the settings
// dialog, the group editor and the Tools menu. Run it under a virtual X server inside a
// private network namespace (scripts/screens does both); it writes <folder>/screen-*.png.
#include "common/translations.h"
#include "common/ui/messageboxprompter.h"
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "messenger/app/updatecheck.h"
#include "messenger/ui/files/filewindow.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/traywidget.h"
#include "messenger/ui/widgets/officestyle.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace
{
QString folder;
QString suffix;

void shoot(const QString &name)
{
    // Let the window manager frame, place and paint what was just shown.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 700)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QString path = folder + QStringLiteral("/screen-%1%2.png").arg(name, suffix);
    if (!screen->grabWindow(0).save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Shoots the screen once the next modal box is up, then closes that box.
void shootNextBox(const QString &name)
{
    QTimer::singleShot(900, [name] {
        shoot(name);
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->reject();
    });
}

// A colleague's offer of two files, then the same window saving them, part of the way.
void shootFileWindows(const QPoint &at)
{
    QTemporaryDir home;
    const QString bob = QStringLiteral("[PC2\\BOB]");
    FileTransfers::Config c;
    c.downloadFolder = home.filePath(QStringLiteral("Downloads"));
    c.send = [](const QString &, quint64, const QByteArray &) { return true; };
    c.backlog = [](const QString &) { return qint64(0); };
    FileTransfers files(c);
    quint64 key = 0;
    QList<FileWire::File> list;
    QObject::connect(
        &files, &FileTransfers::offered,
        [&](quint64 k, const QString &, const QString &, const QList<FileWire::File> &l) {
            key = k;
            list = l;
        });
    files.step(bob, 1,
               FileWire::offer({{QStringLiteral("Referral Mrs Jones.pdf"), 2457600},
                                {QStringLiteral("X-ray 0042.jpg"), 8912345}})
                   .encode());
    FileWindow window(files, key, true, QStringLiteral("BOB"), list);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.move(at);
    window.showQuietly();
    shoot(QStringLiteral("file-offer"));
    window.findChild<QPushButton *>(QStringLiteral("fileSave"))->click();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    files.step(bob, 1, FileWire::chunk(0, 0, QByteArray(2457600, 'x')).encode());
    shoot(QStringLiteral("file-progress"));
    files.cancel(key);
}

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
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // In the desktop's language, as the messenger starts: LANGUAGE=de scripts/screens DIR.
    Translations::install();
    OfficeStyle::install(app);
    const QStringList args = app.arguments();
    folder = args.value(1, QStringLiteral("."));
    suffix = args.value(2);

    // The first-run prompt while the splash shows, as the start-up asks it.
    {
        LoadingWindow loading;
        loading.showCentred();
        loading.setProgress(30);
        MessageBoxPrompter boxes;
        boxes.boxOpen = [&loading](bool open) {
            if (open)
                loading.stepBack();
            else
                loading.comeBack();
        };
        shootNextBox(QStringLiteral("first-run"));
        QString answer;
        static_cast<void>(
            boxes.input(Messenger::tr("Please enter your name:") + QStringLiteral("\r\n"),
                        Messenger::tr("Vantrell Messenger Setup"), QStringLiteral("ann"), &answer));
    }

    QTemporaryDir dir;
    NoPrompter prompter;
    Messenger session(dir.path(), prompter);
    session.options().displayName = QStringLiteral("ANN");
    session.options().autoResponseAllowed = true;
    session.directory().refreshUser();
    const QString bob = QStringLiteral("[PC2\\BOB]");
    session.directory().setKnownUsers({bob + QStringLiteral("=BOB")});
    session.outbox().setSendHook([](const QString &, SocketError *) { return true; });
    WindowHost windows(ViewParts::windowHost(partsOf(session)));
    MainWindow window(ViewParts::mainWindow(partsOf(session)), windows);
    SettingsEditor settingsEditor(session);
    UpdateCheck updates(session);
    TrayWidget tray(ViewParts::trayWidget(partsOf(session), updates, window, windows));
    ViewParts::connectTray(tray, window);
    session.loadButtons();
    session.directory().setVisibleUsers({QStringLiteral("Bob"), QStringLiteral("Cleo")});
    session.saveSettings();

    // A position saved on a larger screen (or at 1x scaling): 12000 twips is 800 pixels.
    window.placeAt(12000, 9000);
    window.show();
    shoot(QStringLiteral("main"));

    session.receiveQueue().enqueue(bob + session.directory().ownIdentity() +
                                   QStringLiteral("BOB> Hi Ann, Mrs. Jones is here for her 3:00\r\n"
                                                  "ANN> Thanks Bob, she is in room 2\r\n"
                                                  "BOB> Great, I'll be right there"));
    session.dispatcher().tick();
    shoot(QStringLiteral("message"));
    for (int i = 0; i < 10; ++i)
        windows.popup(i)->hide();

    window.showHistory();
    shoot(QStringLiteral("history"));
    windows.historyWindow()->hide();

    windows.logWindow()->show();
    shoot(QStringLiteral("log"));
    windows.logWindow()->hide();

    tray.menus().toolsMenu()->popup(window.mapToGlobal(QPoint(10, 30)));
    shoot(QStringLiteral("tools-menu"));
    tray.menus().toolsMenu()->close();

    {
        SettingsDialog settings(ViewParts::settingsDialog(settingsEditor, partsOf(session)),
                                &window);
        QTimer::singleShot(900, [&settings] {
            shoot(QStringLiteral("settings"));
            settings.reject();
        });
        settings.exec();
    }
    {
        GroupEditor editor(session.groups(), session.directory(), session.boxes(), session,
                           &window);
        QTimer::singleShot(900, [&editor] {
            shoot(QStringLiteral("groups"));
            editor.reject();
        });
        editor.exec();
    }
    shootFileWindows(QPoint(40, 120));
    return 0;
}
