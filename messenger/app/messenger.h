#pragma once
// The session of one messenger run: the sockets and the receive queue, the user directory,
// the message-window slots, the live options, the activity log and the history. It owns the
// parts and wires them; its state is private. The windows never see this class: main.cpp
// hands each the parts it shows and the Session interface. Everything that asks a person
// goes through the Prompter with the receive queue held.
#include "common/clock.h"
#include "common/prompter.h"
#include "messenger/app/autostartentry.h"
#include "messenger/app/networkmonitor.h"
#include "messenger/app/session.h"
#include "messenger/desks/desksession.h"
#include "messenger/messaging/autoresponder.h"
#include "messenger/messaging/inbox.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/messaging/savedmessage.h"
#include "messenger/messaging/sender.h"
#include "messenger/net/boxes.h"
#include "messenger/net/datagram.h"
#include "messenger/net/directory.h"
#include "messenger/net/dispatcher.h"
#include "messenger/net/outbox.h"
#include "messenger/net/receivequeue.h"
#include "messenger/net/transport.h"
#include "messenger/records/activitylog.h"
#include "messenger/records/groups.h"
#include "messenger/records/history.h"
#include "messenger/settings/buttonset.h"
#include "messenger/settings/options.h"
#include "messenger/settings/settingsfile.h"

