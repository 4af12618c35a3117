#pragma once
// What is being composed and what a send leaves behind: the main window's compose box with its
// length limit and notice, a forward in progress, what the last Send recalls, and the reply a
// message window prepared for the reply routine. Plain state: Sender changes it through its
// operations and tells the views; nothing here sends.
#include <QString>

class Compose final
{
public:
    // The compose box's length limit.
    static constexpr int DefaultLimit = 970;

    // --- The compose box (CR LF line breaks, as on the wire) ---
    const QString &text() const { return text_; }
    // Sets the text and the notice that goes with it.
    void setText(const QString &text);
    int limit() const { return limit_; }
    bool overLimit() const { return text_.size() > limit_; }
    // The notice label's text: "Message length exceeded" while the text is over the limit,
    // else empty (the label hidden).
    const QString &notice() const { return notice_; }

    // --- A forward prepared by a message window ---
    bool forwarding() const { return forwarding_; }
    // The forwarded message's first sender, upper case.
    const QString &forwardCaption() const { return forwardCaption_; }
    // A forward of `caption`'s message starts: the quick-send buttons are disabled.
    void startForward(const QString &caption);
    // The forward is over (sent or cleared): the quick-send buttons are enabled again.
    void endForward();
    // Whether the quick-send buttons can be pressed (false while a forward is composed).
    bool quickSendEnabled() const { return quickSendEnabled_; }
    void setQuickSendEnabled(bool enabled) { quickSendEnabled_ = enabled; }

    // --- What the last Send recalls ---
    const QString &recallText() const { return recallText_; }
    int recallTab() const { return recallTab_; }
    // The chosen user's or group's position at the last Send; -1 for none.
    int recallIndex() const { return recallIndex_; }
    void rememberSend(const QString &text, int tab, int index);

    // --- The reply a message window prepared for the reply routine ---
    // The whole body that goes on the wire; empty when there is no reply to send.
    const QString &replyText() const { return replyText_; }
    // The conversation it answers and the typed response (both for the history).
    const QString &replyConversation() const { return replyConversation_; }
    const QString &replyResponse() const { return replyResponse_; }
    void prepareReply(const QString &text, const QString &conversation, const QString &response);
    void setReplyText(const QString &text) { replyText_ = text; }
    void clearReplyText() { replyText_.clear(); }

private:
    QString text_;
    int limit_ = DefaultLimit;
    QString notice_;
    bool forwarding_ = false;
    QString forwardCaption_;
    bool quickSendEnabled_ = true;
    QString recallText_;
    int recallTab_ = 0;
    int recallIndex_ = -1;
    QString replyText_;
    QString replyConversation_;
    QString replyResponse_;
};
