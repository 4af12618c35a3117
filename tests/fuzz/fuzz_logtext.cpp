// A log file as the viewer shows and searches it: any bytes give whole lines each ended by
// CR LF, holding every character of the file but its line ends; a search text taken from the
// input finds a file on disk exactly when showing the file would mark something, and every
// mark is an occurrence of the text, in order and without overlap.
#include "common/codec.h"
#include "logviewer/logtext.h"
#include "logviewer/textmatcher.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace
{
QString withoutLineEnds(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte says how long the search text is; it comes from the bytes after it.
    const qsizetype needleLength = data[0] % 16;
    const QByteArray file(reinterpret_cast<const char *>(data + 1),
                          static_cast<qsizetype>(size - 1));

    const QString shown = LogText::fromBytes(file);
    FUZZ_CHECK(shown.isEmpty() == file.isEmpty());
    FUZZ_CHECK(shown.isEmpty() || shown.endsWith(QLatin1String("\r\n")));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == QLatin1Char('\r'))
            FUZZ_CHECK(i + 1 < shown.size() && shown.at(i + 1) == QLatin1Char('\n'));
        if (shown.at(i) == QLatin1Char('\n'))
            FUZZ_CHECK(i > 0 && shown.at(i - 1) == QLatin1Char('\r'));
    }
    FUZZ_CHECK(withoutLineEnds(shown) == withoutLineEnds(Codec::decode(file)));

    for (const QString &needle :
         {Codec::decode(file.left(needleLength)), QString::fromUtf8(file.left(needleLength))}) {
        const TextMatcher matcher(needle);
        const QList<qsizetype> marks = matcher.positionsIn(shown);
        FUZZ_CHECK(matcher.isInFile(file) == !marks.isEmpty());
        FUZZ_CHECK(matcher.isIn(shown) == !marks.isEmpty());
        qsizetype end = 0;
        for (const qsizetype at : marks) {
            FUZZ_CHECK(at >= end);
            FUZZ_CHECK(
                QStringView(shown).mid(at, needle.size()).compare(needle, Qt::CaseInsensitive) ==
                0);
            end = at + needle.size();
        }
    }
    return 0;
}
