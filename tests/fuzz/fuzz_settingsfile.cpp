// settings.txt as found on disk: the loader applies any bytes, the ports it leaves are usable,
// and what it loaded, saved and loaded again is saved as the same bytes.
#include "fuzzsupport.h"
#include "messenger/settings/options.h"
#include "messenger/settings/settingsfile.h"

#include <QFile>

namespace
{
QByteArray saved(const QString &path, const Options &options)
{
    FUZZ_CHECK(SettingsFile::save(path, options, 100, 200));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::putFile(QStringLiteral("settings.txt"), FuzzSupport::bytes(data, size));
    const QString path = SettingsFile::path(FuzzSupport::folder());
    Options options;
    SettingsFile::load(path, options, true);
    FUZZ_CHECK(options.listenPort >= 1 && options.listenPort <= 65535);
    FUZZ_CHECK(options.sendPort >= 1 && options.sendPort <= 65535);
    FUZZ_CHECK(options.listenPort != options.sendPort);

    const QByteArray first = saved(path, options);
    Options again;
    SettingsFile::load(path, again, true);
    FUZZ_CHECK(saved(path, again) == first);
    return 0;
}
