/*
 * Shows one popup slot's PopupState, or the recall window's, in a top-level window and passes its
 * actions on. Send, Forward and the quick responses go to Sender, Save / Print goes to
 * SavedMessage, and Close and Esc release the slot through PopupSlots. refresh() copies the state
 * into the controls and runs again whenever Sender, Session or PopupSlots signal a change for this
 * index. Typing in the response box writes back to the state through responseEdited();
 * settingTemp_ keeps refresh's own writes from coming back the same way. showLeavingTheKeyboard()
 * and changeEvent() together return the keyboard to a window the person was typing in when the
 * platform activates this one at once.
 */
#include "messagewindow.h"

#include "common/text.h"
#include "messenger/ui/widgets/clicklabel.h"
#include "messenger/ui/widgets/conversationview.h"
#include "messenger/ui/widgets/typingwatch.h"
#include "messenger/ui/widgets/viewhelpers.h"

#include "messenger/app/session.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/messaging/replylogic.h"
#include "messenger/messaging/savedmessage.h"
#include "messenger/messaging/sender.h"
#include "messenger/net/boxes.h"
#include "messenger/records/conversationcolour.h"
#include "messenger/records/history.h"
#include "messenger/settings/buttonset.h"
#include "messenger/settings/options.h"

#include "common/ui/onscreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

namespace
{
// The controls hold LF line breaks, the state and the wire CR LF (so a line break counts two
// characters towards every length rule, as on the wire).
using Text::toCrLf;
using Text::toLf;

// An activation this soon after the window was shown is the platform's doing, not a choice
// of the person's.
constexpr int kPlatformActivationMs = 1500;

// The newest message of a conversation: from the last line that `speaker` began, else the
// whole text.
QString newestPart(const QString &conversation, const QString &speaker)
{
    // The marker is a line break followed by the upper-cased speaker and "> ". For speaker "ann",
    // "hi\nANN> yes" gives "ANN> yes". A speaker line that is the first line has no line break
    // before it, so it is not found, and the whole text is returned.
    const QString text = toLf(conversation).trimmed();
    if (speaker.isEmpty())
        return text;
    const int at = text.lastIndexOf(QLatin1Char('\n') + speaker.toUpper() + QStringLiteral("> "));
    // The +1 skips the line break itself.
    return at < 0 ? text : text.mid(at + 1);
}
} // namespace

MessageWindow::MessageWindow(const Parts &parts, int index, QWidget *parent)
    : QWidget(parent, Qt::Window), popupSlots_(parts.popupSlots), sender_(parts.sender),
      buttons_(parts.buttons), options_(parts.options), session_(parts.session),
      boxes_(parts.boxes), index_(index)
{
    // The recall window has one fixed name; slot windows carry their index, for example "popup3".
    setObjectName(isRecall() ? QStringLiteral("popuplast") : QStringLiteral("popup%1").arg(index));
    setAttribute(Qt::WA_StyledBackground);

    buildMessageArea();
    buildResponseArea();
    QGridLayout *quick = buildQuickResponses();
    buildBottomRow();
    layOut(quick);
    wireControls();
    wireSession();

    // 5235 x 6855 twips, a little taller for the quick responses' larger buttons.
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    // Twips are 1/1440 inch. At 96 dpi, 5235 twips are 349 pixels (plus 20) and 6855 twips are 457
    // pixels (plus 40); 96 dpi is also assumed when there is no screen.
    resize(int(5235 * dpi / 1440) + 20, int(6855 * dpi / 1440) + 40);
    // These run last, once every control exists and every signal is connected.
    applyButtons();
    refresh();
}

