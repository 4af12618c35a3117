/*
 * Drives the utility's window state. `start` binds the sockets and loads the local configuration.
 * `chooseSend`/`send` build and broadcast the two parts. `chooseReceive` starts the 125 ms timer,
 * and each `tick` either advances the countdown or, once the assembler is complete, hands the
 * transfer to the processor. Every change to `view_` ends in a `changed` signal that the window
 * mirrors.
 */
#include "relay.h"

#include "common/extratargets.h"
#include "common/product.h"
#include "common/prompter.h"
#include "common/text.h"
#include "transferprotocol.h"

Relay::Relay(const QString &programFolder, Prompter &prompter, MessengerProcess &messenger,
             QObject *parent)
    : QObject(parent), folder_(programFolder), prompter_(prompter), sockets_(this),
      configuration_(programFolder), processor_(programFolder, prompter, messenger), timer_(this)
{
    // One timer tick is one countdown tick, so eight ticks make one second of the countdown.
    timer_.setInterval(ReceiveCountdown::IntervalMs);
    connect(&timer_, &QTimer::timeout, this, &Relay::tick);
    // Datagrams feed the assembler whenever they arrive, not only while receiving; `chooseReceive`
    // clears what came before.
    connect(&sockets_, &RelaySockets::datagram, this,
            [this](const QString &text) { assembler_.receive(text); });
}

void Relay::tell(const QString &text)
{
    prompter_.message(text, Product::caption);
}

QString Relay::version()
{
    return QStringLiteral("%1.%2.%3")
        .arg(VT_VERSION_MAJOR)
        .arg(VT_VERSION_MINOR)
        .arg(VT_VERSION_PATCH);
}

QString Relay::alreadyRunningMessage()
{
    return tr("Vantrell Messenger Button Utility ") + version() + kCrLf +
           tr("     is already running.");
}

bool Relay::start()
{
    // The messenger's second subnet gets a transfer as it gets the messenger's datagrams.
    sockets_.setExtraTargets(ExtraTargets::load(folder_));
    const RelaySockets::BindResult bound = sockets_.bindAll();
    // Only a port in use ends the start; any other bind error is told and start-up goes on.
    if (bound.outcome != RelaySockets::Bind::Bound) {
        tell(bound.message);
        if (bound.outcome == RelaySockets::Bind::PortInUse)
            return false;
    }
    // The view is reset before loading, so `receiveAllowed` is true unless the load below clears
    // it.
    view_ = View();
    switch (configuration_.load(folder_)) {
    case LocalConfiguration::Load::Loaded:
        break;
    case LocalConfiguration::Load::NotVersion15:
        tell(LocalConfiguration::notVersion15Message());
        // Sending stays possible; only the Receive choice is turned off.
        view_.receiveAllowed = false;
        break;
    case LocalConfiguration::Load::Error:
        tell(LocalConfiguration::errorMessage());
        return false;
    }
    Q_EMIT changed();
    return true;
}

QString Relay::part1() const
{
    return TransferProtocol::buildPart1(configuration_.name(), configuration_.buttons());
}

QString Relay::part2() const
{
    return TransferProtocol::buildPart2(configuration_.settingsLines(), configuration_.groups());
}

void Relay::rebindReceiver()
{
    const RelaySockets::BindResult bound = sockets_.rebindReceiver();
    if (bound.outcome != RelaySockets::Bind::Bound)
        tell(bound.message);
}

void Relay::setProgress(int value)
{
    view_.progressValue = value;
    Q_EMIT changed();
}

void Relay::chooseSend()
{
    // Rebinding also reloads this machine's interface addresses, unless they were set by hand.
    rebindReceiver();
    countdown_.reset();
    timer_.stop();
    view_.sendChecked = true;
    view_.receiveChecked = false;
    view_.cancelVisible = false;
    view_.progressValue = 0;
    view_.sendVisible = true;
    view_.statusVisible = false;
    Q_EMIT changed();
}

