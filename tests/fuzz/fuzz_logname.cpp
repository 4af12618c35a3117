// Log file names as the viewer lists them: any name gives its two columns without a crash; a
// name read as dated carries twelve digits at characters 4 to 15 that give back the same date
// and time, and is shown by its columns; any other name is shown under its own name.
#include "common/codec.h"
#include "logviewer/logname.h"

#include <QByteArray>
#include <QDate>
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
void check(const QString &name)
{
    const QString date = LogName::dateColumn(name);
    const QString time = LogName::timeColumn(name);
    const QString display = LogName::displayName(name);
    const std::optional<QDateTime> when = LogName::savedAt(name);
    if (LogName::isCurrent(name)) {
        FUZZ_CHECK(date == LogName::CurrentLogDate && time == LogName::CurrentLogTime);
        FUZZ_CHECK(display == LogName::CurrentLogDate);
        return;
    }
    if (!when) {
        FUZZ_CHECK(date == name && time.isEmpty() && display == name);
        return;
    }
    const QString stamp = when->toString(QStringLiteral("yyMMddHHmmss"));
    FUZZ_CHECK(name.mid(3, 12) == stamp);
    FUZZ_CHECK(when->date().year() >= 2000 && when->date().year() <= 2099);
    FUZZ_CHECK(date.size() == 16 && time.size() == 8);
    FUZZ_CHECK(time.endsWith(QLatin1String(" am")) == (when->time().hour() < 12));
    FUZZ_CHECK(display == date + QLatin1Char(' ') + time);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // A name as the file system of a Windows copy gives it, and as a Linux one may.
    check(Codec::decode(bytes));
    check(QString::fromUtf8(bytes));
    // The same bytes behind the "log" prefix, to reach the dated names often.
    check(QStringLiteral("log") + Codec::decode(bytes));
    return 0;
}
