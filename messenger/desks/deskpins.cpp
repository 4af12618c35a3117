/*
 * Keeps the identity-to-fingerprint pins in a QMap that mirrors a text file. `load` replaces the
 * map with what the file holds. `pin` and `forget` change the map and then rewrite the whole file
 * through QSaveFile, with CRLF line ends and in QMap order, which is sorted by identity. With an
 * empty file path, `save` writes nothing and reports success, so the pins live only in memory.
 */
#include "messenger/desks/deskpins.h"

#include "common/codec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace
{
constexpr qint64 kMaxFile = 1024 * 1024;
} // namespace

QString DeskPins::path(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("desk-pins.txt"));
}

// Accepts exactly 64 lowercase hex digits, the `toHex` form of a 32-byte SHA-256; uppercase digits
// are rejected.
bool DeskPins::validFingerprint(const QByteArray &fingerprint)
{
    if (fingerprint.size() != 64)
        return false;
    for (char c : fingerprint)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

void DeskPins::load()
{
    pins_.clear();
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // At most 1 MiB is read; lines beyond that are not loaded.
    const QByteArray all = file.read(kMaxFile);
    for (QByteArray line : all.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const int tab = line.indexOf('\t');
        // Skips lines without a tab and lines whose identity is empty (tab at position 0).
        if (tab <= 0)
            continue;
        const QString identity = Codec::decode(line.left(tab));
        const QByteArray fingerprint = line.mid(tab + 1);
        // A later line for the same identity replaces the earlier one, since `QMap::insert`
        // overwrites.
        if (validFingerprint(fingerprint) && !identity.contains(QLatin1Char('\t')))
            pins_.insert(identity, fingerprint);
    }
}

DeskPins::Verdict DeskPins::check(const QString &identity, const QByteArray &fingerprint) const
{
    const auto it = pins_.constFind(identity);
    if (it == pins_.cend())
        return Verdict::Unknown;
    return *it == fingerprint ? Verdict::Match : Verdict::Changed;
}

bool DeskPins::pin(const QString &identity, const QByteArray &fingerprint)
{
    // A tab or newline in the identity would break the one-line-per-pin format, so such an
    // identity is refused.
    if (!validFingerprint(fingerprint) || identity.isEmpty() ||
        identity.contains(QLatin1Char('\t')) || identity.contains(QLatin1Char('\n')))
        return false;
    pins_.insert(identity, fingerprint);
    return save();
}

bool DeskPins::forget(const QString &identity)
{
    // The file is rewritten even when the identity was not pinned.
    pins_.remove(identity);
    return save();
}

bool DeskPins::save() const
{
    if (file_.isEmpty())
        return true;
    QByteArray out;
    for (auto it = pins_.cbegin(); it != pins_.cend(); ++it)
        out += Codec::encode(it.key()) + '\t' + it.value() + "\r\n";
    QSaveFile file(file_);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}