#include <QDateTime>
#include <QObject>
#include <QSizeF>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class Messenger final : public Session
{
    Q_OBJECT
public:
    // What a start-up ended with.
    enum class StartResult {
        Running,   // all steps done
        NoNetwork, // the network could not be reached: running, the monitor takes over
        PortInUse, // a port was taken: the program ends
    };

    // What a run is built with besides its folder and prompter; each part left empty is the
    // program's own.
    struct Config {
        // The local time.
        Clock clock;
        // "Reset Port" after a transmission when RESETPORTS is on; empty: the network
        // monitor's reset of both sockets.
        std::function<void()> resetPorts;
        // A message that concerns this copy while away; empty: the automatic response.
        std::function<void(const Datagram::Message &)> whileAway;
        // The start-up counts as done from the first (views shown without running it).
        bool startedUp = false;
        // How long after the start-up the status line waits for a colleague's answer before
        // it points to "Check Network..." (noAnswerHint).
        int noAnswerHintMs = 60000;
    };

    // `folder` is the program folder; the run is the program's own, or as `config` says.
    Messenger(const QString &folder, Prompter &prompter, QObject *parent = nullptr);
    Messenger(const QString &folder, Prompter &prompter, Config config, QObject *parent = nullptr);
    ~Messenger() override;

    QString folder() const override { return folder_; }
    QString file(const QString &name) const override;

    // --- The parts, handed to the views and the app layer's helpers ---
    Options &options() { return options_; }
    const Options &options() const { return options_; }
    Transport &transport() { return transport_; }
    ReceiveQueue &receiveQueue() { return receiveQueue_; }
    Outbox &outbox() { return outbox_; }
    Boxes &boxes() { return boxes_; }
    Directory &directory() { return directory_; }
    const Directory &directory() const { return directory_; }
    PopupSlots &popupSlots() { return popupSlots_; }
    const PopupSlots &popupSlots() const { return popupSlots_; }
    ActivityLog &log() { return log_; }
    const ActivityLog &log() const { return log_; }
    History &history() { return history_; }
    const History &history() const { return history_; }
    Dispatcher &dispatcher() { return dispatcher_; }
    NetworkMonitor &monitor() { return monitor_; }
    ButtonSet &buttons() { return buttons_; }
    const ButtonSet &buttons() const { return buttons_; }
    Groups &groups() { return groups_; }
    const Groups &groups() const { return groups_; }
    AutoResponder &autoResponder() { return autoResponder_; }
    Sender &sender() { return sender_; }
    // The desk-to-desk channel; null before the start-up, with desk-port=0, or when it
    // could not start.
    DeskSession *desks() { return desks_.get(); }

    // --- State of the run ---
    // Automatic response on (the responder's switchOn() and switchOff() change it).
    bool away() const { return away_; }
    bool startupComplete() const override { return startupComplete_; }
    int splashProgress() const override { return splashProgress_; }
    void setSplashProgress(int value);
    // The stored history was read (guards the save at exit).
    bool historyLoaded() const { return historyLoaded_; }
    bool silent() const override { return silent_; }
    void setSilent(bool silent) { silent_ = silent; }
    QString status() const override { return statusLine_; }
    // The status line's hint when no other desk has answered a minute after the start-up.
    static QString noAnswerHint();
    // The hint's wait is still running (the start-up done, no answer or hint yet).
    bool waitingForAnswer() const { return noAnswerTimer_.isActive(); }
    void setStatus(const QString &text) override;
    // What the status line says after a start that put the program into the desktop's
    // start-up (the option is on by default, so a first start does): that it will start with
    // the desktop and where to turn that off.
    static QString autoStartNotice();
    bool minimizedToTray() const override { return minimizedToTray_; }
    void setMinimizedToTray(bool minimized) override;
    void mainWindowShown() override;
    // The main window's edges in twips: read from the settings, kept current by the window,
    // stored at every save.
    double windowLeftTwips() const { return winLeftTwips_; }
    double windowTopTwips() const { return winTopTwips_; }
    void setWindowPosition(double leftTwips, double topTwips) override;

    // --- Start and end ---
    // The start-up sequence from the slot lists to the history; `screenTwips` is the
    // screen size for centring the window on the first run.
    StartResult start(const QSizeF &screenTwips = QSizeF(1440 * 13.3, 1440 * 10));
    // The shutdown sequence (the exit dialog's "No"): users and settings saved, the log
    // archived, the sign-off sent, the sockets closed, the history saved.
    void shutdown() override;
    // The end for the update installer: sockets closed, users, settings and history saved,
    // no sign-off; the activity log stays in logtemp.txt and the next start brings it back.
    void endForInstaller();
    // The program ends now, with nothing saved (after "Reset All Data").
    void quit();

    // --- Operations ---
    // Also reads vtmessenger.conf: the extra targets every datagram goes to as well.
    void reloadSettingsAndUsers();
    // Reads vtmessenger.conf alone and puts its extra targets into force.
    void applyLinuxSettings();
    // False when the settings file could not be written (the old file is then left as it was).
    bool saveSettings();
    // Reads the stored history (hist.dat); the start-up does it. The history is saved at the
    // end only when it was read, or when there is none to lose.
    bool loadHistory();
    void announcePresence() { directory_.announce(); }
    // "Find Other Users" (and a settings save that changed the user list's rules): the list
    // is emptied, the settings and known users are read again and the presence announcement
    // goes out, so every copy that answers is listed afresh.
    void findOtherUsers() override;
    // Own-name change: asks for the display name (the current one as default); an empty or
    // blank answer, or Cancel, changes nothing. Otherwise announces the new name and saves
    // the settings.
    void askForNewName();
    // The button set and the groups loaded from their files; a file that could not be
    // read, or is incomplete, is told in a box (not with "/m").
    ButtonSet::LoadResult loadButtons();
    bool loadGroups() override;

    // "Save / Print" and "Copy / Print" over this session (`folder` and `opener` as
    // SavedMessage takes them).
    SavedMessage savedMessage() override { return savedMessage(QString(), {}); }
    SavedMessage savedMessage(const QString &folder, SavedMessage::Opener opener);
    void testSound(const QString &soundFile) override;
    void setSoundOn(bool on) override { options_.playSound = on; }
    // The desktop's start-at-logon entry that every load and save of the settings brings in
    // line with STARTWITHWINDOWS, and the program it starts. None (the default, and what
    // tests get unless they give one) leaves the desktop alone.
    void setAutoStart(std::unique_ptr<AutoStartEntry> entry, const QString &program);
    // Every Send, reply and change of the compose box switches automatic response off.
    void switchAutoResponseOff();

private:
    // Nothing when the start-up goes on with the next step, else how it ends.
    // The steps of `start`: the first run's name and defaults, the binding, the announcement.
    void setUpFirstRun(const QSizeF &screenTwips);
    std::optional<StartResult> bindAtStart();
    std::optional<StartResult> announceAtStart();
    // The desk channel in two steps around the announcement: its port, then the rest.
    void openDeskPort();
    void startDesks();
    std::optional<StartResult> handleStartupError(const SocketError &err, bool listening);
    StartResult stopWithoutNetwork(const SocketError &err);
    void reportNoNetwork(const SocketError &err);
    void saveHistory();
    void saveUsers();
    void clearLog();
    // Broadcasts one datagram through the outbox (the directory's announcements and replies).
    void broadcast(const QString &text);
    AutoStartEntry::Change applyAutoStart();
    void noticeDesk(const QString &datagram);
    void showNoAnswerHint();

    // The parts take the others by reference and keep them; none uses another while it is
    // built, so their order here does not matter. The constructor wires them.
    Options options_;
    bool away_ = false;
    Transport transport_;       // the sockets
    ReceiveQueue receiveQueue_; // between the sockets and the dispatcher, paced and held
    Outbox outbox_;
    Boxes boxes_;
    Directory directory_;
    PopupSlots popupSlots_;
    ActivityLog log_;
    History history_;
    Inbox inbox_;
    Dispatcher dispatcher_;
    NetworkMonitor monitor_; // the probe timer, the port changes and "Reset Port"
    ButtonSet buttons_;
    Groups groups_;
    AutoResponder autoResponder_;
    Sender sender_;

    bool startupComplete_ = false;
    int splashProgress_ = 0;
    bool cacheCleared_ = false;
    bool historyLoaded_ = false;
    bool autoStartWrittenAtStart_ = false;
    bool silent_ = false;
    QString statusLine_;
    bool minimizedToTray_ = false;
    double winLeftTwips_ = 0;
    double winTopTwips_ = 0;
    std::function<void()> resetPorts_;
    std::function<void(const Datagram::Message &)> whileAway_;
    std::unique_ptr<AutoStartEntry> autostartEntry_;
    QString autostartProgram_;
    QTimer noAnswerTimer_;
    bool deskAnswered_ = false; // another desk's presence arrived in this run

    QString folder_;
    Prompter &prompter_;
    Clock clock_;
    // Last: it takes the parts above by reference and is gone before them.
    std::unique_ptr<DeskSession> desks_;
};
