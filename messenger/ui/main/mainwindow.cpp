#include "mainwindow.h"

#include "common/text.h"
#include "common/ui/accessibility.h"
#include "common/ui/onscreen.h"
#include "common/ui/tabchain.h"
#include "common/windowplacement.h"
#include "messenger/ui/widgets/clicklabel.h"
#include "messenger/ui/widgets/conversationview.h"
#include "messenger/ui/widgets/viewhelpers.h"

#include "messenger/app/networkmonitor.h"
#include "messenger/app/session.h"
#include "messenger/messaging/autoresponder.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/messaging/sender.h"
#include "messenger/net/boxes.h"
#include "messenger/net/directory.h"
#include "messenger/records/groups.h"
#include "messenger/records/history.h"
#include "messenger/settings/buttonset.h"
#include "messenger/settings/options.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/message/messagewindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWindow>

// Resources of a static library are registered by hand; Q_INIT_RESOURCE must be called
// from the global namespace.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace
{
// Height of the painted title band at the top of the background picture.
constexpr int kTitleBand = 46;
// The quick-send bank: three rows of four buttons, each as high as its look makes it.
constexpr int kQuickColumns = 4;
// The window is a little larger than its 8205 x 5370 twips, for today's fonts.
constexpr int kExtraWidth = 80;
constexpr int kExtraHeight = 110;

using Text::toLf;

QString emptyQuickSendName(int button)
{
    //: Accessible name of a quick-send button the office left without a caption.
    return MainWindow::tr("Quick POP button %1 (empty)").arg(button);
}

// The local files a drag from the file manager carries; empty for text and remote links.
QStringList localFiles(const QMimeData *mime)
{
    QStringList paths;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

} // namespace

MainWindow::MainWindow(const Parts &parts, WindowHost &windows, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), parts_(parts), windows_(windows)
{
    initResources();
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Vantrell Messenger "));

    buildTitleBar();

    buildRecipients();
    buildCompose();
    QGridLayout *quickBank = buildQuickSend();
    buildBottomRow();
    layOut(quickBank);
    chainTabOrder();
    wireControls();
    wireSession();
    // A little larger than 8205 x 5370 twips, for today's fonts.
    resize(int(SettingsFile::MainWindowWidth / twipsPerPixelX()) + kExtraWidth,
           int(SettingsFile::MainWindowHeight / twipsPerPixelY()) + kExtraHeight);
}

void MainWindow::buildRecipients()
{
    // Recipient tabs: users and groups.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    userList_ = new QListWidget;
    userList_->setObjectName(QStringLiteral("allusers"));
    userList_->setSelectionMode(QAbstractItemView::MultiSelection);
    userList_->setToolTip(tr("Select Recipient"));
    userList_->setAccessibleName(tr("Users"));
    userList_->setAccessibleDescription(tr("Select Recipient"));
    userList_->viewport()->installEventFilter(this);
    userList_->viewport()->setAcceptDrops(true);
    userList_->setContextMenuPolicy(Qt::DefaultContextMenu);
    auto *groupsPage = new QWidget;
    list1_ = new QListWidget(groupsPage);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setAccessibleName(tr("Groups"));
    list1_->viewport()->installEventFilter(this);
    auto *configureGroups = new QPushButton(tr("Config Grps"), groupsPage);
    configureGroups->setObjectName(QStringLiteral("configgroups"));
    auto *groupsLayout = new QVBoxLayout(groupsPage);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    groupsLayout->setSpacing(4);
    groupsLayout->addWidget(list1_, 1);
    groupsLayout->addWidget(configureGroups);
    tabs_->addTab(userList_, tr(" Users   "));
    tabs_->addTab(groupsPage, tr(" Groups  "));
    allUsersChecked_ = new QCheckBox(tr("Send to All Users"), this);
    allUsersChecked_->setObjectName(QStringLiteral("allUsersChecked"));
    allUsersChecked_->setToolTip(tr("Select All users"));

    connect(configureGroups, &QPushButton::clicked, this, &MainWindow::configureGroupsRequested);
}

void MainWindow::buildCompose()
{
    // Compose box with its notice and hints.
    composeBox_ = new QPlainTextEdit(this);
    composeBox_->setObjectName(QStringLiteral("messagetext"));
    composeBox_->setToolTip(tr("Enter Message"));
    composeBox_->setAccessibleName(tr("Message"));
    composeBox_->setAccessibleDescription(tr("Enter Message"));
    composeBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    composeBox_->setTabChangesFocus(true);
    composeBox_->installEventFilter(this);
    composeBox_->viewport()->installEventFilter(this);
    notice_ = new ClickLabel(
        QString(),
        [this] {
            if (parts_.autoResponder.isAway())
                parts_.autoResponder.switchOff();
        },
        this);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setVisible(false);
    enterHint1_ = new QLabel(this);
    enterHint1_->setObjectName(QStringLiteral("entlabel1"));
    enterHint2_ = new QLabel(this);
    enterHint2_->setObjectName(QStringLiteral("entlabel2"));
    clear_ = new QPushButton(tr("Clear", "empties the message being written"), this);
    clear_->setObjectName(QStringLiteral("clearbtn"));
    clear_->setToolTip(tr("Clear message"));
    send_ = new QPushButton(tr("Send"), this);
    send_->setObjectName(QStringLiteral("sendbtn"));
    send_->setToolTip(tr("Send message"));
    send_->setProperty("primary", true);
}

QGridLayout *MainWindow::buildQuickSend()
{
    // Quick-send buttons in three rows of four, wide enough for their captions.
    auto *quick = new QGridLayout;
    quick->setSpacing(4);
    for (int k = 0; k < ButtonSet::MainSlots; ++k) {
        const int button = k + 1;
        qb_[std::size_t(k)] = new QPushButton(this);
        QPushButton *qb = qb_[std::size_t(k)];
        qb->setObjectName(QStringLiteral("qb%1").arg(button));
        qb->setToolTip(tr("Quick POP button"));
        qb->setAccessibleName(emptyQuickSendName(button));
        qb->setEnabled(false);
        qb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        quick->addWidget(qb, k / kQuickColumns, k % kQuickColumns);
        connect(qb, &QPushButton::clicked, this, [this, button] { pressQuickSend(button); });
    }
    return quick;
}

void MainWindow::buildBottomRow()
{
    // Bottom row: the window buttons and the status line.
    history_button_ = new QPushButton(tr("History"), this);
    history_button_->setObjectName(QStringLiteral("LumoButton6"));
    history_button_->setToolTip(tr("Show the message history"));
    lastRec_ = new QPushButton(tr("Last Rec"), this);
    lastRec_->setObjectName(QStringLiteral("LumoButton5"));
    lastRec_->setToolTip(tr("Show the last message received"));
    //: Short caption: closes every open message window ("POP ups").
    dismissAllButton_ = new QPushButton(tr("Close P.ups"), this);
    dismissAllButton_->setObjectName(QStringLiteral("dissmissall"));
    dismissAllButton_->setToolTip(tr("Close All open POPups"));
    dismissAllButton_->setEnabled(false);
    soundOnBox_ = new QCheckBox(tr("Sound On"), this);
    soundOnBox_->setObjectName(QStringLiteral("soundon"));
    statusLine_ = new QLabel(this);
    // Before anything asks assistive technology about it: the interface is made once.
    Accessibility::makeLiveStatus(statusLine_);
    statusLine_->setObjectName(QStringLiteral("statustext"));
    statusLine_->setMinimumWidth(40);
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Its name is its text, so each new status is heard; the purpose is the description.
    statusLine_->setAccessibleDescription(tr("Status"));
    traffic_ = new QProgressBar(this);
    traffic_->setObjectName(QStringLiteral("traffic"));
    traffic_->setRange(0, 100);
    traffic_->setTextVisible(false);
    traffic_->setAccessibleName(tr("Network traffic"));
    traffic_->setFixedSize(40, 6);
}

void MainWindow::layOut(QGridLayout *quick)
{
    // Layout: title band, then recipients beside the compose box, quick-send, bottom row.
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(tabs_, 1);
    left->addWidget(allUsersChecked_);
    auto *composeHead = new QHBoxLayout;
    auto *composeLabel = new QLabel(tr("Message"), this);
    composeLabel->setObjectName(QStringLiteral("composelabel"));
    composeHead->addWidget(composeLabel);
    composeHead->addStretch(1);
    composeHead->addWidget(notice_);
    auto *hints = new QVBoxLayout;
    hints->setSpacing(0);
    hints->addWidget(enterHint1_);
    hints->addWidget(enterHint2_);
    auto *composeFoot = new QHBoxLayout;
    composeFoot->addLayout(hints, 1);
    composeFoot->addWidget(clear_);
    composeFoot->addWidget(send_);
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addLayout(composeHead);
    right->addWidget(composeBox_, 1);
    right->addLayout(composeFoot);
    auto *middle = new QHBoxLayout;
    middle->setSpacing(10);
    middle->addLayout(left, 2);
    middle->addLayout(right, 3);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->addWidget(history_button_);
    bottom->addWidget(lastRec_);
    bottom->addWidget(dismissAllButton_);
    bottom->addWidget(soundOnBox_);
    bottom->addSpacing(6);
    bottom->addWidget(statusLine_, 1);
    bottom->addWidget(traffic_);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 10);
    body->setSpacing(8);
    body->addLayout(middle, 1);
    body->addLayout(quick);
    body->addLayout(bottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(layOutTitleBar());
    layout->addLayout(body, 1);
}

QWidget *MainWindow::layOutTitleBar()
{
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(14, 0, 8, 0);
    titleRow->addWidget(title_);
    titleRow->addStretch(1);
    titleRow->addWidget(settings_);
    titleRow->addWidget(auto_);
    titleRow->addSpacing(6);
    titleRow->addWidget(minimize_);
    titleRow->addWidget(exit_);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("titlebar"));
    titleBar->setFixedHeight(kTitleBand);
    titleBar->setLayout(titleRow);
    titleBar->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return titleBar;
}

