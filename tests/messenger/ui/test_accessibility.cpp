// What a screen reader finds in every window of the messenger: each control, tab and menu
// item it can land on must have a name to say, and the pop-up menus must hang in the tree
// under a window of the program. A name begins with what is on screen, a label is heard with
// the text it shows, names differ among siblings, hidden columns stay out and a window is a
// window. The accessible tree is walked through Qt's own interfaces, the same ones the
// desktop's accessibility bus reads (tests/atspi reads the bus itself).
#include "common/translations.h"
#include "common/ui/accessibility.h"
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "messenger/app/updatecheck.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/message/forwarddialog.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/traywidget.h"
#include "tests/support/fixturetest.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/widgets/onscreentext.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace
{
using namespace TestSupport::FromAnnAtPc1;

// Roles a person reaches and acts on; each needs a name. Texts, pictures, panels and list
// rows carry their own content and are left out.
bool needsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::PopupMenu:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ProgressBar:
    case QAccessible::Window:
    case QAccessible::Dialog:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    QString what = object ? QString::fromLatin1(object->metaObject()->className()) : QString();
    if (object && !object->objectName().isEmpty())
        what += QLatin1Char('#') + object->objectName();
    return what.isEmpty() ? QStringLiteral("role %1").arg(int(iface->role())) : what;
}

// Every visible control under `iface` that a screen reader would announce without a name.
void collectNameless(QAccessibleInterface *iface, const QString &path, QStringList *nameless)
{
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    const QString here = path + QLatin1Char('/') + describe(iface);
    if (needsName(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        nameless->append(here);
    for (int i = 0; i < iface->childCount(); ++i)
        collectNameless(iface->child(i), here, nameless);
}

QStringList namelessIn(QObject *root)
{
    QStringList nameless;
    collectNameless(QAccessible::queryAccessibleInterface(root), QString(), &nameless);
    return nameless;
}

// What a screen reader would get wrong in the visible part of the tree under `iface`, against
// what the widgets show on screen.
void collectMisnamed(QAccessibleInterface *iface, const QString &path, QStringList *faults)
{
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    const QString here = path + QLatin1Char('/') + describe(iface);
    const QString name = iface->text(QAccessible::Name);
    auto fault = [&](const QString &what) { faults->append(here + QStringLiteral(": ") + what); };
    auto *widget = qobject_cast<QWidget *>(iface->object());
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString caption = OnScreenText::caption(button->text()).trimmed();
        if (!name.trimmed().startsWith(caption))
            fault(QStringLiteral("named \"%1\", shows \"%2\"").arg(name, caption));
    }
    // A label that shows nothing may carry the name of the frame it stands in (Qt's rule).
    if (auto *label = qobject_cast<QLabel *>(widget);
        label && !OnScreenText::label(label).isEmpty()) {
        if (name != OnScreenText::label(label))
            fault(
                QStringLiteral("named \"%1\", shows \"%2\"").arg(name, OnScreenText::label(label)));
    }
    if (widget && !widget->toolTip().isEmpty() &&
        iface->text(QAccessible::Description) != widget->toolTip())
        fault(QStringLiteral("described \"%1\", tooltip \"%2\"")
                  .arg(iface->text(QAccessible::Description), widget->toolTip()));
    if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count() && i < iface->childCount(); ++i) {
            const QString tab = iface->child(i)->text(QAccessible::Name);
            if (!tab.trimmed().startsWith(OnScreenText::caption(tabs->tabText(i)).trimmed()))
                fault(QStringLiteral("tab named \"%1\", shows \"%2\"").arg(tab, tabs->tabText(i)));
        }
    }
    if (auto *view = qobject_cast<QTreeView *>(widget)) {
        for (int c = 0; c < view->header()->count(); ++c)
            if (view->isColumnHidden(c))
                fault(QStringLiteral("hidden column %1 in the tree").arg(c));
    }
    // Among siblings, two controls of one kind with one name cannot be told apart.
    QHash<QPair<int, QString>, int> seen;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible || !needsName(child->role()))
            continue;
        const QString childName = child->text(QAccessible::Name);
        if (++seen[qMakePair(int(child->role()), childName)] == 2)
            fault(QStringLiteral("two children named \"%1\"").arg(childName));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectMisnamed(iface->child(i), here, faults);
}

