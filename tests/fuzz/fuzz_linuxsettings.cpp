// vtmessenger.conf as found on disk (a hand edit, a broken copy): the loader takes any bytes,
// keeps only usable targets and ports, and what it kept, saved and read again is the same.
#include "fuzzsupport.h"
#include "messenger/settings/linuxsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::putFile(QStringLiteral("vtmessenger.conf"), FuzzSupport::bytes(data, size));
    const QString path = LinuxSettings::path(FuzzSupport::folder());
    const LinuxSettings loaded = LinuxSettings::load(path);
    FUZZ_CHECK(loaded.deskPort >= 0 && loaded.deskPort <= 65535);
    FUZZ_CHECK(loaded.extraTargets.size() <= LinuxSettings::maxExtraTargets);
    for (const QString &target : loaded.extraTargets)
        FUZZ_CHECK(LinuxSettings::normalisedTarget(target) == target);
    if (!loaded.save(path))
        return 0; // a file QSettings cannot rewrite is left as it is
    const LinuxSettings again = LinuxSettings::load(path);
    FUZZ_CHECK(again.deskPort == loaded.deskPort);
    FUZZ_CHECK(again.extraTargets == loaded.extraTargets);
    return 0;
}