void MessageWindow::buildMessageArea()
{
    fromLabel_ = new QLabel(tr("Message from"), this);
    fromLabel_->setObjectName(QStringLiteral("fromlabel"));
    senderLabel_ = new QLabel(this);
    senderLabel_->setObjectName(QStringLiteral("messagefrom"));

    message_ = new QTextEdit(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setReadOnly(true);
    message_->setAccessibleName(tr("Message"));
    message_->setAcceptRichText(false);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The filter moves the cursor to the end when the box gets the focus (see eventFilter).
    message_->installEventFilter(this);
}

void MessageWindow::buildResponseArea()
{
    label1_ = new ClickLabel(
        tr("Response"), [this] { colourConversation(); }, this);
    label1_->setObjectName(QStringLiteral("Label1"));
    replyAll_ = new QCheckBox(tr("Reply to All"), this);
    replyAll_->setObjectName(QStringLiteral("replyall"));
    // refresh shows it only for a broadcast message.
    replyAll_->setVisible(false);

    temp_ = new QPlainTextEdit(this);
    temp_->setObjectName(QStringLiteral("temp"));
    // Tab moves the focus on instead of typing a tab into the response.
    temp_->setTabChangesFocus(true);
    temp_->setAccessibleName(tr("Response"));
    temp_->installEventFilter(this);

    forward_ = new QPushButton(tr("Forward"), this);
    forward_->setObjectName(QStringLiteral("fwd"));
    send_ = new QPushButton(tr("Send"), this);
    send_->setObjectName(QStringLiteral("sendbtn"));
    send_->setProperty("primary", true);
    // updateResponseRules enables it once the state holds a response.
    send_->setEnabled(false);
}

QGridLayout *MessageWindow::buildQuickResponses()
{
    auto *quick = new QGridLayout;
    quick->setSpacing(4);
    for (int k = 0; k < 12; ++k) {
        // The button set numbers these buttons 13..24, and k indexes qb_, so qb_[0] is button 13.
        // The grid has four rows of three: k = 7 (button 20) goes to row 2, column 1.
        const int button = 13 + k;
        qb_[k] = new QPushButton(this);
        qb_[k]->setObjectName(QStringLiteral("qb%1").arg(button));
        // applyButtons enables each button from its style in the button set.
        qb_[k]->setEnabled(false);
        quick->addWidget(qb_[k], k / 3, k % 3);
        // The button number is captured by value, so each button passes its own number.
        connect(qb_[k], &QPushButton::clicked, this, [this, button] { quickResponse(button); });
    }
    return quick;
}

void MessageWindow::buildBottomRow()
{
    broadcast_ = new QLabel(this);
    broadcast_->setObjectName(QStringLiteral("broadcast"));
    print_ = new QPushButton(tr("Save / Print"), this);
    print_->setObjectName(QStringLiteral("printbtn"));
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("closebtn"));
    sendFile_ = new QPushButton(tr("Send File..."), this);
    sendFile_->setObjectName(QStringLiteral("sendfile"));
    sendFile_->setAccessibleName(tr("Send File..."));
    sendFile_->setVisible(false); // until file transfers are there (setFileRefusal)
    sentLabel_ = new QLabel(tr("This Msg has been sent"), this);
    sentLabel_->setObjectName(QStringLiteral("beensent"));
    sentLabel_->setVisible(false);
}

void MessageWindow::layOut(QGridLayout *quick)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->addWidget(fromLabel_);
    top->addWidget(senderLabel_, 1);
    layout->addLayout(top);
    layout->addWidget(message_, 3);
    auto *responseRow = new QHBoxLayout;
    responseRow->addWidget(label1_);
    responseRow->addStretch(1);
    responseRow->addWidget(replyAll_);
    layout->addLayout(responseRow);
    layout->addWidget(temp_, 2);
    auto *actions = new QHBoxLayout;
    actions->addWidget(forward_, 1);
    actions->addWidget(send_, 1);
    layout->addLayout(actions);
    layout->addLayout(quick);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(print_);
    bottom->addWidget(sendFile_);
    bottom->addWidget(broadcast_);
    bottom->addWidget(sentLabel_);
    bottom->addStretch(1);
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

void MessageWindow::wireControls()
{
    connect(send_, &QPushButton::clicked, this, &MessageWindow::sendResponse);
    connect(forward_, &QPushButton::clicked, this, &MessageWindow::forwardMessage);
    connect(close_, &QPushButton::clicked, this, &MessageWindow::closeWindow);
    connect(print_, &QPushButton::clicked, this, &MessageWindow::saveToFile);
    connect(sendFile_, &QPushButton::clicked, this, [this] {
        updateSendFile(); // the desk may have gone since the window was shown
        // The file request is emitted only if the check just made still allows it.
        if (sendFile_->isEnabled())
            Q_EMIT sendFileRequested(popupSlots_.state(index_).senderName);
    });
    connect(temp_, &QPlainTextEdit::textChanged, this, &MessageWindow::responseEdited);
    // Only the person's toggles reach the state; refresh blocks this signal while it sets the box.
    connect(replyAll_, &QCheckBox::toggled, this,
            [this](bool on) { popupSlots_.setReplyToAll(index_, on); });
}

