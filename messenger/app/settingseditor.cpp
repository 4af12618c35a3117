/*
 * Carries out the settings dialog's actions directly on the live session. Edits write into the
 * session's options and button set. Save stores them and looks for the other users again when
 * something counted as a change. Cancel reloads everything from the files. runModal wraps each
 * showing of the dialog and calls activate() first, which clears the change flag and notes the
 * forward response in force so that save() can compare against it. The diagnostics text and the
 * port fields are rebuilt from the transport on opening and after each port change, and
 * statsChanged tells the views.
 */
#include "settingseditor.h"

#include "common/codec.h"
#include "common/environment.h"
#include "common/product.h"
#include "common/siblingprogram.h"
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/net/datagram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
} // namespace

QString SettingsEditor::caption()
{
    return tr("Vantrell Messenger - Settings");
}
const QString SettingsEditor::frameCaption = QStringLiteral("Vantrell Messenger ");
QString SettingsEditor::transferTitle()
{
    return tr("Settings and Buttons Transfer Utility");
}
QString SettingsEditor::notInstalled()
{
    return tr("  (Utility not Installed)");
}
QString SettingsEditor::transferDescription()
{
    return tr("Exchange Settings, Buttons configuration and Group Configuration with other users.");
}
const QStringList SettingsEditor::fontSizes = {QStringLiteral("8"), QStringLiteral("10"),
                                               QStringLiteral("12"), QStringLiteral("14"),
                                               QStringLiteral("16")};

// The utility's path is fixed once here, but activate() checks again on each opening whether a
// file is there.
SettingsEditor::SettingsEditor(Messenger &session, QObject *parent)
    : QObject(parent), session_(session), transferProgram_(defaultTransferProgram())
{
}

// --- Opening and diagnostics ---

void SettingsEditor::activate()
{
    // Only edits made during this opening count toward the search for other users at Save.
    autoResponseChanged_ = false;
    // Before the statistics go out: the views show the utility with them.
    transferAvailable_ = QFileInfo(transferProgram_).isFile();
    // save() compares the fourth response against this copy, so a changed forward response counts
    // even after a Cancel of the forward-target dialog cleared forwardTargetEdited_.
    forwardResponseAtOpening_ = session_.options().autoResponses[3];
    refreshDiagnostics();
}

void SettingsEditor::refreshDiagnostics()
{
    const Transport &transport = session_.transport();
    listeningPort_ = transport.localListenPort();
    // The listening socket's remote port is the sending port.
    sendingPort_ = transport.remoteSendPort();
    // The error form is chosen only when the status line holds exactly NetworkMonitor's error
    // text.
    localDetails_ =
        diagnostics(Transport::localIp(), Transport::localHostName(), Environment::userName(),
                    transport.listeningState(), transport.sendingState(),
                    session_.status() == NetworkMonitor::networkErrorText());
    Q_EMIT statsChanged();
}

QString SettingsEditor::diagnostics(const QString &localIp, const QString &hostName,
                                    const QString &userName, int listeningState, int sendingState,
                                    bool networkError)
{
    QString lineA;
    QString lineB;
    // The second line carries no trailing line break, so in either form the text ends on it.
    if (networkError) {
        lineA = tr("Network Error:") + kCrLf;
        lineB = tr("No network connection");
    } else {
#ifdef Q_OS_WIN
        lineA = tr("Winsock 1 State: ") + stateName(listeningState, true) + kCrLf;
        lineB = tr("Winsock 2 State: ") + stateName(sendingState, false);
#else
        // Winsock is a Windows thing: a Linux desk names its sockets plainly.
        lineA = tr("Socket 1 state: ") + stateName(listeningState, true) + kCrLf;
        lineB = tr("Socket 2 state: ") + stateName(sendingState, false);
#endif
    }
    // Built from the three version macros, so major 2, minor 4 and patch 1 would give "2.4.1".
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(VT_VERSION_MAJOR)
                                .arg(VT_VERSION_MINOR)
                                .arg(VT_VERSION_PATCH);
    return tr("Version: ") + version + kCrLf + tr("Local IP Address: ") + localIp + kCrLf +
           tr("Local Host Name: ") + hostName + kCrLf + tr("Local User Name: ") + userName + kCrLf +
           lineA + lineB;
}

