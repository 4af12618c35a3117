/*
 * Keeps groups.txt, whose fields begin with a 16-character key for a slot: a name key followed by
 * the group's name, or a member key. loadGroups parses the file into the name list, used-slot
 * flags and member lists, copies the names to mainList and selects the first group. The editor
 * operations then change those lists in place, with selectedGroup_ and currentSlot_ naming the
 * group being edited, and saveGroups writes them back. availableUsers_ is rebuilt from the
 * directory's known users whenever the selection moves, and members pass through the directory on
 * both load and save.
 */
#include "groups.h"

#include "common/codec.h"
#include "common/fieldreader.h"
#include "common/textfile.h"
#include "messenger/net/datagram.h"
#include "messenger/net/directory.h"

#include <QDir>
#include <QFileInfo>

const QString Groups::notFound = QStringLiteral("not found");

namespace
{
constexpr int kKeyLength = 16;

// Slots count from one in the file and take two digits: slot 0 gives "01" and slot 9 gives "10".
QString twoDigits(int slot)
{
    return QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0'));
}

// Ten name lines with only the first two named; the empty last entry plus the added CR LF make the
// text end with an empty line.
QString defaultFileText()
{
    QStringList lines;
    for (int i = 0; i < Groups::SlotCount; ++i) {
        QString line = Groups::nameKey(i);
        if (i == 0)
            line += QStringLiteral("CLINICAL");
        else if (i == 1)
            line += QStringLiteral("BUSINESS");
        lines.append(line);
    }
    lines.append(QString());
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
} // namespace

Groups::Groups(const QString &folder, const Directory &directory, QObject *parent)
    : QObject(parent), path_(QDir(folder).filePath(QStringLiteral("groups.txt"))),
      directory_(directory)
{
}

QString Groups::nameKey(int slot)
{
    return QStringLiteral("[Group") + twoDigits(slot) + QStringLiteral("name  ]=");
}

QString Groups::memberKey(int slot)
{
    return QStringLiteral("[Group") + twoDigits(slot) + QStringLiteral("member]=");
}

// With a name of "ANN" and slot 3 this gives "ANN", 30 blanks, then "3". nameOf drops the last 31
// characters to get "ANN" back.
QString Groups::entry(const QString &name, int slot)
{
    return name + QString(Padding, QLatin1Char(' ')) + QString::number(slot);
}

QString Groups::nameOf(const QString &entry)
{
    return entry.left(qMax<qsizetype>(0, entry.size() - (Padding + 1)));
}

// Only the last character is read, which is enough because slots run 0 to 9.
int Groups::slotOf(const QString &entry)
{
    if (entry.isEmpty() || !entry.back().isDigit())
        return -1;
    return entry.back().digitValue();
}

QByteArray Groups::defaultFileBytes()
{
    return Codec::encode(defaultFileText());
}

bool Groups::loadGroups()
{
    // When the read fails, the function returns before any list is touched, so the groups stay as
    // they were.
    QString text;
    bool fileOk = true;
    if (!QFileInfo::exists(path_)) {
        // A folder that cannot be written still gets the default groups for this run.
        text = defaultFileText();
        fileOk = TextFile::write(path_, text);
    } else if (!TextFile::read(path_, &text)) {
        return false;
    }

    QStringList names;
    std::array<bool, SlotCount> used{};
    std::array<QStringList, SlotCount> slotMembers;
    // Line by line, and each line field by field: a double quote typed into a group name
    // cannot then swallow the lines after it.
    for (const QString &line : TextFile::splitLines(text)) {
        for (const QString &field : FieldReader::fields(line)) {
            // "[Group01name  ]=CLINICAL" splits into the key "[Group01name  ]=" and the rest
            // "CLINICAL".
            const QString key = field.left(kKeyLength);
            const QString rest = field.mid(kKeyLength);
            for (int i = 0; i < SlotCount; ++i) {
                if (key == nameKey(i)) {
                    // An empty name leaves the slot unused. Members listed for an unused slot are
                    // still collected but never shown or saved.
                    if (!rest.isEmpty() && !used[std::size_t(i)]) {
                        names.append(entry(rest, i));
                        used[std::size_t(i)] = true;
                    }
                    break;
                }
                if (key == memberKey(i)) {
                    slotMembers[std::size_t(i)].append(directory_.lookupIdentity(field));
                    break;
                }
            }
        }
    }

    // State is replaced only after the whole file has been parsed.
    groupNames_ = names;
    usedSlots_ = used;
    members_ = slotMembers;
    mainList_ = groupNames_;
    currentSlot_ = 0;
    selectedGroup_ = -1;
    // selectGroup(-1) only clears the selection, so the empty case rebuilds "Available Users"
    // itself, for slot 0 after the reset above.
    selectGroup(groupNames_.isEmpty() ? -1 : 0);
    if (groupNames_.isEmpty())
        rebuildUsers();
    Q_EMIT mainListChanged();
    Q_EMIT changed();
    return fileOk;
}

bool Groups::saveGroups() const
{
    QStringList lines;
    // Every slot gets a name line, empty when unused, so the file always starts with ten name
    // lines. Names are written in upper case.
    for (int i = 0; i < SlotCount; ++i) {
        QString line = nameKey(i);
        if (usedSlots_[std::size_t(i)]) {
            for (const QString &e : groupNames_) {
                if (slotOf(e) == i) {
                    line += Codec::upper(nameOf(e));
                    break;
                }
            }
        }
        lines.append(line);
    }
    // Members of unused slots are not written.
    for (int i = 0; i < SlotCount; ++i) {
        if (!usedSlots_[std::size_t(i)])
            continue;
        for (const QString &member : members_[std::size_t(i)])
            lines.append(memberKey(i) + directory_.lookupName(Codec::upper(member)));
    }
    return TextFile::writeLines(path_, lines);
}

QStringList Groups::members(int slot) const
{
    return slot >= 0 && slot < SlotCount ? members_[std::size_t(slot)] : QStringList();
}

void Groups::setMembers(int slot, const QStringList &names)
{
    if (slot >= 0 && slot < SlotCount)
        members_[std::size_t(slot)] = names;
}

QStringList Groups::memberIdentities(int slot) const
{
    QStringList identities;
    if (slot < 0 || slot >= SlotCount)
        return identities;
    for (const QString &member : members_[std::size_t(slot)])
        identities.append(directory_.lookupName(member));
    return identities;
}

void Groups::rebuildUsers()
{
    availableUsers_.clear();
    QStringList current;
    if (currentSlot_ >= 0 && currentSlot_ < SlotCount) {
        for (const QString &member : members_[std::size_t(currentSlot_)])
            current.append(Codec::upper(member));
    }
    for (const QString &item : directory_.knownUsers()) {
        // Known users are read as "key=name": the name after the first '=' is upper-cased to match
        // the upper-cased members, and an item without '=' is skipped.
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = Codec::upper(item.mid(eq + 1));
        if (!current.contains(name))
            availableUsers_.append(name);
    }
}

void Groups::selectGroup(int row)
{
    if (row < 0 || row >= groupNames_.size()) {
        selectedGroup_ = -1;
        Q_EMIT changed();
        return;
    }
    const int slot = slotOf(groupNames_.at(row));
    // An entry without a trailing digit leaves the selection as it was and emits nothing.
    if (slot < 0)
        return;
    selectedGroup_ = row;
    currentSlot_ = slot;
    rebuildUsers();
    Q_EMIT changed();
}

int Groups::freeSlot() const
{
    for (int i = 0; i < SlotCount; ++i) {
        if (!usedSlots_[std::size_t(i)])
            return i;
    }
    return -1;
}

bool Groups::newGroup(const QString &name)
{
    const int slot = freeSlot();
    // The new group is not selected, and mainList keeps its old copy until the next load.
    if (slot < 0 || name.isEmpty())
        return false;
    groupNames_.append(entry(name, slot));
    usedSlots_[std::size_t(slot)] = true;
    Q_EMIT changed();
    return true;
}

bool Groups::changeName(const QString &name)
{
    if (selectedGroup_ < 0 || name.isEmpty())
        return false;
    groupNames_[selectedGroup_] = entry(Codec::upper(name), currentSlot_);
    Q_EMIT changed();
    return true;
}

bool Groups::deleteGroup(const QStringList &visibleUsers)
{
    if (selectedGroup_ < 0)
        return false;
    const int row = selectedGroup_;
    groupNames_.removeAt(row);
    members_[std::size_t(currentSlot_)].clear();
    usedSlots_[std::size_t(currentSlot_)] = false;
    selectedGroup_ = -1;
    if (!groupNames_.isEmpty()) {
        // Deleting row 0 passes -1, which leaves nothing selected.
        selectGroup(row - 1);
    } else {
        availableUsers_ = visibleUsers;
        Q_EMIT changed();
    }
    return true;
}

bool Groups::addMember(int row)
{
    if (selectedGroup_ < 0 || row < 0 || row >= availableUsers_.size())
        return false;
    // takeAt moves the user, so they are no longer offered while they are a member.
    members_[std::size_t(currentSlot_)].append(availableUsers_.takeAt(row));
    Q_EMIT changed();
    return true;
}

bool Groups::removeMember(int row)
{
    // currentSlot_ only ever comes from slotOf's 0..9 or the reset to 0, so the index is in range
    // before the checks.
    QStringList &members = members_[std::size_t(currentSlot_)];
    if (selectedGroup_ < 0 || row < 0 || row >= members.size())
        return false;
    const QString member = members.takeAt(row);
    if (member != notFound)
        availableUsers_.append(member);
    Q_EMIT changed();
    return true;
}
