#pragma once
// The messenger's main window: a borderless window with a painted background that holds
// the recipient tabs, the compose box, the twelve quick-send buttons and the status line.
// A view over the parts it is handed; the windows it opens (message windows, history, log)
// are the WindowHost's.
#include "messenger/settings/settingsfile.h"

#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class AutoResponder;
class Boxes;
class ButtonSet;
class Directory;
class Groups;
class History;
class NetworkMonitor;
struct Options;
class PopupSlots;
class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class Sender;
class Session;
class WindowHost;

class MainWindow final : public QWidget
{
    Q_OBJECT
public:
    // What the main window shows and acts on; all must outlive the window.
    struct Parts {
        Sender &sender;                // recipients, compose box, send, quick-send
        const Directory &directory;    // the user list
        PopupSlots &popupSlots;        // "Close P.ups"
        const Options &options;        // fonts, hints, "Auto", "Sound On"
        const ButtonSet &buttons;      // the quick-send buttons
        History &history;              // the history window's placement and state
        const Groups &groups;          // the group list
        AutoResponder &autoResponder;  // the away notice
        const NetworkMonitor &monitor; // caption, hiding, the lists' enabled state
        Boxes &boxes;                  // the exit dialog
        Session &session;              // status, exit, the window's own state
    };
    // `windows` opens the message, history and log windows.
    MainWindow(const Parts &parts, WindowHost &windows, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Twips per pixel on this window's screen.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

    // The group list `groupNames`: entries "name" + 30 blanks + the group's digit.
    void setGroupList(const QStringList &entries);
    // The notice label with its frame: the length notice or the automatic-response notice.
    void setNotice(const QString &text, bool visible);

    // --- Operations with the program's names ---
    // Exit dialog: Yes minimises to the tray, No ends the program, Cancel does nothing.
    void confirmExit();
    // Minimise to the tray (the "-" button); a history window that goes with it comes back
    // when the main window is restored.
    void minimizeToTray();
    // Shows the main window in its normal state (tray click, forward, "Show Main").
    void showNormalMain();
    // "Last Rec": the recall window again, when it holds a message.
    void recallLast();
    // "History": the history window, below the main window when it was open before.
    void showHistory();
    // Quick-send button i (1..12), clicked or pressed through its function key.
    void pressQuickSend(int i);
    // A sent message from the history back into the compose box with its recipients.
    void recallSent(int row);
    // Puts the window at a position kept in twips, brought wholly inside the available area
    // of its screen (and made smaller when the screen is). The twips stay as they were saved
    // until the person moves the window.
    void placeAt(double leftTwips, double topTwips);
    // Places the history window against this one (the history's "Anchor" option).
    void anchorHistory();

    // True while the program's icon is in a tray to restore this window from; when it is
    // not (or nobody set this), minimising to the tray minimises to the task bar instead.
    // Unset means there is a tray.
    std::function<bool()> hasTray;
    // Why files cannot go to the user shown as a name (empty: they can); unset: the user
    // list offers no files.
    std::function<QString(const QString &name)> fileRefusal;

Q_SIGNALS:
    // The "Settings" button: the Tools menu pops up at this point.
    void toolsMenuRequested(const QPoint &globalPos);
    // The "Auto" button: the automatic-response menu pops up at this point.
    void autoMenuRequested(const QPoint &globalPos);
    // "Config Grps": the group editor.
    void configureGroupsRequested();
    // The web label (the title): the vendor's web site.
    void webSiteRequested();
    // "Send File..." on a user of the list, and files dropped on one (or on the compose box,
    // once for each chosen recipient).
    void sendFileRequested(const QString &name);
    void filesDropped(const QString &name, const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The constructor's parts, in the order it runs them.
    void buildTitleBar();
    void buildRecipients();
    // The user list's "Send File..." entry and the files dropped on it; true when taken.
    bool fileEvent(QEvent *event);
    // Files dropped on the compose box go to the chosen recipients; true when taken.
    bool composeFileEvent(QEvent *event);
    void buildCompose();
    QGridLayout *buildQuickSend();
    void buildBottomRow();
    void layOut(QGridLayout *quick);
    QWidget *layOutTitleBar();
    void chainTabOrder();
    void wireControls();
    void wireSession();
    void wireParts();
    void wireMonitor();
    void wireWindows();
    void applyOptions(const SettingsFile::LoadResult &result);
    void applyButtons();
    void applyAwayDisplay();
    void refreshUsers();
    void userSelectionChanged();
    void composeEdited();
    void setComposeText(const QString &text);
    void focusCompose();
    void updateUserListEnabled();
    void hideMainToTray();
    // Minimised and hidden while a tray holds the icon, else minimised to the task bar.
    void leaveScreen();
    bool trayShown() const { return !hasTray || hasTray(); }

    Parts parts_;
    WindowHost &windows_;
    // The background picture, decoded at the first paint: not on the way to the start's
    // announcement, and never in a copy that stays in the tray.
    QPixmap background_;
    bool backgroundRead_ = false;
    // Built by the constructor; null until then (the event filter sees events of the
    // controls built first).
    QLabel *title_ = nullptr;
    QPushButton *settings_ = nullptr;
    QPushButton *auto_ = nullptr;
    QPushButton *minimize_ = nullptr;
    QPushButton *exit_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    QListWidget *userList_ = nullptr;
    QListWidget *list1_ = nullptr;
    QCheckBox *allUsersChecked_ = nullptr;
    QPlainTextEdit *composeBox_ = nullptr;
    QLabel *notice_ = nullptr;
    QLabel *enterHint1_ = nullptr;
    QLabel *enterHint2_ = nullptr;
    QPushButton *send_ = nullptr;
    QPushButton *clear_ = nullptr;
    std::array<QPushButton *, 12> qb_{};
    QPushButton *history_button_ = nullptr;
    QPushButton *lastRec_ = nullptr;
    QPushButton *dismissAllButton_ = nullptr;
    QCheckBox *soundOnBox_ = nullptr;
    QLabel *statusLine_ = nullptr;
    QProgressBar *traffic_ = nullptr;

    bool settingCompose_ = false;
    // A mouse button is down on the users or groups list (or was just released there).
    bool clicking_ = false;
    // The list that has the focus keeps it through this change of the recipients.
    bool keepListFocus_ = false;
    bool listsEnabled_ = true;
    bool historyPlaced_ = false;
    QTimer anchorTimer_;
    // The manual move where the platform cannot move the window itself.
    bool dragging_ = false;
    // Where placeAt() put the window and the twips it was given.
    QPoint placedAt_{-1, -1};
    double placedLeftTwips_ = 0;
    double placedTopTwips_ = 0;
    QPoint dragOffset_;
};
