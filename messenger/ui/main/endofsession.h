#pragma once
// The end of the desktop session reaches every dialog of the program: a logout, SIGTERM or
// the session manager's end finds the settings dialog, the group editor or a file chooser
// open and answers each as Cancel (what is edited in it is not kept), so that the orderly
// shutdown runs at once instead of waiting for a person who has left. The boxes of the
// Prompter get their own answers from SessionEnd.
class SessionEnd;

namespace EndOfSession
{
// Every open dialog that is not a box of the Prompter is cancelled, innermost first.
void cancelOpenDialogs();
// Cancels the open dialogs as soon as `end` reports the end of the session.
void cancelDialogsAtTheEnd(SessionEnd &end);
} // namespace EndOfSession
