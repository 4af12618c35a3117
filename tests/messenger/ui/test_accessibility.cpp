// What a screen reader finds in every window of the messenger: each control, tab and menu
// item it can land on must have a name to say, and the pop-up menus must hang in the tree
// under a window of the program. The accessible tree is walked through Qt's own interfaces,
// the same ones the desktop's accessibility bus reads.
#include "messenger/app/messenger.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/message/forwarddialog.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/traywidget.h"
#include "tests/support/sessionviews.h"

#include <QAccessible>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{
const QString kAnn = QStringLiteral("[PC1\\ANN]");
const QString kBob = QStringLiteral("[PC2\\BOB]");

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

class NoPrompter final : public Prompter
{
public:
    void message(const QString &, const QString &) override {}
    Answer question(const QString &, const QString &, bool) override { return Answer::Cancel; }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        return false;
    }
};

struct Fixture {
    QTemporaryDir dir;
    NoPrompter prompter;
    Messenger session;
    std::unique_ptr<WindowHost> windows;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<SettingsEditor> settingsEditor;
    std::unique_ptr<UpdateCheck> updates;
    std::unique_ptr<TrayWidget> tray;

    Fixture() : session(dir.path(), prompter)
    {
        session.options().friendlyname = QStringLiteral("ANN");
        session.directory().refreshUser();
        session.directory().userlist = {kBob + QStringLiteral("=BOB")};
        session.outbox().sendHook = [](const QString &, SocketError *) { return true; };
        windows = std::make_unique<WindowHost>(SessionViews::windowParts(session));
        window = std::make_unique<MainWindow>(SessionViews::mainParts(session), *windows);
        settingsEditor = std::make_unique<SettingsEditor>(session);
        updates = std::make_unique<UpdateCheck>(session);
        tray = std::make_unique<TrayWidget>(
            SessionViews::trayParts(session, *updates, *window, *windows));
        session.loadbuttons();
        session.directory().setVisibleUsers({QStringLiteral("Bob")});
        window->show();
    }
};

// Opens one window of the program and returns it.
using Opener = std::function<QWidget *(Fixture &)>;
} // namespace

Q_DECLARE_METATYPE(Opener)

class TestAccessibility : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<Fixture> f;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("COMPUTERNAME", "pc1");
        qputenv("USERNAME", "ann");
    }
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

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
            QWidget *w = x.windows->popup(PopupSlots::RecallWindow);
            w->show();
            return w;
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
                SessionViews::settingsParts(*x.settingsEditor, x.session), x.window.get());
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
        QMenu *menu = name == QLatin1String("toolsmenu")     ? f->tray->menus().toolsmenu()
                      : name == QLatin1String("closepopups") ? f->tray->menus().closepopups()
                                                             : f->tray->menus().autores();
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
