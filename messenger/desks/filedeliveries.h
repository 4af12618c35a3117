#pragma once
// Files from a script to one or more colleagues, waited for: every recipient is checked
// first (a desk without the channel, a folder, an unreadable file refuse the whole send
// before any offer goes out), then the files are offered to each and the wait lasts until
// every transfer ended. The result is the worst of them, in the order
// refused < failed < timed out < declined < saved, with one line per recipient.
#include "messenger/desks/filetransfers.h"

#include <QStringList>

class FileDeliveries final
{
public:
    struct Outcome {
        FileTransfers::Result result = FileTransfers::Result::Saved;
        QStringList lines; // one per recipient, or the refusal
    };

    FileDeliveries() = delete;
    // `names`: how each identity is shown.
    static Outcome send(FileTransfers &files, const QStringList &identities,
                        const QStringList &names, const QStringList &paths);
};
