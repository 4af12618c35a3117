// The utility's window used from the keyboard and on a small or scaled-up screen: Tab reaches
// each enabled control once in reading order, and the window fits the available area (ctest
// runs this test on a 1366x768 screen at 1x and 2x and on a 2732x1536 screen at 2x).
#include "cfgrelay/relay.h"
#include "cfgrelay/ui/relaywindow.h"
#include "relaytestsupport.h"
#include "tests/support/widgets/screenfit.h"
#include "tests/support/widgets/tabwalk.h"

#include <QTest>

using RelayTest::FakeMessenger;
using RelayTest::ScriptedPrompter;

class TestRelayWindowFit final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabWalksInReadingOrder()
    {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        FakeMessenger messenger;
        Relay relay(dir.path(), prompter, messenger);
        RelayWindow window(relay);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QList<QWidget *> walk = TabWalk::walk(&window);
        const QStringList reach = TabWalk::reachFaults(walk, TabWalk::expectedStops(&window));
        QVERIFY2(reach.isEmpty(), qPrintable(reach.join(QLatin1Char('\n'))));
        const QStringList order = TabWalk::orderFaults(TabWalk::fromFirstStop(walk));
        QVERIFY2(order.isEmpty(), qPrintable(order.join(QLatin1Char('\n'))));
    }

    void fitsTheScreen()
    {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        FakeMessenger messenger;
        Relay relay(dir.path(), prompter, messenger);
        RelayWindow window(relay);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = ScreenFit::faults(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList hidden = ScreenFit::offScreen(
            &window, {QStringLiteral("sendoption"), QStringLiteral("progress")});
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestRelayWindowFit)
#include "test_relaywindowfit.moc"
