#pragma once
// Shows a received message that concerns this copy while it is not away: the sound, the log
// entry, a message window chosen among the free slots and filled, and the history row. The
// dispatcher decides what concerns this copy; the inbox only shows it.
#include "common/clock.h"
#include "messenger/net/datagram.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class ActivityLog;
class Directory;
class History;
class PopupSlots;
struct Options;

class Inbox final : public QObject
{
    Q_OBJECT
public:
    Inbox(const Options &options, const Directory &directory, ActivityLog &log,
          PopupSlots &popupSlots, History &history, Clock clock = {}, QObject *parent = nullptr);

    // Shows the message; returns the slot used.
    int show(const Datagram::Message &message);

Q_SIGNALS:
    void playSound();
    // A message went into window `slot`; the window shows its state.
    void popupFilled(int slot);

private:
    const Options &options_;
    const Directory &directory_;
    ActivityLog &log_;
    PopupSlots &popupSlots_;
    History &history_;
    Clock clock_;
};
