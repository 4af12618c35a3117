/*
 * Opens a FileWindow for each incoming offer and for each send this desk starts, checking first
 * through refusal() whether files can go to the user. files_ is called anew on each use because
 * the channel may be off, and identityOf_ turns a shown name into an identity. Refusals and
 * failures go to the status_ callback, not to a dialog.
 */
#include "messenger/ui/files/filewindows.h"

#include "messenger/ui/files/filewindow.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

FileWindows::FileWindows(std::function<FileTransfers *()> files,
                         std::function<QString(const QString &name)> identityOf,
                         std::function<void(const QString &text)> status, QObject *parent)
    : QObject(parent), files_(std::move(files)), identityOf_(std::move(identityOf)),
      status_(std::move(status))
{
}

void FileWindows::showOffers()
{
    FileTransfers *files = files_();
    // With the channel off, no offer handler is connected.
    if (!files)
        return;
    connect(files, &FileTransfers::offered, this,
            [files](quint64 key, const QString &, const QString &name,
                    const QList<FileWire::File> &list) {
                // The window has no parent and deletes itself when closed.
                auto *window = new FileWindow(*files, key, true, name, list);
                window->showQuietly();
            });
}

QString FileWindows::refusal(const QString &name) const
{
    FileTransfers *files = files_();
    if (!files)
        return tr("the private desk channel is off on this desk");
    const QString identity = identityOf_(name);
    if (identity.isEmpty())
        return tr("%1 is not in the user list").arg(name);
    // An existing file stands for the check of the desk alone.
    return files->refusal(identity, {QCoreApplication::applicationFilePath()});
}

bool FileWindows::send(const QString &name, const QStringList &paths)
{
    QString why = refusal(name);
    quint64 key = 0;
    FileTransfers *files = files_();
    // FileTransfers::send runs only when refusal found nothing; a key of 0 means the send failed,
    // with the reason set in why.
    if (why.isEmpty())
        key = files->send(identityOf_(name), paths, &why);
    if (!key) {
        status_(tr("Files not sent to %1: %2").arg(name, why));
        return false;
    }
    QList<FileWire::File> list;
    // The window's list comes from the paths on disk: each file's name and size.
    for (const QString &path : paths)
        list.append({QFileInfo(path).fileName(), QFileInfo(path).size()});
    auto *window = new FileWindow(*files, key, false, name, list);
    window->showQuietly();
    return true;
}

void FileWindows::chooseAndSend(const QString &name, QWidget *parent)
{
    const QString why = refusal(name);
    if (!why.isEmpty()) {
        status_(tr("Files cannot go to %1: %2").arg(name, why));
        return;
    }
    const QStringList paths = QFileDialog::getOpenFileNames(
        parent, tr("Send files to %1").arg(name),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // A cancelled dialog gives no paths, so nothing is sent.
    if (!paths.isEmpty())
        send(name, paths);
}
