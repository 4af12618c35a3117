#pragma once
// The ten message-window slots: which windows are free, which one a new message goes
// into (the oldest open one when all ten are busy), freeing a slot when its window closes,
// the free-slot count that drives the tray icon and menu, and closing everything at once.
// It also keeps the per-window state of the ten windows and of the recall window.
//
// A free of a slot that is already free is ignored, so `popups` always holds exactly ten
// entries and the count stays right even if a window frees twice.
#include "common/clock.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

struct HistoryRow;

// What one message window shows and keeps between uses of its slot.
struct PopupState {
    int slot = 0;       // the window's slot number (10 for the recall window)
    QString senderName; // the sender's display name in proper case (the reply goes to it)
    QString message;    // the conversation text
    QString caption;
    QString broadcast;       // the broadcast marker text (empty when not sent to all)
    bool replyToAll = false; // "reply to all" checked
    QString temp;            // the response being typed
    QString response;        // reply target
};

class PopupSlots final : public QObject
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 10;
    // Index of the recall window among the window states.
    static constexpr int RecallWindow = 10;

    // `clock` stamps the slot records; the local time when none is given.
    explicit PopupSlots(Clock clock = {}, QObject *parent = nullptr);

    // One entry per slot use, oldest first: "-" for a free token, else the record
    // "yymmdd" + "hhnnss" + "popup" + N.
    const QStringList &popups() const { return popups_; }
    // Entry N is "N" while slot N is free and "-" while it is busy.
    const QStringList &wins() const { return wins_; }
    // The number of free slots as text ("0" .. "10"), as last counted.
    const QString &freeCountText() const { return freeCountText_; }

    // Counts the free slots, sets `freeCountText` and tells the tray and the menus.
    int countFree();
    // Takes the lowest free slot, or the oldest busy one when none is free; returns N.
    int choose();
    // Frees slot n (a window's `slot`); a slot that is not busy is left alone.
    void free(int n);
    // Back to ten free slots; the windows hide and their conversation is emptied.
    void dismissAll();
    // How a message window lets its slot go.
    enum class Release {
        Answered, // sent or forwarded: "reply to all" is unticked too
        Closed,   // closed: the typed reply target goes, "reply to all" stays for the slot
    };
    // A message window 0..9 is done with its message: the slot is free again and the
    // conversation and the broadcast marker are emptied. The recall window keeps its message
    // for the main window's recall actions: nothing happens for it.
    void release(int index, Release how);
    // The broadcast marker of a window whose message went to everybody.
    static const QString sentToAll; // "(Sent to ALL)"
    // Fills the recall window from a history row: who it was with, the conversation, the
    // caption, the marker and the typed response; "reply to all" as the options have it.
    void fillRecall(const HistoryRow &row, bool replyToAll);

    bool isBusy(int n) const;
    // The state of window 0..9, or of the recall window (RecallWindow).
    PopupState &state(int index) { return states_.at(std::size_t(index)); }
    const PopupState &state(int index) const { return states_.at(std::size_t(index)); }
    // What the window's person edits: the response being typed (CR LF breaks) and the
    // "Reply to All" box.
    void setResponse(int index, const QString &text) { state(index).temp = text; }
    void setReplyToAll(int index, bool on) { state(index).replyToAll = on; }

Q_SIGNALS:
    // Every time `freeCountText` is set; the tray icon is idle when count >= 10.
    void freeCountChanged(int count);
    // The tray entry "Close All POPups" is enabled when true and disabled when false; the
    // "Dismiss All" button is enabled when true and never disabled by the count.
    void closeAllEnabledChanged(bool enabled);
    // Dismiss all ran: every message window and the recall window hide.
    void allDismissed();

private:
    void reset();

    Clock clock_;
    QStringList popups_;
    QStringList wins_;
    QString freeCountText_;
    std::array<PopupState, SlotCount + 1> states_;
};
