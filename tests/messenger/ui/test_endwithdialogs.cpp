// A logout (SIGTERM) while a dialog of the program is open: the settings dialog and the group
// editor are answered as Cancel (an edit in them is not kept) and the program ends the orderly
// way, as it does with a box open. The signal is a real one, raised in this process and
// caught by the session's handler; the dialogs are the real ones, opened as their menu entries
// open them.
#include "common/textfile.h"
#include "common/ui/messageboxprompter.h"
#include "messenger/app/messenger.h"
#include "messenger/app/sessionend.h"
#include "messenger/app/settingseditor.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/main/endofsession.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/widgets/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

namespace
{
using namespace TestSupport::FromMeAtPc1;
using Controls::child;

QString readFile(const QString &path)
{
    QString text;
    TextFile::read(path, &text);
    return text;
}

enum class Dialog { Settings, Groups };
} // namespace

class TestEndWithDialogs final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    std::unique_ptr<TestSupport::SessionFixture<MessageBoxPrompter>> f;
    std::unique_ptr<SessionEnd> sessionEnd;
    std::unique_ptr<SettingsEditor> editor;

    // Opens `dialog` as its menu entry does; returns once it has closed.
    void open(Dialog dialog)
    {
        if (dialog == Dialog::Settings) {
            SettingsDialog::changeSettings(ViewParts::settingsDialog(*editor, partsOf(f->session)),
                                           window.get());
            return;
        }
        const SessionParts parts = partsOf(f->session);
        GroupEditor groups(parts.groups, parts.directory, parts.boxes, parts.session, window.get());
        groups.exec();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        REQUIRE_PRIVATE_NETWORK();
        window = std::make_unique<QWidget>();
        f = std::make_unique<TestSupport::SessionFixture<MessageBoxPrompter>>(
            TestSupport::kMeAtPc1, QDateTime(), window.get());
        QVERIFY(f->dir.isValid());
        TestSupport::isolateUser(f->dir.path());
        f->session.setSilent(true);
        Options options;
        options.displayName = QStringLiteral("ME");
        options.listenPort = 47641;
        options.sendPort = 47642;
        options.playSound = false;
        options.showMeInList = true;
        options.startWithDesktop = false;
        QVERIFY(SettingsFile::save(SettingsFile::path(f->dir.path()), options, 0, 0));
        sessionEnd = std::make_unique<SessionEnd>(f->session);
        EndOfSession::cancelDialogsAtTheEnd(*sessionEnd);
        editor = std::make_unique<SettingsEditor>(f->session);
    }

    void cleanup()
    {
        editor.reset();
        sessionEnd.reset();
        f.reset();
        window.reset();
    }

    void logoutWithADialogOpen_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("settings") << int(Dialog::Settings);
        QTest::newRow("configure groups") << int(Dialog::Groups);
    }

    void logoutWithADialogOpen()
    {
        QFETCH(int, dialog);
        f->session.start();
        QVERIFY(f->session.startupComplete());
        window->show();
        QSignalSpy quit(&f->session, &Messenger::quitRequested);
        bool seen = false;
        // Once the dialog is up: an edit not saved, then the logout's signal.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&seen, poll] {
            auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!open)
                return;
            poll->stop();
            poll->deleteLater();
            seen = true;
            if (auto *showMe = open->findChild<QCheckBox *>(QStringLiteral("showme")))
                showMe->click();
            std::raise(SIGTERM);
        });
        poll->start(10);
        // Should the dialog ignore the signal, it is closed at last so that the test ends
        // and fails instead of hanging.
        bool lastResort = false;
        QTimer::singleShot(60000, this, [&lastResort] {
            if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                lastResort = true;
                open->reject();
            }
        });
        open(Dialog(dialog));
        QVERIFY(seen);
        // Closed by the end of the session, not by the test's last resort.
        QVERIFY(!lastResort);
        QVERIFY(quit.count() == 1 || quit.wait(20000));
        QVERIFY(!QApplication::activeModalWidget());
        // The orderly end: the sign-off, and the stored settings without the unsaved edit.
        QCOMPARE(f->sent.filter(QStringLiteral("-**")).size(), 1);
        QVERIFY(!QFile::exists(f->session.log().currentFile()));
        QVERIFY(readFile(f->dir.filePath(QStringLiteral("settings.txt")))
                    .contains(QStringLiteral("[SHOWMEINLIST        ]=1\r\n")));
    }
};

QTEST_MAIN(TestEndWithDialogs)
#include "test_endwithdialogs.moc"