QString SettingsEditor::stateName(int state, bool listening)
{
    // Only the sending socket names state 1 itself: stateName(1, false) is "Ready", while
    // stateName(1, true) and every other state come from NetworkMonitor::stateName.
    if (state == 1 && !listening)
        return QStringLiteral("Ready");
    return NetworkMonitor::stateName(state);
}

// --- The transfer utility ---

QString SettingsEditor::defaultTransferProgram()
{
    return SiblingProgram::path(QStringLiteral("cfgrelay"));
}

QString SettingsEditor::transferHeading() const
{
    return transferAvailable_ ? transferTitle() : transferTitle() + notInstalled();
}

bool SettingsEditor::transfer()
{
    // The utility works on this copy's files, wherever they live.
    return SiblingProgram::start(transferProgram_, session_.folder());
}

// --- Edits of the options ---

void SettingsEditor::setFlag(bool Options::*flag, bool value)
{
    // A pointer to a bool member lets one setter serve every check box of the dialog.
    session_.options().*flag = value;
    autoResponseChanged_ = true;
}

void SettingsEditor::setFontSize(const QString &text)
{
    session_.options().messageFontSize = text;
    autoResponseChanged_ = true;
}

void SettingsEditor::setResponse(int i, const QString &text)
{
    // Index 3 is the forward response, which changes only through forwardTargetSaved().
    // Out-of-range indices are ignored and leave the flag as it was.
    if (i < 0 || i > 2)
        return;
    session_.options().autoResponses[i] = text;
    autoResponseChanged_ = true;
}

bool SettingsEditor::isWaveFile(const QString &path)
{
    return path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
}

bool SettingsEditor::chooseSoundFile(const QString &path)
{
    if (!isWaveFile(path))
        return false;
    // Stored with the platform's separators, so on Windows "C:/snd/ring.WAV" becomes
    // "C:\snd\ring.WAV".
    session_.options().soundFile = QDir::toNativeSeparators(path);
    autoResponseChanged_ = true;
    return true;
}

// --- The forward target ---

void SettingsEditor::forwardTargetSaved(const QString &forwardResponse,
                                        const QString &forwardTarget)
{
    // This does not set autoResponseChanged_: forwardTargetEdited_ and the comparison in save()
    // make the change count.
    session_.options().autoResponses[3] = forwardResponse;
    session_.options().forwardTarget = forwardTarget;
    forwardTargetEdited_ = true;
    Q_EMIT forwardTargetChanged();
}

bool SettingsEditor::forwardSendsAutoResponseEnabled() const
{
    return !session_.options().forwardTarget.isEmpty();
}

// --- Edits of the button set ---

ButtonSet::Look SettingsEditor::setButtonCaption(int i, const QString &caption)
{
    // The slot is copied, changed and written back whole, and the returned look comes from the
    // edited copy.
    ButtonSet::Slot slot = session_.buttons().slot(i);
    slot.caption = caption;
    session_.buttons().setSlot(i, slot);
    return ButtonSet::editingLook(slot.caption, slot.sendImmediately);
}

void SettingsEditor::setButtonMessage(int i, const QString &message)
{
    ButtonSet::Slot slot = session_.buttons().slot(i);
    slot.message = message;
    session_.buttons().setSlot(i, slot);
}

ButtonSet::Look SettingsEditor::setButtonSendImmediately(int i, bool sendNow)
{
    ButtonSet::Slot slot = session_.buttons().slot(i);
    slot.sendImmediately = sendNow;
    session_.buttons().setSlot(i, slot);
    return ButtonSet::editingLook(slot.caption, slot.sendImmediately);
}

// --- "Change" buttons ---

void SettingsEditor::changeName()
{
    // statsChanged lets the views read the name again; the diagnostics text is not rebuilt.
    session_.askForNewName();
    Q_EMIT statsChanged();
}

void SettingsEditor::changeListeningPort()
{
    // The port fields and the socket states are read again, so the dialog shows the ports now in
    // use.
    session_.monitor().changeListeningPort();
    refreshDiagnostics();
}

void SettingsEditor::changeSendingPort()
{
    session_.monitor().changeSendingPort();
    refreshDiagnostics();
}

