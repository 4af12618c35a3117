#include "messenger.h"

#include "common/codec.h"
#include "common/environment.h"
#include "common/processes.h"
#include "common/product.h"
#include "common/text.h"
#include "messenger/net/usersfile.h"

#include <QDir>
#include <QFile>

namespace
{
} // namespace

Messenger::Messenger(const QString &folder, Prompter &prompter, Clock clock, QObject *parent)
    : QObject(parent), outbox(transport), boxes(receiveQueue, prompter), directory(options),
      popupSlots(clock), log(folder, clock), history(),
      inbox(options, directory, log, popupSlots, history, clock),
      dispatcher(receiveQueue, directory, options), monitor(*this), buttons(folder),
      groups(folder, directory),
      autoResponder(options, away, directory, popupSlots, history, outbox, clock),
      sender(outbox, boxes, directory, options, away, popupSlots, log, history, clock),
      folder_(folder), prompter_(prompter), clock_(std::move(clock))
{
    // The parts only keep references while they are built; every connection is made here,
    // once all of them exist.
    connect(&transport, &Transport::datagramReceived, &receiveQueue, &ReceiveQueue::arrive);
    connect(&receiveQueue, &ReceiveQueue::tick, &dispatcher, &Dispatcher::tick);
    receiveQueue.setArrivalFilter(
        [this](const QString &datagram) { return dispatcher.wanted(datagram); });
    connect(&transport, &Transport::statusText, this, &Messenger::setStatus);
    connect(&dispatcher, &Dispatcher::messageForMe, this, [this](const Datagram::Message &m) {
        if (away)
            handleAway(m);
        else
            inbox.show(m);
    });
    connect(&dispatcher, &Dispatcher::messageHandled, this, &Messenger::clearLog);
    connect(&inbox, &Inbox::playSound, this, &Messenger::playSound);
    connect(&inbox, &Inbox::popupFilled, this, &Messenger::popupFilled);
    connect(&directory, &Directory::send, this, [this](const QString &text) { broadcast(text); });
    connect(&directory, &Directory::statusText, this, &Messenger::setStatus);
    connect(&directory, &Directory::directoryGrew, this, &Messenger::saveUsers);
    connect(&directory, &Directory::allusersChanged, &sender, &Sender::usersChanged);
    connect(&sender, &Sender::statusText, this, &Messenger::setStatus);
    connect(&sender, &Sender::autoResponseOffRequested, this, &Messenger::switchAutoResponseOff);
    connect(&sender, &Sender::resetPortsRequested, this, [this] {
        if (resetPortsHook)
            resetPortsHook();
    });
    resetPortsHook = [this] { monitor.resetPorts(); };
    awayHandler = [this](const Datagram::Message &message) { autoResponder.handle(message); };
    // The send routines take the groups from the group file as the main window lists them.
    connect(&groups, &Groups::mainListChanged, this,
            [this] { sender.groupList = groups.mainList; });
    sender.groupMembers = [this](int slot) {
        return slot >= 0 && slot < Groups::SlotCount ? groups.group[std::size_t(slot)]
                                                     : QStringList();
    };
}

Messenger::~Messenger() = default;

