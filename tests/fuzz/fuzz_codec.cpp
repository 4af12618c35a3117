// The Windows-1252 codec: every byte decodes to one character that encodes back to the same
// byte, and a text that went through the code page once is not changed by a second trip.
#include "common/codec.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QString text = Codec::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(Codec::encode(text) == bytes);

    // The same bytes read as UTF-8: any text, most of it outside the code page.
    const QString wide = QString::fromUtf8(bytes);
    const QByteArray once = Codec::encode(wide);
    FUZZ_CHECK(Codec::encode(Codec::decode(once)) == once);
    return 0;
}
