#include "messenger.h"

#include "common/codec.h"
#include "common/environment.h"
#include "common/processes.h"
#include "common/product.h"
#include "common/text.h"
#include "messenger/net/usersfile.h"
#include "messenger/settings/linuxsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

Messenger::Messenger(const QString &folder, Prompter &prompter, QObject *parent)
    : Messenger(folder, prompter, Config(), parent)
{
}

Messenger::Messenger(const QString &folder, Prompter &prompter, Config config, QObject *parent)
    : Session(parent), outbox_(transport_), boxes_(receiveQueue_, prompter), directory_(options_),
      popupSlots_(config.clock), log_(folder, config.clock), history_(),
      inbox_(options_, directory_, log_, popupSlots_, history_, config.clock),
      dispatcher_(receiveQueue_, directory_, options_),
      monitor_(
          {transport_, outbox_, directory_, options_, log_, boxes_, statusLine_, minimizedToTray_}),
      buttons_(folder), groups_(folder, directory_),
      autoResponder_(options_, away_, directory_, popupSlots_, history_, outbox_, config.clock),
      sender_(outbox_, boxes_, directory_, options_, away_, popupSlots_, log_, history_,
              config.clock),
      startupComplete_(config.startedUp), resetPorts_(std::move(config.resetPorts)),
      whileAway_(std::move(config.whileAway)), folder_(folder), prompter_(prompter),
      clock_(std::move(config.clock))
{
    if (!resetPorts_)
        resetPorts_ = [this] { monitor_.resetPorts(); };
    if (!whileAway_)
        whileAway_ = [this](const Datagram::Message &message) { autoResponder_.handle(message); };

    // The parts only keep references while they are built; every connection is made here,
    // once all of them exist.
    connect(&transport_, &Transport::datagramReceived, &receiveQueue_, &ReceiveQueue::arrive);
    connect(&receiveQueue_, &ReceiveQueue::tick, &dispatcher_, &Dispatcher::tick);
    receiveQueue_.setArrivalFilter(
        [this](const QString &datagram) { return dispatcher_.wanted(datagram); });
    connect(&transport_, &Transport::statusText, this, &Messenger::setStatus);
    connect(&transport_, &Transport::datagramReceived, this, &Messenger::noticeDesk);
    noAnswerTimer_.setSingleShot(true);
    noAnswerTimer_.setInterval(config.noAnswerHintMs);
    connect(&noAnswerTimer_, &QTimer::timeout, this, &Messenger::showNoAnswerHint);
    connect(&monitor_, &NetworkMonitor::statusText, this, &Messenger::setStatus);
    // A port changed in the settings is kept at once.
    connect(&monitor_, &NetworkMonitor::portsChanged, this, [this] { saveSettings(); });
    connect(&receiveQueue_, &ReceiveQueue::trafficChanged, this, &Messenger::trafficChanged);
    connect(&dispatcher_, &Dispatcher::messageForMe, this, [this](const Datagram::Message &m) {
        if (away_)
            whileAway_(m);
        else
            inbox_.show(m);
    });
    connect(&dispatcher_, &Dispatcher::messageHandled, this, &Messenger::clearLog);
    connect(&inbox_, &Inbox::playSound, this, &Messenger::playSound);
    connect(&inbox_, &Inbox::popupFilled, this, &Messenger::popupFilled);
    connect(&directory_, &Directory::send, this, [this](const QString &text) { broadcast(text); });
    connect(&directory_, &Directory::statusText, this, &Messenger::setStatus);
    connect(&directory_, &Directory::directoryGrew, this, &Messenger::saveUsers);
    connect(&directory_, &Directory::visibleUsersChanged, &sender_, &Sender::usersChanged);
    connect(&sender_, &Sender::statusText, this, &Messenger::setStatus);
    // A hint for the person, which must not take the place of the network monitor's state.
    connect(&sender_, &Sender::noRecipientChosen, this, [this] {
        if (statusLine_ != NetworkMonitor::networkErrorText())
            setStatus(Sender::noRecipientText());
    });
    connect(&sender_, &Sender::autoResponseOffRequested, this, &Messenger::switchAutoResponseOff);
    connect(&sender_, &Sender::resetPortsRequested, this, [this] { resetPorts_(); });
    // The send routines take the groups from the group file as the main window lists them.
    connect(&groups_, &Groups::mainListChanged, this,
            [this] { sender_.setGroupList(groups_.mainList()); });
    sender_.setGroupMembers([this](int slot) { return groups_.members(slot); });
}

Messenger::~Messenger() = default;