void MessageWindow::wireSession()
{
    connect(&sender_, &Sender::hideWindow, this, [this](int which) {
        if (which != index_)
            return;
        // The window refreshes before it hides, so the hidden controls hold the state as it now
        // is.
        refresh();
        hide();
    });
    connect(&sender_, &Sender::responseChanged, this, [this](int which) {
        if (which == index_)
            refresh();
    });
    connect(&session_, &Session::popupFilled, this, [this](int slot) {
        if (slot == index_)
            showMessage();
    });
    connect(&popupSlots_, &PopupSlots::allDismissed, this, [this] {
        // Every window hides. Slot windows refresh from their emptied state; the recall window
        // keeps what it showed.
        hide();
        if (!isRecall())
            refresh();
    });
    connect(&session_, &Session::buttonsLoaded, this, &MessageWindow::applyButtons);
}

bool MessageWindow::isRecall() const
{
    return index_ == PopupSlots::RecallWindow;
}

void MessageWindow::refresh()
{
    const PopupState &state = popupSlots_.state(index_);
    // Every control is rewritten from the state, so refresh can run any number of times.
    setWindowTitle(state.caption);
    senderLabel_->setText(state.senderName);
    message_->setPlainText(toLf(state.message));
    broadcast_->setText(state.broadcast);
    {
        // Blocked, so setting the box from the state does not call setReplyToAll.
        const QSignalBlocker block(replyAll_);
        replyAll_->setChecked(state.replyToAll);
    }
    replyAll_->setVisible(!state.broadcast.isEmpty());
    // The box and the state are compared in CR LF form, and the box is rewritten only when they
    // differ, so the cursor stays where it is while the person types. settingTemp_ stops the
    // textChanged that setPlainText raises from writing the state back.
    if (toCrLf(temp_->toPlainText()) != state.temp) {
        settingTemp_ = true;
        temp_->setPlainText(toLf(state.temp));
        // After a rewrite the cursor is placed at the end of the text.
        temp_->moveCursor(QTextCursor::End);
        settingTemp_ = false;
    }
    updateResponseRules();
    colourConversation();
    describeNewestMessage();
    updateSendFile();
}

void MessageWindow::setFileRefusal(std::function<QString(const QString &name)> refusal)
{
    fileRefusal_ = std::move(refusal);
    // The button is visible only while a refusal function is set; passing an empty function hides
    // it again.
    sendFile_->setVisible(bool(fileRefusal_));
    updateSendFile();
}

void MessageWindow::updateSendFile()
{
    // Without a refusal function the button stays hidden and nothing changes.
    if (!fileRefusal_)
        return;
    const QString name = popupSlots_.state(index_).senderName;
    // An empty sender name is refused without calling the function. Any non-empty reason greys the
    // button and is shown in its tooltip.
    const QString why = name.isEmpty() ? tr("no sender") : fileRefusal_(name);
    sendFile_->setEnabled(why.isEmpty());
    sendFile_->setToolTip(why.isEmpty() ? tr("Send files to %1").arg(name)
                                        : tr("Files cannot be sent: %1").arg(why));
}

void MessageWindow::describeNewestMessage()
{
    const PopupState &state = popupSlots_.state(index_);
    // An empty conversation clears both descriptions.
    const QString description =
        state.message.isEmpty() ? QString()
                                : tr("Message from %1: %2").arg(state.senderName, newestMessage());
    // The focus lands on the response box: its description is read right after its name.
    temp_->setAccessibleDescription(description);
    // The window gets the same description as the response box.
    setAccessibleDescription(description);
}

QString MessageWindow::newestMessage() const
{
    const PopupState &state = popupSlots_.state(index_);
    return newestPart(state.message, state.senderName);
}

void MessageWindow::showMessage()
{
    refresh();
    // The recall window keeps the "has been sent" label that recall() set.
    if (!isRecall())
        sentLabel_->setVisible(false);
    showLeavingTheKeyboard();
    // shownWithoutFocus_ was just set by showLeavingTheKeyboard, so the signal describes this
    // showing.
    if (shownWithoutFocus_)
        Q_EMIT shownWithoutFocus(popupSlots_.state(index_).senderName, newestMessage());
}

