// The program's look is drawn by a style of its own. It was first drawn by a style sheet; the
// sheet (sheet-look.qss, kept beside this test) is the reference the style must match: every
// kind of control in every state the look distinguishes is rendered once under the sheet and
// once under the style, and the two pictures must have the same size and the same pixels.
// VT_LOOK_PICTURES=DIR writes both pictures of each case there.
#include "messenger/ui/widgets/officestyle.h"
#include "messenger/ui/widgets/viewhelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace
{
// Bit flags joined with |. The pressed case is Hover | Pressed, so a pressed button is also under
// the pointer.
enum State : unsigned { Normal = 0, Hover = 1, Pressed = 2, Focus = 4, Disabled = 8 };

// One case: a control inside a window named `window` (and a parent named `parent`), put into
// `state`.
struct Sample {
    // The key that pairs a case's sheet picture with its style picture; it is also the test row
    // name and, with spaces turned into underscores, the file name.
    QString name;
    // The object name given to the top-level window; when empty, the window has no name.
    QString window;
    // When not empty, a widget with this name sits between the window and the control.
    QString parent;
    // Builds the control under the given widget. A control returned without a parent is rendered
    // as a top-level window of its own.
    std::function<QWidget *(QWidget *)> make;
    unsigned state = Normal;
};

// The property is set only when a name is given.
QPushButton *button(QWidget *parent, const QString &text, const char *property = nullptr,
                    const QVariant &value = QVariant())
{
    auto *b = new QPushButton(text, parent);
    if (property)
        b->setProperty(property, value);
    return b;
}

QLabel *label(QWidget *parent, const QString &name,
              const QString &text = QStringLiteral("Text here"))
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Called once by initTestCase, once by the data function and once more for each row. Each call
// must give the same cases in the same order, because a row picks its case by index and finds the
// sheet picture by name.
QList<Sample> samples()
{
    QList<Sample> all;
    const QList<QPair<QString, unsigned>> buttonStates = {
        {QStringLiteral("normal"), Normal},
        {QStringLiteral("hover"), Hover},
        {QStringLiteral("pressed"), Hover | Pressed},
        {QStringLiteral("focus"), Focus},
        {QStringLiteral("focus+hover"), Focus | Hover},
        {QStringLiteral("disabled"), Disabled}};
    // Each state gives 11 cases: button, primary, title band, and 4 looks in 2 windows. The 6
    // states give 66 cases at a scale of 1. At any other scale the 3 states with Hover are
    // skipped, which leaves 33.
    for (const auto &[stateName, state] : buttonStates) {
        // The test's pointer moves on a screen at a scale of 1 only; the hovered looks are the
        // same rules at any scale.
        if ((state & Hover) && qApp->devicePixelRatio() != 1.0)
            continue;
        all << Sample{QStringLiteral("button ") + stateName, QString(), QString(),
                      [](QWidget *p) { return button(p, QStringLiteral("History")); }, state};
        all << Sample{QStringLiteral("primary ") + stateName, QString(), QString(),
                      [](QWidget *p) { return button(p, QStringLiteral("Send"), "primary", true); },
                      state};
        all << Sample{QStringLiteral("title band ") + stateName, QStringLiteral("main"),
                      QStringLiteral("titlebar"),
                      [](QWidget *p) { return button(p, QStringLiteral("Settings")); }, state};
        for (const char *look : {"sendnow", "fillonly", "emergency", "empty"}) {
            for (const char *window : {"main", "popup0"}) {
                all << Sample{QStringLiteral("%1 in %2 %3")
                                  .arg(QLatin1String(look), QLatin1String(window), stateName),
                              QLatin1String(window), QString(),
                              [look](QWidget *p) {
                                  // The "empty" look gets no text, so only the look's own painting
                                  // shows.
                                  return button(p,
                                                QLatin1String(look) == QLatin1String("empty")
                                                    ? QString()
                                                    : QStringLiteral("Lunch"),
                                                "look", QLatin1String(look));
                              },
                              state};
            }
        }
    }
    // The look is set from the event loop after the button is built. The waits in render let that
    // timer fire before the picture is taken, so this case checks a look applied after
    // construction.
    all << Sample{QStringLiteral("look given later"), QStringLiteral("main"), QString(),
                  [](QWidget *p) {
                      auto *b = button(p, QStringLiteral("Lunch"));
                      QTimer::singleShot(
                          0, b, [b] { ViewHelpers::setButtonLook(b, ButtonSet::Look::SendNow); });
                      return b;
                  }};
    // These cases differ only in object name, which is all the rules can match on.
    for (const char *name : {"notice", "statustext", "entlabel1", "entlabel2", "messagefrom",
                             "broadcast", "beensent", "autores", "title", "composelabel",
                             "columnheading", "resetportsnote", "ar3temp", "linuxproblems"}) {
        all << Sample{QStringLiteral("label ") + QLatin1String(name), QStringLiteral("main"),
                      QString(), [name](QWidget *p) { return label(p, QLatin1String(name)); }};
    }
    // An empty label of fixed size: only its background and border show.
    all << Sample{QStringLiteral("swatch"), QString(), QString(), [](QWidget *p) {
                      QLabel *l = label(p, QStringLiteral("sendnowswatch"), QString());
                      l->setFixedSize(18, 14);
                      return l;
                  }};
    all << Sample{QStringLiteral("splash label"), QStringLiteral("loading"), QString(),
                  [](QWidget *p) { return label(p, QStringLiteral("picture")); }};
    all << Sample{QStringLiteral("splash caption"), QStringLiteral("loading"), QString(),
                  [](QWidget *p) { return label(p, QStringLiteral("caption")); }};
    // Fields get no hover or pressed states.
    const QList<QPair<QString, unsigned>> fieldStates = {{QStringLiteral("normal"), Normal},
                                                         {QStringLiteral("focus"), Focus},
                                                         {QStringLiteral("disabled"), Disabled}};
    for (const auto &[stateName, state] : fieldStates) {
        all << Sample{QStringLiteral("text edit ") + stateName, QString(), QString(),
                      [](QWidget *p) {
                          auto *e = new QTextEdit(p);
                          e->setPlainText(QStringLiteral("Lunch is ready\nin room 2"));
                          e->setFixedSize(160, 60);
                          return e;
                      },
                      state};
        all << Sample{QStringLiteral("plain text ") + stateName, QString(), QString(),
                      [](QWidget *p) {
                          auto *e = new QPlainTextEdit(QStringLiteral("Msg from BOB"), p);
                          e->setFixedSize(160, 60);
                          return e;
                      },
                      state};
        all << Sample{
            QStringLiteral("list ") + stateName, QString(), QString(),
            [](QWidget *p) {
                auto *l = new QListWidget(p);
                l->addItems({QStringLiteral("Bob"), QStringLiteral("Cleo"), QStringLiteral("Dan")});
                // A current row, so the current-item look is part of the picture.
                l->setCurrentRow(1);
                l->setFixedSize(120, 70);
                return l;
            },
            state};
        all << Sample{QStringLiteral("tree ") + stateName, QString(), QString(),
                      [](QWidget *p) {
                          auto *t = new QTreeWidget(p);
                          t->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Time")});
                          auto *item = new QTreeWidgetItem(
                              t, {QStringLiteral("Bob"), QStringLiteral("10:02")});
                          new QTreeWidgetItem(t, {QStringLiteral("Cleo"), QStringLiteral("10:05")});
                          t->setCurrentItem(item);
                          t->setFixedSize(180, 80);
                          return t;
                      },
                      state};
        for (const char *look : {"sendnow", "fillonly", "emergency", "empty"}) {
            all << Sample{QStringLiteral("field %1 %2").arg(QLatin1String(look), stateName),
                          QString(), QString(),
                          [look](QWidget *p) {
                              auto *e = new QLineEdit(QStringLiteral("Lunch"), p);
                              e->setProperty("look", QLatin1String(look));
                              return e;
                          },
                          state};
        }
        all << Sample{QStringLiteral("check box ") + stateName, QString(), QString(),
                      [](QWidget *p) {
                          auto *c = new QCheckBox(QStringLiteral("Sound On"), p);
                          c->setChecked(true);
                          return c;
                      },
                      state};
        all << Sample{QStringLiteral("radio button ") + stateName, QString(), QString(),
                      [](QWidget *p) { return new QRadioButton(QStringLiteral("Away"), p); },
                      state};
        all << Sample{QStringLiteral("tabs ") + stateName, QString(), QString(),
                      [](QWidget *p) {
                          auto *t = new QTabWidget(p);
                          auto *list = new QListWidget;
                          list->addItems({QStringLiteral("Bob"), QStringLiteral("Cleo")});
                          t->addTab(list, QStringLiteral("Users"));
                          // The page is created without a parent; addTab takes it over.
                          t->addTab(new QWidget, QStringLiteral("Groups"));
                          t->setFixedSize(200, 90);
                          return t;
                      },
                      state};
        all << Sample{QStringLiteral("plain field ") + stateName, QString(), QString(),
                      [](QWidget *p) { return new QLineEdit(QStringLiteral("ANN"), p); }, state};
    }
    all << Sample{QStringLiteral("group box"), QString(), QString(), [](QWidget *p) {
                      auto *box = new QGroupBox(QStringLiteral("Members"), p);
                      auto *layout = new QVBoxLayout(box);
                      layout->addWidget(new QLabel(QStringLiteral("Bob"), box));
                      return box;
                  }};
    all << Sample{QStringLiteral("traffic"), QString(), QString(), [](QWidget *p) {
                      auto *b = new QProgressBar(p);
                      b->setObjectName(QStringLiteral("traffic"));
                      b->setValue(40);
                      b->setTextVisible(false);
                      b->setFixedSize(40, 8);
                      return b;
                  }};
    // These cases ignore the parent and return a parentless widget, so render owns it and grabs
    // the whole of it.
    for (const char *window : {"popup0", "popup9", "popuplast", "historyfrm", "log", "loading"}) {
        all << Sample{QStringLiteral("window ") + QLatin1String(window), QString(), QString(),
                      [window](QWidget *) {
                          auto *w = new QWidget;
                          w->setObjectName(QLatin1String(window));
                          w->resize(120, 60);
                          return w;
                      }};
    }
    return all;
}

// Builds the sample in its windows, puts it into its state and takes its picture.
QImage render(const Sample &sample, int index, QSize *hint)
{
    // The pointer away from every case's window (in the screen's bottom right-hand corner),
    // unless the case moves it in.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Moving the pointer away before each case means no earlier hover carries over.
    QCursor::setPos(screen.bottomRight() - QPoint(2, 2));
    // Lets the move take effect before the new window appears.
    QCoreApplication::processEvents();
    // Destroyed when render returns, so each case is built afresh.
    auto window = std::make_unique<QWidget>();
    window->setObjectName(sample.window);
    QWidget *host = window.get();
    // The intermediate widget is laid out to fill the window, so the control sits inside a named
    // parent.
    if (!sample.parent.isEmpty()) {
        host = new QWidget(window.get());
        host->setObjectName(sample.parent);
        window->setLayout(new QVBoxLayout);
        window->layout()->addWidget(host);
    }
    // Without Focus, NoFocus keeps the window from handing its first control the keyboard.
    QWidget *widget = sample.make(host);
    // Only the focus cases have the keyboard: a window gives it to its first control.
    if (!(sample.state & Focus))
        widget->setFocusPolicy(Qt::NoFocus);
    // A parentless control becomes the shown window itself; otherwise it is laid out in the host.
    std::unique_ptr<QWidget> own;
    if (!widget->parentWidget())
        own.reset(widget);
    else {
        auto *layout = new QVBoxLayout(host);
        layout->addWidget(widget);
    }
    QWidget *shown = own ? own.get() : window.get();
    // Each case's window away from the last one's, where the pointer may still rest.
    shown->move(screen.topLeft() +
                (index % 2 == 0 ? QPoint(10, 10) : QPoint(screen.width() / 2, 10)));
    shown->show();
    // A failed step returns a null image, which sameAsTheSheet rejects. The warning names the case
    // and the step.
    if (!QTest::qWaitForWindowExposed(shown)) {
        qWarning("%s: step A", qPrintable(sample.name));
        return QImage();
    }
    // Hover shows in the active window only.
    shown->activateWindow();
    if (!QTest::qWaitForWindowActive(shown)) {
        qWarning("%s: step B", qPrintable(sample.name));
        return QImage();
    }
    if (sample.state & Focus)
        widget->setFocus(Qt::OtherFocusReason);
    if (sample.state & Disabled)
        widget->setEnabled(false);
    // Hover counts only once Qt reports the widget under the pointer. If that never happens, the
    // null image fails the case.
    if (sample.state & Hover) {
        QTest::mouseMove(widget, widget->rect().center());
        if (!QTest::qWaitFor([widget] { return widget->underMouse(); }))
            return QImage();
    }
    // setDown shows the pressed look without a click, which would also release the button.
    if (auto *b = qobject_cast<QPushButton *>(widget); b && (sample.state & Pressed))
        b->setDown(true);
    *hint = widget->sizeHint();
    // A control inside a window is brought to its hint. A top-level control keeps its size, for
    // example the 120 by 60 of the window cases.
    if (!own)
        widget->resize(*hint);
    // As on screen: the window behind the control shows where the control does not paint.
    QWidget *top = own ? own.get() : window.get();
    // For a top-level control the whole window is grabbed. Otherwise the control's rectangle is
    // mapped into window coordinates, so the window's background shows wherever the control does
    // not paint. Converting to ARGB32 gives both pictures one format for the comparison.
    return top
        ->grab(own ? top->rect()
                   : widget->geometry().translated(widget->parentWidget()->mapTo(top, QPoint())))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// How many pixels differ, and by how much at most in one channel.
QPair<int, int> difference(const QImage &a, const QImage &b)
{
    // For example, (10,20,30,255) against (10,22,30,255) counts one pixel, differing by 2.
    int pixels = 0, most = 0;
    // Walks a's size and reads the same points of b, so both must be the same size; sameAsTheSheet
    // compares the sizes first.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                    qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
            if (d > 0) {
                ++pixels;
                most = std::max(most, d);
            }
        }
    }
    return {pixels, most};
}

