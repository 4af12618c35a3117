/*
 * Builds the modal settings dialog at each opening: six tabs of controls bound to a SettingsEditor
 * that holds the edits. Session and editor signals refill the controls from the live store. Check
 * boxes and text fields are registered in checks_ and texts_ as they are built, so showOptions()
 * can refill them all through the settings table; the button-tab rows are kept in arrays indexed
 * by slot. changeSettings() allows one open dialog, builds it, runs it through the editor's
 * runModal and frees it. Save checks the Linux entries before storing, and Cancel goes through
 * reject(), which cancels the editor's edits unless the program is ending.
 */
#include "settingsdialog.h"

#include "common/ui/onscreen.h"
#include "common/ui/tabchain.h"

#include "common/text.h"
#include "messenger/app/session.h"
#include "messenger/net/directory.h"
#include "messenger/settings/options.h"
#include "messenger/settings/settingsfields.h"
#include "messenger/ui/message/forwarddialog.h"
#include "messenger/ui/widgets/viewhelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace
{
// The column headings of the two button tabs, looked up when a tab is built (after the
// catalogue is loaded).
QString captionColumn()
{
    return SettingsDialog::tr("Button Text");
}

QString messageColumn()
{
    return SettingsDialog::tr("Message Text");
}

QString sendNowColumn()
{
    return SettingsDialog::tr("Send Immediate");
}

using SettingsKeys::Id;

// The objectName the settings table gives the control of key `id`.
QString controlName(Id id)
{
    // The control name comes from the settings table as a Latin-1 C string; addCheck names its
    // boxes the same way.
    return QLatin1String(SettingsFields::field(id).control);
}

QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without auto-default, Enter in the dialog does not press this button just because it has the
    // focus.
    button->setAutoDefault(false);
    return button;
}

QLabel *makeLabel(const QString &text, QWidget *parent, const QString &name = QString())
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A read-only field for a value that is changed through its own "Change" button.
QLineEdit *makeShownField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    // NoFocus lets Tab pass over the field to its "Change" button.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}
} // namespace

SettingsDialog::SettingsDialog(const Parts &parts, QWidget *parent)
    : QDialog(parent), editor_(parts.editor), directory_(parts.directory), session_(parts.session)
{
    setObjectName(QStringLiteral("settings"));
    // The editor supplies the title.
    setWindowTitle(SettingsEditor::caption());
    setModal(true);
    setSizeGripEnabled(false);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(buildGeneralTab(), tr("General "));
    tabs_->addTab(buildButtonTab(1, true), tr("Send Buttons"));
    // The send tab starts at slot 1 and the response tab at MainSlots + 1. Each tab has MainSlots
    // rows, so together they cover slots 1 to 2 × MainSlots.
    tabs_->addTab(buildButtonTab(ButtonSet::MainSlots + 1, false), tr("Response Buttons "));
    tabs_->addTab(buildAutoRespTab(), tr("Auto Resp "));
    tabs_->addTab(buildAdminTab(), tr("Admin"));
    // What only Linux copies have lives on a tab of its own, after the ones every copy shares.
    linuxTab_ = buildLinuxTab();
    tabs_->addTab(linuxTab_, tr("Linux"));
    layOut();

    // Each of these signals refills only the part of the dialog it concerns.
    connect(&session_, &Session::optionsApplied, this, [this] { showOptions(); });
    connect(&session_, &Session::buttonsLoaded, this, &SettingsDialog::showButtons);
    connect(&editor_, &SettingsEditor::statsChanged, this, &SettingsDialog::showStats);
    connect(&editor_, &SettingsEditor::forwardTargetChanged, this,
            &SettingsDialog::showForwardTarget);

    // The first fill. run() refills options and buttons again just before exec.
    showOptions();
    showButtons();
    showStats();
}

void SettingsDialog::layOut()
{
    auto *save = makeButton(QStringLiteral("savebtn"), tr("Save"), this);
    save->setProperty("primary", true);
    save->setMinimumWidth(90);
    auto *cancel = makeButton(QStringLiteral("cancelbtn"), tr("Cancel"), this);
    cancel->setMinimumWidth(90);
    connect(save, &QPushButton::clicked, this, &SettingsDialog::saveAndClose);
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    // On a small or scaled-up screen the tabs scroll up and down inside a dialog that fits
    // the screen; they never scroll sideways (fitColumns() makes them narrow enough), and the
    // scroll area is no Tab stop of its own: Tab goes on to the controls it holds.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("tabscroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    // The scroll area becomes the tabs' parent. widgetResizable lets the tabs grow with the area.
    scroll_->setWidget(tabs_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);
    // This must run last, because the order is built by looking controls up by objectName.
    chainTabOrder();
}

