#pragma once
// One incoming message window: one for each of the ten slots (objectNames "popup0" ..
// "popup9") and the recall window the history fills ("popuplast"). A view over the window's
// PopupState; Send, Forward and the quick responses are the Sender's, Save / Print is
// SavedMessage's.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>

class Boxes;
class ButtonSet;
struct HistoryRow;
struct Options;
class PopupSlots;
class QGridLayout;
class Sender;
class Session;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

class MessageWindow final : public QWidget
{
    Q_OBJECT
public:
    // What a message window shows and acts on; all must outlive the window.
    struct Parts {
        PopupSlots &popupSlots; // the window's state
        Sender &sender;         // reply, forward, quick responses
        const ButtonSet &buttons;
        const Options &options;
        Session &session; // the saved-message writer, the "filled" and "buttons" signals
        Boxes &boxes;     // the question before a typed response is closed away
    };
    // `index` 0..9 is a slot window, PopupSlots::RecallWindow the recall window.
    MessageWindow(const Parts &parts, int index, QWidget *parent = nullptr);

    int index() const { return index_; }
    bool isRecall() const;

    // Shows what the dispatcher put into the window's state, coloured, and shows the window.
    // It takes the keyboard unless the person has just been typing in another window of the
    // program: then it shows without the focus and waits to be chosen.
    void showMessage();
    // The window came up without the keyboard (the person types elsewhere, or another
    // program has the focus): the desktop's notification should tell of it.
    bool wasShownWithoutFocus() const { return shownWithoutFocus_; }
    // The newest message of the conversation (the last one its sender began).
    QString newestMessage() const;
    // The recall window only: fills it from a history row (`wasSent` for the user's own
    // replies) and shows it when the conversation is not empty.
    void recall(const HistoryRow &row, bool wasSent);
    // Shows the recall window again when it holds a conversation ("Last Rec").
    bool showAgain();

    // The colouring of the conversation: the own lines black, everything else red.
    void colourConversation();
    // Stacking: kept above other windows, or placed at the bottom and no longer on top.
    void keepOnTop();
    void sendToBottom();

    // The window's actions.
    void sendResponse();
    void forwardMessage();
    void closeWindow();
    void saveToFile();

    // The quick responses 13..24 take captions, colours and tooltips from the button set.
    void applyButtons();
    // MESSAGEFONTSIZE for the conversation and the response box.
    void setMessageFontSize(int points);
    // Shows "Send File...", which offers files to the message's sender; `refusal` says why
    // files cannot go to a name (empty when they can), and greys the button while it does.
    void setFileRefusal(std::function<QString(const QString &name)> refusal);

Q_SIGNALS:
    // "Send File...": files are to be chosen for the sender shown as `name`.
    void sendFileRequested(const QString &name);
    // A message came up in this window without the keyboard: who sent it, and the message.
    void shownWithoutFocus(const QString &sender, const QString &message);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The constructor's parts.
    void buildMessageArea();
    void buildResponseArea();
    QGridLayout *buildQuickResponses();
    void buildBottomRow();
    void layOut(QGridLayout *quick);
    void wireControls();
    void wireSession();
    // Copies the state into the controls.
    void refresh();
    void responseEdited();
    void updateResponseRules();
    void quickResponse(int button);
    void setStaysOnTop(bool on);
    // Greys "Send File..." with the reason while the sender's desk cannot take files.
    void updateSendFile();
    void showLeavingTheKeyboard();
    // What a screen reader says first when the focus lands in the window: the newest message.
    void describeNewestMessage();
    // Esc: closes, but asks first when a typed response would go with the window.
    void closeByEscape();

    PopupSlots &popupSlots_;
    Sender &sender_;
    const ButtonSet &buttons_;
    const Options &options_;
    Session &session_;
    Boxes &boxes_;
    int index_;
    QLabel *fromLabel_ = nullptr;
    QLabel *senderLabel_ = nullptr;
    QTextEdit *message_ = nullptr;
    QLabel *label1_ = nullptr;
    QCheckBox *replyAll_ = nullptr;
    QPlainTextEdit *temp_ = nullptr;
    QPushButton *send_ = nullptr;
    QPushButton *forward_ = nullptr;
    QPushButton *print_ = nullptr;
    QPushButton *close_ = nullptr;
    QPushButton *sendFile_ = nullptr;
    std::function<QString(const QString &)> fileRefusal_;
    QLabel *broadcast_ = nullptr;
    QLabel *sentLabel_ = nullptr;
    QPushButton *qb_[12];
    bool settingTemp_ = false;
    // Shown while the person typed in this window: an activation the platform gives the new
    // window at once goes back there.
    QPointer<QWidget> keyboardStaysWith_;
    QElapsedTimer shownAt_;
    bool shownWithoutFocus_ = false;
};
