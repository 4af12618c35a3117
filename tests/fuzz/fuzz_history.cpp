// hist.dat as found on disk: any bytes give the rows that can be read (at most 100), and
// once saved, the file loads and saves again unchanged, with the same options.
#include "fuzzsupport.h"
#include "messenger/records/history.h"

namespace
{
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::putFile(QStringLiteral("hist.dat"), FuzzSupport::bytes(data, size));
    const QString path = FuzzSupport::file(QStringLiteral("hist.dat"));
    History history;
    FUZZ_CHECK(history.load(path));
    FUZZ_CHECK(history.rows().size() <= History::MaxRows);
    if (history.rows().isEmpty())
        return 0;

    // The saver normalises what it writes (quotes coded, the conversation's blanks trimmed),
    // so the property holds from the first save on: what it wrote loads and saves again as
    // the same bytes, rows and options.
    FUZZ_CHECK(history.save(path));
    const QByteArray first = fileBytes(path);
    History again;
    FUZZ_CHECK(again.load(path));
    FUZZ_CHECK(again.save(path));
    FUZZ_CHECK(fileBytes(path) == first);
    History third;
    FUZZ_CHECK(third.load(path));
    FUZZ_CHECK(third.rows() == again.rows());
    FUZZ_CHECK(third.ontop() == history.ontop() && third.minmain() == history.minmain() &&
               third.anchor() == history.anchor());
    return 0;
}
