/*
 * Resolves the recipients named on a command line. Each user name is tried as an identity first
 * and then as a display name. A group name is looked up in the group list. When a name matches
 * nothing, close matches are offered, found by containment or by a bounded edit distance.
 * Directory entries are read as "[COMPUTER\USER]=Name". Shown names take the visible list's
 * spelling when it has one.
 */
#include "recipientmatch.h"

#include "common/codec.h"
#include "common/text.h"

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
    // Strings whose lengths differ by more than two cannot be within distance two, so the table is
    // never built; "AL" against "ALBERT" gives 3 at once.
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
        // A row's smallest value never decreases in later rows, so once it passes two the final
        // distance will too, and the scan stops early.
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
    // Brackets are taken off only when both are there; "[pc1\ann" keeps its bracket and is then
    // refused by the bracket check.
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    const qsizetype slash = text.indexOf(QLatin1Char('\\'));
    // At least one character must come before the first backslash and after it: "\ann" and "pc1\"
    // are not identities.
    if (slash <= 0 || slash == text.size() - 1 || text.contains(QLatin1Char('[')) ||
        text.contains(QLatin1Char(']')))
        return QString();
    return QLatin1Char('[') + Codec::upper(text) + QLatin1Char(']');
}

QString identityOf(const QString &entry)
{
    // The identity keeps its closing bracket: "[pc1\ann]=Ann" gives "[PC1\ANN]", and an entry with
    // nothing before "]=" gives no identity.
    const qsizetype equals = entry.indexOf(QStringLiteral("]="));
    return equals > 0 ? Codec::upper(entry.left(equals + 1)) : QString();
}

QString nameOf(const QString &entry)
{
    const qsizetype equals = entry.indexOf(QStringLiteral("]="));
    return equals > 0 ? entry.mid(equals + 2) : QString();
}

// The name as the user list shows it, or would once the user answers.
QString shownName(const Directory &directory, const QString &name)
{
    // The visible list's own spelling wins over proper case, so the name reads the way the user
    // list shows it.
    for (const QString &shown : directory.visibleUsers()) {
        if (shown.compare(name, Qt::CaseInsensitive) == 0)
            return shown;
    }
    return Text::properCase(name);
}

// Every identity of the directory whose entry carries this display name, each once.
QList<Addressee> claimantsOf(const Directory &directory, const QString &name)
{
    QList<Addressee> found;
    const QString wanted = Codec::upper(name.trimmed());
    if (wanted.isEmpty())
        return found;
    for (const QString &entry : directory.knownUsers()) {
        const QString identity = identityOf(entry);
        if (identity.isEmpty() || Codec::upper(nameOf(entry)) != wanted)
            continue;
        // A directory holding the same identity twice still counts as one claimant, so it is not
        // refused as ambiguous.
        if (std::none_of(found.cbegin(), found.cend(),
                         [&identity](const Addressee &a) { return a.identity == identity; }))
            found.append({shownName(directory, nameOf(entry)), identity});
    }
    return found;
}

// The directory entry of this identity, as an addressee; no identity when it is unknown.
Addressee entryOfIdentity(const Directory &directory, const QString &identity)
{
    for (const QString &entry : directory.knownUsers()) {
        if (identityOf(entry) == identity)
            return {shownName(directory, nameOf(entry)), identity};
    }
    return {};
}

QString bare(const QString &identity)
{
    // Strips the outer brackets: "[PC1\ANN]" gives "PC1\ANN".
    return identity.mid(1, identity.size() - 2);
}

QStringList knownNames(const Directory &directory)
{
    QStringList names;
    for (const QString &entry : directory.knownUsers()) {
        const QString name = shownName(directory, nameOf(entry));
        // Entries without a name part give an empty name and are skipped, and repeated names
        // appear once, in directory order.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}
} // namespace

RecipientMatch::Users RecipientMatch::users(const Directory &directory, const QStringList &names)
{
    Users result;
    for (const QString &name : names) {
        QList<Addressee> claimants;
        const QString identity = asIdentity(name);
        // An identity that the directory does not know falls through to the display-name search
        // below rather than failing.
        if (!identity.isEmpty()) {
            if (const Addressee entry = entryOfIdentity(directory, identity);
                !entry.identity.isEmpty())
                claimants = {entry};
        }
        // A display name may hold a backslash too.
        if (claimants.isEmpty())
            claimants = claimantsOf(directory, name);
        // Zero or several claimants end the whole lookup: the names after this one are not
        // examined, and the partly built lists are emptied so nothing goes out.
        if (claimants.size() != 1) {
            result.addressees.clear();
            result.absent.clear();
            result.unknown = name;
            for (const Addressee &claimant : std::as_const(claimants))
                result.claimants << bare(claimant.identity);
            // Close matches are only looked for when nothing matched; an ambiguous name is
            // answered with its claimants instead.
            if (claimants.isEmpty())
                result.closeMatches = closeMatches(name, knownNames(directory));
            return result;
        }
        const Addressee &addressee = claimants.constFirst();
        // A user named twice, for example once by name and once by identity, is sent to only once.
        if (result.addressees.contains(addressee))
            continue;
        result.addressees.append(addressee);
        // An absent addressee is still kept; it is only listed so the caller can report it.
        if (!directory.visibleUsers().contains(addressee.name, Qt::CaseInsensitive))
            result.absent << addressee.name;
    }
    return result;
}

QString RecipientMatch::groupName(const QString &entry)
{
    // Drops the trailing 30 blanks and slot digit: "Sales" followed by 30 blanks and "3" gives
    // "Sales"; an entry shorter than 31 characters gives an empty name.
    return entry.left(std::max<qsizetype>(0, entry.size() - 31));
}

RecipientMatch::Group RecipientMatch::group(const QStringList &groupList, const QString &name)
{
    Group result;
    const QString wanted = Codec::upper(name.trimmed());
    QStringList names;
    for (qsizetype row = 0; row < groupList.size(); ++row) {
        names << groupName(groupList.at(row));
        // The first matching row wins, and an empty name never matches even if a group's name part
        // is empty.
        if (!wanted.isEmpty() && result.row < 0 && Codec::upper(names.last()) == wanted)
            result.row = int(row);
    }
    // The names of every row are collected above, so the close matches can come from the whole
    // list.
    if (result.row < 0)
        result.closeMatches = closeMatches(name, names);
    return result;
}

QStringList RecipientMatch::closeMatches(const QString &wanted, const QStringList &candidates)
{
    const QString key = Codec::upper(wanted.trimmed());
    QStringList matches;
    // An empty key would be contained in every candidate, so it matches nothing instead.
    if (key.isEmpty())
        return matches;
    for (const QString &candidate : candidates) {
        const QString other = Codec::upper(candidate);
        if (other.isEmpty())
            continue;
        // Containment works both ways: "ANN" matches "JOANNE", and "ROB" matches "BOB" by a
        // distance of 1.
        if (other.contains(key) || key.contains(other) || distance(key, other) <= kMaxDistance)
            matches << candidate;
        // The search stops at the fifth match, so later candidates are never offered even if they
        // are closer.
        if (matches.size() == kMaxCloseMatches)
            break;
    }
    return matches;
}
