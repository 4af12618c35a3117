/*
 * Builds and runs the history window as a view over History. The constructor builds the list, the
 * conversation area, the options menu and the buttons, then follows History's rowsChanged,
 * currentChanged and optionsChanged signals. A click or key press in the list calls
 * History::select, and showCurrent draws whatever History reports as current. clicking_ is true
 * only for the span of that select call, so showCurrent uses the Clicked view only for a change
 * reported from inside it. A double click or Enter becomes a recall or compose signal chosen by
 * the row's kind, and the menu's ticks are written into History and read back by applyOptions.
 */
#include "historywindow.h"

#include "common/product.h"
#include "messenger/ui/widgets/conversationview.h"
#include "messenger/ui/widgets/viewhelpers.h"

#include "messenger/app/session.h"
#include "messenger/net/boxes.h"
#include "messenger/records/history.h"
#include "messenger/settings/options.h"
#include "messenger/ui/log/logwindow.h"

#include "common/ui/onscreen.h"
#include "common/ui/tabchain.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace
{

// The columns of a history row the list shows, in their order. The others stay in the history
// and out of the list, where a screen reader would read them out as cells.
constexpr std::array<int, 4> kShownColumns{HistoryRow::Date, HistoryRow::Kind, HistoryRow::User,
                                           HistoryRow::MessageMain};
// List column c shows history column kShownColumns[c]; for example UserColumn, 2, shows
// HistoryRow::User.
enum ListColumn { DateColumn, KindColumn, UserColumn, MessageColumn };

// A list row shows its text on one line; the conversation area shows it whole.
QString oneLine(QString text)
{
    // CR LF must go first so it becomes a single two-space gap. Replacing LF first would turn
    // "a\r\nb" into "a\r  b" and then "a   b", with three spaces.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
    text.replace(QLatin1Char('\n'), QStringLiteral("  "));
    return text.replace(QLatin1Char('\r'), QLatin1Char(' '));
}
} // namespace

HistoryWindow::HistoryWindow(History &history, const Options &options, Boxes &boxes,
                             const Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window), history_(history), options_(options), boxes_(boxes),
      session_(session)
{
    setObjectName(QStringLiteral("historyfrm"));
    setWindowTitle(tr("Vantrell Messenger History"));
    setAttribute(Qt::WA_StyledBackground);

    QWidget *views = buildList();
    buildMenu();
    buildButtons(views);
    wireControls();
    connect(&history_, &History::rowsChanged, this, &HistoryWindow::reloadRows);
    connect(&history_, &History::currentChanged, this, &HistoryWindow::showCurrent);
    connect(&history_, &History::optionsChanged, this, &HistoryWindow::applyOptions);

    // Sizes are in 1/1440 inch, scaled by the screen's logical DPI, with 96 used when there is no
    // screen. At 96 DPI the window is 8205 × 96 / 1440 = 547 pixels wide and 4200 → 280 high.
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    resize(int(8205 * dpi / 1440), int(4200 * dpi / 1440));
    // The signals report only later changes, so the rows and ticks are first filled from History's
    // present state.
    reloadRows();
    applyOptions();
}