void SettingsDialog::chainTabOrder()
{
    // Each tab in reading order, then Save and Cancel; Tab skips the tabs not shown.
    const auto named = [this](const char *name) {
        // findChild searches all descendants by objectName.
        return findChild<QWidget *>(QLatin1String(name));
    };
    // The tab bar comes first, so Tab from it enters the current tab.
    QList<QWidget *> order = {tabs_->tabBar()};
    for (const char *name :
         {"Command1", "changeports1", "changeports2", "soundon", "wavebrowse", "wavetest",
          "msgfontsize", "replytoall", "myown", "showme", "userlistfont", "entersend", "hidetip",
          "autostartup", "startminimized", "ontop", "startclearusers", "resetports"})
        order.append(named(name));
    // The button rows are added slot by slot: caption, message, then the send-at-once box.
    for (int i = 1; i <= ButtonSet::SlotCount; ++i)
        order << captionFields_[std::size_t(i)] << messageFields_[std::size_t(i)]
              << atOnceBoxes_[std::size_t(i)];
    for (const char *name :
         {"autoresmaster", "ar0", "ar1", "ar2", "fwdselect", "autoreply", "autoclean", "resetall",
          "transfer", "extratargets", "deskport", "savebtn", "cancelbtn"})
        order.append(named(name));
    TabChain::set(order);
}

// chrome is what the dialog needs beyond the tabs' width: the window frame, the outer layout's
// side margins and the width of a vertical scroll bar, counted whether or not the bar shows.
void SettingsDialog::fitColumns(int availableWidth)
{
    // Side by side where the screen is wide enough, else one above the other: first the two
    // columns of options, then the name and ports beside the network details.
    const int chrome = frameGeometry().width() - width() + layout()->contentsMargins().left() +
                       layout()->contentsMargins().right() +
                       scroll_->verticalScrollBar()->sizeHint().width();
    // Changing a row's direction does not resize the layouts around it, so each ancestor's layout
    // is invalidated to recompute its size hint.
    const auto arrange = [](QBoxLayout *row, QBoxLayout::Direction direction) {
        row->setDirection(direction);
        // The layouts around it keep their sizes until they are told.
        for (QWidget *w = row->parentWidget(); w; w = w->parentWidget())
            if (w->layout())
                w->layout()->invalidate();
    };
    // Both rows first go side by side, so a wider screen undoes an earlier stacking.
    for (QBoxLayout *row : {behaviourColumns_, generalTop_})
        arrange(row, QBoxLayout::LeftToRight);
    // The rows are stacked one at a time, behaviour columns first, stopping at the first
    // arrangement that fits. For example, tabs 900 wide plus 40 of chrome on an 880-wide screen
    // stack the behaviour columns; if the tabs then need 700, 740 fits and generalTop_ stays side
    // by side.
    for (QBoxLayout *row : {behaviourColumns_, generalTop_}) {
        if (tabs_->minimumSizeHint().width() + chrome <= availableWidth)
            break;
        arrange(row, QBoxLayout::TopToBottom);
    }
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showEvent(QShowEvent *event)
{
    // The whole of the tabs when the screen has room for them, the screen's room otherwise;
    // where the tabs scroll up and down, their scroll bar takes its room beside them.
    const QScreen *where = screen();
    // Without a screen, a 1920 × 1080 area is assumed.
    const QRect available = where ? where->availableGeometry() : QRect(0, 0, 1920, 1080);
    // This is the size the window frame adds around the client area.
    const QSize border = frameGeometry().size() - size();
    // The columns are fitted first, because stacking changes the tabs' size hint that is measured
    // next.
    fitColumns(available.width());
    const QMargins margins = layout()->contentsMargins();
    // The height is the tabs, the outer margins, the layout spacing and one row of buttons,
    // measured by the Save button.
    const int height = tabs_->sizeHint().height() + margins.top() + margins.bottom() +
                       layout()->spacing() +
                       findChild<QPushButton *>(QStringLiteral("savebtn"))->sizeHint().height();
    // The tabs scroll when the framed height is more than the screen's available height; the width
    // then grows by the scroll bar's width.
    const bool scrolls = height + border.height() > available.height();
    resize(tabs_->sizeHint().width() + margins.left() + margins.right() +
               (scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0),
           height);
    // The base class shows the dialog only after the resize.
    QDialog::showEvent(event);
    // Sized only now: centred over the main window again at this size.
    OnScreen::placeOver(this, parentWidget());
}

// --- Building the tabs ---

QCheckBox *SettingsDialog::addCheck(SettingsKeys::Id id, const QString &caption)
{
    const SettingsFields::Field &field = SettingsFields::field(id);
    // The flag is a pointer to a bool member of Options, so one loop in showOptions can set every
    // box.
    bool Options::*flag = field.flag;
    auto *box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(field.control));
    // Registered, so showOptions sets the box from options.*flag.
    checks_.emplace_back(box, flag);
    // clicked, unlike toggled, is not emitted by setChecked, so refilling the box does not reach
    // the editor.
    connect(box, &QCheckBox::clicked, this,
            [this, flag](bool checked) { editor_.setFlag(flag, checked); });
    return box;
}

