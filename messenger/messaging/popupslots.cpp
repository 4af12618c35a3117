/*
 * Tracks the ten message windows with two lists. `popups_` is a queue of slot uses, oldest first,
 * and holds a free token for each free slot. `wins_` says, per slot, whether it is free or busy.
 * choose and free keep both lists in step and end by counting again, which tells the tray and
 * menus through the signals. dismissAll rebuilds both lists and clears each window's state. The
 * clock only stamps the records that name the slot they used.
 */
#include "popupslots.h"

#include "common/datetimeformat.h"
#include "messenger/records/history.h"

#include <algorithm>

namespace
{
// Marks a free slot in both lists; a record never equals it, since a record ends in a digit.
const QString FreeToken = QStringLiteral("-");

// The slot number at the end of a record, or -1 for a free token or anything else.
int recordSlot(const QString &entry)
{
    if (entry.isEmpty())
        return -1;
    const QChar last = entry.back();
    // Only the last character is read, which is enough because slots run 0..9;
    // "250101120000popup7" gives 7.
    return last.isDigit() && last.unicode() < 128 ? last.unicode() - '0' : -1;
}
} // namespace

PopupSlots::PopupSlots(Clock clock, QObject *parent)
    : QObject(parent), clock_(std::move(clock)), freeCountText_(QString::number(SlotCount))
{
    // The recall window gets its number 10 here too, although it never takes part in the slot
    // lists.
    for (int i = 0; i <= SlotCount; ++i)
        states_.at(std::size_t(i)).slot = i;
    reset();
}

void PopupSlots::reset()
{
    popups_.clear();
    wins_.clear();
    for (int i = 0; i < SlotCount; ++i) {
        popups_.append(FreeToken);
        wins_.append(QString::number(i));
    }
}

bool PopupSlots::isBusy(int n) const
{
    // Busy means the slot's `wins_` entry reads "-"; numbers outside 0..9, the recall window among
    // them, are never busy.
    return n >= 0 && n < SlotCount && wins_.at(n) == FreeToken;
}

int PopupSlots::countFree()
{
    int count = 0;
    for (int i = 0; i < SlotCount && i < popups_.size(); ++i) {
        if (popups_.at(i) == FreeToken)
            ++count;
    }
    freeCountText_ = QString::number(count);
    Q_EMIT freeCountChanged(count);
    Q_EMIT closeAllEnabledChanged(count != SlotCount);
    return count;
}

int PopupSlots::choose()
{
    int n = -1;
    // The last free token among the first ten entries is removed, so the queue stays at ten
    // entries once the new record is appended.
    const int freeToken = int(popups_.lastIndexOf(FreeToken, SlotCount - 1));
    if (freeToken >= 0) {
        for (int i = 0; i < SlotCount; ++i) {
            if (wins_.at(i) != FreeToken) {
                n = i;
                break;
            }
        }
        if (n >= 0)
            popups_.removeAt(freeToken);
    }
    if (n < 0) {
        // All ten windows are open: the one filled first takes the new message.
        n = recordSlot(popups_.value(0));
        if (n < 0)
            n = 0; // cannot happen while the two lists agree; keep a valid slot anyway
        popups_.removeFirst();
    }
    // Marking the slot busy before appending its record keeps both lists saying the same thing
    // when countFree runs.
    wins_[n] = FreeToken;
    popups_.append(DateTimeFormat::format(clock_.now(), QLatin1String(DateTimeFormat::SlotDate)) +
                   QLatin1String("popup") + QString::number(n));
    countFree();
    return n;
}

const QString PopupSlots::sentToAll = QStringLiteral("(Sent to ALL)");

void PopupSlots::release(int index, Release how)
{
    // The recall window (10) and any other index outside 0..9 are left alone, so the recall
    // actions keep its message.
    if (index < 0 || index >= SlotCount)
        return;
    free(index);
    PopupState &window = state(index);
    window.message.clear();
    window.broadcast.clear();
    // An answered window unticks reply-to-all but keeps the reply target; a closed one drops the
    // target and keeps the box.
    if (how == Release::Answered)
        window.replyToAll = false;
    else
        window.response.clear();
}

void PopupSlots::fillRecall(const HistoryRow &row, bool replyToAll)
{
    PopupState &window = state(RecallWindow);
    window.slot = RecallWindow;
    window.senderName = row[HistoryRow::User];
    window.temp = row[HistoryRow::Reply];
    window.message = History::recallText(row);
    window.caption = row[HistoryRow::Caption];
    window.broadcast = row[HistoryRow::Addressee] == QLatin1String("[ALL]") ? sentToAll : QString();
    window.replyToAll = replyToAll;
}

void PopupSlots::free(int n)
{
    if (!isBusy(n))
        return;
    // Every record naming slot n is dropped, from the back so the indices still to be visited stay
    // valid; the token appended afterwards keeps ten entries.
    for (int i = std::min<int>(SlotCount, int(popups_.size())) - 1; i >= 0; --i) {
        if (popups_.at(i) != FreeToken && recordSlot(popups_.at(i)) == n)
            popups_.removeAt(i);
    }
    popups_.append(FreeToken);
    wins_[n] = QString::number(n);
    countFree();
}

void PopupSlots::dismissAll()
{
    reset();
    // Only the ten windows' texts are cleared; the recall window's state stays and only hides on
    // allDismissed.
    for (int i = 0; i < SlotCount; ++i) {
        PopupState &window = states_.at(std::size_t(i));
        window.broadcast.clear();
        window.response.clear();
        window.message.clear();
    }
    Q_EMIT allDismissed();
    // After the reset this counts ten free, so close-all is reported disabled.
    countFree();
}
