#pragma once
// Builds and owns the windows that open from the main window and the tray: the eleven
// message windows, the history window and the log window. Each is built the first time it
// is needed, with what the options say at that moment; what it shows lives in the parts, so
// nothing is lost before that. The main window and the tray ask this class for them.
#include "messenger/settings/settingsfile.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class ActivityLog;
class AutoResponder;
class Boxes;
class ButtonSet;
class DesktopNotifier;
class History;
class HistoryWindow;
class LogWindow;
class MessageWindow;
struct Options;
class PopupSlots;
class Sender;
class Session;

class WindowHost final : public QObject
{
    Q_OBJECT
public:
    // What the windows show; all must outlive the host.
    struct Parts {
        PopupSlots &popupSlots;
        Sender &sender;
        const ButtonSet &buttons;
        const Options &options;
        History &history;
        ActivityLog &log;
        const AutoResponder &autoResponder;
        Boxes &boxes;
        Session &session;
    };
    explicit WindowHost(const Parts &parts, QObject *parent = nullptr);
    ~WindowHost() override;

    // The message windows: 0..9 the slots, 10 the recall window. A message for
    // a slot whose window is not built yet builds it and shows the message.
    MessageWindow *popup(int index) const;
    // Whether the window of `index` has been built yet.
    bool popupBuilt(int index) const;
    // The history window, built the first time it is asked for.
    HistoryWindow *historyWindow();
    // Whether the history window is built and on screen.
    bool historyShown() const;
    // The history window's "Show Main" / "Hide Main" caption, kept while it is not built.
    void setHistoryMainShown(bool shown);
    // The log window, built the first time it is asked for.
    LogWindow *logWindow() const;

    // Set by a copy with file transfers: every message window then offers "Send File..." to
    // its sender, greyed with the reason this gives (see MessageWindow::setFileRefusal).
    std::function<QString(const QString &name)> fileRefusal;

Q_SIGNALS:
    // "Send File..." in the message window `window`, to its sender `name`.
    void sendFileRequested(const QString &name, QWidget *window);
    // The history window's requests that concern the main window.
    void composeRequested(int row);
    void showMainRequested();
    void hideMainRequested();
    void anchorRequested();

protected:
    // Places each message window as it comes up (see placeInCascade).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A message window that comes up opens a step right of and below the one that came up
    // last while that one is still shown, so it never covers it exactly; the first of a
    // series opens centred on the screen.
    void placeInCascade(MessageWindow *window);
    void applyOptions(const SettingsFile::LoadResult &result);
    void applyStacking(MessageWindow *window) const;

    Parts parts_;
    // A message window that comes up without the keyboard is told to the desktop.
    std::unique_ptr<DesktopNotifier> notifier_;
    // Built on first use, hence mutable: asking for a window changes nothing that is shown.
    mutable std::array<std::unique_ptr<MessageWindow>, 11> popups_;
    std::unique_ptr<HistoryWindow> history_;
    mutable std::unique_ptr<LogWindow> log_;
    bool historyMainShown_ = true;
    QPointer<MessageWindow> lastPlaced_;
};
