/*
 * Gathers references to a session's parts, with the session itself as their Session, for building
 * views from them.
 */
#include "sessionparts.h"

#include "messenger/app/messenger.h"

SessionParts partsOf(Messenger &session)
{
    return {session.options(),       session.sender(),  session.directory(), session.popupSlots(),
            session.buttons(),       session.history(), session.log(),       session.groups(),
            session.autoResponder(), session.monitor(), session.boxes(),     session};
}