QString Messenger::file(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

QDateTime Messenger::now() const
{
    return clock_.now();
}

void Messenger::setSplashProgress(int value)
{
    splashProgress = value;
    Q_EMIT splashProgressChanged(value);
}

void Messenger::setStatus(const QString &text)
{
    statustext = text;
    Q_EMIT statusChanged(text);
}

void Messenger::switchAutoResponseOff()
{
    // Clears `away` and runs the display update (notice, tray look and menu).
    autoResponder.switchOff();
    Q_EMIT autoResponseSwitchedOff();
}

bool Messenger::broadcast(const QString &text, SocketError *err)
{
    return outbox.broadcast(text, err);
}

SavedMessage Messenger::savedMessage(const QString &folder, SavedMessage::Opener opener)
{
    return SavedMessage(boxes, options, directory, popupSlots, clock_, folder, std::move(opener));
}

Messenger::StartResult Messenger::start(const QSizeF &screenTwips)
{
    setSplashProgress(20);
    popupSlots.popupcount();
    loadbuttons();
    if (!QFile::exists(SettingsFile::path(folder_)))
        setUpFirstRun(screenTwips);

    setSplashProgress(50);
    log.recoverUnfinished();
    setSplashProgress(55);
    reloadSettingsAndUsers();
#ifdef Q_OS_WIN
    // A start-menu shortcut of an old installation gives way to the Run-key entry, which the
    // next load or save writes.
    const QString shortcut = qEnvironmentVariable("USERPROFILE") +
                             QStringLiteral("\\Start Menu\\Programs\\Startup\\Tovik IM.lnk");
    if (QFile::exists(shortcut) && QFile::remove(shortcut))
        options.autostartup = true;
#endif
    setSplashProgress(60);
    loadgroups();
    setSplashProgress(70);
    if (const auto stop = bindAtStart())
        return *stop;
    setSplashProgress(100);

    log.addStartMark();
    clearLog();
    if (const auto stop = announceAtStart())
        return *stop;

    historyLoaded = history.load(file(QStringLiteral("hist.dat")));
    monitor.start();
    startupComplete = true;
    setSplashProgress(15);
    return StartResult::Running;
}

// First run: ask for the display name and write the defaults, the window centred.
void Messenger::setUpFirstRun(const QSizeF &screenTwips)
{
    setSplashProgress(30);
    QString answer;
    const bool given = withBox([&] {
        return prompter_.input(QStringLiteral("Please enter your name:") + kCrLf,
                               QStringLiteral("Vantrell Messenger Setup"), Environment::userName(),
                               &answer);
    });
    options.friendlyname = given ? Codec::upper(answer) : QString();
    directory.refreshUser();
    setSplashProgress(40);
    const double left = (screenTwips.width() - SettingsFile::MainWindowWidth) / 2;
    const double top = (screenTwips.height() - SettingsFile::MainWindowHeight) / 2;
    SettingsFile::writeDefaults(SettingsFile::path(folder_), options.friendlyname, folder_, left,
                                top);
}

// A taken port ends the program, anything else stops or skips as it must.
std::optional<Messenger::StartResult> Messenger::bindAtStart()
{
    SocketError err;
    if (!transport.bindListening(options.listenPort, &err)) {
        if (const auto stop = handleStartupError(err, true))
            return stop;
    }
    setSplashProgress(80);
    if (!transport.bindSending(options.sendPort, &err)) {
        if (const auto stop = handleStartupError(err, false))
            return stop;
    }
    return std::nullopt;
}

// Announces twice when nobody answered the first time (the replies of the first are still
// queued, held by the box, so the list is empty unless filled from before).
std::optional<Messenger::StartResult> Messenger::announceAtStart()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        outbox.clearLastError();
        receiveQueue.withBoxOpen([this] { directory.announce(); });
        if (outbox.lastError().number != 0) {
            if (outbox.lastError().number == Transport::noRouteNumber)
                return stopWithoutNetwork(outbox.lastError());
            break;
        }
        if (!directory.allusers.isEmpty())
            break;
    }
    return std::nullopt;
}

Messenger::StartResult Messenger::stopWithoutNetwork(const SocketError &err)
{
    reportNoNetwork(err);
    // The steps after this one are skipped, but the stored history is still read (or this
    // run's messages could not be saved at exit without losing it) and the start-up counts
    // as complete, as the program runs on and the monitor takes over.
    historyLoaded = history.load(file(QStringLiteral("hist.dat")));
    startupComplete = true;
    setSplashProgress(15);
    return StartResult::NoNetwork;
}

std::optional<Messenger::StartResult> Messenger::handleStartupError(const SocketError &err,
                                                                    bool listening)
{
    if (err.number == Transport::addressInUseNumber) {
        SocketError taken = err;
        if (!taken.port)
            taken.port = listening ? options.listenPort : options.sendPort;
        NetworkMonitor::Pause pause(monitor);
        if (!silent)
            withBox([&] { prompter_.message(NetworkMonitor::portText(taken), Product::caption); });
        // The log of a run that did not end cleanly was taken out of logtemp.txt before the
        // binding; ending now without writing it back would lose it.
        if (!log.lstMessages().isEmpty())
            clearLog();
        Q_EMIT quitRequested();
        return StartResult::PortInUse;
    }
    if (err.number == Transport::noRouteNumber)
        return stopWithoutNetwork(err);
    // Any other failure skips the step.
    return std::nullopt;
}

void Messenger::reportNoNetwork(const SocketError &err)
{
    setStatus(QStringLiteral("Network Error"));
    log.addNetworkError(err.description);
    clearLog();
    // The monitor takes over from here; it only rests while the box is open.
    monitor.start();
    NetworkMonitor::Pause pause(monitor);
    if (!silent)
        withBox(
            [&] { prompter_.message(QStringLiteral("No Network Connection."), Product::caption); });
}

void Messenger::shutdown()
{
    // Hold the queue for good: a datagram handled after the archive would write logtemp.txt
    // again, or answer presence through a socket that is closed below.
    receiveQueue.setBoxOpen(true);
    // No probe may re-open a socket after the sign-off.
    monitor.stop();
    saveUsers();
    log.archiveAtExit();
    outbox.clearLastError();
    directory.signOff();
    if (outbox.lastError().number == Transport::addressInUseNumber) {
        // The sending port was taken from under this copy: the end is abandoned and the
        // program runs on, its users, settings and log already saved.
        receiveQueue.setBoxOpen(false);
        monitor.start();
        Q_EMIT shutdownAbandoned();
        return;
    }
    // Any other failure of the sign-off ends the program all the same, but not before the
    // history is saved: skipping that would lose this run's messages.
    transport.close();
    saveHistory();
    Q_EMIT quitRequested();
}

