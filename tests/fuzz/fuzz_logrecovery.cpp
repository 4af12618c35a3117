// The start-up's recovery of logs/logtemp.txt as found after a crash: any bytes come back as
// one entry per line after the "shutdown correctly" entry, and the file then holds exactly
// the recovered list.
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "messenger/records/activitylog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    FuzzSupport::putFile(QStringLiteral("logs/logtemp.txt"), bytes);
    QStringList lines;
    FUZZ_CHECK(TextFile::readLines(FuzzSupport::file(QStringLiteral("logs/logtemp.txt")), &lines));

    ActivityLog log(FuzzSupport::folder(),
                    [] { return QDateTime(QDate(2025, 12, 8), QTime(15, 4)); });
    FUZZ_CHECK(log.recoverUnfinished());
    FUZZ_CHECK(log.entries().size() == lines.size() + 1);
    FUZZ_CHECK(log.entries().mid(1) == lines);

    QString onDisk;
    FUZZ_CHECK(TextFile::read(log.currentFile(), &onDisk));
    QString expected;
    for (const QString &entry : log.entries())
        expected += entry + QStringLiteral("\r\n");
    FUZZ_CHECK(onDisk == expected);
    return 0;
}
