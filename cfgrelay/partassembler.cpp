/*
 * Splits each tab-separated datagram into part 1 or part 2 fields and joins them once both end
 * markers are seen.
 */
#include "partassembler.h"

#include "transferprotocol.h"

void PartAssembler::receive(const QString &datagram)
{
    const QChar tab = QLatin1Char('\t');
    if (!datagram.contains(tab))
        return;
    // Every datagram with a TAB clears the joined list, so `complete` stays true only until the
    // next such datagram.
    assembled_.clear();
    const QStringList fields = datagram.split(tab);
    QStringList *part = nullptr;
    QString stop;
    if (datagram.startsWith(TransferProtocol::Part1)) {
        part = &part1_;
        stop = TransferProtocol::Part1End;
    } else if (datagram.startsWith(TransferProtocol::Part2)) {
        part = &part2_;
        stop = TransferProtocol::FileEnd;
    }
    if (part) {
        // Field 0 is the part tag. Reading stops at `LastField`, at the last field present or at
        // the stop marker, which is not stored; empty fields are dropped.
        const qsizetype last = qMin<qsizetype>(TransferProtocol::LastField, fields.size() - 1);
        for (qsizetype i = 1; i <= last; ++i) {
            const QString &field = fields.at(i);
            if (field == stop)
                break;
            if (!field.isEmpty())
                part->append(field);
        }
    }
    // Both parts must end with their markers, in either arrival order.
    if (!part2_.isEmpty() && part2_.last() == TransferProtocol::GroupsEnd && !part1_.isEmpty() &&
        part1_.last() == TransferProtocol::ButtonEnd)
        assembled_ = part1_ + part2_;
}

void PartAssembler::restart()
{
    part1_.clear();
    part2_.clear();
    assembled_.clear();
}

bool PartAssembler::complete() const
{
    return !assembled_.isEmpty() && assembled_.last() == TransferProtocol::GroupsEnd;
}
