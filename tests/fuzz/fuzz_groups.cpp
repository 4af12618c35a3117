// groups.txt as found on disk, with a directory that knows a few users: any bytes load, and
// the groups saved and loaded again are the same groups.
#include "common/codec.h"
#include "fuzzsupport.h"
#include "messenger/settings/options.h"
#include "messenger/net/directory.h"
#include "messenger/records/groups.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::putFile(QStringLiteral("groups.txt"), FuzzSupport::bytes(data, size));
    Options options;
    options.displayName = QStringLiteral("ME");
    Directory directory(options);
    directory.setKnownUsers({QStringLiteral("[PC1\\ANN]=ANN"), QStringLiteral("[PC2\\BOB]=BOB, JR"),
                             QStringLiteral("[PC3\\Q]=\"Q\"")});
    Groups groups(FuzzSupport::folder(), directory);
    groups.loadGroups();
    FUZZ_CHECK(groups.groupNames().size() <= Groups::SlotCount);
    for (const QString &entry : std::as_const(groups.groupNames())) {
        const int slot = Groups::slotOf(entry);
        FUZZ_CHECK(slot >= 0 && slot < Groups::SlotCount);
        FUZZ_CHECK(groups.usedSlots()[std::size_t(slot)]);
    }

    FUZZ_CHECK(groups.saveGroups());
    Groups again(FuzzSupport::folder(), directory);
    FUZZ_CHECK(again.loadGroups());
    // The saver writes names in upper case and in slot order; a hand-edited file may have
    // lower case or another order.
    QStringList upperNames;
    for (const QString &entry : std::as_const(groups.groupNames()))
        upperNames.append(Codec::upper(entry));
    QStringList reloaded = again.groupNames();
    std::sort(upperNames.begin(), upperNames.end());
    std::sort(reloaded.begin(), reloaded.end());
    FUZZ_CHECK(reloaded == upperNames);
    FUZZ_CHECK(again.usedSlots() == groups.usedSlots());
    // Members under a slot without a name are not shown and not written back.
    for (int i = 0; i < Groups::SlotCount; ++i)
        if (groups.usedSlots()[std::size_t(i)])
            FUZZ_CHECK(again.members(i) == groups.members(i));
    return 0;
}