QWidget *SettingsDialog::buildGeneralTab()
{
    auto *page = new QWidget;
    generalTop_ = new QHBoxLayout;
    // The name and ports take three parts of the width, the details two.
    generalTop_->addWidget(buildIdentityBox(page), 3);
    generalTop_->addWidget(buildStatsFrame(page), 2);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(generalTop_);
    layout->addLayout(buildSoundRow(page));
    layout->addWidget(buildBehaviourBox(page));
    layout->addStretch();
    return page;
}

QGroupBox *SettingsDialog::buildIdentityBox(QWidget *page)
{
    // Name and ports, each changed through its own prompt and stored at once.
    auto *identity = new QGroupBox(page);
    auto *grid = new QGridLayout(identity);
    displayNameField_ = makeShownField(controlName(Id::MyName), identity);
    listeningPort_ = makeShownField(controlName(Id::ListeningPort), identity);
    sendingPort_ = makeShownField(controlName(Id::SendingPort), identity);
    // Only the name is refilled by showOptions; showStats fills all three fields from the editor.
    texts_.emplace_back(displayNameField_, Id::MyName);
    listeningPort_->setMaximumWidth(90);
    sendingPort_->setMaximumWidth(90);
    auto *changeName = makeButton(QStringLiteral("Command1"), tr("Change"), identity);
    auto *changeListen = makeButton(QStringLiteral("changeports1"), tr("Change"), identity);
    auto *changeSend = makeButton(QStringLiteral("changeports2"), tr("Change"), identity);
    // Each field is named by its label; the three "Change" buttons by their caption and the
    // label of their row, so that a screen reader tells them apart.
    const std::array<std::pair<QLineEdit *, QPushButton *>, 3> rows{
        {{displayNameField_, changeName},
         {listeningPort_, changeListen},
         {sendingPort_, changeSend}}};
    const std::array<QString, 3> captions{tr("My Name"), tr("IM Listening Port"),
                                          tr("IM Sending Port")};
    for (int row = 0; row < 3; ++row) {
        const auto &[field, change] = rows[std::size_t(row)];
        QLabel *label = makeLabel(captions[std::size_t(row)], identity);
        label->setBuddy(field);
        field->setAccessibleName(label->text());
        // For example "Change My Name", which keeps the three buttons apart for a screen reader.
        change->setAccessibleName(change->text() + QLatin1Char(' ') + label->text());
        grid->addWidget(label, row, 0);
        // The name field spans columns 1 and 2. The port fields take only column 1, so the
        // stretched column 2 stays empty beside them.
        grid->addWidget(field, row, 1, 1, row == 0 ? 2 : 1);
        grid->addWidget(change, row, 3);
    }
    grid->setColumnStretch(2, 1);
    connect(changeName, &QPushButton::clicked, &editor_, &SettingsEditor::changeName);
    connect(changeListen, &QPushButton::clicked, &editor_, &SettingsEditor::changeListeningPort);
    connect(changeSend, &QPushButton::clicked, &editor_, &SettingsEditor::changeSendingPort);
    return identity;
}

QGroupBox *SettingsDialog::buildStatsFrame(QWidget *page)
{
    statsFrame_ = new QGroupBox(SettingsEditor::frameCaption, page);
    statsFrame_->setObjectName(QStringLiteral("statsframe"));
    localDetails_ = makeLabel(QString(), statsFrame_, QStringLiteral("localinfo"));
    // Plain text, so the details are never read as markup.
    localDetails_->setTextFormat(Qt::PlainText);
    localDetails_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    localDetails_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *statsLayout = new QVBoxLayout(statsFrame_);
    statsLayout->addWidget(localDetails_);
    statsLayout->addStretch();
    return statsFrame_;
}

