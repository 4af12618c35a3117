// The log viewer's window used from the keyboard and on a small or scaled-up screen: Tab
// reaches each enabled control once in reading order (the file list's column first), and the
// window fits the available area (ctest runs this test on a 1366x768 screen at 1x and 2x and
// on a 2732x1536 screen at 2x).
#include "logviewer/logviewer.h"
#include "logviewer/ui/logviewerwindow.h"
#include "tests/support/widgets/screenfit.h"
#include "tests/support/widgets/tabwalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
class Answers final : public Prompter
{
public:
    void message(const QString &, const QString &) override {}
    Answer question(const QString &, const QString &, bool) override { return Answer::No; }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        return false;
    }
};

struct Program {
    QTemporaryDir dir;
    Answers answers;
    std::unique_ptr<LogViewer> viewer;
    std::unique_ptr<LogViewerWindow> window;

    Program()
    {
        QDir(dir.path()).mkpath(QStringLiteral("logs"));
        for (const char *name : {"log240307140509.txt", "log240308091500.txt"}) {
            QFile file(dir.filePath(QStringLiteral("logs/") + QLatin1String(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write("14:05:09 Message from BOB\r\nBOB> lunch?\r\n");
        }
        viewer = std::make_unique<LogViewer>(dir.path(), dir.filePath(QStringLiteral("saved")),
                                             answers, LogViewer::Opener{}, LogViewer::Opener{});
        window = std::make_unique<LogViewerWindow>(*viewer);
        window->show();
        static_cast<void>(viewer->start());
    }
};
} // namespace

class TestLogViewerWindowFit final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabWalksInReadingOrder()
    {
        Program program;
        QWidget *window = program.window.get();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QList<QWidget *> walk = TabWalk::walk(window);
        const QStringList reach = TabWalk::reachFaults(walk, TabWalk::expectedStops(window));
        QVERIFY2(reach.isEmpty(), qPrintable(reach.join(QLatin1Char('\n'))));
        const QStringList order = TabWalk::orderFaults(TabWalk::fromFirstStop(walk));
        QVERIFY2(order.isEmpty(), qPrintable(order.join(QLatin1Char('\n'))));
    }

    void fitsTheScreen()
    {
        Program program;
        QWidget *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList faults = ScreenFit::faults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList hidden = ScreenFit::offScreen(
            window, {QStringLiteral("closeButton"), QStringLiteral("refreshButton"),
                     QStringLiteral("searchAllButton")});
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLogViewerWindowFit)
#include "test_logviewerwindowfit.moc"
