// Presence datagrams into the directory, one per input line, as any host on the LAN can send
// them; then the directory through users.txt and back. Whatever the names hold, the file
// gives the same directory again.
#include "common/codec.h"
#include "fuzzsupport.h"
#include "messenger/settings/options.h"
#include "messenger/net/usersfile.h"
#include "messenger/net/directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qputenv("COMPUTERNAME", "fuzzpc");
    qputenv("USERNAME", "me");
    const QString text = Codec::decode(FuzzSupport::bytes(data, size));
    Options options;
    options.displayName = QStringLiteral("ME");
    Directory directory(options);
    for (const QString &datagram : text.split(QLatin1Char('\n')))
        directory.handlePresence(datagram);
    for (const QString &entry : std::as_const(directory.knownUsers())) {
        FUZZ_CHECK(entry.startsWith(QLatin1Char('[')));
        FUZZ_CHECK(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')));
    }
    for (const QString &shown : std::as_const(directory.visibleUsers()))
        FUZZ_CHECK(directory.lookupName(shown) != QStringLiteral("[---]"));

    const QStringList before = directory.knownUsers();
    UsersFile users(FuzzSupport::folder());
    FUZZ_CHECK(users.save(directory));
    bool cacheCleared = false;
    FUZZ_CHECK(users.load(directory, cacheCleared));
    FUZZ_CHECK(directory.knownUsers() == before);
    return 0;
}
