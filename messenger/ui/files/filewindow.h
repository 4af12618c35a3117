#pragma once
// The window of one file transfer. Incoming, it comes up like a message window with who
// sends what (names, sizes) and the buttons "Save" and "Decline"; once saving, a progress
// bar with the rate and time left and "Cancel"; once saved, "Open folder". Outgoing, it shows
// the offer waiting for its answer, then the progress, with "Cancel". The transfer itself is
// FileTransfers'; this only shows it and passes the person's choices on.
#include "messenger/desks/filetransfers.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class FileWindow final : public QWidget
{
    Q_OBJECT
public:
    FileWindow(FileTransfers &files, quint64 key, bool incoming, const QString &name,
               const QList<FileWire::File> &list, QWidget *parent = nullptr);

    quint64 key() const { return key_; }
    // Shown without taking the keyboard from whatever the person types in.
    void showQuietly();

private:
    void build(const QString &name, const QList<FileWire::File> &list);
    void onSave();
    void onProgress(quint64 key, qint64 done, qint64 total);
    void onFinished(quint64 key, FileTransfers::Result result, const QString &why);

    FileTransfers &files_;
    quint64 key_;
    bool incoming_;
    qint64 total_ = 0;
    QElapsedTimer clock_;
    QLabel *status_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *decline_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *openFolder_ = nullptr;
};
