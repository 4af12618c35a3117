#pragma once
// The logic of the settings dialog: its `autoResponseChanged` and `forwardTargetEdited` flags, Save
// and Cancel, the diagnostics, the "Change" buttons, the Admin tab's actions and the rules for the
// sound file and the forward target. There is no copy of the options here: edits go straight into
// the session's live options and button set, and Cancel puts the stored ones back from the
// files. The dialog widget is a view over this class and owns no state of its own.
//
// Rules of the dialog:
// - Coming back from the forward-target dialog does not clear `autoResponseChanged`: a check box
//   ticked before choosing (or cancelling) a target still takes effect at Save.
// - A forward target that differs from the one in force when the dialog was opened counts
//   as a change at Save, even when a later Cancel of the forward-target dialog cleared
//   `forwardTargetEdited`; otherwise the new target is stored but its menu entry never follows.
// - Save that cannot write the settings file or the button file says so in a box, keeps
//   every edit (nothing is re-read from the old file) and leaves the dialog open.
// - Reset All closes both sockets while "Are you Sure?" is open and, after No, binds again
//   only those that were bound. A file that cannot be deleted is named before the restart
//   message instead of being passed over.
#include "messenger/settings/buttonset.h"
#include "messenger/settings/linuxsettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Messenger;
struct Options;

class SettingsEditor final : public QObject
{
    Q_OBJECT
public:
    static QString caption();             // "Vantrell Messenger - Settings"
    static const QString frameCaption;    // "Vantrell Messenger " (the diagnostics frame)
    static QString transferTitle();       // "Settings and Buttons Transfer Utility"
    static QString notInstalled();        // "  (Utility not Installed)"
    static QString transferDescription(); // "Exchange Settings, Buttons configuration ..."
    static const QStringList fontSizes;   // "8", "10", "12", "14", "16"

    // `session` owns the live options and button set; it must outlive the editor.
    explicit SettingsEditor(Messenger &session, QObject *parent = nullptr);

    // What the dialog shows: the live options and button set.
    const Options &options() const;
    const ButtonSet &buttons() const;
    bool autoResponseChanged() const { return autoResponseChanged_; }
    bool forwardTargetEdited() const { return forwardTargetEdited_; }

    // --- Opening and diagnostics ---
    // Runs the dialog (`show` fills and executes it) with the receive queue held and the
    // network monitor paused, after activate(). When Reset All ended the program, the queue
    // stays held and the monitor stopped: nothing may touch the files again.
    int runModal(const std::function<int()> &show);
    // Every opening: refresh the diagnostics, clear `autoResponseChanged`, look for the transfer
    // utility. The forward target in force is noted (see the class comment).
    void activate();
    // `refreshDiagnostics`: the port fields and the diagnostics text from the sockets and status
    // line.
    void refreshDiagnostics();
    QString localDetails() const { return localDetails_; }
    int listeningPort() const { return listeningPort_; }
    int sendingPort() const { return sendingPort_; }
    // The diagnostics text: version, address, host and user, then the two socket states,
    // or "Network Error:" and "No network connection" while the status line says so.
    static QString diagnostics(const QString &localIp, const QString &hostName,
                               const QString &userName, int listeningState, int sendingState,
                               bool networkError);
    // A socket state number as the diagnostics name it; the sending socket's bound state is
    // "Ready", the listening socket's "Listening".
    static QString stateName(int state, bool listening);

    // --- The transfer utility ---
    // "cfgrelay" ("cfgrelay.exe" on Windows) next to the running program.
    static QString defaultTransferProgram();
    QString transferProgram() const { return transferProgram_; }
    void setTransferProgram(const QString &path) { transferProgram_ = path; }
    // As found by the last activation.
    bool transferAvailable() const { return transferAvailable_; }
    // The Admin tab's heading, with "  (Utility not Installed)" when it is missing.
    QString transferHeading() const;
    // "Transfer": starts the utility detached, in the program folder, passing the folder on.
    // False when it could not be started (the dialog ignores that, as the program did).
    [[nodiscard]] bool transfer();

    // --- Edits of the options; each sets `autoResponseChanged` ---
    void setFlag(bool Options::*flag, bool value);
    void setFontSize(const QString &text);
    // Automatic response text i, 0..2.
    void setResponse(int i, const QString &text);
    // The sound file chosen in the file dialog: taken only when the name ends in ".wav" (any
    // letter case); anything else, an empty choice included, is ignored. True when taken.
    bool chooseSoundFile(const QString &path);
    static bool isWaveFile(const QString &path);

    // --- The forward target ---
    // The forward-target dialog's Save wrote the fourth response and the target label.
    void forwardTargetSaved(const QString &forwardResponse, const QString &forwardTarget);
    // Its Cancel.
    void forwardTargetCancelled() { forwardTargetEdited_ = false; }
    // "When forwarding, send Auto Response to orig. sender as well." is usable only with a
    // target set.
    bool forwardSendsAutoResponseEnabled() const;

    // --- Edits of the button set (they do not set `autoResponseChanged`) ---
    // Each returns the row's look now (the live colouring of a dialog row).
    ButtonSet::Look setButtonCaption(int i, const QString &caption);
    void setButtonMessage(int i, const QString &message);
    ButtonSet::Look setButtonSendImmediately(int i, bool sendNow);

    // --- "Change" buttons; they store the settings at once ---
    void changeName();          // `askForNewName`, then the name field follows
    void changeListeningPort(); // `changeListeningPort`, then `refreshDiagnostics`
    void changeSendingPort();   // `changeSendingPort`, then `refreshDiagnostics`

    // --- Admin ---
    // "Auto Clean": users.txt keeps only the own entry, `autoResponseChanged` is set, a probe goes
    // out. False (told in a box) when the file could not be written.
    bool autoClean();
    // "Reset All Data". True when the answer was Yes: the data files are gone and the
    // program is ending (Messenger::quitRequested was emitted).
    bool resetAllData();
    bool ending() const { return ending_; }

    // --- Save and Cancel ---
    // True when all was stored and the dialog may hide; false when a file could not be
    // written (told in a box; the edits are kept and the dialog stays open).
    bool save();
    void cancel();

    // --- The Linux tab: vtmessenger.conf, which the Windows copies never read ---
    // The file's settings as the tab shows them.
    LinuxSettings linuxSettings() const;
    // The tab's entries checked: targets separated by line breaks, commas or blanks, and the
    // desk-to-desk port. `out` gets what can be stored; the problems are listed, one a line,
    // and nothing may be stored while there are any.
    static QStringList checkLinuxEntries(const QString &targets, const QString &deskPort,
                                         LinuxSettings *out);
    // Writes `settings` into vtmessenger.conf (its other keys kept) and puts the extra
    // targets into force. False (told in a box) when the file cannot be written.
    bool saveLinuxSettings(const LinuxSettings &settings);

Q_SIGNALS:
    // The diagnostics, the ports or the name changed.
    void statsChanged();
    // The forward target changed (`forwardTarget`, and so the enabled state of
    // `forwardSendsAutoResponse`).
    void forwardTargetChanged();

private:
    void tell(const QString &text);

    Messenger &session_;
    bool autoResponseChanged_ = false;
    bool forwardTargetEdited_ = false;
    bool ending_ = false;
    bool transferAvailable_ = false;
    QString transferProgram_;
    QString localDetails_;
    int listeningPort_ = 0;
    int sendingPort_ = 0;
    QString forwardResponseAtOpening_;
};
