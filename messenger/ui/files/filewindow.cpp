/*
 * Shows one file transfer in its own top-level window and passes the person's choices on to
 * FileTransfers. The window listens to FileTransfers' progress and finished signals, and to
 * accepted when outgoing, and acts only on signals carrying its own key, so many windows can share
 * one FileTransfers. The buttons follow the state: Save and Decline for an incoming offer, Cancel
 * while running, Open folder after an incoming save. The window deletes itself when closed.
 */
#include "messenger/ui/files/filewindow.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

FileWindow::FileWindow(FileTransfers &files, quint64 key, bool incoming, const QString &name,
                       const QList<FileWire::File> &list, QWidget *parent)
    : QWidget(parent, Qt::Window), files_(files), key_(key), incoming_(incoming)
{
    setObjectName(QStringLiteral("fileWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (const FileWire::File &f : list)
        total_ += f.size;
    build(name, list);
    connect(&files_, &FileTransfers::progress, this, &FileWindow::onProgress);
    connect(&files_, &FileTransfers::finished, this, &FileWindow::onFinished);
    if (!incoming_)
        connect(&files_, &FileTransfers::accepted, this, [this](quint64 k) {
            if (k != key_)
                return;
            clock_.start();
            bar_->setVisible(true);
            status_->setText(tr("Accepted: sending"));
        });
}

void FileWindow::build(const QString &name, const QList<FileWire::File> &list)
{
    setWindowTitle(incoming_ ? tr("Files from %1").arg(name) : tr("Files to %1").arg(name));
    auto *layout = new QVBoxLayout(this);
    auto *who =
        new QLabel(incoming_ ? tr("%1 sends you:").arg(name) : tr("Offered to %1:").arg(name));
    who->setObjectName(QStringLiteral("fileFrom"));
    layout->addWidget(who);
    QStringList lines;
    for (const FileWire::File &f : list)
        lines << tr("%1 (%2)").arg(f.name.toHtmlEscaped(), FileTransfers::sizeText(f.size));
    // One file a line: the names are escaped, the lines joined as rich text.
    const QString fileLines = lines.join(QStringLiteral("<br>"));
    auto *names = new QLabel(fileLines);
    names->setObjectName(QStringLiteral("fileNames"));
    names->setTextFormat(Qt::RichText);
    names->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(names);
    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("fileProgress"));
    // The bar counts in thousandths; onProgress maps done/total onto 0..1000.
    bar_->setRange(0, 1000);
    bar_->setValue(0);
    bar_->setVisible(false);
    layout->addWidget(bar_);
    // The folder and the name are escaped because the label may render its text as rich text.
    status_ = new QLabel(
        incoming_ ? tr("Save these files into %1?").arg(files_.downloadFolder().toHtmlEscaped())
                  : tr("Waiting for %1's answer").arg(name.toHtmlEscaped()));
    status_->setObjectName(QStringLiteral("fileStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    save_ = new QPushButton(tr("Save"));
    save_->setObjectName(QStringLiteral("fileSave"));
    decline_ = new QPushButton(tr("Decline"));
    decline_->setObjectName(QStringLiteral("fileDecline"));
    cancel_ = new QPushButton(tr("Cancel"));
    cancel_->setObjectName(QStringLiteral("fileCancel"));
    openFolder_ = new QPushButton(tr("Open folder"));
    openFolder_->setObjectName(QStringLiteral("fileOpenFolder"));
    for (QPushButton *b : {save_, decline_, cancel_, openFolder_})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    save_->setVisible(incoming_);
    decline_->setVisible(incoming_);
    cancel_->setVisible(!incoming_);
    openFolder_->setVisible(false);
    connect(save_, &QPushButton::clicked, this, &FileWindow::onSave);
    // Declining closes the window, which deletes it because of WA_DeleteOnClose.
    connect(decline_, &QPushButton::clicked, this, [this] {
        files_.decline(key_);
        close();
    });
    // Cancel leaves the window open; the outcome arrives through onFinished.
    connect(cancel_, &QPushButton::clicked, this, [this] { files_.cancel(key_); });
    connect(openFolder_, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(files_.downloadFolder())); });
}

void FileWindow::showQuietly()
{
    show();
    // Together with WA_ShowWithoutActivating the window comes forward without taking the keyboard
    // focus.
    raise();
}

void FileWindow::onSave()
{
    // Both choices go before accept, so a second click can neither accept nor decline again.
    save_->setVisible(false);
    decline_->setVisible(false);
    // A refusal (too little disk space) ends the transfer at once and shows in onFinished.
    if (!files_.accept(key_))
        return;
    cancel_->setVisible(true);
    bar_->setVisible(true);
    clock_.start();
    status_->setText(tr("Saving"));
}

void FileWindow::onProgress(quint64 key, qint64 done, qint64 total)
{
    if (key != key_)
        return;
    bar_->setVisible(true);
    // For example, 250 of 1000 bytes gives 250; a zero total shows a full bar.
    bar_->setValue(total > 0 ? int(done * 1000 / total) : 1000);
    status_->setText(
        FileTransfers::progressText(done, total, clock_.isValid() ? clock_.elapsed() : 0));
}

void FileWindow::onFinished(quint64 key, FileTransfers::Result result, const QString &why)
{
    if (key != key_)
        return;
    // Any result ends the choices, so all three action buttons are hidden.
    save_->setVisible(false);
    decline_->setVisible(false);
    cancel_->setVisible(false);
    QString text;
    switch (result) {
    case FileTransfers::Result::Saved:
        bar_->setValue(1000);
        text = incoming_ ? tr("Saved into %1").arg(files_.downloadFolder())
                         : tr("Saved by the colleague");
        // Open folder appears only after an incoming save.
        openFolder_->setVisible(incoming_);
        break;
    case FileTransfers::Result::Declined:
        text = tr("Declined");
        break;
    case FileTransfers::Result::TimedOut:
        text = tr("No answer in time");
        break;
    case FileTransfers::Result::Cancelled:
        text = tr("Cancelled");
        break;
    case FileTransfers::Result::Refused:
    // Refused and Failed share one text carrying the reason sent with the signal.
    case FileTransfers::Result::Failed:
        text = tr("Failed: %1").arg(why);
        break;
    }
    status_->setText(text);
}
