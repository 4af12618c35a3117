#pragma once
// The parts of a session that its views are handed, each by reference, with the Session
// interface: what the views of a run (and the tests of the views) are built from, without
// seeing the session itself.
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
    Options &options;
    Sender &sender;
    Directory &directory;
    PopupSlots &popupSlots;
    ButtonSet &buttons;
    History &history;
    ActivityLog &log;
    Groups &groups;
    AutoResponder &autoResponder;
    NetworkMonitor &monitor;
    Boxes &boxes;
    Session &session;
};

// The parts of `session`, with the session as their Session.
SessionParts partsOf(Messenger &session);
