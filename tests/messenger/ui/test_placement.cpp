// Every window and box of the messenger fits the screen it opens on, at 1x and at 2x (ctest
// runs this test on a 1366x768 screen at 1x and 2x and on a 2732x1536 screen at 2x): the whole
// frame inside the available area, nothing cut off, the bottom buttons on the screen, no
// sideways scrolling, and message windows that open one after another step aside from the
// last one instead of covering it.
#include "common/textfile.h"
#include "common/ui/messageboxprompter.h"
#include "messenger/app/messenger.h"
#include "messenger/records/groups.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/message/forwarddialog.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/helpbrowser.h"
#include "messenger/ui/widgets/officestyle.h"
#include "tests/support/fixturetest.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/testsupport.h"
#include "tests/support/widgets/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{
using namespace TestSupport::FromAnnAtPc1;
const QString kHarrisonWells = QStringLiteral("[PC5\\HW]");

struct Fixture : TestSupport::SessionFixture<> {
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<SettingsEditor> settingsEditor;
    std::unique_ptr<HelpBrowser> help;

    Fixture()
    {
        session.options().autoResponseAllowed = true;
        // Group names as long as an office uses; the group lists must show them whole. They
        // are read from groups.txt while their members are known.
        seedDirectory(QStringLiteral("ANN"),
                      {kBob + QStringLiteral("=BOB"), kCleo + QStringLiteral("=CLEO"),
                       kHarrisonWells + QStringLiteral("=DR. HARRISON-WELLS")});
        TextFile::writeLines(session.groups().path(),
                             {Groups::nameKey(1) + QStringLiteral("ANN RECEPTION"),
                              Groups::nameKey(2) + QStringLiteral("RECEPTION AND BILLING"),
                              Groups::memberKey(1) + kBob, Groups::memberKey(1) + kCleo,
                              Groups::memberKey(2) + kHarrisonWells});
        session.loadGroups();
        windows = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        window = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *windows);
        settingsEditor = std::make_unique<SettingsEditor>(session);
        session.loadButtons();
        session.directory().setVisibleUsers({QStringLiteral("Bob"), QStringLiteral("Cleo")});
        // A position saved on a larger screen: 12000 twips is 800 pixels at 96 dpi.
        window->placeAt(12000, 9000);
        window->show();
    }

    // Delivers a message from `from` and returns the message window that shows it.
    MessageWindow *receive(const QString &from, const QString &text)
    {
        session.receiveQueue().enqueue(from + kAnn + text);
        session.dispatcher().tick();
        for (int i = 0; i < PopupSlots::RecallWindow; ++i) {
            if (windows->popupBuilt(i) && windows->popup(i)->isVisible() &&
                session.popupSlots().state(i).message.contains(text))
                return windows->popup(i);
        }
        return nullptr;
    }
};

// Opens one window of the program and returns it.
using Opener = std::function<QWidget *(Fixture &)>;

// Waits until a shown window is on the screen. The test platform knows a window's frame at
// once, so the placement is final then (a window manager's frame comes later on a desktop).
void settle(QWidget *window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
}
} // namespace

Q_DECLARE_METATYPE(Opener)

