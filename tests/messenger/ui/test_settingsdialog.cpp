// The settings dialog driven through its controls: opened modally with the receive queue held
// and the monitor resting, Save and Cancel by real clicks, rows recoloured while typing, the
// window's X acting as Cancel, the dialog freed at each close and built anew at the next
// opening, and the Admin tab's heading when the transfer utility is missing. No socket is bound;
// datagrams are caught.
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/widgets/officestyle.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/widgets/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{
const QString kProbe = QStringLiteral("***[PC1\\ME]=ME");
const QString kRed = QStringLiteral("#ff0000");
const QString kGreen = QStringLiteral("#80ff80");

QString readFile(const QString &path)
{
    QString text;
    TextFile::read(path, &text);
    return text;
}

using Controls::child;

// A field's background as painted, away from its text and border.
QString painted(QLineEdit *field)
{
    const QImage image = field->grab().toImage();
    return image.pixelColor(image.width() - 6, image.height() / 2).name();
}
} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::SessionFixture<SilentPrompter>> f;
    std::unique_ptr<SettingsEditor> editor;
    std::unique_ptr<QWidget> mainWindow;

    SettingsDialog::Parts parts()
    {
        return ViewParts::settingsDialog(*editor, partsOf(f->session));
    }

    QString settingsText() const
    {
        return readFile(f->dir.filePath(QStringLiteral("settings.txt")));
    }

    // Opens the dialog the way the Tools menu does and runs `whileOpen` inside it. `opened`
    // follows the dialog that was open: null again once it is freed.
    int openAndDo(const std::function<void(SettingsDialog *)> &whileOpen,
                  QPointer<SettingsDialog> *opened = nullptr)
    {
        QTimer::singleShot(0, this, [this, whileOpen, opened] {
            auto *dialog = mainWindow->findChild<SettingsDialog *>();
            if (!dialog || !dialog->isVisible()) {
                qWarning("the settings dialog is not open");
                return;
            }
            if (opened)
                *opened = dialog;
            whileOpen(dialog);
            // A failed check inside leaves the dialog open: close it so the test ends.
            if (dialog->isVisible())
                dialog->reject();
        });
        return SettingsDialog::changeSettings(parts(), mainWindow.get());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The program's look, which colours the rows.
        OfficeStyle::install(*qApp);
    }

    void init()
    {
        f = std::make_unique<TestSupport::SessionFixture<SilentPrompter>>(TestSupport::kMeAtPc1);
        QVERIFY(f->dir.isValid());
        TestSupport::isolateUser(f->dir.path());
        Options stored;
        stored.displayName = QStringLiteral("ME");
        stored.listenPort = 47621;
        stored.sendPort = 47622;
        stored.startWithDesktop = false;
        QVERIFY(SettingsFile::save(SettingsFile::path(f->dir.path()), stored, 0, 0));

        f->session.loadButtons();
        f->session.reloadSettingsAndUsers();
        f->session.directory().setVisibleUsers({QStringLiteral("Me"), QStringLiteral("Ann")});
        editor = std::make_unique<SettingsEditor>(f->session);
        mainWindow = std::make_unique<QWidget>();
    }

    void cleanup()
    {
        mainWindow.reset();
        editor.reset();
        f.reset();
    }

    // A check box clicked and Save clicked: stored, the list rebuilt and probed, hidden;
    // while open the queue was held and the monitor rested, both restored afterwards.
    void saveByClicks()
    {
        f->session.monitor().start();
        bool heldWhileOpen = false;
        bool monitorWhileOpen = true;
        QPointer<SettingsDialog> dialog;
        const int result = openAndDo(
            [&](SettingsDialog *d) {
                heldWhileOpen = f->session.receiveQueue().boxOpen();
                monitorWhileOpen = f->session.monitor().isActive();
                QCOMPARE(d->windowTitle(), QStringLiteral("Vantrell Messenger - Settings"));
            // The option that starts the program at logon, named after this desktop.
#ifdef Q_OS_WIN
                const QString autoStart = QStringLiteral("Start With Windows");
#else
                const QString autoStart = QStringLiteral("Start with the desktop");
#endif
                QCOMPARE(child<QCheckBox>(d, QStringLiteral("autostartup"))->text(), autoStart);
                auto *showMeInList = child<QCheckBox>(d, QStringLiteral("showme"));
                QVERIFY(showMeInList && showMeInList->isChecked());
                QTest::mouseClick(showMeInList, Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(d, QStringLiteral("savebtn")), Qt::LeftButton);
            },
            &dialog);

        QCOMPARE(result, int(QDialog::Accepted));
        // Freed when closed: nothing of it stays for the rest of the run.
        QVERIFY(dialog.isNull());
        QVERIFY(mainWindow->findChildren<SettingsDialog *>().isEmpty());
        QVERIFY(heldWhileOpen);
        QVERIFY(!monitorWhileOpen);
        QVERIFY(!f->session.receiveQueue().boxOpen());
        QVERIFY(f->session.monitor().isActive());
        QVERIFY(!f->session.options().showMeInList);
        QVERIFY(settingsText().contains(QStringLiteral("[SHOWMEINLIST        ]=0\r\n")));
        QCOMPARE(f->sent, QStringList{kProbe});
        QVERIFY(f->session.directory().visibleUsers().isEmpty());
    }

    // The Linux tab: the file's targets shown; a wrong entry keeps the dialog open on that
    // tab with the problem named and stores nothing; corrected, Save stores both keys.
    void linuxTabEditsVtmessengerConf()
    {
        const QString conf = f->dir.filePath(QStringLiteral("vtmessenger.conf"));
        LinuxSettings before;
        before.extraTargets = {QStringLiteral("10.0.0.1")};
        QVERIFY(before.save(conf));
        bool stayedOpen = false;
        QString shownTargets;
        QString problem;
        QPointer<SettingsDialog> dialog;
        const int result = openAndDo(
            [&](SettingsDialog *d) {
                auto *targets = child<QPlainTextEdit>(d, QStringLiteral("extratargets"));
                auto *port = child<QLineEdit>(d, QStringLiteral("deskport"));
                QVERIFY(targets && port);
                shownTargets = targets->toPlainText();
                QCOMPARE(port->text(), QStringLiteral("4113"));
                targets->setFocus();
                targets->selectAll();
                QTest::keyClicks(targets, QStringLiteral("10.98.1.5"));
                QTest::keyClick(targets, Qt::Key_Return);
                QTest::keyClicks(targets, QStringLiteral("pc7"));
                QTest::mouseClick(child<QPushButton>(d, QStringLiteral("savebtn")), Qt::LeftButton);
                stayedOpen = d->isVisible();
                problem = child<QLabel>(d, QStringLiteral("linuxproblems"))->text();
                QCOMPARE(d->tabs()->tabText(d->tabs()->currentIndex()), QStringLiteral("Linux"));
                QCOMPARE(LinuxSettings::load(conf).extraTargets, before.extraTargets);
                targets->setPlainText(QStringLiteral("10.98.1.5\n10.98.1.255"));
                port->setText(QStringLiteral("0"));
                QTest::mouseClick(child<QPushButton>(d, QStringLiteral("savebtn")), Qt::LeftButton);
            },
            &dialog);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(dialog.isNull());
        QCOMPARE(shownTargets, QStringLiteral("10.0.0.1"));
        QVERIFY(stayedOpen);
        QVERIFY2(problem.contains(QStringLiteral("\"pc7\" is not a numeric IPv4 address")),
                 qPrintable(problem));
        const LinuxSettings after = LinuxSettings::load(conf);
        QCOMPARE(after.extraTargets,
                 (QStringList{QStringLiteral("10.98.1.5"), QStringLiteral("10.98.1.255")}));
        QCOMPARE(after.deskPort, 0);
        QCOMPARE(f->session.transport().extraTargets().size(), 2);
    }

    // Typing an emergency caption on the Response Buttons tab turns the row red at once;
    // after Save the set is read back and the row is green again (only slots 1..12 stay red).
    void responseRowColourWhileTypingAndAfterSave()
    {
        QString colourWhileTyping;
        QString colourAfterSave;
        openAndDo([&](SettingsDialog *d) {
            d->tabs()->setCurrentIndex(2);
            auto *caption = child<QLineEdit>(d, QStringLiteral("qsend13"));
            caption->selectAll();
            QTest::keyClicks(caption, QStringLiteral("Fire Emergency"));
            colourWhileTyping = painted(child<QLineEdit>(d, QStringLiteral("qsendtext13")));
            QTest::mouseClick(child<QPushButton>(d, QStringLiteral("savebtn")), Qt::LeftButton);
            colourAfterSave = painted(caption);
        });
        QCOMPARE(colourWhileTyping, kRed);
        QCOMPARE(f->session.buttons().caption(13), QStringLiteral("Fire Emergency"));
        QVERIFY(readFile(f->session.buttons().path())
                    .contains(QStringLiteral("\"Fire Emergency\",\"Please take a message\",1")));
        QCOMPARE(colourAfterSave, kGreen);
        // Button edits alone send no probe.
        QVERIFY(f->sent.isEmpty());
    }

    // Cancel by click, and the window's X, both discard the edits and put the stored values
    // back; the dialog is freed either way and the next one shows the stored values.
    void cancelAndCloseDiscardEdits_data()
    {
        QTest::addColumn<bool>("byX");
        QTest::newRow("Cancel") << false;
        QTest::newRow("window X") << true;
    }

    void cancelAndCloseDiscardEdits()
    {
        QFETCH(bool, byX);
        QString colourWhileTyping;
        QPointer<SettingsDialog> dialog;
        const int result = openAndDo(
            [&](SettingsDialog *d) {
                d->tabs()->setCurrentIndex(1);
                auto *caption = child<QLineEdit>(d, QStringLiteral("qsend1"));
                caption->selectAll();
                QTest::keyClicks(caption, QStringLiteral("EMERGENCY now"));
                colourWhileTyping = painted(caption);
                QTest::mouseClick(child<QCheckBox>(d, QStringLiteral("entersend")), Qt::LeftButton);
                if (byX)
                    d->close();
                else
                    QTest::mouseClick(child<QPushButton>(d, QStringLiteral("cancelbtn")),
                                      Qt::LeftButton);
            },
            &dialog);
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(dialog.isNull());
        QCOMPARE(colourWhileTyping, kRed);
        QCOMPARE(f->session.buttons().caption(1), QStringLiteral("Patient arrived?"));
        QVERIFY(!f->session.options().enterToSend);
        QVERIFY(f->sent.isEmpty());
        QVERIFY(!f->session.receiveQueue().boxOpen());

        QString captionShown;
        bool enterToSendShown = true;
        openAndDo([&](SettingsDialog *d) {
            captionShown = child<QLineEdit>(d, QStringLiteral("qsend1"))->text();
            enterToSendShown = child<QCheckBox>(d, QStringLiteral("entersend"))->isChecked();
            d->reject();
        });
        QCOMPARE(captionShown, QStringLiteral("Patient arrived?"));
        QVERIFY(!enterToSendShown);
    }

    // "Change Settings" again while the dialog is open opens no second one over it.
    void secondOpeningWhileOpenMakesNoSecondDialog()
    {
        int dialogsWhileOpen = 0;
        int secondResult = -1;
        openAndDo([&](SettingsDialog *d) {
            secondResult = SettingsDialog::changeSettings(parts(), mainWindow.get());
            dialogsWhileOpen = int(mainWindow->findChildren<SettingsDialog *>().size());
            d->reject();
        });
        QCOMPARE(secondResult, int(QDialog::Rejected));
        QCOMPARE(dialogsWhileOpen, 1);
        QVERIFY(mainWindow->findChildren<SettingsDialog *>().isEmpty());
    }

    // The Admin tab shows the utility as it is from the first opening on: present, the
    // Transfer button works; missing, the heading says so and Transfer is off.
    void transferOnAdminTabAtFirstOpening_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("heading");
        QTest::newRow("installed")
            << true << QStringLiteral("Settings and Buttons Transfer Utility");
        QTest::newRow("missing")
            << false
            << QStringLiteral("Settings and Buttons Transfer Utility  (Utility not Installed)");
    }

    void transferOnAdminTabAtFirstOpening()
    {
        QFETCH(bool, installed);
        QFETCH(QString, heading);
        const QString program = f->dir.filePath(QStringLiteral("cfgrelay"));
        if (installed) {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        editor->setTransferProgram(program);
        QString shownHeading;
        bool transferEnabled = !installed;
        bool descriptionEnabled = !installed;
        openAndDo([&](SettingsDialog *d) {
            shownHeading = child<QGroupBox>(d, QStringLiteral("transferframe"))->title();
            transferEnabled = child<QPushButton>(d, QStringLiteral("transfer"))->isEnabled();
            descriptionEnabled =
                child<QLabel>(d, QStringLiteral("transferdescription"))->isEnabled();
            d->reject();
        });
        QCOMPARE(shownHeading, heading);
        QCOMPARE(transferEnabled, installed);
        QCOMPARE(descriptionEnabled, installed);
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "test_settingsdialog.moc"
