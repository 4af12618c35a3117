#include "oneshotsender.h"

#include "common/prompter.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/messaging/sender.h"
#include "messenger/net/boxes.h"
#include "messenger/net/directory.h"
#include "messenger/net/outbox.h"
#include "messenger/net/receivequeue.h"
#include "messenger/net/transport.h"
#include "messenger/net/usersfile.h"
#include "messenger/records/activitylog.h"
#include "messenger/records/groups.h"
#include "messenger/records/history.h"
#include "messenger/settings/linuxsettings.h"
#include "messenger/settings/options.h"
#include "messenger/settings/settingsfile.h"

#include <QFileInfo>

#include <memory>

namespace
{
const QString kPresenceReply = QStringLiteral("**-");
} // namespace

OneShotSender::GroupLists OneShotSender::loadLists(const QString &folder, Directory &directory,
                                                   bool withGroups)
{
    // Read as it stands: the user cache is never reset here.
    bool cacheCleared = true;
    UsersFile(folder).load(directory, cacheCleared);
    // Every known user is listed as if it had answered the announcement, by the same rules.
    const QStringList known = directory.knownUsers();
    for (const QString &entry : known)
        directory.handlePresence(kPresenceReply + entry);
    GroupLists lists;
    if (!withGroups)
        return lists;
    auto groups = std::make_shared<Groups>(folder, directory);
    // A missing groups file means no groups; loading would write the default one.
    if (QFileInfo::exists(groups->path()) && groups->loadGroups())
        lists.groupList = groups->mainList();
    lists.members = [groups](int slot) { return groups->members(slot); };
    return lists;
}

namespace
{
// The desk channel without a server: pinned desks get their messages through the queue.
std::unique_ptr<DeskChannel> offlineChannel(const QString &folder, Directory &directory)
{
    if (LinuxSettings::load(LinuxSettings::path(folder)).deskPort == 0)
        return nullptr;
    DeskChannel::Config config;
    config.folder = folder;
    config.ownIdentity = [&directory] { return directory.ownIdentity(); };
    config.ownName = [&directory] { return directory.options().displayName; };
    config.nameOf = [&directory](const QString &id) { return directory.displayNameOf(id); };
    config.arrive = [](const QString &) { return false; };
    auto channel = std::make_unique<DeskChannel>(config);
    if (!channel->start(false))
        return nullptr;
    return channel;
}
} // namespace

ScriptedSend::Outcome OneShotSender::send(const QString &folder, const ScriptedMessage &message,
                                          DeskDeliveries::Result *delivery)
{
    ScriptedSend::Outcome outcome;
    if (!QFileInfo::exists(SettingsFile::path(folder))) {
        outcome.text = QStringLiteral("no settings in ") + folder +
                       QStringLiteral(": start vtmessenger once to set it up");
        return outcome;
    }
    Options options;
    SettingsFile::load(SettingsFile::path(folder), options, false);
    Transport transport;
    ReceiveQueue queue; // nothing is received: the boxes hold an empty queue
    Outbox outbox(transport);
    SilentPrompter nobody;
    Boxes boxes(queue, nobody);
    Directory directory(options);
    PopupSlots popupSlots;
    ActivityLog log(folder);
    log.setAppendOnly(true);
    History history; // never saved: the history file belongs to a running copy
    bool away = false;
    Sender sender(outbox, boxes, directory, options, away, popupSlots, log, history);
    const GroupLists lists = loadLists(folder, directory, true);
    sender.setGroupList(lists.groupList);
    sender.setGroupMembers(lists.members);

    // The sending port first: when it cannot be had, nothing goes out at all.
    SocketError error;
    transport.setListenPortWithoutListening(options.listenPort);
    // A desk on a second subnet gets a script's message as it gets the running copy's.
    transport.setExtraTargets(LinuxSettings::load(LinuxSettings::path(folder)).extraTargets);
    if (!transport.bindSending(options.sendPort, &error)) {
        outcome.result = ScriptedSend::Result::NetworkError;
        outcome.text = QStringLiteral("the network could not be reached: ") + error.description;
        return outcome;
    }
    std::unique_ptr<DeskChannel> desks = offlineChannel(folder, directory);
    if (desks)
        outbox.setRoute([&desks](const QString &datagram) { return desks->route(datagram); });
    DeskDeliveries deliveries(desks.get());
    outcome = ScriptedSend(sender, directory, outbox).send(message);
    transport.close();
    if (delivery)
        *delivery = deliveries.result();
    return outcome;
}
