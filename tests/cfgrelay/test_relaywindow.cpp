// The window mirrors the relay: its controls by name, the two choices clicked, Send and
// Cancel sharing one place and never shown together, the status line and the countdown, and
// what a screen reader hears of them.
#include "cfgrelay/relay.h"
#include "cfgrelay/ui/relaywindow.h"
#include "relaytestsupport.h"
#include "tests/support/testlanguage.h"

#include <QAccessible>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{
// A click where a person clicks a choice: on its label, near the round mark. (The middle of
// the control is past the end of a short caption, where a radio button takes no click.)
void clickChoice(QRadioButton *choice)
{
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
}
} // namespace

using RelayTest::FakeMessenger;
using RelayTest::ScriptedPrompter;

// Tests of RelayWindow driven through a real Relay. Each test builds its own prompter, messenger,
// relay and window on the folder that init made, so no state is carried from one test to the next.
class TestRelayWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before every test function, so each test gets a new, empty temporary
    // folder. A failed check here fails that test.
    void init();
    void controlsCarryTheirTexts_data();
    void controlsCarryTheirTexts();
    void clicksWalkThroughTheStates();
    void aScreenReaderFollowsTheTransfer();

private:
    // Each init replaces the previous folder. The unique_ptr destroys the old QTemporaryDir, which
    // removes it from disk by default.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestRelayWindow::init()
{
    REQUIRE_PRIVATE_NETWORK();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// One row per named control. It holds the object name looked up in the window and the exact text
// expected in each language column.
void TestRelayWindow::controlsCarryTheirTexts_data()
{
    // The texts in English and in the languages the test also runs in (test_relaywindow_de,
    // _fr): the window speaks the desktop's language, and a screen reader hears it so.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("fr");
    QTest::newRow("heading") << "heading"
                             << "Exchange Configurations with other users"
                             << "Konfiguration mit anderen Benutzern austauschen"
                             << "Échanger la configuration avec d'autres utilisateurs";
    QTest::newRow("note") << "note"
                          << "For QM v1.5+"
                          << "Für QM ab v1.5"
                          << "Pour QM v1.5+";
    QTest::newRow("receive") << "receiveoption"
                             << "Receive Configuration Data"
                             << "Konfiguration empfangen"
                             << "Recevoir la configuration";
    QTest::newRow("send") << "sendoption"
                          << "Send Configuration Data"
                          << "Konfiguration senden"
                          << "Envoyer la configuration";
    QTest::newRow("send button") << "sendbtn"
                                 << "Send"
                                 << "Senden"
                                 << "Envoyer";
    QTest::newRow("cancel button") << "cancelbtn"
                                   << "Cancel"
                                   << "Abbrechen"
                                   << "Annuler";
    // The countdown is the same in every language: five minutes, shown before any tick, with two
    // trailing spaces. The comparison is exact, so those spaces count.
    QTest::newRow("countdown") << "countdown"
                               << "5:00  "
                               << "5:00  "
                               << "5:00  ";
}

void TestRelayWindow::controlsCarryTheirTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, en);
    QFETCH(QString, de);
    QFETCH(QString, fr);
    // Picks the column for the language the run uses. QMap::value gives an empty string for a
    // language that has no column, and the next check reports that case.
    const QString text =
        QMap<QString, QString>{{"en", en}, {"de", de}, {"fr", fr}}.value(TestLanguage::current());
    QVERIFY2(!text.isEmpty(), "a language this test has no texts for");
    const QMap<QString, QString> titles{{"en", "Settings Transfer Utility"},
                                        {"de", "Einstellungen übertragen"},
                                        {"fr", "Transfert des réglages"}};
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    RelayWindow window(relay);
    // The window title is checked per language in every row, not only in one.
    QCOMPARE(window.windowTitle(), titles.value(TestLanguage::current()));
    QWidget *widget = window.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // shown stays empty for a control that is neither a label nor a button, so the comparison
    // below fails for such a control instead of passing silently.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    QCOMPARE(shown, text);
    // A screen reader says what is shown.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), text);
}