QStringList misnamedIn(QWidget *window)
{
    QStringList faults;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    if (iface->role() != QAccessible::Window && iface->role() != QAccessible::Dialog)
        faults.append(QStringLiteral("%1: a window with role %2")
                          .arg(describe(iface))
                          .arg(int(iface->role())));
    collectMisnamed(iface, QString(), &faults);
    return faults;
}

// Every box is answered Cancel, as a person would close it.
struct Fixture : TestSupport::SessionFixture<TestSupport::ScriptedPrompter> {
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<SettingsEditor> settingsEditor;
    std::unique_ptr<UpdateCheck> updates;
    std::unique_ptr<TrayWidget> tray;

    Fixture()
    {
        prompter.cancelEveryBox();
        seedDirectory(QStringLiteral("ANN"), {kBob + QStringLiteral("=BOB")});
        windows = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(session)));
        window = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(session)), *windows);
        settingsEditor = std::make_unique<SettingsEditor>(session);
        updates = std::make_unique<UpdateCheck>(session);
        tray = std::make_unique<TrayWidget>(
            ViewParts::trayWidget(partsOf(session), *updates, *window, *windows));
        ViewParts::connectTray(*tray, *window);
        session.loadButtons();
        session.directory().setVisibleUsers({QStringLiteral("Bob")});
        window->show();
    }
};

// Opens one window of the program and returns it.
using Opener = std::function<QWidget *(Fixture &)>;
} // namespace

Q_DECLARE_METATYPE(Opener)

