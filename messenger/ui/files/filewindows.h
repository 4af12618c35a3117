#pragma once
// The file windows of a running copy: a window for every offer from a colleague's desk, and
// for every transfer this desk starts (from the main window's "Send File..." entry or files
// dropped on the user list or the compose box). A send the channel refuses says why on the
// status line.
#include "messenger/desks/filetransfers.h"

#include <QObject>

#include <functional>

class QWidget;

class FileWindows final : public QObject
{
    Q_OBJECT
public:
    // `files` gives null while the channel is off (or not started yet): sends are refused.
    FileWindows(std::function<FileTransfers *()> files,
                std::function<QString(const QString &name)> identityOf,
                std::function<void(const QString &text)> status, QObject *parent = nullptr);
    // Once the session started its channel: a window comes up for every offer.
    void showOffers();

    // Why files cannot go to the user shown as `name`; empty when they can.
    QString refusal(const QString &name) const;
    // Offers `paths` to `name` and shows the transfer's window; false (and the reason on
    // the status line) when refused.
    bool send(const QString &name, const QStringList &paths);
    // Asks for files, then sends them.
    void chooseAndSend(const QString &name, QWidget *parent);

private:
    std::function<FileTransfers *()> files_;
    std::function<QString(const QString &)> identityOf_;
    std::function<void(const QString &)> status_;
};