void MainWindow::wireControls()
{
    // The window is moved by dragging its body; the history follows once the move is over.
    anchorTimer_.setSingleShot(true);
    anchorTimer_.setInterval(250);
    connect(&anchorTimer_, &QTimer::timeout, this, [this] {
        if (parts_.history.anchor() && windows_.historyShown() &&
            !windows_.historyWindow()->isMinimized())
            anchorHistory();
    });

    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int tab) { parts_.sender.setTab(tab); });
    connect(userList_, &QListWidget::itemSelectionChanged, this, &MainWindow::userSelectionChanged);
    // The current entry names the recipient on the status line; it moves without the
    // selection changing when the keyboard moves through the list.
    connect(userList_, &QListWidget::currentRowChanged, this, &MainWindow::userSelectionChanged);
    connect(list1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { parts_.sender.chooseGroup(list1_->row(item)); });
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        // As in the users list: keys choose a group and leave the focus in the list.
        const QScopedValueRollback<bool> keep(keepListFocus_, list1_->hasFocus() && !clicking_);
        parts_.sender.chooseGroup(row);
    });
    connect(allUsersChecked_, &QCheckBox::clicked, this,
            [this](bool ticked) { parts_.sender.setAllUsersChecked(ticked); });
    connect(composeBox_, &QPlainTextEdit::textChanged, this, &MainWindow::composeEdited);
    connect(send_, &QPushButton::clicked, this, [this] { parts_.sender.sendMessage(); });
    connect(clear_, &QPushButton::clicked, this, [this] { parts_.sender.clear(); });
    connect(history_button_, &QPushButton::clicked, this, &MainWindow::showHistory);
    connect(lastRec_, &QPushButton::clicked, this, &MainWindow::recallLast);
    connect(dismissAllButton_, &QPushButton::clicked, this,
            [this] { parts_.popupSlots.dismissAll(); });
    connect(soundOnBox_, &QCheckBox::toggled, this,
            [this](bool on) { parts_.session.setSoundOn(on); });
}

