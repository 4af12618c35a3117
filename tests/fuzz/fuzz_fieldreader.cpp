// The field reader over any text: it ends, and every field it gives that holds no double
// quote comes back whole when written quoted, as the writers write it.
#include "common/codec.h"
#include "common/fieldreader.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Codec::decode(FuzzSupport::bytes(data, size));
    const QStringList fields = FieldReader::fields(text);
    FUZZ_CHECK(fields.size() <= text.size());

    QStringList quoted;
    QStringList expected;
    for (const QString &field : fields) {
        if (field.contains(QLatin1Char('"')))
            continue;
        quoted.append(FieldReader::quoted(field));
        expected.append(field);
    }
    if (!expected.isEmpty())
        FUZZ_CHECK(FieldReader::fields(quoted.join(QLatin1Char(','))) == expected);
    return 0;
}