// --- Admin ---

bool SettingsEditor::autoClean()
{
    Directory &directory = session_.directory();
    directory.refreshUser();
    const QString usersPath = session_.file(QStringLiteral("users.txt"));
    // The file is rewritten with one line, the own identity and the display name joined by '=' and
    // passed through Codec::upper, which drops every other user.
    const bool written =
        TextFile::writeLines(usersPath, {Codec::upper(directory.ownIdentity() + QLatin1Char('=') +
                                                      session_.options().displayName)});
    // The flag is set and the presence announced even when the write failed, so the next Save
    // still searches for other users.
    autoResponseChanged_ = true;
    session_.announcePresence();
    if (!written)
        tell(tr("The user list could not be cleaned: ") + kCrLf +
             QDir::toNativeSeparators(usersPath));
    return written;
}

bool SettingsEditor::resetAllData()
{
    Transport &transport = session_.transport();
    // The ports, and which sockets were bound, are noted before the close, so that only those
    // sockets are bound again.
    const int listenPort = transport.localListenPort();
    const int sendPort = transport.remoteSendPort();
    const bool listening = transport.listeningState() != 0;
    const bool sending = transport.sendingState() != 0;

    transport.close();
    const Prompter::Answer answer = session_.boxes().hold([this] {
        return session_.boxes().prompter().question(tr("Are you Sure?"), tr("Reset All"), false);
    });
    SocketError err;
    // Both sockets are bound again whatever the answer, and on Yes they are closed again below. A
    // socket that was not bound counts as rebound. When the listening bind fails, bindSending gets
    // no error pointer, so err keeps the listening failure for the message.
    bool rebound = !listening || transport.bindListening(listenPort, &err);
    if (sending && !transport.bindSending(sendPort, rebound ? &err : nullptr))
        rebound = false;

    // On any answer but Yes nothing is deleted, and a failed rebind is shown on the status line
    // and in a box.
    if (answer != Prompter::Answer::Yes) {
        if (!rebound) {
            const QString text = NetworkMonitor::portText(err);
            session_.setStatus(text);
            tell(text);
        }
        refreshDiagnostics();
        return false;
    }

    QStringList notDeleted;
    for (const char *name : {"settings.txt", "users.txt", "buttons.txt", "groups.txt"}) {
        const QString path = session_.file(QLatin1String(name));
        // A file that does not exist counts as deleted; only a file that exists and cannot be
        // removed is listed.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            notDeleted.append(QDir::toNativeSeparators(path));
    }
    transport.close();
    if (!notDeleted.isEmpty())
        tell(tr("These files could not be deleted:") + kCrLf + notDeleted.join(kCrLf));
    tell(tr("Please Restart Vantrell Messenger"));
    transport.close();

    // Nothing may write the files again before the program is gone: no datagram is handled
    // and the monitor rests.
    ending_ = true;
    session_.receiveQueue().setBoxOpen(true);
    session_.monitor().stop();
    session_.quit();
    return true;
}

const Options &SettingsEditor::options() const
{
    return session_.options();
}

const ButtonSet &SettingsEditor::buttons() const
{
    return session_.buttons();
}

int SettingsEditor::runModal(const std::function<int()> &show)
{
    int result = 0;
    {
        // The hold and the pause last only for this block, so both end as soon as the dialog
        // returns.
        ReceiveQueue::BoxHold hold(session_.receiveQueue());
        NetworkMonitor::Pause pause(session_.monitor());
        activate();
        result = show();
    }
    // Reset All set these inside the dialog; they are set again after the hold and the pause have
    // ended, so nothing is handled until the program is gone.
    if (ending_) {
        session_.receiveQueue().setBoxOpen(true);
        session_.monitor().stop();
    }
    return result;
}

// --- Save and Cancel ---