QHBoxLayout *SettingsDialog::buildSoundRow(QWidget *page)
{
    // Sound and font size.
    auto *playSound = addCheck(Id::PlaySound, tr("Play Sound when Message Arrives."));
    soundFileField_ = new QLineEdit(page);
    soundFileField_->setObjectName(controlName(Id::WaveFile));
    texts_.emplace_back(soundFileField_, Id::WaveFile);
    // The stored file name is never shown in a field; showOptions puts it into the "Select ..."
    // button's tooltip.
    soundFileField_->setVisible(false);
    waveSelect_ = makeButton(QStringLiteral("wavebrowse"), tr("Select ..."), page);
    auto *waveTest =
        makeButton(QStringLiteral("wavetest"), tr("Test", "plays the chosen sound"), page);
    connect(waveSelect_, &QPushButton::clicked, this, &SettingsDialog::selectSoundFile);
    connect(waveTest, &QPushButton::clicked, this, &SettingsDialog::testSound);

    messageFontSizeBox_ = new QComboBox(page);
    messageFontSizeBox_->setObjectName(controlName(Id::MessageFontSize));
    messageFontSizeBox_->setEditable(true);
    // The box starts at 10; showOptions replaces that with the stored size.
    messageFontSizeBox_->addItems(SettingsEditor::fontSizes);
    messageFontSizeBox_->setCurrentText(QStringLiteral("10"));
    // Typed sizes must be whole numbers from 1 to 72, and NoInsert keeps them out of the list.
    messageFontSizeBox_->setValidator(new QIntValidator(1, 72, messageFontSizeBox_));
    messageFontSizeBox_->setInsertPolicy(QComboBox::NoInsert);
    messageFontSizeBox_->setMaximumWidth(70);
    // currentTextChanged also fires on each typed edit, so typing "12" passes "1" and then "12" to
    // setFontSize.
    connect(messageFontSizeBox_, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { editor_.setFontSize(text); });

    auto *sound = new QHBoxLayout;
    sound->addWidget(playSound);
    sound->addWidget(waveSelect_);
    sound->addWidget(waveTest);
    sound->addStretch();
    // The box is named by its label, not by the size it shows.
    QLabel *fontLabel = makeLabel(tr("Default font size"), page);
    fontLabel->setBuddy(messageFontSizeBox_);
    messageFontSizeBox_->setAccessibleName(fontLabel->text());
    // The editable box's line edit is named as well, because it is the part that has the focus.
    messageFontSizeBox_->lineEdit()->setAccessibleName(fontLabel->text());
    sound->addWidget(fontLabel);
    sound->addWidget(messageFontSizeBox_);
    return sound;
}

QGroupBox *SettingsDialog::buildBehaviourBox(QWidget *page)
{
    // The behaviour options.
    auto *options = new QGroupBox(page);
    auto *left = new QVBoxLayout;
    left->addWidget(
        addCheck(Id::ReplyToAll, tr("When Msg is Sent to All users, Respond to All users.")));
    left->addWidget(addCheck(Id::ShowOwn, tr("When sending to All users, include me.")));
    left->addWidget(addCheck(Id::ShowMeInList, tr("Show My Name in user list")));
    left->addWidget(addCheck(Id::UserListFont, tr("Small Font in User List")));
    left->addWidget(addCheck(Id::EnterSend, tr("Press ENTER to Send (Ctrl+Enter for New Line)")));
    left->addWidget(addCheck(Id::HideEnterSendTip, tr("Hide Tip")));
    left->addStretch();
    auto *right = new QVBoxLayout;
#ifdef Q_OS_WIN
    const QString autoStart = tr("Start With Windows");
#else
    // The option starts the program with the desktop session (the XDG autostart entry).
    const QString autoStart = tr("Start with the desktop");
#endif
    // Both platforms use the same key; only the caption differs.
    right->addWidget(addCheck(Id::StartWithWindows, autoStart));
    right->addWidget(addCheck(Id::MinimizeOnStart, tr("Minimize on Startup")));
    right->addWidget(addCheck(
        Id::KeepInFront, tr("Show Pop Ups in front of all other Windows (Requires a restart)")));
    right->addWidget(addCheck(Id::StartClearUserCache, tr("Clear user cache at startup")));
    right->addWidget(addCheck(Id::ResetPorts, tr("Reset port after each transmission")));
    auto *resetNote = makeLabel(tr("(Use only if you have trouble sending or receiving messages)"),
                                page, QStringLiteral("resetportsnote"));
    resetNote->setWordWrap(true);
    resetNote->setIndent(22);
    right->addWidget(resetNote);
    right->addStretch();
    // Kept in behaviourColumns_ so fitColumns can stack the two columns.
    behaviourColumns_ = new QHBoxLayout(options);
    behaviourColumns_->addLayout(left, 1);
    behaviourColumns_->addSpacing(12);
    behaviourColumns_->addLayout(right, 1);
    return options;
}

