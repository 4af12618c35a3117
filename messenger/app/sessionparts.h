#pragma once
// The parts of a session that its views are handed, each by reference, with the Session
// interface: what the views of a run (and the tests of the views) are built from, without
// seeing the session itself. What no view changes is handed out read-only.
class ActivityLog;
class AutoResponder;
class Boxes;
class ButtonSet;
class Directory;
class Groups;
class History;
class Messenger;
class NetworkMonitor;
class PopupSlots;
class Sender;
class Session;
struct Options;

struct SessionParts {
    const Options &options;
    Sender &sender;
    const Directory &directory;
    PopupSlots &popupSlots;
    const ButtonSet &buttons;
    History &history;
    ActivityLog &log;
    Groups &groups;
    AutoResponder &autoResponder;
    const NetworkMonitor &monitor;
    Boxes &boxes;
    Session &session;
};

// The parts of `session`, with the session as their Session.
SessionParts partsOf(Messenger &session);
