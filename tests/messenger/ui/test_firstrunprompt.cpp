// The first-run name box as a person meets it while the splash shows: the splash steps back
// while the box is open and comes back after, and the box sits centred in the available
// area with room for its whole title. Questions and messages go the same way.
#include "common/ui/messageboxprompter.h"
#include "messenger/ui/main/loadingwindow.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace
{
struct Seen {
    bool splashVisible = true;
    QString title;
    QRect frame;
    int titleWidth = 0;
};

// Looks at the box that is open now and closes it.
void lookAndClose(Seen *seen, LoadingWindow *splash)
{
    QTimer::singleShot(0, [seen, splash] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The box settles its size and place once shown.
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QTRY_VERIFY((box->frameGeometry().center() - centre).manhattanLength() <= 2);
        seen->splashVisible = splash->isVisible();
        seen->title = box->windowTitle();
        seen->frame = box->frameGeometry();
        seen->titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                               .horizontalAdvance(box->windowTitle());
        box->reject();
    });
}
} // namespace

class TestFirstRunPrompt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boxOverTheSplash_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("name input") << 0;
        QTest::newRow("question") << 1;
        QTest::newRow("message") << 2;
    }
    void boxOverTheSplash()
    {
        QFETCH(int, kind);
        LoadingWindow splash;
        splash.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        MessageBoxPrompter boxes;
        QList<bool> hook;
        boxes.boxOpen = [&splash, &hook](bool open) {
            hook.append(open);
            if (open)
                splash.stepBack();
            else
                splash.comeBack();
        };
        const QString title = QStringLiteral("Vantrell Messenger Setup");
        Seen seen;
        lookAndClose(&seen, &splash);
        QString answer = QStringLiteral("unchanged");
        if (kind == 0) {
            QVERIFY(!boxes.input(QStringLiteral("Please enter your name:\r\n"), title,
                                 QStringLiteral("ann"), &answer));
            QVERIFY(answer.isEmpty());
        } else if (kind == 1) {
            QCOMPARE(boxes.question(QStringLiteral("Continue?"), title, true),
                     Prompter::Answer::Cancel);
        } else {
            boxes.message(QStringLiteral("Port 4111 is in use."), title);
        }

        QCOMPARE(hook, (QList<bool>{true, false}));
        QVERIFY(!seen.splashVisible);
        QVERIFY(splash.isVisible());
        QCOMPARE(seen.title, title);
        QVERIFY2(seen.frame.width() > seen.titleWidth, "the title does not fit");
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.contains(seen.frame));
        QVERIFY(qAbs(seen.frame.center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(seen.frame.center().y() - available.center().y()) <= 1);
    }

    // A splash that was not showing (a start with "/m") stays hidden after the box.
    void hiddenSplashStaysHidden()
    {
        LoadingWindow splash;
        splash.stepBack();
        splash.comeBack();
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(TestFirstRunPrompt)
#include "test_firstrunprompt.moc"
