#pragma once
// The ground the tests of messaging/ share: a desk's messaging parts over real lower parts,
// built without the session. A NetFixture gives the options, the directory and the outbox
// (every datagram captured), a FolderAndClock the program folder and the clock; on them stand
// the popup slots, the activity log, the history, the inbox, the automatic responder and the
// sender, with their boxes answered by a `P`.
//
// The session's connections between these parts are made here as the session makes them, so
// a test sees what a person would: the status line (`status`), the "Reset Port" requests
// (counted in `portResets`), any sending switching the automatic response off, and a
// selection dropped when its user leaves the list. That the session makes them is the app
// layer's test.
#include "messenger/messaging/autoresponder.h"
#include "messenger/messaging/inbox.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/messaging/sender.h"
#include "messenger/net/boxes.h"
#include "messenger/records/activitylog.h"
#include "messenger/records/history.h"
#include "tests/support/folderandclock.h"
#include "tests/support/netfixture.h"
#include "tests/support/testsupport.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace TestSupport
{
template <class P = RecordingPrompter> struct MessagingFixture : NetFixture, FolderAndClock {
    P prompter;
    Boxes boxes{queue, prompter};
    // The session's away flag, which the responder switches and the sender reads.
    bool away = false;
    PopupSlots popupSlots{clock()};
    ActivityLog log{folder(), clock()};
    History history;
    Inbox inbox{options, directory, log, popupSlots, history, clock()};
    AutoResponder autoResponder{options, away, directory, popupSlots, history, outbox, clock()};
    Sender sender{outbox, boxes, directory, options, away, popupSlots, log, history, clock()};
    // The status line, as the sender and the directory set it.
    QString status;
    // The sender's "Reset Port" requests (RESETPORTS on, a transmission over).
    int portResets = 0;

    explicit MessagingFixture(const Identity &identity = kAnnAtPc1, const QDateTime &start = {})
        : NetFixture(identity), FolderAndClock(start)
    {
        watchHold(prompter, queue);
        QObject::connect(&sender, &Sender::statusText, &sender,
                         [this](const QString &text) { status = text; });
        QObject::connect(&directory, &Directory::statusText, &sender,
                         [this](const QString &text) { status = text; });
        QObject::connect(&sender, &Sender::resetPortsRequested, &sender, [this] { ++portResets; });
        QObject::connect(&sender, &Sender::autoResponseOffRequested, &autoResponder,
                         &AutoResponder::switchOff);
        QObject::connect(&directory, &Directory::visibleUsersChanged, &sender,
                         &Sender::usersChanged);
    }
};
} // namespace TestSupport
