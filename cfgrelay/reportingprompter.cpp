#include "reportingprompter.h"

#include "relay.h"

void ReportingPrompter::tell(const QString &text) const
{
    if (!report_)
        return;
    // One line per box: its line breaks and indents mean nothing in a log.
    const QByteArray line =
        (Relay::caption() + QStringLiteral(": ") + text).simplified().toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), report_);
    std::fflush(report_);
}
