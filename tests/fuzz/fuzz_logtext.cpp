// A log file as the viewer shows and searches it: any bytes give whole lines each ended by
// CR LF, holding every character of the file but its line ends; a search text taken from the
// input finds a file on disk exactly when showing the file would mark something, and every
// mark is an occurrence of the text, in order and without overlap. Cut into parts of a size
// taken from the input, the parts are the file, each ends after a line end where one is near
// (never between CR and LF) and is no longer than a part may be; where every cut follows a
// line end, the parts shown one after another are the file shown whole.
#include "common/codec.h"
#include "logviewer/logparts.h"
#include "logviewer/logtext.h"
#include "logviewer/textmatcher.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <algorithm>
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

    // Parts of 16 to 271 bytes, so that short inputs make several.
    QByteArray device = file;
    QBuffer buffer(&device);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    const qint64 partBytes = LogParts::minimumPartBytes + data[0];
    LogParts parts(&buffer, file.size(), partBytes);
    FUZZ_CHECK(parts.count() >= 1);
    QByteArray joined;
    QString shownInParts;
    bool cutAtLineEnds = true;
    for (int part = 0; part < parts.count(); ++part) {
        QByteArray bytes;
        FUZZ_CHECK(parts.read(part, &bytes));
        FUZZ_CHECK(!bytes.isEmpty() || file.isEmpty());
        FUZZ_CHECK(bytes.size() <= partBytes + std::min(LogParts::lookAhead, partBytes - 2) + 1);
        joined += bytes;
        shownInParts += LogText::fromBytes(bytes);
        const qint64 cut = parts.start(part + 1);
        FUZZ_CHECK(cut == joined.size());
        if (cut == file.size())
            continue;
        FUZZ_CHECK(!(file.at(cut - 1) == '\r' && file.at(cut) == '\n'));
        const bool afterLineEnd = file.at(cut - 1) == '\n' || file.at(cut - 1) == '\r';
        cutAtLineEnds = cutAtLineEnds && afterLineEnd;
        // A cut that follows no line end is at the nominal place, with none near it.
        if (!afterLineEnd) {
            const qint64 nominal = qint64(part + 1) * partBytes;
            FUZZ_CHECK(cut == nominal);
            const QByteArray near = file.mid(nominal - 1, partBytes - 1);
            FUZZ_CHECK(!near.contains('\n') && !near.contains('\r'));
        }
    }
    FUZZ_CHECK(joined == file);
    QByteArray beyond;
    FUZZ_CHECK(!parts.read(parts.count(), &beyond));
    if (cutAtLineEnds)
        FUZZ_CHECK(shownInParts == shown);
    return 0;
}
