#include "logparts.h"

#include <algorithm>
#include <limits>

LogParts::LogParts(QIODevice *device, qint64 size, qint64 partBytes)
    : device_(device), size_(std::max<qint64>(size, 0)),
      partBytes_(std::max(partBytes, minimumPartBytes)),
      // A part may reach this far past its nominal end; less than a part, so that every part
      // holds something.
      lookAhead_(std::min(lookAhead, partBytes_ - 2))
{
    const qint64 nominal = (size_ + partBytes_ - 1) / partBytes_;
    const qint64 maxParts = std::numeric_limits<int>::max() - 1;
    count_ = int(std::clamp<qint64>(nominal, 1, maxParts));
    starts_.fill(-1, count_ + 1);
    starts_[0] = 0;
    starts_[count_] = size_;
    // The last part's start may fall on the end (its nominal start was in the last line).
    if (count_ > 1 && start(count_ - 1) >= size_) {
        --count_;
        starts_.resize(count_ + 1);
        starts_[count_] = size_;
    }
}

qint64 LogParts::start(int part)
{
    if (part <= 0)
        return 0;
    if (part >= count_)
        return size_;
    if (starts_.at(part) < 0)
        starts_[part] = findStart(part);
    return starts_.at(part);
}

qint64 LogParts::findStart(int part)
{
    const qint64 nominal = qint64(part) * partBytes_;
    if (nominal >= size_)
        return size_;
    // From the byte before the nominal start: a line end there makes the part start exactly
    // there. One byte more than the look-ahead tells whether a CR is followed by an LF.
    const qint64 from = nominal - 1;
    const qint64 length = std::min(lookAhead_ + 2, size_ - from);
    if (!device_->seek(from)) {
        failed_ = true;
        return nominal;
    }
    const QByteArray window = device_->read(length);
    if (window.size() != length) {
        failed_ = true;
        return nominal;
    }
    const qsizetype scan = std::min<qsizetype>(window.size(), lookAhead_ + 1);
    for (qsizetype i = 0; i < scan; ++i) {
        const char c = window.at(i);
        if (c == '\n')
            return from + i + 1;
        if (c != '\r')
            continue;
        if (i + 1 < window.size())
            return from + i + (window.at(i + 1) == '\n' ? 2 : 1);
        // A CR as the file's last byte ends its line.
        if (from + i + 1 == size_)
            return size_;
    }
    // No line end near: the line is cut at the nominal start (never between CR and LF, as a
    // pair there would have been found above).
    return nominal;
}

bool LogParts::read(int part, QByteArray *bytes)
{
    // Emptied but keeping its capacity, so that one buffer serves a run over many logs.
    bytes->resize(0);
    if (part < 0 || part >= count_)
        return false;
    const qint64 from = start(part);
    const qint64 to = start(part + 1);
    if (failed_)
        return false;
    if (to <= from)
        return true;
    if (!device_->seek(from))
        return false;
    bytes->resize(to - from);
    qint64 got = 0;
    while (got < to - from) {
        const qint64 n = device_->read(bytes->data() + got, to - from - got);
        if (n <= 0)
            break;
        got += n;
    }
    bytes->resize(got);
    return got == to - from;
}