MainWindow::~MainWindow() = default;

void MainWindow::chainTabOrder()
{
    // Reading order: the title bar, the recipients on the left (the tabs, then the page
    // shown, then "Send to All Users"), the compose box on the right, the quick-send bank row
    // by row, the bottom row. The tab widget goes into the chain whole, its tab bar and pages
    // with it.
    QList<QWidget *> order = {settings_,        auto_,       minimize_, exit_, tabs_,
                              allUsersChecked_, composeBox_, clear_,    send_};
    for (QPushButton *qb : qb_)
        order.append(qb);
    order << history_button_ << lastRec_ << dismissAllButton_ << soundOnBox_;
    TabChain::set(order);
    // The work is in the compose box: the window opens with the focus there.
    composeBox_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::buildTitleBar()
{
    // The product's name is the web label: a click opens the vendor's web site.
    title_ = new ClickLabel(
        QStringLiteral("Vantrell Messenger "), [this] { Q_EMIT webSiteRequested(); }, this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setToolTip(tr("Click to visit web site"));
    title_->setCursor(Qt::PointingHandCursor);
    auto make = [&](const QString &caption, const QString &name, const QString &tip) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        // Reached with Tab like every other button. A screen reader says the caption as the
        // name and the tooltip, which tells what "-" and "X" do, as the description.
        b->setAccessibleDescription(tip);
        return b;
    };
    settings_ = make(tr("Settings"), QStringLiteral("LumoButton1"),
                     tr("Change Options, Settings, View Logs"));
    auto_ = make(tr("Auto", "title bar button: switches the automatic response on"),
                 QStringLiteral("LumoButton2"), tr("Auto Respond"));
    auto_->setVisible(false);
    auto_->setEnabled(false);
    minimize_ = make(QStringLiteral("-"), QStringLiteral("LumoButton4"), tr("Minimize"));
    exit_ = make(QStringLiteral("X"), QStringLiteral("LumoButton3"),
                 tr("Close", "tooltip of the title bar's X button"));
    minimize_->setFixedWidth(30);
    exit_->setFixedWidth(30);
    connect(settings_, &QPushButton::clicked, this, [this] {
        Q_EMIT toolsMenuRequested(settings_->mapToGlobal(QPoint(0, settings_->height())));
    });
    connect(auto_, &QPushButton::clicked, this,
            [this] { Q_EMIT autoMenuRequested(auto_->mapToGlobal(QPoint(0, auto_->height()))); });
    connect(minimize_, &QPushButton::clicked, this, &MainWindow::minimizeToTray);
    connect(exit_, &QPushButton::clicked, this, &MainWindow::confirmExit);
}

void MainWindow::wireSession()
{
    Session &session = parts_.session;
    connect(&session, &Session::statusChanged, statusLine_, &QLabel::setText);
    connect(&session, &Session::shutdownAbandoned, this, &MainWindow::showNormalMain);
    connect(&session, &Session::trafficChanged, traffic_, &QProgressBar::setValue);
    connect(&session, &Session::optionsApplied, this, &MainWindow::applyOptions);
    connect(&session, &Session::settingsSaved, this, [this] {
        auto_->setVisible(parts_.options.autoResponseAllowed);
        auto_->setEnabled(parts_.options.autoResponseAllowed);
        soundOnBox_->setChecked(parts_.options.playSound);
    });
    connect(&session, &Session::buttonsLoaded, this, &MainWindow::applyButtons);
    wireParts();
    wireMonitor();
    wireWindows();

    setGroupList(parts_.groups.mainList());
    refreshUsers();
    applyButtons();
    soundOnBox_->setChecked(parts_.options.playSound);
}

void MainWindow::wireParts()
{
    connect(&parts_.directory, &Directory::visibleUsersChanged, this, &MainWindow::refreshUsers);
    connect(&parts_.popupSlots, &PopupSlots::closeAllEnabledChanged, this, [this](bool enabled) {
        if (enabled)
            dismissAllButton_->setEnabled(true);
    });
    connect(&parts_.autoResponder, &AutoResponder::displayChanged, this,
            &MainWindow::applyAwayDisplay);
    connect(&parts_.groups, &Groups::mainListChanged, this,
            [this] { setGroupList(parts_.groups.mainList()); });

    Sender &sender = parts_.sender;
    connect(&sender, &Sender::composeTextChanged, this, &MainWindow::setComposeText);
    connect(&sender, &Sender::noticeChanged, this,
            [this](const QString &text) { setNotice(text, !text.isEmpty()); });
    connect(&sender, &Sender::focusCompose, this, &MainWindow::focusCompose);
    connect(&sender, &Sender::quickSendEnabledChanged, this, &MainWindow::applyButtons);
    connect(&sender, &Sender::checkallusersChanged, this, [this](bool ticked) {
        allUsersChecked_->setChecked(ticked);
        updateUserListEnabled();
    });
    connect(&sender, &Sender::showHistoryButton, this, [this] {
        history_button_->setVisible(true);
        history_button_->setEnabled(true);
    });
    connect(&sender, &Sender::showMainWindow, this, &MainWindow::showNormalMain);
}

void MainWindow::wireMonitor()
{
    const NetworkMonitor &monitor = parts_.monitor;
    connect(&monitor, &NetworkMonitor::captionChanged, this, &QWidget::setWindowTitle);
    connect(&monitor, &NetworkMonitor::hideMainWindow, this, [this] {
        if (trayShown())
            hide();
        else if (!isMinimized())
            showMinimized();
    });
    connect(&monitor, &NetworkMonitor::showMainWindow, this, &MainWindow::showNormalMain);
    connect(&monitor, &NetworkMonitor::listsEnabledChanged, this, [this](bool enabled) {
        listsEnabled_ = enabled;
        list1_->setEnabled(enabled);
        updateUserListEnabled();
    });
}

void MainWindow::wireWindows()
{
    connect(&windows_, &WindowHost::composeRequested, this, &MainWindow::recallSent);
    connect(&windows_, &WindowHost::showMainRequested, this, &MainWindow::showNormalMain);
    connect(&windows_, &WindowHost::hideMainRequested, this, &MainWindow::hideMainToTray);
    connect(&windows_, &WindowHost::anchorRequested, this, &MainWindow::anchorHistory);
}

double MainWindow::twipsPerPixelX() const
{
    return 1440.0 / (screen() ? screen()->logicalDotsPerInchX() : 96.0);
}

double MainWindow::twipsPerPixelY() const
{
    return 1440.0 / (screen() ? screen()->logicalDotsPerInchY() : 96.0);
}

// --- Session state into the controls ---

void MainWindow::applyOptions(const SettingsFile::LoadResult &result)
{
    QFont compose = composeBox_->font();
    compose.setPointSize(result.fontSize);
    composeBox_->setFont(compose);
    QFont groups = list1_->font();
    groups.setPointSize(result.fontSize);
    list1_->setFont(groups);
    QFont users = userList_->font();
    users.setPointSize(result.userListFontSize);
    userList_->setFont(users);

    enterHint1_->setText(result.hint1);
    enterHint2_->setText(result.hint2);
    enterHint1_->setVisible(result.hintsVisible);
    enterHint2_->setVisible(result.hintsVisible && !result.hint2.isEmpty());

    if (result.autoResponseAllowApplied) {
        auto_->setVisible(parts_.options.autoResponseAllowed);
        auto_->setEnabled(parts_.options.autoResponseAllowed);
    }
    soundOnBox_->setChecked(parts_.options.playSound);
}

void MainWindow::applyButtons()
{
    const ButtonSet &buttons = parts_.buttons;
    for (int k = 0; k < 12; ++k) {
        const int i = k + 1;
        const ButtonSet::Style style = buttons.style(i);
        QPushButton *qb = qb_[std::size_t(k)];
        qb->setText(buttons.caption(i));
        qb->setToolTip(buttons.tooltip(i).isEmpty() ? tr("Quick POP button") : buttons.tooltip(i));
        // A captioned button is named by its caption (Qt's own name for it); an empty slot
        // says it is empty, so it is not taken for one that is only switched off.
        qb->setAccessibleName(buttons.caption(i).isEmpty() ? emptyQuickSendName(i) : QString());
        qb->setEnabled(parts_.sender.quickSendAvailable(buttons, i));
        // An empty slot keeps its own light grey; a button that is only switched off for a
        // while (a forward being composed) greys out a little lighter.
        ViewHelpers::setButtonLook(qb, style.look);
    }
}

void MainWindow::applyAwayDisplay()
{
    const AutoResponder &responder = parts_.autoResponder;
    setNotice(responder.noticeText(), responder.noticeVisible());
}

void MainWindow::setNotice(const QString &text, bool visible)
{
    notice_->setText(visible ? text : QString());
    notice_->setVisible(visible);
    notice_->setToolTip(parts_.autoResponder.isAway() ? tr("Click to switch Auto Respond off")
                                                      : QString());
}

void MainWindow::setGroupList(const QStringList &entries)
{
    const QSignalBlocker block(list1_);
    list1_->clear();
    for (const QString &entry : entries) {
        auto *item = new QListWidgetItem(Groups::nameOf(entry), list1_);
        item->setData(Qt::UserRole, entry);
    }
}

void MainWindow::refreshUsers()
{
    // Names still listed keep their selection (a sign-off takes one name away); when the
    // list was emptied for a new user, the selection goes with it.
    QStringList selected;
    for (const QListWidgetItem *item : userList_->selectedItems())
        selected.append(item->text());
    const QString current = userList_->currentItem() ? userList_->currentItem()->text() : QString();
    const QSignalBlocker block(userList_);
    userList_->clear();
    userList_->addItems(parts_.directory.visibleUsers());
    for (int row = 0; row < userList_->count(); ++row) {
        QListWidgetItem *item = userList_->item(row);
        if (selected.contains(item->text()))
            item->setSelected(true);
        if (item->text() == current)
            userList_->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
}

void MainWindow::userSelectionChanged()
{
    QList<int> rows;
    for (int row = 0; row < userList_->count(); ++row)
        if (userList_->item(row)->isSelected())
            rows.append(row);
    // A click on a user sends the focus on to the compose box. Keys that move through the
    // list (and Tab arriving in it, which makes the first entry current) leave it in the
    // list, so that a keyboard user can reach it and choose several users with Space.
    const QScopedValueRollback<bool> keep(keepListFocus_, userList_->hasFocus() && !clicking_);
    parts_.sender.setUserSelection(rows, userList_->currentRow());
}

void MainWindow::updateUserListEnabled()
{
    userList_->setEnabled(listsEnabled_ && !parts_.sender.allUsersChecked());
}

// --- Compose box ---

void MainWindow::composeEdited()
{
    if (!settingCompose_)
        parts_.sender.composeChanged(composeBox_->toPlainText());
}

void MainWindow::setComposeText(const QString &text)
{
    settingCompose_ = true;
    composeBox_->setPlainText(toLf(text));
    composeBox_->moveCursor(QTextCursor::End);
    settingCompose_ = false;
}

void MainWindow::focusCompose()
{
    if (keepListFocus_)
        return;
    composeBox_->setFocus();
    composeBox_->moveCursor(QTextCursor::End);
}

void MainWindow::pressQuickSend(int i)
{
    parts_.sender.pressQuickSend(parts_.buttons, i);
}

bool MainWindow::fileEvent(QEvent *event)
{
    const auto userAt = [this](const QPoint &pos) {
        const QListWidgetItem *item = userList_->itemAt(pos);
        return item ? item->text() : QString();
    };
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        const QString name = userAt(menuEvent->pos());
        if (name.isEmpty())
            return false;
        const QString why = fileRefusal(name);
        QMenu menu(this);
        QAction *send =
            menu.addAction(why.isEmpty() ? tr("Send File...") : tr("Send File... (%1)").arg(why));
        send->setObjectName(QStringLiteral("sendFile"));
        send->setEnabled(why.isEmpty());
        if (menu.exec(menuEvent->globalPos()) == send)
            Q_EMIT sendFileRequested(name);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        const bool takes = !localFiles(drag->mimeData()).isEmpty() &&
                           !userAt(drag->position().toPoint()).isEmpty();
        drag->setAccepted(takes);
        if (takes)
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString name = userAt(drop->position().toPoint());
        const QStringList paths = localFiles(drop->mimeData());
        if (name.isEmpty() || paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        Q_EMIT filesDropped(name, paths);
        return true;
    }
    default:
        return false;
    }
}

bool MainWindow::composeFileEvent(QEvent *event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Taken even with nobody chosen, so that the drop can say why nothing went.
        auto *drag = static_cast<QDropEvent *>(event);
        if (localFiles(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList paths = localFiles(drop->mimeData());
    if (paths.isEmpty())
        return false; // text is typed in as always
    const QStringList names = parts_.sender.fileRecipients();
    if (names.isEmpty()) {
        drop->ignore();
        parts_.session.setStatus(tr("Files not sent: choose a user or a group"));
        return true;
    }
    drop->acceptProposedAction();
    for (const QString &name : names)
        Q_EMIT filesDropped(name, paths);
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (userList_ && watched == userList_->viewport() && fileRefusal && fileEvent(event))
        return true;
    if (composeBox_ && watched == composeBox_->viewport() && fileRefusal && composeFileEvent(event))
        return true;
    if ((userList_ && watched == userList_->viewport()) ||
        (list1_ && watched == list1_->viewport())) {
        // A click changes the selection while its button is down or as it comes up.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            clicking_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(
                this, [this] { clicking_ = false; }, Qt::QueuedConnection);
    }
    if (watched == composeBox_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter either sends or puts a line break in; it is never typed and taken back.
            if (!parts_.sender.enterPressed(key->modifiers()))
                composeBox_->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12) {
            // Function keys press their quick-send button (the sender's rule says when).
            parts_.sender.functionKey(parts_.buttons, key->key() - Qt::Key_F1 + 1);
            return true;
        }
    }
    if (watched == composeBox_ && event->type() == QEvent::FocusIn)
        composeBox_->moveCursor(QTextCursor::End);
    return QWidget::eventFilter(watched, event);
}

// --- Windows ---

void MainWindow::confirmExit()
{
#ifdef Q_OS_WIN
    const bool tray = true;
#else
    // Without a tray "Yes" minimises to the task bar: the question offers no tray that is
    // not there.
    const bool tray = trayShown();
#endif
    const QString yesChoice = tray ? tr("  Yes - Minimize to Tray (run in background)")
                                   : tr("  Yes - Minimize (run in background)");
    const QString text =
        tr("Do you want Vantrell Messenger to continue running in the background?") + kCrLf +
        kCrLf + yesChoice + kCrLf + tr("   No - Terminate");
    const Prompter::Answer answer = parts_.boxes.hold([&] {
        return parts_.boxes.prompter().question(text, tr("Exit Vantrell Messenger"), true);
    });
    if (answer == Prompter::Answer::Yes) {
        parts_.session.setMinimizedToTray(true);
        leaveScreen();
    } else if (answer == Prompter::Answer::No) {
        parts_.session.shutdown();
    }
}

void MainWindow::minimizeToTray()
{
    hideMainToTray();
    parts_.history.setWasOpen(false);
    if (windows_.historyShown() && parts_.history.minimizeWithMain()) {
        windows_.historyWindow()->hide();
        parts_.history.setWasOpen(true);
    }
}

void MainWindow::hideMainToTray()
{
    parts_.session.setMinimizedToTray(true);
    windows_.setHistoryMainShown(false);
    leaveScreen();
}

void MainWindow::leaveScreen()
{
    showMinimized();
    if (trayShown())
        hide();
}

void MainWindow::showNormalMain()
{
    showNormal();
    raise();
    activateWindow();
    parts_.session.setMinimizedToTray(false);
    windows_.setHistoryMainShown(true);
}

void MainWindow::recallLast()
{
    windows_.popup(PopupSlots::RecallWindow)->showAgain();
}

void MainWindow::showHistory()
{
    windows_.setHistoryMainShown(true);
    HistoryWindow *history = windows_.historyWindow();
    if (parts_.history.wasOpen() || !historyPlaced_)
        anchorHistory();
    history->showNormal();
    history->raise();
    history->activateWindow();
}

void MainWindow::anchorHistory()
{
    const QScreen *where = screen();
    const QRect available = where ? where->availableGeometry() : QRect(0, 0, 1920, 1080);
    windows_.historyWindow()->anchorTo(frameGeometry(), available);
    historyPlaced_ = true;
}

void MainWindow::recallSent(int row)
{
    const QList<HistoryRow> &rows = parts_.history.rows();
    if (row < 0 || row >= rows.size())
        return;
    if (parts_.session.minimizedToTray())
        showNormalMain();
    const Sender::Recall recall = parts_.sender.recallSent(rows.at(row));
    tabs_->setCurrentIndex(recall.tab);
    if (recall.tab == Sender::UsersTab) {
        {
            const QSignalBlocker block(userList_);
            userList_->clearSelection();
            for (int i = 0; i < userList_->count(); ++i) {
                if (userList_->item(i)->text() == recall.user) {
                    userList_->item(i)->setSelected(true);
                    userList_->setCurrentItem(userList_->item(i), QItemSelectionModel::NoUpdate);
                }
            }
        }
        userSelectionChanged();
    } else if (recall.tab == Sender::GroupsTab) {
        {
            const QSignalBlocker block(list1_);
            list1_->clearSelection();
            if (recall.group >= 0)
                list1_->setCurrentRow(recall.group);
        }
        if (recall.group >= 0)
            parts_.sender.chooseGroup(recall.group);
    }
}

// --- Painting and moving ---

void MainWindow::paintEvent(QPaintEvent *)
{
    if (!backgroundRead_) {
        backgroundRead_ = true;
        background_.load(QStringLiteral(":/resources/background.png"));
    }
    QPainter painter(this);
    if (!background_.isNull()) {
        const int band = std::min(kTitleBand, background_.height());
        painter.drawPixmap(QRect(0, 0, width(), kTitleBand + 1), background_,
                           QRect(0, 0, background_.width(), band));
        painter.drawPixmap(QRect(0, kTitleBand + 1, width(), height() - kTitleBand - 1),
                           background_,
                           QRect(0, band, background_.width(), background_.height() - band));
    } else {
        painter.fillRect(rect(), QColor(0xe8, 0xf0, 0xfa));
        painter.fillRect(QRect(0, 0, width(), kTitleBand), QColor(0x2a, 0x64, 0xad));
    }
    painter.setPen(QColor(0x22, 0x56, 0x9a));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The platform moves the window as if its title bar had been grabbed; where it cannot,
    // the window follows the mouse itself.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (pos() == placedAt_)
        parts_.session.setWindowPosition(placedLeftTwips_, placedTopTwips_);
    else
        parts_.session.setWindowPosition(WindowPlacement::toTwips(x(), twipsPerPixelX()),
                                         WindowPlacement::toTwips(y(), twipsPerPixelY()));
    anchorTimer_.start();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    OnScreen::keepInside(this);
    // Shown by something else while it belongs in the tray: the monitor puts it back.
    if (parts_.session.minimizedToTray())
        parts_.session.mainWindowShown();
}

void MainWindow::placeAt(double leftTwips, double topTwips)
{
    const QPoint wanted(WindowPlacement::toPixels(leftTwips, twipsPerPixelX()),
                        WindowPlacement::toPixels(topTwips, twipsPerPixelY()));
    const QScreen *where = QGuiApplication::screenAt(wanted);
    if (!where)
        where = QGuiApplication::primaryScreen();
    const QRect available = where ? where->availableGeometry() : QRect();
    const QRect placed =
        WindowPlacement::bringInside(QRect(wanted, frameGeometry().size()), available);
    if (placed.size() != frameGeometry().size())
        resize(placed.size() - (frameGeometry().size() - size()));
    placedAt_ = placed.topLeft();
    placedLeftTwips_ = leftTwips;
    placedTopTwips_ = topTwips;
    move(placed.topLeft());
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Brought back from the task bar (no tray): the window is no longer minimised, or the
    // network monitor would minimise it again on its next tick; a history window that went
    // with it comes back, as a click on the tray icon brings it back.
    if (event->type() == QEvent::WindowStateChange && !trayShown() && isVisible() &&
        !isMinimized() && parts_.session.minimizedToTray()) {
        parts_.session.setMinimizedToTray(false);
        windows_.setHistoryMainShown(true);
        if (parts_.history.wasOpen()) {
            windows_.historyWindow()->show();
            parts_.history.setWasOpen(false);
        }
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the desktop asks like the "X" button does.
    event->ignore();
    confirmExit();
}
