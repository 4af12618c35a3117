#include "recipientmatch.h"

#include "common/codec.h"

#include "messenger/net/directory.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kMaxCloseMatches = 5;
constexpr int kMaxDistance = 2;

// The edit distance of two texts, given up on (kMaxDistance + 1) once it is certain to
// exceed kMaxDistance.
int distance(const QString &a, const QString &b)
{
    if (std::abs(a.size() - b.size()) > kMaxDistance)
        return kMaxDistance + 1;
    std::vector<int> previous(std::size_t(b.size()) + 1);
    std::vector<int> current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int best = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int change = previous[std::size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[std::size_t(j)] =
                std::min({previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1, change});
            best = std::min(best, current[std::size_t(j)]);
        }
        if (best > kMaxDistance)
            return kMaxDistance + 1;
        std::swap(previous, current);
    }
    return previous.back();
}

// "[PC1\ANN]" for "pc1\ann" or "[pc1\ann]"; empty when `name` is no identity.
QString asIdentity(const QString &name)
{
    QString text = name.trimmed();
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    const qsizetype slash = text.indexOf(QLatin1Char('\\'));
    if (slash <= 0 || slash == text.size() - 1 || text.contains(QLatin1Char('[')) ||
        text.contains(QLatin1Char(']')))
        return QString();
    return QLatin1Char('[') + Codec::upper(text) + QLatin1Char(']');
}

int rowOfName(const QStringList &visibleUsers, const QString &name)
{
    const QString wanted = Codec::upper(name.trimmed());
    if (wanted.isEmpty())
        return -1;
    for (qsizetype row = 0; row < visibleUsers.size(); ++row) {
        if (Codec::upper(visibleUsers.at(row)) == wanted)
            return int(row);
    }
    return -1;
}

// The row of the listed user whose directory entry has this identity.
int rowOfIdentity(const Directory &directory, const QString &identity)
{
    for (const QString &entry : directory.knownUsers()) {
        const qsizetype equals = entry.indexOf(QStringLiteral("]="));
        if (equals > 0 && Codec::upper(entry.left(equals + 1)) == identity) {
            const int row = rowOfName(directory.visibleUsers(), entry.mid(equals + 2));
            if (row >= 0)
                return row;
        }
    }
    return -1;
}
} // namespace

RecipientMatch::Users RecipientMatch::users(const Directory &directory, const QStringList &names)
{
    Users result;
    for (const QString &name : names) {
        int row = rowOfName(directory.visibleUsers(), name);
        if (row < 0) {
            const QString identity = asIdentity(name);
            if (!identity.isEmpty())
                row = rowOfIdentity(directory, identity);
        }
        if (row < 0) {
            result.rows.clear();
            result.unknown = name;
            result.closeMatches = closeMatches(name, directory.visibleUsers());
            return result;
        }
        if (!result.rows.contains(row))
            result.rows.append(row);
    }
    return result;
}

QString RecipientMatch::groupName(const QString &entry)
{
    return entry.left(std::max<qsizetype>(0, entry.size() - 31));
}

RecipientMatch::Group RecipientMatch::group(const QStringList &groupList, const QString &name)
{
    Group result;
    const QString wanted = Codec::upper(name.trimmed());
    QStringList names;
    for (qsizetype row = 0; row < groupList.size(); ++row) {
        names << groupName(groupList.at(row));
        if (!wanted.isEmpty() && result.row < 0 && Codec::upper(names.last()) == wanted)
            result.row = int(row);
    }
    if (result.row < 0)
        result.closeMatches = closeMatches(name, names);
    return result;
}

QStringList RecipientMatch::closeMatches(const QString &wanted, const QStringList &candidates)
{
    const QString key = Codec::upper(wanted.trimmed());
    QStringList matches;
    if (key.isEmpty())
        return matches;
    for (const QString &candidate : candidates) {
        const QString other = Codec::upper(candidate);
        if (other.isEmpty())
            continue;
        if (other.contains(key) || key.contains(other) || distance(key, other) <= kMaxDistance)
            matches << candidate;
        if (matches.size() == kMaxCloseMatches)
            break;
    }
    return matches;
}