class TestAccessibility : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Accessibility::install(); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("main window")
            << Opener([](Fixture &x) -> QWidget * { return x.window.get(); });
        QTest::newRow("message window") << Opener([](Fixture &x) -> QWidget * {
            x.session.receiveQueue().enqueue(kBob + kAnn + QStringLiteral("BOB> lunch?"));
            x.session.dispatcher().tick();
            for (int i = 0; i < PopupSlots::RecallWindow; ++i)
                if (x.windows->popup(i)->isVisible())
                    return x.windows->popup(i);
            return nullptr;
        });
        QTest::newRow("recall window") << Opener([](Fixture &x) -> QWidget * {
            // A received message recalled from the history with a double click.
            x.session.receiveQueue().enqueue(kBob + kAnn + QStringLiteral("BOB> lunch?"));
            x.session.dispatcher().tick();
            x.window->showHistory();
            QWidget *history = x.windows->historyWindow();
            if (!QTest::qWaitForWindowExposed(history))
                return nullptr;
            auto *list = history->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
            const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
            history->hide();
            QWidget *w = x.windows->popup(PopupSlots::RecallWindow);
            return w->isVisible() ? w : nullptr;
        });
        QTest::newRow("history window") << Opener([](Fixture &x) -> QWidget * {
            x.window->showHistory();
            return x.windows->historyWindow();
        });
        QTest::newRow("log window") << Opener([](Fixture &x) -> QWidget * {
            x.windows->logWindow()->show();
            return x.windows->logWindow();
        });
        QTest::newRow("settings dialog") << Opener([](Fixture &x) -> QWidget * {
            auto *dialog = new SettingsDialog(
                ViewParts::settingsDialog(*x.settingsEditor, partsOf(x.session)), x.window.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            return dialog;
        });
        QTest::newRow("group editor") << Opener([](Fixture &x) -> QWidget * {
            auto *editor = new GroupEditor(x.session.groups(), x.session.directory(),
                                           x.session.boxes(), x.session, x.window.get());
            editor->setAttribute(Qt::WA_DeleteOnClose);
            editor->show();
            return editor;
        });
        QTest::newRow("forward target") << Opener([](Fixture &x) -> QWidget * {
            auto *dialog = new ForwardDialog({QStringLiteral("Bob")}, QStringLiteral("ANN"),
                                             QString(), x.window.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            return dialog;
        });
        QTest::newRow("loading") << Opener([](Fixture &x) -> QWidget * {
            auto *loading = new LoadingWindow(x.window.get());
            loading->setWindowFlag(Qt::Window);
            loading->setAttribute(Qt::WA_DeleteOnClose);
            loading->show();
            return loading;
        });
    }
    void everyControlHasAName()
    {
        QFETCH(Opener, open);
        QWidget *window = open(*f);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList nameless = namelessIn(window);
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
    }

    // What is heard matches what is seen: names begin with the caption, labels say their
    // text, tooltips are the descriptions, siblings differ, no hidden column, windows are
    // windows. The settings dialog shows each of its tabs in turn.
    void namesFollowTheScreen_data() { everyControlHasAName_data(); }
    void namesFollowTheScreen()
    {
        QFETCH(Opener, open);
        QWidget *window = open(*f);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList faults = misnamedIn(window);
        if (auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))) {
            for (int i = 1; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                faults += misnamedIn(window);
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // On a German or French desktop the windows are in that language, and a screen reader
    // hears them so: the main window, a message window and the settings dialog, each built
    // after the catalogue is loaded, as at a program's start.
    void captionsSpeakTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *language, const char *window, const char *object,
                            const char *name) {
            QTest::addRow("%s %s %s", language, window, object)
                << language << window << object << QString::fromUtf8(name);
        };
        row("de", "main", "sendbtn", "Senden");
        row("de", "main", "allUsersChecked", "An alle senden");
        row("de", "main", "soundon", "Ton an");
        row("de", "message", "replyall", "Allen antworten");
        row("de", "message", "fwd", "Weiterleiten");
        row("de", "message", "sendbtn", "Senden");
        row("de", "settings", "savebtn", "Speichern");
        row("de", "settings", "cancelbtn", "Abbrechen");
        row("de", "settings", "qsendtext3", "Nachricht 3");
        row("fr", "main", "sendbtn", "Envoyer");
        row("fr", "main", "LumoButton6", "Historique");
        row("fr", "message", "replyall", "Répondre à tous");
        row("fr", "message", "fwd", "Transférer");
        row("fr", "settings", "savebtn", "Enregistrer");
        row("fr", "settings", "qsend3", "Libellé 3");
        row("en", "main", "sendbtn", "Send");
    }
    void captionsSpeakTheDesktopsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, object);
        QFETCH(QString, name);
        const auto english = qScopeGuard([] { Translations::install(QLocale(QLocale::English)); });
        QCOMPARE(Translations::install(QLocale(language)), language == "en" ? QString() : language);
        std::unique_ptr<QWidget> built;
        QWidget *shown = nullptr;
        if (window == "main") {
            built = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(f->session)),
                                                 *f->windows);
            shown = built.get();
        } else if (window == "settings") {
            built = std::make_unique<SettingsDialog>(
                ViewParts::settingsDialog(*f->settingsEditor, partsOf(f->session)));
            shown = built.get();
        } else {
            // The host builds a message window when its first message arrives.
            f->session.receiveQueue().enqueue(kBob + kAnn + QStringLiteral("BOB> lunch?"));
            f->session.dispatcher().tick();
            for (int i = 0; i < PopupSlots::RecallWindow && !shown; ++i)
                if (f->windows->popup(i)->isVisible())
                    shown = f->windows->popup(i);
        }
        QVERIFY(shown);
        auto *widget = shown->findChild<QWidget *>(object);
        QVERIFY2(widget, qPrintable(object));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The fields of the settings dialog are named by the label or column they stand under,
    // and the font size box by its label, not by the size it shows.
    void settingsFieldsAreNamed_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("caption, send tab") << "qsend3"
                                           << "Caption 3";
        QTest::newRow("message, send tab") << "qsendtext3"
                                           << "Message 3";
        QTest::newRow("send at once, send tab") << "qsendi3"
                                                << "Send at once 3";
        QTest::newRow("caption, response tab") << "qsend15"
                                               << "Caption 3";
        QTest::newRow("send at once, response tab") << "qsendi24"
                                                    << "Send at once 12";
        QTest::newRow("change name") << "Command1"
                                     << "Change My Name";
        QTest::newRow("change listening port") << "changeports1"
                                               << "Change IM Listening Port";
        QTest::newRow("change sending port") << "changeports2"
                                             << "Change IM Sending Port";
        QTest::newRow("my name") << "friendlyname"
                                 << "My Name";
        QTest::newRow("font size") << "msgfontsize"
                                   << "Default font size";
        QTest::newRow("auto response") << "ar1"
                                       << "Auto Respond Message 2";
    }
    void settingsFieldsAreNamed()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        SettingsDialog dialog(ViewParts::settingsDialog(*f->settingsEditor, partsOf(f->session)));
        auto *widget = dialog.findChild<QWidget *>(object);
        QVERIFY2(widget, qPrintable(object));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The status line is heard with what it shows now, its purpose as the description. It is
    // a status bar, whose changes a screen reader tells wherever the focus is (the result of
    // a send is heard although the focus stays in the compose box).
    void theStatusLineIsHeard()
    {
        auto *status = f->window->findChild<QLabel *>(QStringLiteral("statustext"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(status);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Status"));
        QCOMPARE(iface->role(), QAccessible::StatusBar);
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        auto *users = f->window->findChild<QListWidget *>(QStringLiteral("allusers"));
        QTest::mouseClick(users->viewport(), Qt::LeftButton, {},
                          users->visualItemRect(users->item(0)).center());
        f->window->findChild<QPlainTextEdit *>(QStringLiteral("messagetext"))
            ->setPlainText(QStringLiteral("lunch?"));
        f->window->findChild<QPushButton *>(QStringLiteral("sendbtn"))->click();
        QCOMPARE(status->text(), QStringLiteral("Message sent to Bob"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Message sent to Bob"));
    }

    // A quick button is named by its caption with its message as the description; an empty
    // one, which stays switched off, says it is empty.
    void quickButtonsSayWhatTheyAre_data()
    {
        QTest::addColumn<bool>("response");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("quick send") << false << "qb1"
                                    << "Patient arrived?"
                                    << "Has my next patient arrived?";
        QTest::newRow("empty quick send") << false << "qb8"
                                          << "Quick POP button 8 (empty)"
                                          << "Quick POP button";
        QTest::newRow("quick response") << true << "qb13"
                                        << "Take Message"
                                        << "Please take a message";
        QTest::newRow("empty quick response") << true << "qb24"
                                              << "Quick response 24 (empty)"
                                              << "";
    }
    void quickButtonsSayWhatTheyAre()
    {
        QFETCH(bool, response);
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget *window = f->window.get();
        if (response) {
            f->session.receiveQueue().enqueue(kBob + kAnn + QStringLiteral("BOB> lunch?"));
            f->session.dispatcher().tick();
            window = f->windows->popup(0);
        }
        auto *button = window->findChild<QPushButton *>(object);
        QVERIFY2(button, qPrintable(object));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        QCOMPARE(iface->state().disabled, button->text().isEmpty());
    }

    // A menu that pops up is announced as a pop-up menu with its title, hangs under the
    // program (the desktop bridge lists pop-ups under the application) and names each item.
    void popUpMenusAreInTheTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Tools") << QStringLiteral("toolsmenu");
        QTest::newRow("tray") << QStringLiteral("closepopups");
        QTest::newRow("automatic response") << QStringLiteral("autores");
    }
    void popUpMenusAreInTheTree()
    {
        QFETCH(QString, name);
        QMenu *menu = name == QLatin1String("toolsmenu")     ? f->tray->menus().toolsMenu()
                      : name == QLatin1String("closepopups") ? f->tray->menus().closePopupsMenu()
                                                             : f->tray->menus().autoResponseMenu();
        menu->popup(f->window->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::PopupMenu);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QAccessibleInterface *parent = iface->parent();
        QVERIFY(parent);
        QCOMPARE(parent->role(), QAccessible::Application);
        const QStringList nameless = namelessIn(menu);
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
        menu->close();
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
