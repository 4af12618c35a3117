/*
 * Runs a blocking file send from a script to several recipients. Every identity is checked with
 * FileTransfers::refusal before anything goes out. Then one FileTransfers::send is started per
 * recipient, and a local event loop runs until each started transfer has reported finished. The
 * per-recipient results are then folded into the worst one, with one text line per recipient. The
 * loop only quits when the map of pending keys runs empty.
 */
#include "messenger/desks/filedeliveries.h"

#include <QEventLoop>
#include <QHash>

namespace
{
// Ranks results so a larger number is worse. Saved ranks 1, the same as an Outcome's default
// result, so a send where every file was saved stays Saved. Cancelled shares Failed's rank.
int severity(FileTransfers::Result r)
{
    switch (r) {
    case FileTransfers::Result::Refused:
        return 5;
    case FileTransfers::Result::Failed:
    case FileTransfers::Result::Cancelled:
        return 4;
    case FileTransfers::Result::TimedOut:
        return 3;
    case FileTransfers::Result::Declined:
        return 2;
    case FileTransfers::Result::Saved:
        break;
    }
    return 1;
}

// Saved never carries a reason. Any other result gets ": why" appended when a reason is given,
// e.g. Declined with "x" gives "declined: x".
QString resultText(FileTransfers::Result r, const QString &why)
{
    QString text;
    switch (r) {
    case FileTransfers::Result::Saved:
        return QStringLiteral("saved");
    case FileTransfers::Result::Declined:
        text = QStringLiteral("declined");
        break;
    case FileTransfers::Result::TimedOut:
        text = QStringLiteral("no answer in time");
        break;
    case FileTransfers::Result::Refused:
        text = QStringLiteral("refused");
        break;
    case FileTransfers::Result::Failed:
    case FileTransfers::Result::Cancelled:
        text = QStringLiteral("failed");
        break;
    }
    return why.isEmpty() ? text : text + QStringLiteral(": ") + why;
}
} // namespace

FileDeliveries::Outcome FileDeliveries::send(FileTransfers &files, const QStringList &identities,
                                             const QStringList &names, const QStringList &paths)
{
    Outcome out;
    for (const QString &identity : identities) {
        // A refusal for any one recipient ends the whole send before any offer, with only that
        // refusal as the outcome's line.
        const QString why = files.refusal(identity, paths);
        if (!why.isEmpty()) {
            out.result = FileTransfers::Result::Refused;
            out.lines << why;
            return out;
        }
    }
    QHash<quint64, int> pending; // key -> index of the recipient
    QList<QPair<FileTransfers::Result, QString>> results(identities.size(),
                                                         {FileTransfers::Result::Saved, {}});
    QEventLoop loop;
    // Connected before the sends start. Finished signals for keys not in `pending` (other
    // transfers) are ignored.
    const auto connection =
        QObject::connect(&files, &FileTransfers::finished, &loop,
                         [&](quint64 key, FileTransfers::Result result, const QString &why) {
                             const auto it = pending.constFind(key);
                             if (it == pending.cend())
                                 return;
                             results[it.value()] = {result, why};
                             pending.erase(it);
                             // The last pending transfer to end quits the loop.
                             if (pending.isEmpty())
                                 loop.quit();
                         });
    for (int i = 0; i < identities.size(); ++i) {
        QString why;
        // A zero key means the offer never went out. That recipient is marked Failed with the
        // reason send wrote, and nothing is waited for.
        if (const quint64 key = files.send(identities.at(i), paths, &why))
            pending.insert(key, i);
        else
            results[i] = {FileTransfers::Result::Failed, why};
    }
    // Every transfer ends on its own: an answer, the offer's time-out, a stall or a cut link.
    if (!pending.isEmpty())
        loop.exec();
    // Disconnected so that later finished signals no longer reach the lambda, which holds
    // references to these locals.
    QObject::disconnect(connection);
    for (int i = 0; i < identities.size(); ++i) {
        const auto &r = results.at(i);
        // For example, results Saved, Declined and TimedOut rank 1, 2 and 3, so the outcome is
        // TimedOut.
        if (severity(r.first) > severity(out.result))
            out.result = r.first;
        // Falls back to the identity when `names` has fewer entries than `identities`.
        out.lines << names.value(i, identities.at(i)) + QStringLiteral(": ") +
                         resultText(r.first, r.second);
    }
    return out;
}
