// A message window that comes up without the keyboard (the person types in the compose box)
// is told to the desktop's notification service on the session bus, which desktops and
// screen readers read aloud; vtmessenger.conf can turn it off. The service is a fake one on a
// private session bus of the test's own (dbus-daemon), so nothing reaches a real desktop.
#include "messenger/app/messenger.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/widgets/typingwatch.h"
#include "tests/support/fixturetest.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/widgets/controls.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace
{
using namespace TestSupport::FromAnnAtPc1;

// The notification service as the desktop runs it, keeping what it was asked to show.
class FakeNotifications final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString app, summary, body;
    };
    QList<Shown> shown;

Q_SIGNALS:
    void notified();

public Q_SLOTS:
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints,
                int timeout)
    {
        static_cast<void>(replaces);
        static_cast<void>(icon);
        static_cast<void>(actions);
        static_cast<void>(hints);
        static_cast<void>(timeout);
        shown.append({app, summary, body});
        Q_EMIT notified();
        return uint(shown.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

struct Fixture : TestSupport::SessionFixture<>, Controls::InWindow {
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> window;

    Fixture()
    {
        seedDirectory(QStringLiteral("ANN"), {kBob + QStringLiteral("=BOB")},
                      {QStringLiteral("Bob")});
        session.loadButtons();
        windows = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        window = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *windows);
        window->placeAt(1500, 1500);
        window->show();
        TypingWatch::instance().forget();
    }

    const QObject *lookedInto() const override { return window.get(); }

    // Ann types in the compose box while Bob's message arrives.
    void receiveWhileTyping(const QString &body)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *compose = child<QPlainTextEdit>("messagetext");
        compose->setFocus();
        QTest::keyClicks(compose, QStringLiteral("x"));
        session.receiveQueue().enqueue(kBob + kAnn + body);
        session.dispatcher().tick();
    }
};
} // namespace

class TestDesktopNotification : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

    QProcess bus;
    FakeNotifications service;

protected:
    void makeFixture() override
    {
        TestSupport::FixtureTest<Fixture>::makeFixture();
        service.shown.clear();
        // "Just typed", however slowly a loaded machine runs this test.
        TypingWatch::instance().setQuietMs(10 * 60 * 1000);
    }
    void dropFixture() override
    {
        TypingWatch::instance().setQuietMs(4000);
        TestSupport::FixtureTest<Fixture>::dropFixture();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is missing (scripts/install-deps test)");
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
        QVERIFY(bus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 30000);
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // The program's own connection is the session bus; this one is the desktop's.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection desktop =
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("desktop"));
        QVERIFY(desktop.isConnected());
        QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase()
    {
        bus.terminate();
        bus.waitForFinished();
    }

    // The message and its sender reach the service; text from the network that looks like
    // markup is shown as it stands.
    void aMessageWhileTypingIsNotified()
    {
        QSignalSpy notified(&service, &FakeNotifications::notified);
        f->receiveWhileTyping(QStringLiteral("BOB> lunch <b>at noon</b>?"));
        QVERIFY(notified.count() > 0 || notified.wait(30000));
        QCOMPARE(service.shown.size(), 1);
        QCOMPARE(service.shown.first().app, QStringLiteral("Vantrell Messenger"));
        QVERIFY2(service.shown.first().summary.contains(QStringLiteral("Bob")),
                 qPrintable(service.shown.first().summary));
        QCOMPARE(service.shown.first().body,
                 QStringLiteral("BOB&gt; lunch &lt;b&gt;at noon&lt;/b&gt;?"));
    }

    // "notifications=false" in [desktop] of vtmessenger.conf: nothing for the first message;
    // the second, with the setting back on, is the one the service shows.
    void theSettingTurnsItOff()
    {
        QSettings conf(f->dir.filePath(QStringLiteral("vtmessenger.conf")), QSettings::IniFormat);
        conf.setValue(QStringLiteral("desktop/notifications"), false);
        conf.sync();
        QSignalSpy notified(&service, &FakeNotifications::notified);
        f->receiveWhileTyping(QStringLiteral("BOB> first"));
        conf.setValue(QStringLiteral("desktop/notifications"), true);
        conf.sync();
        f->receiveWhileTyping(QStringLiteral("BOB> second"));
        QVERIFY(notified.count() > 0 || notified.wait(30000));
        QCOMPARE(service.shown.size(), 1);
        QVERIFY(service.shown.first().body.endsWith(QStringLiteral("second")));
    }
};

QTEST_MAIN(TestDesktopNotification)
#include "test_desktopnotification.moc"
