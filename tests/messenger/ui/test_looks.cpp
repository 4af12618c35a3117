// What the program's style gives the windows: the colours of the quick-send buttons
// (main window) and the quick responses (message windows) as they are painted, green for
// "send at once", yellow for "fill in", red for an emergency button of the main window, grey
// for an empty slot, a lighter grey for a main window button that is only switched off for a
// while; and the white, bold title band of the main window. The looks are shared by all
// windows, so the test also changes a look after the windows exist. The splash window is white
// on blue; and every rule lives in the program's one look, none in a view of its own.
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "messenger/settings/buttonset.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/widgets/officestyle.h"
#include "tests/support/sessionfixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace
{
struct Fixture : TestSupport::SessionFixture<SilentPrompter> {
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<MessageWindow> popup;

    Fixture()
    {
        session.options().displayName = QStringLiteral("ANN");
        windows = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        main = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *windows);
        popup = std::make_unique<MessageWindow>(ViewParts::messageWindow(partsOf(session)), 0);
    }

    // Puts `slots` into buttons.txt and loads it, as a change in the settings dialog does.
    void loadButtons(const QList<QPair<int, ButtonSet::Slot>> &slots)
    {
        ButtonSet &buttons = session.buttons();
        for (int i = 1; i <= ButtonSet::SlotCount; ++i)
            buttons.setSlot(i, ButtonSet::Slot());
        for (const auto &[i, slot] : slots)
            buttons.setSlot(i, slot);
        QVERIFY(buttons.saveButtons());
        session.loadButtons();
    }

    QPushButton *button(int i) const
    {
        QWidget *window = i <= ButtonSet::MainSlots ? static_cast<QWidget *>(main.get())
                                                    : static_cast<QWidget *>(popup.get());
        return window->findChild<QPushButton *>(QStringLiteral("qb%1").arg(i));
    }

    // The background as painted: a point of the button's top inside its border, above the
    // caption.
    static QColor background(QPushButton *button)
    {
        const QImage image = button->grab().toImage();
        return image.pixelColor(image.width() / 2, 3);
    }
};
} // namespace

class TestLooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { OfficeStyle::install(*qApp); }

    void colours_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("sendNow");
        QTest::addColumn<bool>("composingForward");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("enabled");
        const QColor green(0x80, 0xff, 0x80), yellow(0xff, 0xff, 0x80), red(0xff, 0, 0);
        const QColor grey(0xe0, 0xe0, 0xe0), offForAWhile(0xe6, 0xe9, 0xee);
        const QString lunch = QStringLiteral("Lunch");
        QTest::newRow("main, send at once") << 1 << lunch << true << false << green << true;
        QTest::newRow("main, fill in") << 2 << lunch << false << false << yellow << true;
        QTest::newRow("main, emergency")
            << 12 << QStringLiteral("Emergency") << true << false << red << true;
        QTest::newRow("main, empty") << 5 << QString() << false << false << grey << false;
        QTest::newRow("main, off while a forward is composed")
            << 3 << lunch << true << true << offForAWhile << false;
        QTest::newRow("main, empty while a forward is composed")
            << 4 << QString() << true << true << grey << false;
        QTest::newRow("response, send at once") << 13 << lunch << true << false << green << true;
        QTest::newRow("response, fill in") << 24 << lunch << false << false << yellow << true;
        QTest::newRow("response, no emergency colour")
            << 14 << QStringLiteral("Emergency") << false << false << yellow << true;
        QTest::newRow("response, empty") << 15 << QString() << false << false << grey << false;
    }
    void colours()
    {
        QFETCH(int, slot);
        QFETCH(QString, caption);
        QFETCH(bool, sendNow);
        QFETCH(bool, composingForward);
        QFETCH(QColor, colour);
        QFETCH(bool, enabled);
        Fixture f;
        // Another look first: the windows must follow a change of an existing button.
        f.loadButtons({{slot, {QStringLiteral("Other"), QStringLiteral("other"), !sendNow}}});
        f.loadButtons({{slot, {caption, QStringLiteral("text"), sendNow}}});
        if (composingForward)
            f.session.sender().forwardFromWindow(0);
        f.main->show();
        f.popup->show();
        QPushButton *button = f.button(slot);
        QVERIFY(button);
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(Fixture::background(button), colour);
    }

    // Every message window shows the same looks, the ones built before a change as well as
    // one built after it.
    void allWindowsFollowAChange()
    {
        Fixture f;
        f.loadButtons({{13, {QStringLiteral("Yes"), QStringLiteral("yes"), true}}});
        auto later =
            std::make_unique<MessageWindow>(ViewParts::messageWindow(partsOf(f.session)), 1);
        f.loadButtons({{13, {QStringLiteral("Yes"), QStringLiteral("yes"), false}}});
        f.popup->show();
        later->show();
        const QColor yellow(0xff, 0xff, 0x80);
        QCOMPARE(Fixture::background(f.button(13)), yellow);
        QCOMPARE(Fixture::background(later->findChild<QPushButton *>(QStringLiteral("qb13"))),
                 yellow);
    }

    // The title band: the product's name large, bold and white, its buttons white on the
    // painted blue (a disabled one too), the compose box's caption bold.
    void titleBand()
    {
        Fixture f;
        f.main->show();
        auto *title = f.main->findChild<QLabel *>(QStringLiteral("title"));
        QVERIFY(title);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(title->font().pointSize(), 13);
        QVERIFY(title->font().bold());
        for (const char *name : {"LumoButton1", "LumoButton2", "LumoButton3", "LumoButton4"}) {
            auto *button = f.main->findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY2(button, name);
            button->ensurePolished();
            QCOMPARE(
                button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                        QPalette::ButtonText),
                QColor(Qt::white));
            QVERIFY(button->font().bold());
        }
        auto *caption = f.main->findChild<QLabel *>(QStringLiteral("composelabel"));
        QVERIFY(caption);
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0x1d, 0x35, 0x57));
        QCOMPARE(caption->font().pointSize(), 9);
    }

    // The message text shows in the size the person chose, once the window is on screen with
    // the program's look (the look's own 9 points are for the controls around it).
    void messageTextInTheChosenSize()
    {
        Fixture f;
        f.popup->setMessageFontSize(14);
        f.popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.popup.get()));
        auto *message = f.popup->findChild<QTextEdit *>(QStringLiteral("message"));
        QVERIFY(message);
        QCOMPARE(message->font().pointSize(), 14);
        QCOMPARE(QFontInfo(message->font()).pointSize(), 14);
    }

    // The splash window: a deep blue inside its darker border, the caption large, bold, white.
    void loadingWindow()
    {
        LoadingWindow loading;
        loading.show();
        const QImage image = loading.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(0x16, 0x32, 0x5c));
        // The gradient from #2a64ad at the top to #1d3f73 at the bottom, give or take a step.
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
                   qAbs(a.blue() - b.blue()) <= 2;
        };
        QVERIFY(near(image.pixelColor(image.width() / 2, 1), QColor(0x2a, 0x64, 0xad)));
        QVERIFY(near(image.pixelColor(image.width() / 2, image.height() - 2),
                     QColor(0x1d, 0x3f, 0x73)));
        auto *caption = loading.findChild<QLabel *>(QStringLiteral("caption"));
        QVERIFY(caption);
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(caption->font().pointSize(), 13);
        QVERIFY(caption->font().bold());
    }

    // No window or control carries a style sheet, nor does the program: a sheet is parsed and
    // kept per widget, and puts every control it reaches under Qt's style-sheet style, which
    // costs memory and time for each control it polishes. The program's style draws them all.
    void noViewSetsASheetOfItsOwn()
    {
        QVERIFY(qApp->styleSheet().isEmpty());
        QVERIFY(qobject_cast<OfficeStyle *>(qApp->style()));
        Fixture f;
        f.loadButtons({{13, {QStringLiteral("Yes"), QStringLiteral("yes"), true}},
                       {14, {QStringLiteral("Fire"), QStringLiteral("fire"), false}}});
        SettingsEditor editor(f.session);
        SettingsDialog settings(ViewParts::settingsDialog(editor, partsOf(f.session)));
        settings.showOptions();
        settings.showButtons();
        LoadingWindow loading;
        for (QWidget *window :
             std::initializer_list<QWidget *>{f.main.get(), f.popup.get(), &settings, &loading}) {
            QList<QWidget *> views = window->findChildren<QWidget *>();
            views.append(window);
            for (const QWidget *view : std::as_const(views)) {
                const QString where = window->objectName() + QLatin1Char('/') + view->objectName();
                QVERIFY2(view->styleSheet().isEmpty(), qPrintable(where));
                // Drawn by the program's style itself, never through a style sheet's.
                QVERIFY2(view->style() == qApp->style(), qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
