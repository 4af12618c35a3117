// The window behind "Check Network...": it runs the check on the session's sockets with the
// desk as it is at each run, shows the findings, copies them, and runs again on request.
// It broadcasts, so it refuses to run outside a private network namespace.
#include "messenger/ui/tray/networkcheckwindow.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestNetworkCheckWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsCopiesAndChecksAgain();
};

void TestNetworkCheckWindow::showsCopiesAndChecksAgain()
{
    REQUIRE_PRIVATE_NETWORK();
    Transport transport;
    QVERIFY(transport.bind(47451, 47452));
    int runs = 0;
    auto configure = [&runs] {
        NetworkCheck::Config config;
        config.identity = QStringLiteral("[PC1\\ANNA]");
        config.displayName = QStringLiteral("ANNA");
        config.listenPort = 47451;
        config.sendPort = 47452;
        config.maxWaitMs = 200;
        // What the desk is at the moment of the run: the second run sees a new target.
        if (++runs == 2)
            config.extraTargets = {QStringLiteral("10.99.5.5")};
        return config;
    };
    NetworkCheckWindow window(transport, configure);
    QSignalSpy done(&window, &NetworkCheckWindow::checkFinished);
    window.showAndCheck();
    QVERIFY(window.isVisible());
    auto *report = window.findChild<QPlainTextEdit *>(QStringLiteral("checkreport"));
    auto *again = window.findChild<QPushButton *>(QStringLiteral("checkagain"));
    auto *copy = window.findChild<QPushButton *>(QStringLiteral("checkcopy"));
    QVERIFY(report && again && copy);
    QVERIFY(report->isReadOnly());
    QVERIFY(!copy->isEnabled()); // nothing to copy while it runs
    QVERIFY(done.wait(30000));
    QVERIFY2(window.report().contains(QStringLiteral("Ports: listening on UDP 47451")),
             qPrintable(window.report()));
    QVERIFY(window.report().contains(QStringLiteral("hears its own broadcast")));
    QVERIFY(window.report().contains(QStringLiteral("Desks: none answered")));
    QCOMPARE(report->toPlainText(), window.report());

    QVERIFY(copy->isEnabled());
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), window.report());

    QTest::mouseClick(again, Qt::LeftButton);
    QVERIFY(!again->isEnabled());
    QVERIFY(done.wait(30000));
    QCOMPARE(runs, 2);
    QVERIFY2(window.report().contains(QStringLiteral("also goes to 10.99.5.5")),
             qPrintable(window.report()));
    // The session's sockets stay bound: the window only borrowed them.
    QCOMPARE(transport.listeningState(), 1);
}

QTEST_MAIN(TestNetworkCheckWindow)
#include "test_networkcheckwindow.moc"