QWidget *SettingsDialog::buildButtonTab(int firstSlot, bool sendTab)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    auto header = [page](const QString &text) {
        return makeLabel(text, page, QStringLiteral("columnheading"));
    };
    grid->addWidget(header(captionColumn()), 0, 1);
    grid->addWidget(header(messageColumn()), 0, 2);
    grid->addWidget(header(sendNowColumn()), 0, 3, Qt::AlignHCenter);
    // The row number shown runs from 1 to MainSlots on each tab, while the slot is firstSlot + row
    // − 1: on the response tab, row 1 is slot MainSlots + 1.
    for (int row = 1; row <= ButtonSet::MainSlots; ++row)
        addButtonRow(grid, page, row, firstSlot + row - 1);
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buildButtonNotes(page, sendTab));
    layout->addStretch();
    return page;
}

// One row of a button tab: the row's number, the caption, the message and "send at once" of
// button slot `i`.
void SettingsDialog::addButtonRow(QGridLayout *grid, QWidget *page, int row, int i)
{
    // Object names carry the slot, while labels and accessible names carry the row.
    auto *number = makeLabel(QString::number(row), page, QStringLiteral("qslabel%1").arg(i));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *caption = new QLineEdit(page);
    caption->setObjectName(QStringLiteral("qsend%1").arg(i));
    caption->setMinimumWidth(160);
    auto *message = new QLineEdit(page);
    message->setObjectName(QStringLiteral("qsendtext%1").arg(i));
    auto *sendNow = new QCheckBox(page);
    sendNow->setObjectName(QStringLiteral("qsendi%1").arg(i));
    // Named by what the column holds and the row's number; the column's heading is the
    // description.
    caption->setAccessibleName(tr("Caption %1").arg(row));
    caption->setAccessibleDescription(captionColumn());
    message->setAccessibleName(tr("Message %1").arg(row));
    message->setAccessibleDescription(messageColumn());
    sendNow->setAccessibleName(tr("Send at once %1").arg(row));
    sendNow->setAccessibleDescription(sendNowColumn());
    captionFields_[std::size_t(i)] = caption;
    messageFields_[std::size_t(i)] = message;
    atOnceBoxes_[std::size_t(i)] = sendNow;
    grid->addWidget(number, row, 0);
    grid->addWidget(caption, row, 1);
    grid->addWidget(message, row, 2);
    grid->addWidget(sendNow, row, 3, Qt::AlignHCenter);

    // textEdited fires only for the person's typing, not for showButtons' setText. The editor
    // returns the look the row then takes.
    connect(caption, &QLineEdit::textEdited, this,
            [this, i](const QString &text) { setRowLook(i, editor_.setButtonCaption(i, text)); });
    // A message change does not change the row's look.
    connect(message, &QLineEdit::textEdited, this,
            [this, i](const QString &text) { editor_.setButtonMessage(i, text); });
    connect(sendNow, &QCheckBox::clicked, this, [this, i](bool checked) {
        // The send-at-once box also changes the row's look.
        setRowLook(i, editor_.setButtonSendImmediately(i, checked));
    });
}

QVBoxLayout *SettingsDialog::buildButtonNotes(QWidget *page, bool sendTab)
{
    auto *notes = new QVBoxLayout;
    auto *swatchRow = new QHBoxLayout;
    auto *swatch = makeLabel(QString(), page, QStringLiteral("sendnowswatch"));
    swatch->setFixedSize(18, 14);
    swatchRow->addWidget(swatch);
    swatchRow->addWidget(makeLabel(tr("= Send Immediately (you do not have to click SEND)"), page));
    swatchRow->addStretch();
    notes->addLayout(swatchRow);
    // The EMERGENCY and function-key notes appear on the send tab only.
    if (sendTab) {
        auto *emergency = makeLabel(tr("IF Button Text contains the word \"EMERGENCY\" then button "
                                       "will appear RED and message will be sent to all users."),
                                    page);
        emergency->setWordWrap(true);
        notes->addWidget(emergency);
        notes->addWidget(
            makeLabel(tr("Function keys F1 though F12 are assigned to Buttons 1 though 12"), page));
    }
    return notes;
}