class TestPlacement : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT
    // The main window in the middle of the screen, where a person may well put it.
    void centreMainWindow()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QRect frame = f->window->frameGeometry();
        frame.moveCenter(available.center());
        f->window->move(frame.topLeft());
        QTRY_COMPARE_WITH_TIMEOUT(f->window->frameGeometry().topLeft(), frame.topLeft(), 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The program's own look: its paddings and font size decide what fits.
        OfficeStyle::install(*qApp);
        const QScreen *screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d available, %g device pixels a pixel",
              screen->availableGeometry().width(), screen->availableGeometry().height(),
              screen->devicePixelRatio());
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("bottom");
        QTest::newRow("main window")
            << Opener([](Fixture &x) -> QWidget * { return x.window.get(); })
            << QStringList{QStringLiteral("LumoButton6"), QStringLiteral("soundon"),
                           QStringLiteral("qb12")};
        QTest::newRow("message window") << Opener([](Fixture &x) -> QWidget * {
            return x.receive(kBob, QStringLiteral("BOB> lunch?"));
        }) << QStringList{QStringLiteral("printbtn"), QStringLiteral("closebtn")};
        QTest::newRow("recall window") << Opener([](Fixture &x) -> QWidget * {
            QWidget *recall = x.windows->popup(PopupSlots::RecallWindow);
            recall->show();
            return recall;
        }) << QStringList{QStringLiteral("printbtn"), QStringLiteral("closebtn")};
        QTest::newRow("history window") << Opener([](Fixture &x) -> QWidget * {
            x.window->showHistory();
            return x.windows->historyWindow();
        }) << QStringList{QStringLiteral("closebtn"), QStringLiteral("searchlogs")};
        QTest::newRow("log window") << Opener([](Fixture &x) -> QWidget * {
            x.windows->logWindow()->show();
            return x.windows->logWindow();
        }) << QStringList{QStringLiteral("closebtn"), QStringLiteral("copyprint")};
        QTest::newRow("settings dialog") << Opener([](Fixture &x) -> QWidget * {
            auto *dialog = new SettingsDialog(
                ViewParts::settingsDialog(*x.settingsEditor, partsOf(x.session)), x.window.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            return dialog;
        }) << QStringList{QStringLiteral("savebtn"), QStringLiteral("cancelbtn")};
        QTest::newRow("group editor") << Opener([](Fixture &x) -> QWidget * {
            auto *editor = new GroupEditor(x.session.groups(), x.session.directory(),
                                           x.session.boxes(), x.session, x.window.get());
            editor->setAttribute(Qt::WA_DeleteOnClose);
            editor->show();
            return editor;
        }) << QStringList{QStringLiteral("savegroups"), QStringLiteral("cancelgroups")};
        QTest::newRow("forward target") << Opener([](Fixture &x) -> QWidget * {
            auto *dialog = new ForwardDialog({QStringLiteral("Bob"), QStringLiteral("Cleo")},
                                             QStringLiteral("ANN"), QString(), x.window.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            return dialog;
        }) << QStringList{QStringLiteral("savebtn"), QStringLiteral("cancelbtn")};
        QTest::newRow("loading") << Opener([](Fixture &) -> QWidget * {
            auto *loading = new LoadingWindow;
            loading->setAttribute(Qt::WA_DeleteOnClose);
            loading->showCentred();
            return loading;
        }) << QStringList{QStringLiteral("ProgressBar1")};
    }
    void everyWindowFits()
    {
        QFETCH(Opener, open);
        QFETCH(QStringList, bottom);
        QWidget *window = open(*f);
        QVERIFY(window);
        settle(window);
        // A window with tabs fits with each of them shown.
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs) {
                tabs->setCurrentIndex(tab);
                QCoreApplication::processEvents();
            }
            const QString where = tabs ? tabs->tabText(tab).trimmed() : window->objectName();
            const QStringList faults = ScreenFit::faults(window);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(where + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
        }
        const QStringList hidden = ScreenFit::offScreen(window, bottom);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
        if (window != f->window.get())
            window->close();
    }

    // A box over the main window is wholly on the screen, with its buttons.
    void boxesFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Ports cannot be the same.");
        QTest::newRow("long lines")
            << QString(QStringLiteral("Network Error: No route to host. ")).repeated(12);
        QTest::newRow("many lines") << QStringLiteral("a line\r\n").repeated(40);
    }
    void boxesFit()
    {
        QFETCH(QString, text);
        MessageBoxPrompter boxes(f->window.get());
        QStringList faults;
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QTest::qWaitForWindowExposed(box))
                faults = ScreenFit::faults(box);
            looked = true;
            box->accept();
        });
        boxes.message(text, QStringLiteral("Vantrell Messenger"));
        QVERIFY(looked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The main window stays where the person put it: in the middle of the screen there is
    // room for the history neither below nor above it, and the history goes where it fits
    // instead of moving the main window.
    void openingTheHistoryLeavesTheMainWindow()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        centreMainWindow();
        const QPoint before = f->window->frameGeometry().topLeft();
        f->window->showHistory();
        HistoryWindow *history = f->windows->historyWindow();
        settle(history);
        QCOMPARE(f->window->frameGeometry().topLeft(), before);
        QVERIFY2(available.contains(history->frameGeometry()),
                 qPrintable(QStringLiteral("history %1,%2 %3x%4")
                                .arg(history->frameGeometry().x())
                                .arg(history->frameGeometry().y())
                                .arg(history->frameGeometry().width())
                                .arg(history->frameGeometry().height())));
    }

    // The settings, the group editor and the help open over the main window (as far as the
    // screen allows), not in a corner of the screen.
    void dialogsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("settings") << Opener([](Fixture &x) -> QWidget * {
            auto *dialog = new SettingsDialog(
                ViewParts::settingsDialog(*x.settingsEditor, partsOf(x.session)), x.window.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            return dialog;
        });
        QTest::newRow("configure groups") << Opener([](Fixture &x) -> QWidget * {
            auto *editor = new GroupEditor(x.session.groups(), x.session.directory(),
                                           x.session.boxes(), x.session, x.window.get());
            editor->setAttribute(Qt::WA_DeleteOnClose);
            editor->show();
            return editor;
        });
        QTest::newRow("help") << Opener([](Fixture &x) -> QWidget * {
            x.help = std::make_unique<HelpBrowser>(x.dir.path());
            x.help->show(x.window.get());
            return x.help->window();
        });
    }
    void dialogsOpenOverTheMainWindow()
    {
        QFETCH(Opener, open);
        centreMainWindow();
        const QRect main = f->window->frameGeometry();
        QWidget *dialog = open(*f);
        QVERIFY(dialog);
        settle(dialog);
        const QPoint centre = dialog->frameGeometry().center();
        QVERIFY2(qAbs(centre.x() - main.center().x()) <= 2 && main.contains(centre),
                 qPrintable(QStringLiteral("centre %1,%2, main %3,%4 %5x%6")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(main.x())
                                .arg(main.y())
                                .arg(main.width())
                                .arg(main.height())));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            dialog->frameGeometry()));
        dialog->close();
    }

    // Message windows that open while others are up each step aside from the last one,
    // staying on the screen; when every slot is taken the series has wrapped around the
    // screen and no window covers the one before it exactly.
    void messageWindowsCascade()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QList<QRect> frames;
        const QStringList senders = {kBob, kCleo, kDan};
        for (int k = 0; k < 10; ++k) {
            MessageWindow *window =
                f->receive(senders.at(k % 3), QStringLiteral("X> message %1").arg(k));
            QVERIFY2(window, qPrintable(QString::number(k)));
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QRect frame = window->frameGeometry();
            QVERIFY2(available.contains(frame), qPrintable(QString::number(k)));
            if (!frames.isEmpty())
                QVERIFY2(frame.topLeft() != frames.last().topLeft(),
                         qPrintable(QString::number(k)));
            frames.append(frame);
        }
        // The second one opens a step to the right of the first, lower where there is room.
        QVERIFY(frames.at(1).x() > frames.at(0).x() || frames.at(1).x() == available.x());
        QVERIFY(frames.at(1).y() >= frames.at(0).y() || frames.at(1).y() == available.y());
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
