// hist.dat as found on disk: any bytes give the rows that can be read (at most 100), and the
// rows saved and loaded again are the same rows with the same options.
#include "fuzzsupport.h"
#include "messenger/windows/history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::putFile(QStringLiteral("hist.dat"), FuzzSupport::bytes(data, size));
    const QString path = FuzzSupport::file(QStringLiteral("hist.dat"));
    History history;
    FUZZ_CHECK(history.load(path));
    FUZZ_CHECK(history.rows().size() <= History::MaxRows);
    if (history.rows().isEmpty())
        return 0;

    FUZZ_CHECK(history.save(path));
    History again;
    FUZZ_CHECK(again.load(path));
    FUZZ_CHECK(again.rows() == history.rows());
    FUZZ_CHECK(again.ontop() == history.ontop() && again.minmain() == history.minmain() &&
               again.anchor() == history.anchor());
    return 0;
}