QWidget *SettingsDialog::buildAutoRespTab()
{
    auto *page = new QWidget;

    auto *responses = new QGroupBox(tr("Auto Respond Messages"), page);
    auto *grid = new QGridLayout(responses);
    for (int i = 0; i < 3; ++i) {
        // The three message keys are taken to follow AutoResponseMsg in the key enumeration:
        // messages 0, 1 and 2.
        const Id id = Id(int(Id::AutoResponseMsg) + i);
        auto *field = new QLineEdit(responses);
        field->setObjectName(controlName(id));
        autoResponseFields_[std::size_t(i)] = field;
        texts_.emplace_back(field, id);
        // Named by the frame it stands in and its number.
        field->setAccessibleName(tr("Auto Respond Message %1").arg(i + 1));
        QLabel *number = makeLabel(QString::number(i + 1), responses);
        number->setBuddy(field);
        grid->addWidget(number, i, 0);
        grid->addWidget(field, i, 1);
        connect(field, &QLineEdit::textEdited, this,
                [this, i](const QString &text) { editor_.setResponse(i, text); });
    }
    // Entry 3 is the forward response. Like autoResponseField_, it is a hidden field that is not
    // in texts_: showForwardTarget fills entry 3 and showOptions fills the other.
    autoResponseFields_[3] = new QLineEdit(page);
    autoResponseFields_[3]->setObjectName(controlName(Id::AutoResponseMsg3));
    autoResponseFields_[3]->setVisible(false);
    autoResponseField_ = new QLineEdit(page);
    autoResponseField_->setObjectName(QStringLiteral("autorespond"));
    autoResponseField_->setVisible(false);

    auto *forward = new QGroupBox(tr("Auto forward messages to:"), page);
    // showForwardTarget fills this label with the current target.
    forwardTargetLabel_ = makeLabel(QString(), forward, QStringLiteral("ar3temp"));
    forwardTargetLabel_->setMinimumWidth(200);
    auto *select = makeButton(QStringLiteral("fwdselect"), tr("Select ..."), forward);
    connect(select, &QPushButton::clicked, this, &SettingsDialog::selectForwardTarget);
    // Whether this box is enabled comes from the editor, through showForwardTarget.
    forwardSendsAutoResponseBox_ =
        addCheck(Id::AutoResponseForward,
                 tr("When forwarding, send Auto Response to orig. sender as well."));
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(forwardTargetLabel_, 1);
    targetRow->addWidget(select);
    auto *forwardLayout = new QVBoxLayout(forward);
    forwardLayout->addLayout(targetRow);
    forwardLayout->addWidget(forwardSendsAutoResponseBox_);

    auto *master = addCheck(Id::AutoResponseAllow, tr("Enable Auto Respond"));

    auto *layout = new QVBoxLayout(page);
    // The master switch is built after the frames but placed above them.
    layout->addWidget(master);
    layout->addWidget(responses);
    layout->addWidget(forward);
    layout->addStretch();
    return page;
}

QWidget *SettingsDialog::buildAdminTab()
{
    auto *page = new QWidget;
    // The helper moves the button, and any description, into a new group box. Without a
    // description, a stretch keeps the button at the left.
    auto frame = [page](const QString &title, QPushButton *button, QLabel *text = nullptr) {
        auto *box = new QGroupBox(title, page);
        auto *row = new QHBoxLayout(box);
        button->setParent(box);
        button->setMinimumWidth(130);
        row->addWidget(button);
        if (text) {
            text->setParent(box);
            text->setWordWrap(true);
            row->addSpacing(10);
            row->addWidget(text, 1);
        } else {
            row->addStretch();
        }
        return box;
    };

    auto *clean = makeButton(QStringLiteral("autoclean"),
                             tr("Auto Clean", "removes users not seen lately"), page);
    auto *reset = makeButton(QStringLiteral("resetall"), tr("Reset All Data"), page);
    transfer_ = makeButton(QStringLiteral("transfer"), tr("Transfer"), page);
    transferDescription_ = makeLabel(SettingsEditor::transferDescription(), page,
                                     QStringLiteral("transferdescription"));
    connect(clean, &QPushButton::clicked, &editor_, &SettingsEditor::autoClean);
    connect(reset, &QPushButton::clicked, this, &SettingsDialog::resetAllData);
    connect(transfer_, &QPushButton::clicked, &editor_, &SettingsEditor::transfer);

    // Title and description come from the editor; showStats updates the title and enables the
    // frame's controls.
    transferFrame_ = frame(SettingsEditor::transferTitle(), transfer_, transferDescription_);
    transferFrame_->setObjectName(QStringLiteral("transferframe"));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame(tr("Auto clean User List"), clean));
    layout->addWidget(frame(tr("Reset All Data Files and Settings"), reset));
    layout->addWidget(transferFrame_);
    layout->addStretch();
    return page;
}

