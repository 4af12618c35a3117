#pragma once
// The history window (objectName "historyfrm"): the last 100 message events in its list,
// the selected one's conversation coloured by speaker, and the window's options. A view
// over History; recalling a row is left to whoever owns the recall window and the compose
// box (the main window), through the signals.
#include <QWidget>

class Boxes;
class History;
class Session;
struct Options;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class HistoryWindow final : public QWidget
{
    Q_OBJECT
public:
    // A view over `history`; `options` give the own name for the colours, `boxes` run the
    // window's boxes, `session` names the history file. All must outlive the window.
    HistoryWindow(History &history, const Options &options, Boxes &boxes, const Session &session,
                  QWidget *parent = nullptr);

    // The show/hide button's caption: "Show Main" or "Hide Main".
    void setShowMainCaption(bool mainShown);
    QString showMainCaption() const;
    // The away indicator, shown while automatic response is on.
    void setAwayIndicator(bool shown);
    // MESSAGEFONTSIZE for the conversation area; the row display is refreshed.
    void setMessageFontSize(int points);

    // Places the window against `mainFrame` (below it, right edges aligned, above it when
    // there is no room below, else at the bottom of `available`) on a screen of `available`.
    // The main window is never moved for it.
    void anchorTo(const QRect &mainFrame, const QRect &available);

    // The window's operations.
    void closeWindow();
    void saveHistoryNow();
    void clearCompose();
    void searchLogs();
    // The rows' double click: recall, or back into the compose box.
    void recallRow(int row);

Q_SIGNALS:
    // Double click on a received message or a reply: the recall window shows it.
    void recallRequested(int row, bool wasSent);
    // Double click on a sent message: the compose box gets it back.
    void composeRequested(int row);
    // The "Show Main" / "Hide Main" button.
    void showMainRequested();
    void hideMainRequested();
    // "Anchor to Main Window" was ticked: place the window against the main window.
    void anchorRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's parts.
    // The list and the conversation in a splitter.
    QWidget *buildList();
    void buildMenu();
    // The buttons below `views`, and the window's layout.
    void buildButtons(QWidget *views);
    void wireControls();
    void reloadRows();
    void showCurrent(int row);
    void applyOptions();
    void setStaysOnTop(bool on);

    History &history_;
    const Options &options_;
    Boxes &boxes_;
    const Session &session_;
    QTreeWidget *list_ = nullptr;
    QTextEdit *message_ = nullptr;
    QLabel *autoResponseLabel_ = nullptr;
    QPushButton *optionsButton_ = nullptr;
    QPushButton *showMain_ = nullptr;
    QPushButton *close_ = nullptr;
    QPushButton *searchLogs_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *keepOnTop_ = nullptr;
    QAction *minimizeWithMain_ = nullptr;
    QAction *anchor_ = nullptr;
    QAction *clear_ = nullptr;
    QAction *saveNow_ = nullptr;
    bool clicking_ = false;
};