void Messenger::endForInstaller()
{
    receiveQueue.setBoxOpen(true);
    monitor.stop();
    transport.close();
    saveUsers();
    // This run's messages are kept, as at every exit.
    saveHistory();
    Q_EMIT quitRequested();
}

void Messenger::saveHistory()
{
    // A run that never read the stored history must not replace it with an empty one.
    if (historyLoaded || !QFile::exists(file(QStringLiteral("hist.dat"))))
        history.save(file(QStringLiteral("hist.dat")));
}

void Messenger::reloadSettingsAndUsers()
{
    const SettingsFile::LoadResult result =
        SettingsFile::load(SettingsFile::path(folder_), options, !startupComplete);
    if (result.windowLeft)
        winLeftTwips = *result.windowLeft;
    if (result.windowTop)
        winTopTwips = *result.windowTop;
    winLeftTwips = qMax(0.0, winLeftTwips);
    winTopTwips = qMax(0.0, winTopTwips);
    Q_EMIT optionsApplied(result);
    applyAutoStart();
    UsersFile(folder_).load(directory, cachecleared);
}

void Messenger::saveUsers()
{
    UsersFile(folder_).save(directory);
    saveSettings();
}

bool Messenger::saveSettings()
{
    const bool saved =
        SettingsFile::save(SettingsFile::path(folder_), options, winLeftTwips, winTopTwips);
    Q_EMIT settingsSaved();
    applyAutoStart();
    Processes::KillProcess(QStringLiteral("tovikwatchdog.exe"));
    return saved;
}

AutoStartEntry::Change Messenger::applyAutoStart()
{
    if (!autostartEntry)
        return AutoStartEntry::Change::None;
    const AutoStartEntry::Change change =
        autostartEntry->apply(options.autostartup, autostartProgram);
    // Nothing waits for the entry: the option stays as chosen and the next load or save
    // tries again; the failure is only noted.
    if (change == AutoStartEntry::Change::Failed)
        qWarning("vtmessenger: the start-at-logon entry %s could not be changed",
                 qPrintable(autostartEntry->location()));
    return change;
}

void Messenger::askForNewName()
{
    QString answer;
    const bool given = withBox([&] {
        return prompter_.input(QStringLiteral("Please enter your name:") + kCrLf,
                               QStringLiteral("Change your Vantrell Messenger Name"),
                               options.friendlyname, &answer);
    });
    // A name of blanks only would show as nobody in every list.
    if (!given || answer.trimmed().isEmpty())
        return;
    // A line break would make every copy drop the announcement as malformed.
    answer.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    options.friendlyname = Codec::upper(answer);
    directory.refreshUser();
    directory.announce();
    saveSettings();
}

ButtonSet::LoadResult Messenger::loadbuttons()
{
    const ButtonSet::LoadResult result = buttons.loadbuttons();
    Q_EMIT buttonsLoaded();
    QString problem;
    if (result.status == ButtonSet::LoadResult::Status::ReadFailed)
        problem = QStringLiteral("The quick-send button file could not be read:") + kCrLf +
                  buttons.path();
    else if (result.status == ButtonSet::LoadResult::Status::Incomplete)
        problem = QStringLiteral("The quick-send button file is incomplete: ") +
                  QString::number(result.recordsRead) + QStringLiteral(" of ") +
                  QString::number(ButtonSet::SlotCount) +
                  QStringLiteral(" buttons could be read; the others are empty.") + kCrLf +
                  buttons.path();
    else if (result.defaultsNotWritten)
        problem = QStringLiteral("The quick-send button file could not be created:") + kCrLf +
                  buttons.path();
    if (!problem.isEmpty() && !silent)
        withBox([&] { prompter_.message(problem, Product::caption); });
    return result;
}

bool Messenger::loadgroups()
{
    const bool ok = groups.loadGroups();
    if (!ok && !silent)
        withBox([&] {
            prompter_.message(QStringLiteral("The group file could not be read or created:") +
                                  kCrLf + groups.path(),
                              Product::caption);
        });
    return ok;
}

void Messenger::findOtherUsers()
{
    directory.clearList();
    reloadSettingsAndUsers();
    announcePresence();
}

void Messenger::clearLog()
{
    log.clearLog();
}

void Messenger::handleAway(const Datagram::Message &message)
{
    if (awayHandler)
        awayHandler(message);
}