QWidget *SettingsDialog::buildLinuxTab()
{
    auto *page = new QWidget;
    auto *box = new QGroupBox(tr("Network (vtmessenger.conf, read by Linux copies only)"), page);
    auto *targetsLabel = makeLabel(tr("Extra targets: host or directed-broadcast addresses that "
                                      "every datagram also goes to (desks on another subnet), "
                                      "one a line:"),
                                   box);
    targetsLabel->setWordWrap(true);
    extraTargets_ = new QPlainTextEdit(box);
    extraTargets_->setObjectName(QStringLiteral("extratargets"));
    extraTargets_->setTabChangesFocus(true);
    extraTargets_->setAccessibleName(targetsLabel->text());
    targetsLabel->setBuddy(extraTargets_);
    auto *portLabel = makeLabel(tr("Desk-to-desk port (TCP, 0 = off):"), box);
    deskPort_ = new QLineEdit(box);
    deskPort_->setObjectName(QStringLiteral("deskport"));
    // Five characters hold any port up to 65535; the value itself is checked on Save.
    deskPort_->setMaxLength(5);
    deskPort_->setAccessibleName(portLabel->text());
    portLabel->setBuddy(deskPort_);
    linuxProblems_ = makeLabel(QString(), box, QStringLiteral("linuxproblems"));
    linuxProblems_->setWordWrap(true);
    auto *portRow = new QHBoxLayout;
    portRow->addWidget(portLabel);
    portRow->addWidget(deskPort_);
    portRow->addStretch();
    auto *inner = new QVBoxLayout(box);
    inner->addWidget(targetsLabel);
    inner->addWidget(extraTargets_, 1);
    inner->addLayout(portRow);
    inner->addWidget(linuxProblems_);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box, 1);
    return page;
}

void SettingsDialog::showLinuxSettings()
{
    const LinuxSettings settings = editor_.linuxSettings();
    // One target per line, which is the same form saveAndClose reads back.
    extraTargets_->setPlainText(settings.extraTargets.join(QLatin1Char('\n')));
    deskPort_->setText(QString::number(settings.deskPort));
    // What the file held that cannot be used is said here, where it can be corrected.
    linuxProblems_->setText(settings.problems.join(QLatin1Char('\n')));
}

// --- Showing the live store ---

void SettingsDialog::showOptions()
{
    const Options &options = editor_.options();
    // Each registered text field gets the text the settings table derives from Options.
    for (const auto &[edit, id] : texts_)
        edit->setText(SettingsFields::textOf(options, SettingsFields::field(id)));
    for (const auto &[box, flag] : checks_)
        box->setChecked(options.*flag);
    {
        // Blocked, so refilling the box does not call setFontSize.
        const QSignalBlocker block(messageFontSizeBox_);
        messageFontSizeBox_->setCurrentText(
            SettingsFields::textOf(options, SettingsFields::field(Id::MessageFontSize)));
    }
    waveSelect_->setToolTip(QDir::toNativeSeparators(options.soundFile));
    autoResponseField_->setText(options.autoResponse);
    showForwardTarget();
    showLinuxSettings();
}

void SettingsDialog::showForwardTarget()
{
    // Entry 3 of the auto responses is the forward response.
    autoResponseFields_[3]->setText(editor_.options().autoResponses[3]);
    forwardTargetLabel_->setText(editor_.options().forwardTarget);
    forwardSendsAutoResponseBox_->setEnabled(editor_.forwardSendsAutoResponseEnabled());
}

void SettingsDialog::showButtons()
{
    const ButtonSet &buttons = editor_.buttons();
    for (int i = 1; i <= ButtonSet::SlotCount; ++i) {
        captionFields_[std::size_t(i)]->setText(buttons.caption(i));
        messageFields_[std::size_t(i)]->setText(buttons.message(i));
        atOnceBoxes_[std::size_t(i)]->setChecked(buttons.sendImmediately(i));
        // Each row's colouring is set again from the stored buttons.
        setRowLook(i, buttons.dialogLook(i));
    }
}

void SettingsDialog::showStats()
{
    displayNameField_->setText(editor_.options().displayName);
    listeningPort_->setText(QString::number(editor_.listeningPort()));
    sendingPort_->setText(QString::number(editor_.sendingPort()));
    statsFrame_->setTitle(SettingsEditor::frameCaption);
    localDetails_->setText(Text::toLf(editor_.localDetails()));
    transferFrame_->setTitle(editor_.transferHeading());
    // The transfer button and its description are enabled and disabled together.
    transfer_->setEnabled(editor_.transferAvailable());
    transferDescription_->setEnabled(editor_.transferAvailable());
}

