#pragma once
// The program's other windows as the tray form reaches them: the main window that the icon
// restores and the tray's dialogs open over, the history window that comes back with it,
// and the log window of "View Logs". The views that own those windows (ui/main) hand them
// in, so the tray includes nothing of theirs.
#include <functional>

class QWidget;

struct TrayWindows {
    QWidget &main;                            // the main window
    std::function<void()> showMain;           // the main window in its normal state
    std::function<bool()> historyShown;       // the history window is built and on screen
    std::function<QWidget *()> historyWindow; // built the first time it is asked for
    std::function<QWidget *()> logWindow;     // built the first time it is asked for
};