void MessageWindow::showLeavingTheKeyboard()
{
    QWidget *typing = TypingWatch::instance().recentWindow();
    // The keyboard is left where it is only if the window typed in last is another window, is
    // visible and is the active window.
    const bool leave =
        typing && typing != this && typing->isVisible() && typing == QApplication::activeWindow();
    keyboardStaysWith_ = leave ? typing : nullptr;
    // A window counts as shown without focus when the keyboard is left elsewhere or when the
    // application is not active. Only the first of these cases sets keyboardStaysWith_.
    shownWithoutFocus_ = leave || QGuiApplication::applicationState() != Qt::ApplicationActive;
    // This is set for each showing; changeEvent clears it at the next activation.
    setAttribute(Qt::WA_ShowWithoutActivating, leave);
    // The timer decides in changeEvent whether an activation came soon enough after showing to be
    // the platform's.
    shownAt_.start();
    show();
    raise();
}

void MessageWindow::recall(const HistoryRow &row, bool wasSent)
{
    // The Options' reply-to-all value is passed to the recall state.
    popupSlots_.fillRecall(row, options_.replyToAll);
    sentLabel_->setVisible(wasSent);
    refresh();
    // An empty history conversation leaves the window hidden.
    if (!popupSlots_.state(index_).message.isEmpty()) {
        show();
        raise();
    }
}

bool MessageWindow::showAgain()
{
    // false tells the caller that there was nothing to show again.
    if (popupSlots_.state(index_).message.isEmpty())
        return false;
    refresh();
    show();
    raise();
    return true;
}

void MessageWindow::colourConversation()
{
    const PopupState &state = popupSlots_.state(index_);
    ConversationView::show(
        message_, state.message,
        ConversationColour::runs(state.message, options_.displayName, state.senderName.toUpper()));
}

void MessageWindow::updateResponseRules()
{
    const QString &response = popupSlots_.state(index_).temp;
    label1_->setText(ReplyLogic::responseLabel(response));
    // Send follows the response held in the state, not the box, so an empty response disables it.
    send_->setEnabled(!response.isEmpty());
}

void MessageWindow::responseEdited()
{
    // Changes that refresh itself makes to the box are not written back.
    if (settingTemp_)
        return;
    // The state stores the response with CR LF line breaks.
    popupSlots_.setResponse(index_, toCrLf(temp_->toPlainText()));
    updateResponseRules();
}

void MessageWindow::sendResponse()
{
    sender_.replyFromWindow(index_);
}

void MessageWindow::forwardMessage()
{
    sender_.forwardFromWindow(index_);
}

void MessageWindow::closeWindow()
{
    if (!isRecall()) {
        // A slot window releases its slot and refreshes to show the emptied state; the recall
        // window only hides.
        popupSlots_.release(index_, PopupSlots::Release::Closed);
        refresh();
    }
    hide();
}

void MessageWindow::saveToFile()
{
    session_.savedMessage().savePopup(index_);
}

void MessageWindow::quickResponse(int button)
{
    const ButtonSet &buttons = buttons_;
    // The button's message and its send-immediately flag go to Sender. When Sender returns false,
    // the focus goes to the response box.
    if (!sender_.quickResponse(index_, buttons.message(button), buttons.sendImmediately(button)))
        temp_->setFocus();
}

void MessageWindow::applyButtons()
{
    for (int k = 0; k < 12; ++k) {
        const int button = 13 + k;
        // Each button's style decides whether it is enabled and how it looks.
        const ButtonSet::Style style = buttons_.style(button);
        QPushButton *qb = qb_[k];
        qb->setText(buttons_.caption(button));
        qb->setToolTip(buttons_.tooltip(button));
        // A captioned button is named by its caption (Qt's own name for it, the tooltip is the
        // description); an empty one, which stays switched off, says it is empty.
        qb->setAccessibleName(
            buttons_.caption(button).isEmpty()
                ? tr("Quick response %1 (empty)", "a quick-response button without a caption")
                      .arg(button)
                : QString());
        // The style alone decides whether the button is enabled; the caption does not.
        qb->setEnabled(style.enabled);
        ViewHelpers::setButtonLook(qb, style.look);
    }
}