void SettingsDialog::setRowLook(int slot, ButtonSet::Look look)
{
    // Both fields of a row take the same look; the check box stays as it is.
    ViewHelpers::setLook(captionFields_[std::size_t(slot)], look);
    ViewHelpers::setLook(messageFields_[std::size_t(slot)], look);
}

// --- Opening and closing ---

int SettingsDialog::changeSettings(const Parts &parts, QWidget *parent)
{
    // One dialog at a time: a second "Change Settings" while it is open brings it forward.
    if (parent) {
        // Only dialogs that are direct children of this parent are checked. Without a parent there
        // is no check.
        const auto open =
            parent->findChildren<SettingsDialog *>(QString(), Qt::FindDirectChildrenOnly);
        for (SettingsDialog *dialog : open) {
            if (dialog->isVisible()) {
                dialog->raise();
                dialog->activateWindow();
                // The open dialog is brought forward, and no second dialog is built.
                return QDialog::Rejected;
            }
        }
    }
    // Built at each opening and freed at its close: a dialog kept between openings would hold
    // its tabs' hundreds of controls for the whole run. The dialog may go with its owner while
    // it is open (the program ending), so it is held by a guard, not owned here.
    QPointer<SettingsDialog> dialog = new SettingsDialog(parts, parent);
    // If the parent destroys the dialog during run(), the guard becomes null and the delete does
    // nothing.
    const int result = dialog->run();
    delete dialog.data();
    return result;
}

int SettingsDialog::run()
{
    // The editor runs the function it is given, which refills the controls and then runs exec; its
    // result is returned.
    return editor_.runModal([this] {
        showOptions();
        showButtons();
        return exec();
    });
}

void SettingsDialog::reject()
{
    // While the program is ending, the editor's edits are not cancelled.
    if (!editor_.ending())
        editor_.cancel();
    QDialog::reject();
}

// --- Actions ---

void SettingsDialog::saveAndClose()
{
    // The Linux tab is checked first: with a wrong entry nothing is stored, and the tab shows
    // what to correct.
    LinuxSettings linuxSettings;
    const QStringList problems = SettingsEditor::checkLinuxEntries(
        extraTargets_->toPlainText(), deskPort_->text(), &linuxSettings);
    // This shows the new problems, or clears any shown earlier.
    linuxProblems_->setText(problems.join(QLatin1Char('\n')));
    if (!problems.isEmpty()) {
        tabs_->setCurrentWidget(linuxTab_);
        return;
    }
    // Linux settings are stored only after editor_.save() succeeds. The dialog closes only when
    // both succeed, and otherwise stays open.
    if (editor_.save() && editor_.saveLinuxSettings(linuxSettings))
        accept();
}

void SettingsDialog::selectSoundFile()
{
    const QString current = editor_.options().soundFile;
    // filter is both the filter selected at first and the place where the one the person picked is
    // returned.
    QString filter = tr("Wave Files (*.wav)");
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Select Sound file"), current,
        tr("All Files (*.*)") + QStringLiteral(";;") + filter, &filter);
    // The editor gets the chosen name, which is empty if the file dialog was cancelled, and the
    // fields are refilled only when it returns true.
    if (editor_.chooseSoundFile(chosen))
        showOptions();
}

void SettingsDialog::testSound()
{
    // The tray form plays it, the same way as the notification sound.
    session_.testSound(editor_.options().soundFile);
}

void SettingsDialog::selectForwardTarget()
{
    // The forward dialog edits these copies; the editor gets them only on Save.
    QString forwardResponse = editor_.options().autoResponses[3];
    QString forwardTarget = editor_.options().forwardTarget;
    if (ForwardDialog::selectTarget(this, directory_.visibleUsers(), editor_.options().displayName,
                                    &forwardResponse, &forwardTarget))
        editor_.forwardTargetSaved(forwardResponse, forwardTarget);
    else
        editor_.forwardTargetCancelled();
    // Back in this dialog: the diagnostics are fresh again; `autoResponseChanged` is kept.
    editor_.refreshDiagnostics();
}

void SettingsDialog::resetAllData()
{
    // A successful reset closes through QDialog::reject directly, so this class's reject, and with
    // it editor_.cancel(), is not called.
    if (editor_.resetAllData())
        QDialog::reject();
}
