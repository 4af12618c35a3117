#pragma once
// The utility's logic behind its window: start-up (sockets, local configuration), the two
// choices, Send, Cancel, the 125 ms receive timer with its countdown, and the processing of
// a complete transfer. It holds what the window shows (`View`) and announces every change;
// the window only mirrors it and calls the operations. When the local settings file is not
// a version 1.5 file, the utility stays open for sending with the Receive choice disabled.
#include "localconfiguration.h"
#include "partassembler.h"
#include "receivecountdown.h"
#include "relaysockets.h"
#include "transferprocessor.h"

#include <QObject>
#include <QString>
#include <QTimer>

class MessengerProcess;
class Prompter;

class Relay final : public QObject
{
    Q_OBJECT
public:
    // What the window shows.
    struct View {
        bool receiveChecked = false;
        bool sendChecked = false;
        bool choicesEnabled = true;
        bool receiveAllowed = true; // false when the local settings are not version 1.5
        bool sendVisible = false;
        bool cancelVisible = false;
        bool statusVisible = false;
        QString status;
        int progressMaximum = 100;
        int progressValue = 0;
        QString countdown = ReceiveCountdown::text(0);
    };

    Relay(const QString &programFolder, Prompter &prompter, MessengerProcess &messenger,
          QObject *parent = nullptr);

    static QString caption() { return tr("Settings Transfer Utility"); }
    static QString version();
    static QString alreadyRunningMessage();

    // Binds the sockets and loads the local configuration; false when the utility must end
    // (a taken port, files that cannot be read), after telling why.
    [[nodiscard]] bool start();

    void chooseSend();
    void send();
    void chooseReceive();
    void cancel();
    // One tick of the receive timer (the timer calls it; tests call it directly).
    void tick();

    const View &view() const { return view_; }
    bool timerActive() const { return timer_.isActive(); }
    const LocalConfiguration &configuration() const { return configuration_; }
    PartAssembler &assembler() { return assembler_; }
    RelaySockets &sockets() { return sockets_; }
    const TransferProcessor &processor() const { return processor_; }
    // The datagrams a Send broadcasts.
    QString part1() const;
    QString part2() const;

Q_SIGNALS:
    void changed();
    // The utility ends (the messenger was started again).
    void finished();

private:
    void rebindReceiver();
    void setProgress(int value);
    void processTransfer();
    void toIdle();
    // An information box with the product's caption.
    void tell(const QString &text);

    QString folder_;
    Prompter &prompter_;
    RelaySockets sockets_;
    LocalConfiguration configuration_;
    PartAssembler assembler_;
    ReceiveCountdown countdown_;
    TransferProcessor processor_;
    QTimer timer_;
    View view_;
};