QString Messenger::file(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

void Messenger::setSplashProgress(int value)
{
    splashProgress_ = value;
    Q_EMIT splashProgressChanged(value);
}

void Messenger::setStatus(const QString &text)
{
    statusLine_ = text;
    Q_EMIT statusChanged(text);
    // The monitor's next tick puts the state back on the status line.
    monitor_.wake();
}

void Messenger::setMinimizedToTray(bool minimized)
{
    minimizedToTray_ = minimized;
    // While in the tray, every tick of the monitor keeps the main window hidden.
    monitor_.wake();
}

void Messenger::mainWindowShown()
{
    monitor_.wake();
}

void Messenger::setWindowPosition(double leftTwips, double topTwips)
{
    winLeftTwips_ = leftTwips;
    winTopTwips_ = topTwips;
}

void Messenger::testSound(const QString &soundFile)
{
    Q_EMIT soundTestRequested(soundFile);
}

void Messenger::setAutoStart(std::unique_ptr<AutoStartEntry> entry, const QString &program)
{
    autostartEntry_ = std::move(entry);
    autostartProgram_ = program;
}

void Messenger::quit()
{
    Q_EMIT quitRequested();
}

void Messenger::switchAutoResponseOff()
{
    // Clears `away` and runs the display update (notice, tray look and menu).
    autoResponder_.switchOff();
    Q_EMIT autoResponseSwitchedOff();
}

void Messenger::broadcast(const QString &text)
{
    outbox_.broadcast(text);
}

SavedMessage Messenger::savedMessage(const QString &folder, SavedMessage::Opener opener)
{
    return SavedMessage(boxes_, options_, directory_, popupSlots_, clock_, folder,
                        std::move(opener));
}

Messenger::StartResult Messenger::start(const QSizeF &screenTwips)
{
    setSplashProgress(20);
    popupSlots_.countFree();
    loadButtons();

    if (!QFile::exists(SettingsFile::path(folder_)))
        setUpFirstRun(screenTwips);

    setSplashProgress(50);
    log_.recoverUnfinished();
    setSplashProgress(55);
    reloadSettingsAndUsers();
#ifdef Q_OS_WIN
    // A start-menu shortcut of an old installation gives way to the Run-key entry, which the
    // next load or save writes.
    const QString shortcut = qEnvironmentVariable("USERPROFILE") +
                             QStringLiteral("\\Start Menu\\Programs\\Startup\\Tovik IM.lnk");
    if (QFile::exists(shortcut) && QFile::remove(shortcut))
        options_.startWithDesktop = true;
#endif
    setSplashProgress(60);
    loadGroups();
    setSplashProgress(70);

    if (const auto stop = bindAtStart())
        return *stop;
    setSplashProgress(100);

    // The desk port is open before the announcement: colleagues that hear it try it at once,
    // and their connections wait there until the channel runs.
    openDeskPort();
    // The announcement goes out before the log is written and before the desk keys are read:
    // writing waits for the disk (each file is synced before it replaces the old one), the
    // keys load the TLS library, and a first start makes and writes them; all of it would
    // hold up the copy's first word to the office. The channel runs, and the log with this
    // start's mark is written, before the start counts as complete.
    log_.addStartMark();
    const auto stop = announceAtStart();
    startDesks();
    clearLog();
    if (stop)
        return *stop;

    loadHistory();
    monitor_.start();
    noAnswerTimer_.start();
    startupComplete_ = true;
    setSplashProgress(15);
    // Nobody asked for it: the person learns it here rather than at the next login.
    if (autoStartWrittenAtStart_)
        setStatus(autoStartNotice());
    return StartResult::Running;
}

QString Messenger::autoStartNotice()
{
    return tr("Starts with the desktop from now on: Settings, \"Start with the desktop\" turns "
              "it off.");
}

void Messenger::openDeskPort()
{
    // What the file could not give was reported when the settings were applied.
    const LinuxSettings conf = LinuxSettings::load(LinuxSettings::path(folder_));
    if (conf.deskPort == 0 || desks_)
        return;
    FileLimits limits;
    limits.perFile = conf.maxFileMb * 1024 * 1024;
    limits.perOffer = conf.maxOfferMb * 1024 * 1024;
    limits.filesPerOffer = conf.maxFiles;
    desks_ = std::make_unique<DeskSession>(
        folder_, static_cast<quint16>(conf.deskPort), conf.passphrase,
        DeskSession::Parts{transport_, outbox_, receiveQueue_, directory_, boxes_, log_}, limits);
    connect(desks_.get(), &DeskSession::statusText, this, &Messenger::setStatus);
    if (!desks_->openPort())
        desks_.reset();
}

void Messenger::startDesks()
{
    if (desks_ && !desks_->start())
        desks_.reset();
}

// First run: ask for the display name and write the defaults, the window centred.
void Messenger::setUpFirstRun(const QSizeF &screenTwips)
{
    setSplashProgress(30);
    QString answer;
    const bool given = boxes_.hold([&] {
        return prompter_.input(tr("Please enter your name:") + kCrLf,
                               tr("Vantrell Messenger Setup"), Environment::userName(), &answer);
    });
    options_.displayName = given ? Codec::upper(answer) : QString();
    directory_.refreshUser();
    setSplashProgress(40);
    const double left = (screenTwips.width() - SettingsFile::MainWindowWidth) / 2;
    const double top = (screenTwips.height() - SettingsFile::MainWindowHeight) / 2;
    SettingsFile::writeDefaults(SettingsFile::path(folder_), options_.displayName, folder_, left,
                                top);
}

// A taken port ends the program, anything else stops or skips as it must.
std::optional<Messenger::StartResult> Messenger::bindAtStart()
{
    SocketError err;
    if (!transport_.bindListening(options_.listenPort, &err)) {
        if (const auto stop = handleStartupError(err, true))
            return stop;
    }
    setSplashProgress(80);
    if (!transport_.bindSending(options_.sendPort, &err)) {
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
        outbox_.clearLastError();
        receiveQueue_.withBoxOpen([this] { directory_.announce(); });
        if (outbox_.lastError().number != 0) {
            if (outbox_.lastError().number == Transport::noRouteNumber)
                return stopWithoutNetwork(outbox_.lastError());
            break;
        }
        if (!directory_.visibleUsers().isEmpty())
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
    loadHistory();
    startupComplete_ = true;
    setSplashProgress(15);
    return StartResult::NoNetwork;
}

std::optional<Messenger::StartResult> Messenger::handleStartupError(const SocketError &err,
                                                                    bool listening)
{
    if (err.number == Transport::addressInUseNumber) {
        SocketError taken = err;
        if (!taken.port)
            taken.port = listening ? options_.listenPort : options_.sendPort;
        NetworkMonitor::Pause pause(monitor_);
        if (!silent_)
            boxes_.message(NetworkMonitor::portText(taken));
        // The log of a run that did not end cleanly was taken out of logtemp.txt before the
        // binding; ending now without writing it back would lose it.
        if (!log_.entries().isEmpty())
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
    setStatus(QCoreApplication::translate("Status", "Network Error"));
    log_.addNetworkError(err.description);
    clearLog();
    // The monitor takes over from here; it only rests while the box is open.
    monitor_.start();
    NetworkMonitor::Pause pause(monitor_);
    if (!silent_)
        boxes_.message(tr("No Network Connection."));
}

void Messenger::shutdown()
{
    // Hold the queue for good: a datagram handled after the archive would write logtemp.txt
    // again, or answer presence through a socket that is closed below.
    receiveQueue_.setBoxOpen(true);
    // No probe may re-open a socket after the sign-off.
    monitor_.stop();
    saveUsers();
    log_.archiveAtExit();
    outbox_.clearLastError();
    directory_.signOff();
    if (outbox_.lastError().number == Transport::addressInUseNumber) {
        // The sending port was taken from under this copy: the end is abandoned and the
        // program runs on, its users, settings and log already saved.
        receiveQueue_.setBoxOpen(false);
        monitor_.start();
        Q_EMIT shutdownAbandoned();
        return;
    }
    // Any other failure of the sign-off ends the program all the same, but not before the
    // history is saved: skipping that would lose this run's messages.
    transport_.close();
    saveHistory();
    Q_EMIT quitRequested();
}

void Messenger::endForInstaller()
{
    receiveQueue_.setBoxOpen(true);
    monitor_.stop();
    transport_.close();
    saveUsers();
    // This run's messages are kept, as at every exit.
    saveHistory();
    Q_EMIT quitRequested();
}

bool Messenger::loadHistory()
{
    historyLoaded_ = history_.load(file(QStringLiteral("hist.dat")));
    return historyLoaded_;
}

void Messenger::saveHistory()
{
    // A run that never read the stored history must not replace it with an empty one.
    if (historyLoaded_ || !QFile::exists(file(QStringLiteral("hist.dat"))))
        history_.save(file(QStringLiteral("hist.dat")));
}

void Messenger::reloadSettingsAndUsers()
{
    const SettingsFile::LoadResult result =
        SettingsFile::load(SettingsFile::path(folder_), options_, !startupComplete_);
    if (result.windowLeft)
        winLeftTwips_ = *result.windowLeft;
    if (result.windowTop)
        winTopTwips_ = *result.windowTop;
    winLeftTwips_ = qMax(0.0, winLeftTwips_);
    winTopTwips_ = qMax(0.0, winTopTwips_);
    Q_EMIT optionsApplied(result);
    if (applyAutoStart() == AutoStartEntry::Change::Written && !startupComplete_)
        autoStartWrittenAtStart_ = true;
    applyLinuxSettings();
    UsersFile(folder_).load(directory_, cacheCleared_);
    // The display name is in the caption.
    monitor_.wake();
}

QString Messenger::noAnswerHint()
{
    return tr("No other desk has answered: Tools, Check Network... tells why");
}

void Messenger::noticeDesk(const QString &datagram)
{
    if (deskAnswered_ || !Datagram::isPresence(datagram))
        return;
    const QString identity = Datagram::splitPresence(datagram).identity;
    deskAnswered_ = !identity.isEmpty() && identity != directory_.ownIdentity();
}

// A hint beside the other status texts, never in place of one that something watches:
// "Network Error" keeps the monitor probing, and a socket error stays readable.
void Messenger::showNoAnswerHint()
{
    if (deskAnswered_ || statusLine_ == QLatin1String("Network Error") ||
        statusLine_.startsWith(QLatin1String("SCKUDP ERROR")))
        return;
    setStatus(noAnswerHint());
}

void Messenger::applyLinuxSettings()
{
    const LinuxSettings conf = LinuxSettings::load(LinuxSettings::path(folder_));
    for (const QString &problem : conf.problems)
        qWarning("vtmessenger: vtmessenger.conf: %s", qPrintable(problem));
    transport_.setExtraTargets(conf.extraTargets);
}

void Messenger::saveUsers()
{
    UsersFile(folder_).save(directory_);
    saveSettings();
}

bool Messenger::saveSettings()
{
    const bool saved =
        SettingsFile::save(SettingsFile::path(folder_), options_, winLeftTwips_, winTopTwips_);
    Q_EMIT settingsSaved();
    applyAutoStart();
    Processes::KillProcess(QStringLiteral("tovikwatchdog.exe"));
    return saved;
}

AutoStartEntry::Change Messenger::applyAutoStart()
{
    if (!autostartEntry_)
        return AutoStartEntry::Change::None;
    const AutoStartEntry::Change change =
        autostartEntry_->apply(options_.startWithDesktop, autostartProgram_);
    // Nothing waits for the entry: the option stays as chosen and the next load or save
    // tries again; the failure is only noted.
    if (change == AutoStartEntry::Change::Failed)
        qWarning("vtmessenger: the start-at-logon entry %s could not be changed",
                 qPrintable(autostartEntry_->location()));
    return change;
}

void Messenger::askForNewName()
{
    QString answer;
    const bool given = boxes_.hold([&] {
        return prompter_.input(tr("Please enter your name:") + kCrLf,
                               tr("Change your Vantrell Messenger Name"), options_.displayName,
                               &answer);
    });
    // A name of blanks only would show as nobody in every list.
    if (!given || answer.trimmed().isEmpty())
        return;
    // A line break would make every copy drop the announcement as malformed.
    answer.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    options_.displayName = Codec::upper(answer);
    directory_.refreshUser();
    directory_.announce();
    saveSettings();
}

ButtonSet::LoadResult Messenger::loadButtons()
{
    const ButtonSet::LoadResult result = buttons_.loadButtons();
    Q_EMIT buttonsLoaded();
    QString problem;
    if (result.status == ButtonSet::LoadResult::Status::ReadFailed)
        problem = tr("The quick-send button file could not be read:") + kCrLf + buttons_.path();
    else if (result.status == ButtonSet::LoadResult::Status::Incomplete)
        problem = tr("The quick-send button file is incomplete: %1 of %2 buttons could be "
                     "read; the others are empty.")
                      .arg(result.recordsRead)
                      .arg(ButtonSet::SlotCount) +
                  kCrLf + buttons_.path();
    else if (result.defaultsNotWritten)
        problem = tr("The quick-send button file could not be created:") + kCrLf + buttons_.path();
    if (!problem.isEmpty() && !silent_)
        boxes_.message(problem);
    return result;
}

bool Messenger::loadGroups()
{
    const bool ok = groups_.loadGroups();
    if (!ok && !silent_)
        boxes_.message(tr("The group file could not be read or created:") + kCrLf + groups_.path());
    return ok;
}

void Messenger::findOtherUsers()
{
    directory_.clearList();
    reloadSettingsAndUsers();
    announcePresence();
}

void Messenger::clearLog()
{
    log_.clearLog();
}
