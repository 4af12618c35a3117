#pragma once
// The end of the desktop session and the termination signals end the messenger the orderly
// way, as the exit question's "No" does (users and settings saved, log archived, sign-off,
// history saved), without asking and from any state:
// - SIGTERM, SIGHUP and SIGINT (a logout that ends the session's processes, a closed
//   terminal, Ctrl+C);
// - the session manager's request to save (commitDataRequest of a GUI application), and an
//   application that is quit without the shutdown having run (aboutToQuit);
// - the display connection closing under the program (the platform then ends the process
//   with exit()): the shutdown runs on the way out.
// A box open at that moment, and every later one, is answered without a person (the
// Prompter's answerWithoutAPerson). During the start-up the end waits until the start-up is
// over, so that nothing half-loaded is saved over the stored files.
#include <QObject>

class Messenger;
class QSocketNotifier;

class SessionEnd final : public QObject
{
    Q_OBJECT
public:
    // Installs the signal handlers; before the application object, so that a signal during
    // the start-up waits for the session instead of killing the program. Idempotent.
    static void catchSignals();

    explicit SessionEnd(Messenger &session, QObject *parent = nullptr);
    ~SessionEnd() override;

    bool requested() const { return requested_; }

Q_SIGNALS:
    // The end was asked for: the boxes of the Prompter are answered already; the views close
    // what else holds the session (a dialog open at that moment) as Cancel.
    void ending();

public Q_SLOTS:
    // Ends the session the orderly way as soon as the session allows: now when no box is
    // open and the start-up is over, else right after. Once only.
    void endNow();

private:
    void finish();
    void endAtExit();
    friend void sessionEndAtExit();

    Messenger &session_;
    QSocketNotifier *notifier_ = nullptr;
    bool requested_ = false;
    bool ended_ = false;
};
