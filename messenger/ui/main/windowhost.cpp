/*
 * Builds the message, history and log windows on first request into owned unique_ptrs, each set up
 * with the options current at that moment. Windows already built are kept in step when the session
 * reapplies options or the away notice changes. Windows not yet built get the current state when
 * they are built, because those update handlers skip them. An event filter on each message window
 * places every show the program makes in a cascade from the window placed last. Requests from the
 * message and history windows are sent on as the host's own signals.
 */
#include "windowhost.h"

#include "common/windowplacement.h"

#include "messenger/app/session.h"
#include "messenger/messaging/autoresponder.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/records/history.h"
#include "messenger/settings/options.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/tray/desktopnotifier.h"
#include "messenger/ui/widgets/typingwatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace
{
// How far each message window of a series opens from the one before: about a title bar.
constexpr int kCascadeStep = 32;
} // namespace

WindowHost::WindowHost(const Parts &parts, QObject *parent)
    : QObject(parent), parts_(parts),
      notifier_(std::make_unique<DesktopNotifier>(parts.session.folder()))
{
    // Watching the keys from the start: a message window that opens later knows where the
    // person was typing.
    TypingWatch::instance();
    // A message for a slot whose window is not built yet: the new window shows it (it was
    // not connected when the signal went out).
    connect(&parts_.session, &Session::popupFilled, this, [this](int slot) {
        // A window that is already built is left alone here; only a missing one is built and told
        // to show its slot's message.
        if (!popupBuilt(slot))
            popup(slot)->showMessage();
    });
    connect(&parts_.session, &Session::optionsApplied, this, &WindowHost::applyOptions);
    connect(&parts_.autoResponder, &AutoResponder::displayChanged, this, [this] {
        if (history_)
            history_->setAwayIndicator(parts_.autoResponder.noticeVisible());
    });
}

// Defined here, where the window and notifier types are complete, because destroying unique_ptr
// members of types the header only forward-declares needs the full types.
WindowHost::~WindowHost() = default;

MessageWindow *WindowHost::popup(int index) const
{
    // Outside 0..RecallWindow there is no window: the answer is null and nothing is built.
    if (index < 0 || index > PopupSlots::RecallWindow)
        return nullptr;
    std::unique_ptr<MessageWindow> &window = popups_[std::size_t(index)];
    if (!window) {
        const MessageWindow::Parts parts{parts_.popupSlots, parts_.sender,  parts_.buttons,
                                         parts_.options,    parts_.session, parts_.boxes};
        window = std::make_unique<MessageWindow>(parts, index);
        // What the options say for every message window, as applyOptions() sets it.
        window->setMessageFontSize(parts_.options.fontSize());
        applyStacking(window.get());
        // The host filters this window's events so that shows made by the program reach
        // placeInCascade; the const_cast is needed because popup() is const.
        window->installEventFilter(const_cast<WindowHost *>(this));
        connect(window.get(), &MessageWindow::shownWithoutFocus, notifier_.get(),
                [notifier = notifier_.get()](const QString &sender, const QString &message) {
                    notifier->notify(tr("Message from %1").arg(sender), message);
                });
        if (fileRefusal)
            window->setFileRefusal(fileRefusal);
        MessageWindow *built = window.get();
        auto *host = const_cast<WindowHost *>(this);
        // The lambda captures the built window, so the host's signal also says which message
        // window made the request.
        connect(built, &MessageWindow::sendFileRequested, host,
                [host, built](const QString &name) { Q_EMIT host->sendFileRequested(name, built); });
    }
    return window.get();
}

bool WindowHost::popupBuilt(int index) const
{
    return index >= 0 && index <= PopupSlots::RecallWindow && popups_[std::size_t(index)];
}

HistoryWindow *WindowHost::historyWindow()
{
    if (history_)
        return history_.get();
    history_ = std::make_unique<HistoryWindow>(parts_.history, parts_.options, parts_.boxes,
                                               parts_.session);
    HistoryWindow *history = history_.get();
    // These three values are set at build time because applyOptions, the displayChanged handler
    // and setHistoryMainShown only reach a history window that already exists.
    history->setMessageFontSize(parts_.options.fontSize());
    history->setAwayIndicator(parts_.autoResponder.noticeVisible());
    history->setShowMainCaption(historyMainShown_);
    connect(history, &HistoryWindow::recallRequested, this, [this](int row, bool wasSent) {
        // The row indexes the history's rows as they are at this moment; the recall window is
        // built here if it does not exist yet.
        popup(PopupSlots::RecallWindow)->recall(parts_.history.rows().at(row), wasSent);
    });
    connect(history, &HistoryWindow::composeRequested, this, &WindowHost::composeRequested);
    connect(history, &HistoryWindow::showMainRequested, this, &WindowHost::showMainRequested);
    connect(history, &HistoryWindow::hideMainRequested, this, &WindowHost::hideMainRequested);
    connect(history, &HistoryWindow::anchorRequested, this, &WindowHost::anchorRequested);
    return history;
}

bool WindowHost::historyShown() const
{
    return history_ && history_->isVisible();
}

void WindowHost::setHistoryMainShown(bool shown)
{
    historyMainShown_ = shown;
    if (history_)
        history_->setShowMainCaption(shown);
}

LogWindow *WindowHost::logWindow() const
{
    // Built on its first request with only these parts; applyOptions never touches the log window.
    if (!log_)
        log_ = std::make_unique<LogWindow>(parts_.log, parts_.boxes, parts_.session);
    return log_.get();
}

// Only non-spontaneous Show events place a window, so a window the desktop brings back from the
// task bar keeps its position. The event is never consumed; it always goes on to the base class.
bool WindowHost::eventFilter(QObject *watched, QEvent *event)
{
    // Shown by the program, not brought back from the task bar by the desktop.
    if (event->type() == QEvent::Show && !event->spontaneous())
        if (auto *window = qobject_cast<MessageWindow *>(watched))
            placeInCascade(window);
    return QObject::eventFilter(watched, event);
}

void WindowHost::placeInCascade(MessageWindow *window)
{
    // A new series starts when nothing was placed before, when the last window was destroyed (the
    // QPointer reads null) or hidden, or when the same window is shown again. In each of these
    // cases previous is an empty rect and the primary screen is used.
    const bool followsAnother = lastPlaced_ && lastPlaced_ != window && lastPlaced_->isVisible();
    const QRect previous = followsAnother ? lastPlaced_->frameGeometry() : QRect();
    const QScreen *screen =
        followsAnother ? lastPlaced_->screen() : QGuiApplication::primaryScreen();
    // With no screen, the available area passed to cascade is an empty rect.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect frame =
        WindowPlacement::cascade(previous, window->frameGeometry().size(), available, kCascadeStep);
    window->move(frame.topLeft());
    // Remembered so that the next window shown steps from this one.
    lastPlaced_ = window;
}

void WindowHost::applyOptions(const SettingsFile::LoadResult &result)
{
    // Unbuilt windows are skipped; popup() gives them the font size and the stacking when it
    // builds them.
    for (const auto &window : popups_) {
        if (!window)
            continue;
        window->setMessageFontSize(result.fontSize);
        applyStacking(window.get());
    }
    if (history_)
        history_->setMessageFontSize(result.fontSize);
}

// Reads keepOnTop from the options on each call, so it serves both newly built windows and those
// updated by applyOptions.
void WindowHost::applyStacking(MessageWindow *window) const
{
    if (parts_.options.keepOnTop)
        window->keepOnTop();
    else
        window->sendToBottom();
}