void MessageWindow::setMessageFontSize(int points)
{
    // The new point size is applied to both the conversation and the response box.
    for (QWidget *box : {static_cast<QWidget *>(message_), static_cast<QWidget *>(temp_)}) {
        QFont font = box->font();
        font.setPointSize(points);
        box->setFont(font);
    }
    // Only the recall window colours its conversation again here.
    if (isRecall())
        colourConversation();
}

void MessageWindow::setStaysOnTop(bool on)
{
    ViewHelpers::setStaysOnTop(this, on);
}

void MessageWindow::keepOnTop()
{
    setStaysOnTop(true);
}

void MessageWindow::sendToBottom()
{
    setStaysOnTop(false);
}

bool MessageWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == temp_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Both Return and keypad Enter are handled, and the key is consumed in either case, so the
        // box never gets it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The line break is never typed and then taken back: Enter either sends or
            // inserts it, whatever modifiers the platform's box would otherwise react to.
            if (Sender::enterSends(options_.enterToSend, key->modifiers())) {
                // With an empty response, Enter in send mode does nothing, but the key is still
                // consumed.
                if (!popupSlots_.state(index_).temp.isEmpty())
                    sendResponse();
            } else {
                temp_->insertPlainText(QStringLiteral("\n"));
            }
            return true;
        }
    }
    // message_ is a QTextEdit and temp_ a QPlainTextEdit, which qobject_cast to QTextEdit does not
    // match; the else branch therefore handles the response box.
    if ((watched == temp_ || watched == message_) && event->type() == QEvent::FocusIn) {
        auto *edit = qobject_cast<QTextEdit *>(watched);
        if (edit)
            edit->moveCursor(QTextCursor::End);
        else
            temp_->moveCursor(QTextCursor::End);
    }
    // Other events are not consumed.
    return QWidget::eventFilter(watched, event);
}

void MessageWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only an activation that this window gains is handled.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    updateSendFile(); // the sender's desk may have come or gone while the window waited
    // The platform gave the keyboard to the new window while the person types elsewhere:
    // it goes back, and this window waits to be chosen.
    const QPointer<QWidget> typing = keyboardStaysWith_;
    // The saved window is used once. It is cleared before the check, so any later activation
    // counts as the person's choice.
    keyboardStaysWith_ = nullptr;
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // For example, an activation 400 ms after showing returns the keyboard, while one at 2000 ms
    // keeps it here.
    if (typing && typing->isVisible() && shownAt_.isValid() &&
        shownAt_.elapsed() < kPlatformActivationMs) {
        typing->activateWindow();
        return;
    }
    const PopupState &state = popupSlots_.state(index_);
    // With an empty state there is nothing to put the focus on.
    if (state.message.isEmpty())
        return;
    replyAll_->setVisible(!state.broadcast.isEmpty());
    // The same rules refresh applies, repeated for the state as it is at activation.
    send_->setEnabled(!state.temp.isEmpty());
    message_->moveCursor(QTextCursor::End);
    temp_->setFocus();
}

// Esc, wherever the focus is in the window, does what "Close" does.
void MessageWindow::keyPressEvent(QKeyEvent *event)
{
    // Only plain Esc closes; Esc with a modifier goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeByEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A typed response is not thrown away by a key pressed in passing: Esc asks first (without a
// person the answer is No, and the text stays).
void MessageWindow::closeByEscape()
{
    // The check is on the box's text, not on the state.
    if (!temp_->toPlainText().isEmpty()) {
        // The question runs inside boxes_.hold. Any answer other than Yes, including the default
        // No, keeps the window open with its text.
        const Prompter::Answer answer = boxes_.hold([this] {
            return boxes_.prompter().question(
                tr("Your response has not been sent. Close the message and discard it?"),
                windowTitle(), false);
        });
        if (answer != Prompter::Answer::Yes)
            return;
    }
    closeWindow();
}

// The window manager's close button does what "Close" does.
void MessageWindow::closeEvent(QCloseEvent *event)
{
    // closeWindow releases a slot window's slot and hides the window. Accepting the event lets the
    // close go ahead.
    closeWindow();
    event->accept();
}

// Wherever it was put or saved, the window shows wholly on its screen.
void MessageWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // This runs after the base class has shown the window, so it uses the window's final position.
    OnScreen::keepInside(this);
}
