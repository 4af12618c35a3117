// users.txt as found on disk (hand edits, damage, an older copy's writing): the loader reads
// any bytes, and what it read survives a save and a second load unchanged.
#include "fuzzsupport.h"
#include "messenger/settings/options.h"
#include "messenger/net/usersfile.h"
#include "messenger/net/directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qputenv("COMPUTERNAME", "fuzzpc");
    qputenv("USERNAME", "me");
    FuzzSupport::putFile(QStringLiteral("users.txt"), FuzzSupport::bytes(data, size));
    Options options;
    options.displayName = QStringLiteral("ME");
    Directory directory(options);
    UsersFile users(FuzzSupport::folder());
    bool cacheCleared = false;
    FUZZ_CHECK(users.load(directory, cacheCleared));
    for (const QString &entry : std::as_const(directory.knownUsers()))
        FUZZ_CHECK(!entry.startsWith(QStringLiteral("[ALL]")));

    const QStringList first = directory.knownUsers();
    FUZZ_CHECK(users.save(directory));
    FUZZ_CHECK(users.load(directory, cacheCleared));
    FUZZ_CHECK(directory.knownUsers() == first);
    return 0;
}
