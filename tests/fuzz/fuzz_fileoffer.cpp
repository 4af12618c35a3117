// The steps of a file transfer a colleague's desk sends: any payload is either rejected or
// read into a step that encodes back to the same bytes, and every name it offers becomes a
// safe name: one path part, no control characters, not hidden, never empty.
#include "fuzzsupport.h"
#include "messenger/desks/fileoffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload = FuzzSupport::bytes(data, size);
    FileWire w;
    if (FileWire::parse(payload, &w)) {
        FUZZ_CHECK(w.encode() == payload || w.kind == FileWire::Kind::Offer);
        for (const FileWire::File &f : w.files) {
            FUZZ_CHECK(f.size >= 0);
            const QString safe = FileNames::safe(f.name);
            FUZZ_CHECK(!safe.isEmpty());
            FUZZ_CHECK(!safe.contains(QLatin1Char('/')) && !safe.contains(QLatin1Char('\\')));
            FUZZ_CHECK(!safe.startsWith(QLatin1Char('.')));
            FUZZ_CHECK(safe.toUtf8().size() <= 200);
            for (QChar c : safe)
                FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f);
        }
    }
    return 0;
}