QWidget *HistoryWindow::buildList()
{
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setToolTip(tr("Dbl click to Recall"));
    list_->setAccessibleName(tr("History"));
    list_->setAccessibleDescription(tr("Dbl click to Recall"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({tr("Date"), tr("To/From"), tr("User"), tr("MessageMain")});
    // This matches the right alignment that reloadRows gives the Kind cells.
    list_->headerItem()->setTextAlignment(KindColumn, Qt::AlignRight | Qt::AlignVCenter);
    list_->setColumnWidth(DateColumn, 130);
    list_->setColumnWidth(KindColumn, 80);
    list_->setColumnWidth(UserColumn, 110);
    list_->header()->setStretchLastSection(true);

    message_ = new QTextEdit(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setReadOnly(true);
    message_->setAccessibleName(tr("Conversation"));
    message_->setAcceptRichText(false);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(list_);
    splitter->addWidget(message_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void HistoryWindow::buildMenu()
{
    autoResponseLabel_ = new QLabel(tr("Auto Respond On"), this);
    autoResponseLabel_->setObjectName(QStringLiteral("autores"));
    autoResponseLabel_->setVisible(false);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("optionsmenu"));
    keepOnTop_ = menu_->addAction(tr("Keep on Top"));
    minimizeWithMain_ = menu_->addAction(tr("Minimize with main Window"));
    anchor_ = menu_->addAction(tr("Anchor to Main Window"));
    for (QAction *option : {keepOnTop_, minimizeWithMain_, anchor_})
        option->setCheckable(true);
    menu_->addSeparator();
    clear_ = menu_->addAction(tr("Clear", "empties the reply being written"));
    saveNow_ = menu_->addAction(tr("Save now"));
}

void HistoryWindow::buildButtons(QWidget *views)
{
    optionsButton_ = new QPushButton(tr("Options"), this);
    optionsButton_->setObjectName(QStringLiteral("optionsbtn"));
    showMain_ = new QPushButton(tr("Hide Main"), this);
    showMain_->setObjectName(QStringLiteral("showmain"));
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("closebtn"));
    searchLogs_ = new QPushButton(tr("Search logs"), this);
    searchLogs_->setObjectName(QStringLiteral("searchlogs"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(optionsButton_);
    buttons->addWidget(showMain_);
    buttons->addWidget(searchLogs_);
    buttons->addStretch(1);
    buttons->addWidget(autoResponseLabel_);
    buttons->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(views, 1);
    layout->addLayout(buttons);
    TabChain::set({list_, message_, optionsButton_, showMain_, searchLogs_, close_});
}

void HistoryWindow::wireControls()
{
    connect(optionsButton_, &QPushButton::clicked, this, [this] {
        // The menu opens under the button's lower-left corner: the point (0, height) is mapped to
        // screen coordinates.
        menu_->popup(optionsButton_->mapToGlobal(QPoint(0, optionsButton_->height())));
    });
    connect(keepOnTop_, &QAction::triggered, this, [this](bool on) { history_.setKeepOnTop(on); });
    connect(minimizeWithMain_, &QAction::triggered, this,
            [this](bool on) { history_.setMinimizeWithMain(on); });
    // Only ticking asks for placement; unticking just stores the setting.
    connect(anchor_, &QAction::triggered, this, [this](bool on) {
        history_.setAnchor(on);
        if (on)
            Q_EMIT anchorRequested();
    });
    connect(clear_, &QAction::triggered, this, &HistoryWindow::clearCompose);
    connect(saveNow_, &QAction::triggered, this, &HistoryWindow::saveHistoryNow);
    connect(showMain_, &QPushButton::clicked, this, [this] {
        // The button's own caption is the state here, and setShowMainCaption keeps it in step with
        // the main window.
        if (showMain_->text() == tr("Show Main"))
            Q_EMIT showMainRequested();
        else
            Q_EMIT hideMainRequested();
    });
    connect(close_, &QPushButton::clicked, this, &HistoryWindow::closeWindow);
    connect(searchLogs_, &QPushButton::clicked, this, &HistoryWindow::searchLogs);

    // A click or a key press in the list shows the row as clicked; rows shown by the
    // writers are shown as the newest.
    auto clicked = [this](QTreeWidgetItem *item) {
        if (!item)
            return;
        // clicking_ is cleared right after select returns, so a change History reports later is
        // shown as the newest.
        clicking_ = true;
        history_.select(list_->indexOfTopLevelItem(item));
        clicking_ = false;
    };
    connect(list_, &QTreeWidget::itemClicked, this, clicked);
    // currentItemChanged covers arrow keys as well as clicks. reloadRows and showCurrent block the
    // list's signals, so their own setCurrentItem calls do not come back here as a select.
    connect(list_, &QTreeWidget::currentItemChanged, this, clicked);
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { recallRow(list_->indexOfTopLevelItem(item)); });
    // Enter on a row is the keyboard's double click.
    list_->installEventFilter(this);
}

void HistoryWindow::reloadRows()
{
    // Blocked, the list's clear and setCurrentItem raise no currentItemChanged, which would
    // otherwise call History::select for every reload.
    const QSignalBlocker block(list_);
    list_->clear();
    QList<QTreeWidgetItem *> items;
    for (const HistoryRow &row : history_.rows()) {
        auto *item = new QTreeWidgetItem;
        for (int c = 0; c < int(kShownColumns.size()); ++c) {
            item->setText(c, oneLine(row[kShownColumns[std::size_t(c)]]));
            item->setToolTip(c, tr("Dbl click to Recall"));
        }
        item->setTextAlignment(KindColumn, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    list_->addTopLevelItems(items);
    // A current row of -1, or one past the rows, leaves no item selected.
    const int current = history_.current();
    if (current >= 0 && current < list_->topLevelItemCount())
        list_->setCurrentItem(list_->topLevelItem(current));
}

void HistoryWindow::showCurrent(int row)
{
    const History &history = history_;
    // -1 or any row past the end empties the conversation area.
    if (row < 0 || row >= history.rows().size()) {
        message_->clear();
        return;
    }
    {
        // The block ends with this scope. Moving the highlight to `row` must not re-enter select
        // while History is reporting the change.
        const QSignalBlocker block(list_);
        if (row < list_->topLevelItemCount()) {
            list_->setCurrentItem(list_->topLevelItem(row));
            list_->scrollToItem(list_->topLevelItem(row));
        }
    }
    // The own name from the options is passed for the speaker colours, and the view follows
    // whether a click caused the change.
    const History::Display shown =
        History::display(history.rows().at(row), options_.displayName,
                         clicking_ ? History::View::Clicked : History::View::Newest);
    ConversationView::show(message_, shown.text, shown.runs);
}

void HistoryWindow::recallRow(int row)
{
    const QList<HistoryRow> &rows = history_.rows();
    if (row < 0 || row >= rows.size())
        return;
    const QString &kind = rows.at(row).kind();
    // From is recalled as received, RepliedTo and AutoRepTo as sent, and To goes back to the
    // compose box. A row of any other kind does nothing.
    if (kind == HistoryRow::From)
        Q_EMIT recallRequested(row, false);
    else if (kind == HistoryRow::RepliedTo || kind == HistoryRow::AutoRepTo)
        Q_EMIT recallRequested(row, true);
    else if (kind == HistoryRow::To)
        Q_EMIT composeRequested(row);
}

void HistoryWindow::applyOptions()
{
    const History &history = history_;
    keepOnTop_->setChecked(history.keepOnTop());
    minimizeWithMain_->setChecked(history.minimizeWithMain());
    anchor_->setChecked(history.anchor());
    // Window flags change only when Keep on Top actually differs, so other option changes leave
    // the window's flags alone.
    if (history.keepOnTop() != bool(windowFlags() & Qt::WindowStaysOnTopHint))
        setStaysOnTop(history.keepOnTop());
}

void HistoryWindow::setStaysOnTop(bool on)
{
    ViewHelpers::setStaysOnTop(this, on);
}

void HistoryWindow::setShowMainCaption(bool mainShown)
{
    showMain_->setText(mainShown ? tr("Hide Main") : tr("Show Main"));
}

QString HistoryWindow::showMainCaption() const
{
    return showMain_->text();
}

void HistoryWindow::setAwayIndicator(bool shown)
{
    autoResponseLabel_->setVisible(shown);
}

void HistoryWindow::setMessageFontSize(int points)
{
    QFont font = message_->font();
    font.setPointSize(points);
    message_->setFont(font);
    // The current row is shown again through History so the text is redrawn in the new size. This
    // happens only when a row is current.
    if (history_.current() >= 0)
        history_.selectNewest();
}

void HistoryWindow::anchorTo(const QRect &mainFrame, const QRect &available)
{
    const QSize own = frameGeometry().size();
    // The right edges are aligned. For example, a main window at x 100 and width 400 with this
    // window 300 wide gives left = 200, so both end at 500.
    const int left = mainFrame.x() + mainFrame.width() - own.width();
    int top = mainFrame.y() + mainFrame.height();
    // Example: available 0–800 high, main window at y 500 and 250 high, this window 300 high.
    // Below would end at 1050, past 800, so top becomes 500 − 300 = 200.
    if (top + own.height() > available.y() + available.height()) {
        top = mainFrame.y() - own.height();
        // No room above either: as low as the screen allows, over the main window's lower
        // part. The main window stays where the person put it.
        if (top < available.y())
            top = available.y() + available.height() - own.height();
    }
    // left is not checked against `available` here; OnScreen::keepInside runs after the move.
    move(left, top);
    OnScreen::keepInside(this);
}

void HistoryWindow::closeWindow()
{
    // changeEvent sets wasOpen back to true when the window is activated. Close and the close box
    // clear it before hiding.
    history_.setWasOpen(false);
    hide();
}

void HistoryWindow::saveHistoryNow()
{
    const QString path = session_.file(QStringLiteral("hist.dat"));
    // The file lies in the session's folder. On failure the box names the path on its own line.
    if (!history_.save(path))
        boxes_.message(tr("The history could not be saved:") + kCrLf + path);
}

void HistoryWindow::clearCompose()
{
    // The question runs inside boxes_.hold, which hands back its answer. Any answer but No clears
    // both History and the conversation area.
    const Prompter::Answer answer = boxes_.hold([this] {
        return boxes_.prompter().question(tr("Are you sure?"), tr("Clear History"), false);
    });
    if (answer == Prompter::Answer::No)
        return;
    history_.clear();
    message_->clear();
}

void HistoryWindow::searchLogs()
{
    // A viewer that cannot be started has been told about.
    static_cast<void>(LogWindow::startLogViewer(session_.folder(), boxes_));
}

void HistoryWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Each activation records the window as open and puts focus on the list, so arrows and Enter
    // work at once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        history_.setWasOpen(true);
        list_->setFocus();
    }
}

void HistoryWindow::closeEvent(QCloseEvent *event)
{
    closeWindow();
    // The event is accepted, and closeWindow has already hidden the window, so the close box and
    // the Close button end the same way.
    event->accept();
}

// Wherever it was put or saved, the window shows wholly on its screen.
void HistoryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    OnScreen::keepInside(this);
}

bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key_Enter from the keypad carries KeypadModifier, which is masked out here. Shift+Return
        // and similar keys still pass on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Taken here: passed on, the key would reach the window's default button.
            if (QTreeWidgetItem *item = list_->currentItem())
                recallRow(list_->indexOfTopLevelItem(item));
            // The key is consumed even when no item is current.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