bool SettingsEditor::save()
{
    Messenger &session = session_;
    // The settings file is written first. When that fails the flags are left as they are, so a
    // later successful Save still searches for other users.
    if (!session.saveSettings()) {
        tell(tr("The settings could not be saved:") + kCrLf +
             QDir::toNativeSeparators(SettingsFile::path(session.folder())));
        return false;
    }
    session.log().addSettingsSaved();

    // If a target is saved and the forward-target dialog is then cancelled, forwardTargetEdited_
    // is false, but the fourth response differs from the copy taken at opening, so the change
    // still counts.
    if (forwardTargetEdited_ || session.options().autoResponses[3] != forwardResponseAtOpening_)
        autoResponseChanged_ = true;
    forwardTargetEdited_ = false;
    // The search runs only when an option edit, Auto Clean or a forward change set the flag since
    // the opening.
    if (autoResponseChanged_) {
        session.findOtherUsers();
    }
    autoResponseChanged_ = false;
    // What was saved becomes the new baseline, so a second Save without edits does not search
    // again.
    forwardResponseAtOpening_ = session.options().autoResponses[3];
    // The automatic-response label reads "Auto Respond On: " + the response in use.
    session.autoResponder().toggleAway();

    // The button file is written last. When it fails, the settings are already stored and the
    // flags already cleared.
    if (!session.buttons().saveButtons()) {
        tell(tr("The buttons could not be saved:") + kCrLf +
             QDir::toNativeSeparators(session.buttons().path()));
        return false;
    }
    // The buttons are loaded again from the file just written.
    session.loadButtons();
    return true;
}

LinuxSettings SettingsEditor::linuxSettings() const
{
    return LinuxSettings::load(LinuxSettings::path(session_.folder()));
}

QStringList SettingsEditor::checkLinuxEntries(const QString &targets, const QString &deskPort,
                                              LinuxSettings *out)
{
    QStringList problems;
    LinuxSettings settings;
    settings.extraTargets.clear();
    // Any run of blanks, commas or semicolons separates entries, so "a, b;;c" gives three entries;
    // the pattern is compiled once.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    for (const QString &entry : targets.split(separators, Qt::SkipEmptyParts)) {
        const QString target = LinuxSettings::normalisedTarget(entry);
        // An entry that normalises to nothing is reported with at most its first 64 characters.
        // Entries that normalise to the same target are kept once.
        if (target.isEmpty())
            problems << tr("\"%1\" is not a numeric IPv4 address (a host or a directed "
                           "broadcast such as 192.168.2.255)")
                            .arg(entry.left(64));
        else if (!settings.extraTargets.contains(target))
            settings.extraTargets << target;
    }
    // The count is taken after duplicates are dropped, so repeated addresses do not count against
    // the limit.
    if (settings.extraTargets.size() > LinuxSettings::maxExtraTargets)
        problems << tr("%1 extra targets: at most %2")
                        .arg(settings.extraTargets.size())
                        .arg(LinuxSettings::maxExtraTargets);
    bool ok = false;
    // Blanks around the port are ignored: " 0 " gives 0 (off). "70000", "-1" or an empty field are
    // reported, and deskPort keeps the value of a fresh LinuxSettings.
    const int port = deskPort.trimmed().toInt(&ok);
    if (!ok || port < 0 || port > 65535)
        problems << tr("the desk-to-desk port must be a number from 0 (off) to 65535");
    else
        settings.deskPort = port;
    // out gets the checked settings even when problems were found; the caller decides by the list.
    if (out)
        *out = settings;
    return problems;
}

bool SettingsEditor::saveLinuxSettings(const LinuxSettings &settings)
{
    const QString path = LinuxSettings::path(session_.folder());
    // The extra targets are put into force only after the file was written, so a failed save
    // leaves the running session as it was.
    if (!settings.save(path)) {
        tell(tr("The Linux settings could not be saved:") + kCrLf + QDir::toNativeSeparators(path));
        return false;
    }
    session_.applyLinuxSettings();
    return true;
}

void SettingsEditor::cancel()
{
    // The flags are cleared and the baseline forward response is taken from the reloaded options,
    // so the next Save counts only edits made after this point.
    forwardTargetEdited_ = false;
    autoResponseChanged_ = false;
    session_.reloadSettingsAndUsers();
    session_.loadButtons();
    forwardResponseAtOpening_ = session_.options().autoResponses[3];
    Q_EMIT forwardTargetChanged();
    Q_EMIT statsChanged();
}

// Every problem is reported as a message box through the session's boxes.
void SettingsEditor::tell(const QString &text)
{
    session_.boxes().message(text);
}