// The status and the countdown are heard as they change, their purpose as the description;
// the two choices are radio buttons, and a choice the relay clears is cleared.
void TestRelayWindow::aScreenReaderFollowsTheTransfer()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    RelayWindow window(relay);
    window.show();
    // The relay is started before any click, and the test stops if start returns false.
    QVERIFY(relay.start());
    auto iface = [&window](const char *name) {
        return QAccessible::queryAccessibleInterface(
            window.findChild<QWidget *>(QLatin1String(name)));
    };
    QCOMPARE(iface("receiveoption")->role(), QAccessible::RadioButton);
    QCOMPARE(iface("sendoption")->role(), QAccessible::RadioButton);
    // The descriptions go through RelayWindow::tr, so they hold in whichever language the test
    // runs.
    QCOMPARE(iface("status")->text(QAccessible::Description), RelayWindow::tr("Status"));
    QCOMPARE(iface("countdown")->text(QAccessible::Description), RelayWindow::tr("Time left"));

    // The click goes through clickChoice, so it lands where a person would click rather than in
    // the middle of the control.
    clickChoice(window.findChild<QRadioButton *>(QStringLiteral("receiveoption")));
    QCOMPARE(iface("status")->text(QAccessible::Name), Relay::tr("Waiting for configuration data"));
    // One tick lowers the countdown by one second: 5:00 becomes 4:59, keeping the m:ss format and
    // the two trailing spaces.
    QCOMPARE(iface("countdown")->text(QAccessible::Name), QStringLiteral("5:00  "));
    relay.tick();
    QCOMPARE(iface("countdown")->text(QAccessible::Name), QStringLiteral("4:59  "));
    // A tick does not clear the choice; only Cancel does, as the next step shows.
    QVERIFY(iface("receiveoption")->state().checked);

    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cancelbtn")), Qt::LeftButton);
    QVERIFY(!iface("receiveoption")->state().checked);
    QVERIFY(!iface("sendoption")->state().checked);
}

void TestRelayWindow::clicksWalkThroughTheStates()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(dir_->path(), prompter, messenger);
    RelayWindow window(relay);
    window.show();
    QVERIFY(relay.start());
    auto *receive = window.findChild<QRadioButton *>(QStringLiteral("receiveoption"));
    auto *send = window.findChild<QRadioButton *>(QStringLiteral("sendoption"));
    auto *sendButton = window.findChild<QPushButton *>(QStringLiteral("sendbtn"));
    auto *cancelButton = window.findChild<QPushButton *>(QStringLiteral("cancelbtn"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("status"));
    auto *progress = window.findChild<QProgressBar *>(QStringLiteral("progress"));
    auto *countdown = window.findChild<QLabel *>(QStringLiteral("countdown"));
    // All lookups are checked together before any of them is used.
    QVERIFY(receive && send && sendButton && cancelButton && status && progress && countdown);
    // One place for both buttons.
    QCOMPARE(sendButton->geometry(), cancelButton->geometry());

    // Start state: nothing is chosen, and both buttons and the status line are hidden.
    QVERIFY(!receive->isChecked() && !send->isChecked());
    QVERIFY(!sendButton->isVisible() && !cancelButton->isVisible() && !status->isVisible());

    clickChoice(receive);
    QVERIFY(receive->isChecked() && !send->isChecked());
    // While waiting, both choices are disabled, so the other one cannot be picked mid-transfer.
    QVERIFY(!receive->isEnabled() && !send->isEnabled());
    QVERIFY(cancelButton->isVisible() && !sendButton->isVisible());
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), Relay::tr("Waiting for configuration data"));
    // The maximum of 300 matches the 5:00 countdown: 5 × 60 = 300 seconds.
    QCOMPARE(progress->maximum(), 300);
    relay.tick();
    QCOMPARE(countdown->text(), QStringLiteral("4:59  "));

    // Cancel restores the start state: both choices are cleared and enabled again, and the buttons
    // and status are hidden.
    QTest::mouseClick(cancelButton, Qt::LeftButton);
    QVERIFY(!receive->isChecked() && !send->isChecked());
    QVERIFY(receive->isEnabled() && send->isEnabled());
    QVERIFY(!cancelButton->isVisible() && !sendButton->isVisible() && !status->isVisible());

    // Choosing send shows Send, not Cancel, in the shared place.
    clickChoice(send);
    QVERIFY(send->isChecked() && !receive->isChecked());
    QVERIFY(sendButton->isVisible() && !cancelButton->isVisible());
    QTest::mouseClick(sendButton, Qt::LeftButton);
    // Pressing Send leads to exactly one message, the sent notice. messages() lists only message
    // boxes.
    QCOMPARE(prompter.messages(),
             QStringList{Relay::tr("QM Settings, Button and Group configuration data sent.")});
    // After sending, the window is back at rest: the choice is cleared, Send is hidden and the
    // progress is reset to 0.
    QVERIFY(!send->isChecked() && !sendButton->isVisible());
    QCOMPARE(progress->value(), 0);
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestRelayWindow)
#include "test_relaywindow.moc"