struct Picture {
    QImage image;
    QSize hint;
};
} // namespace

// The sheet pictures are taken once under the style sheet; each row then renders the same case
// under the style and compares.
class TestLookFidelity : public QObject
{
    Q_OBJECT

    QMap<QString, Picture> sheet;

private Q_SLOTS:
    void initTestCase()
    {
        // SHEET_LOOK is a path macro given at build time.
        QFile file(QStringLiteral(SHEET_LOOK));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every sheet picture is taken before the style is installed, because the rows render
        // under the style only.
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        const QList<Sample> all = samples();
        for (int i = 0; i < all.size(); ++i) {
            const Sample &sample = all[i];
            Picture picture;
            picture.image = render(sample, i, &picture.hint);
            sheet.insert(sample.name, picture);
        }
        // The sheet is cleared before the style is installed, so none of its rules stay in force.
        qApp->setStyleSheet(QString());
        OfficeStyle::install(*qApp);
    }

    void sameAsTheSheet_data()
    {
        QTest::addColumn<int>("index");
        const QList<Sample> all = samples();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i].name)) << i;
    }

    void sameAsTheSheet()
    {
        QFETCH(int, index);
        // The same index also decides where the window is placed, so both pictures of a case are
        // taken at the same spot.
        const Sample sample = samples().at(index);
        Picture style;
        style.image = render(sample, index, &style.hint);
        // A name missing from the map yields a default Picture whose null image fails the check
        // below.
        const Picture &before = sheet[sample.name];
        // The pictures are saved before the checks, so a failing case still leaves both files to
        // look at.
        const QString folder = qEnvironmentVariable("VT_LOOK_PICTURES");
        if (!folder.isEmpty()) {
            QString file = sample.name;
            file.replace(QLatin1Char(' '), QLatin1Char('_'));
            before.image.save(QDir(folder).filePath(file + QStringLiteral("-sheet.png")));
            style.image.save(QDir(folder).filePath(file + QStringLiteral("-style.png")));
        }
        QVERIFY(!style.image.isNull() && !before.image.isNull());
        QCOMPARE(style.hint, before.hint);
        QCOMPARE(style.image.size(), before.image.size());
        const auto [pixels, most] = difference(style.image, before.image);
        // Any differing pixel fails the case; the count and the largest channel difference go into
        // the message.
        QVERIFY2(pixels == 0,
                 qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(pixels).arg(most)));
    }
};

QTEST_MAIN(TestLookFidelity)
#include "test_lookfidelity.moc"