void Relay::send()
{
    view_.progressMaximum = 100;
    setProgress(0);
    const QString first = part1();
    const QString second = part2();
    // A non-empty result is the text to show; then nothing is broadcast.
    const QString tooLarge = TransferProtocol::tooLarge(first, second);
    if (!tooLarge.isEmpty()) {
        tell(tooLarge);
        setProgress(0);
        return;
    }
    // The bar follows the building: the button lines, 43 after the settings, then 5 a group
    // line while it stays clear of the end.
    for (int i = 0; i < configuration_.buttons().size() && i <= 100; ++i)
        setProgress(i);
    setProgress(43);
    // From 43, five is added while the value plus ten stays under 100: 48, 53, ... 93, then it
    // holds at 93 however many groups follow.
    for (qsizetype i = 0; i < configuration_.groups().size(); ++i)
        if (view_.progressValue + 10 < 100)
            setProgress(view_.progressValue + 5);
    // Short-circuit: part 2 is not sent when part 1 fails.
    const bool sent = sockets_.send(first) && sockets_.send(second);
    setProgress(view_.progressMaximum);
    if (sent)
        tell(tr("QM Settings, Button and Group configuration data sent."));
    else
        tell(tr("The configuration data could not be sent:") + kCrLf + sockets_.sendError());
    // After either outcome, both choices are unchecked and the Send button is hidden again.
    countdown_.reset();
    view_.sendChecked = view_.receiveChecked = false;
    view_.sendVisible = false;
    view_.statusVisible = false;
    setProgress(0);
}

void Relay::chooseReceive()
{
    rebindReceiver();
    view_.receiveChecked = true;
    view_.sendChecked = false;
    // The choices stay disabled until Cancel, a time-out or a finished transfer enables them
    // again.
    view_.choicesEnabled = false;
    // Parts gathered before this moment are thrown away, so only datagrams from now on can
    // complete.
    assembler_.restart();
    view_.cancelVisible = true;
    view_.sendVisible = false;
    view_.progressValue = 0;
    view_.statusVisible = true;
    view_.status = tr("Waiting for configuration data");
    // The bar now counts seconds, 0 to 300, instead of percent.
    view_.progressMaximum = ReceiveCountdown::TimeOutSeconds;
    countdown_.reset();
    view_.countdown = countdown_.text();
    timer_.start();
    Q_EMIT changed();
}

void Relay::cancel()
{
    view_.statusVisible = false;
    view_.receiveChecked = view_.sendChecked = false;
    view_.choicesEnabled = true;
    countdown_.reset();
    view_.progressValue = 0;
    timer_.stop();
    view_.cancelVisible = false;
    Q_EMIT changed();
}

void Relay::tick()
{
    // Completeness is checked before counting, so a transfer found complete does not use up a
    // tick.
    if (!assembler_.complete()) {
        const bool timedOut = countdown_.tick();
        view_.progressValue = countdown_.progress();
        view_.countdown = countdown_.text();
        if (timedOut) {
            view_.status = tr("Time Out waiting.");
            view_.receiveChecked = view_.sendChecked = false;
            countdown_.reset();
            view_.cancelVisible = false;
            view_.choicesEnabled = true;
            view_.progressValue = 0;
            timer_.stop();
        }
        Q_EMIT changed();
        return;
    }
    view_.receiveChecked = view_.sendChecked = false;
    countdown_.reset();
    // The bar is shown full when a transfer is complete.
    view_.progressValue = ReceiveCountdown::TimeOutSeconds;
    // Stopped before processing, so no tick runs while the processor's questions are open.
    timer_.stop();
    view_.status.clear();
    view_.choicesEnabled = true;
    Q_EMIT changed();
    processTransfer();
}

void Relay::toIdle()
{
    view_.cancelVisible = false;
    view_.receiveChecked = view_.sendChecked = false;
    view_.sendVisible = false;
    view_.statusVisible = false;
    view_.progressValue = 0;
    Q_EMIT changed();
}

void Relay::processTransfer()
{
    // The processor works on this copy: what arrives while a question is open is not used.
    const QStringList received = assembler_.assembled();
    switch (processor_.process(received, configuration_.name())) {
    // A refusal leaves the status and the rest of the view as they were; only Cancel is hidden.
    case TransferProcessor::Outcome::Refused:
        view_.cancelVisible = false;
        Q_EMIT changed();
        return;
    case TransferProcessor::Outcome::AbandonedAtButtons:
        // Clearing the joined list means a later tick cannot take up the same transfer again.
        assembler_.clearAssembled();
        toIdle();
        return;
    case TransferProcessor::Outcome::Declined:
    case TransferProcessor::Outcome::Abandoned:
        toIdle();
        return;
    case TransferProcessor::Outcome::MessengerRestarted:
        view_.cancelVisible = false;
        Q_EMIT changed();
        // `main` connects this to `quit` with a queued connection.
        Q_EMIT finished();
        return;
    case TransferProcessor::Outcome::Saved:
        view_.cancelVisible = false;
        view_.receiveChecked = view_.sendChecked = false;
        view_.sendVisible = false;
        view_.statusVisible = false;
        Q_EMIT changed();
        return;
    }
}
