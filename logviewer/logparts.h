#pragma once
// A log as the viewer shows it, a part at a time, so that a log of any size shows at once and
// costs no more memory than the part on screen. A part is about `partBytes` of the file and
// ends after a line end: it is cut at the first line end from its nominal end on (found within
// `lookAhead` bytes; a line longer than that is cut where it is). A CR LF pair is never cut.
// Part k's nominal start is k × partBytes, so every part is found without reading the ones
// before it. The size is taken when the log is opened: a log still being written shows what
// it held then.
#include <QByteArray>
#include <QIODevice>
#include <QList>

class LogParts final
{
public:
    static constexpr qint64 minimumPartBytes = 16;
    static constexpr qint64 lookAhead = 64 * 1024;

    // `device` is open for reading and stays so while this is used; `size` is how much of it
    // counts.
    LogParts(QIODevice *device, qint64 size, qint64 partBytes);

    qint64 size() const { return size_; }
    // At least 1 (an empty log is one empty part).
    int count() const { return count_; }
    // Where part `part` starts in the file; count() gives the size.
    qint64 start(int part);
    // The bytes of part `part`; false when the device cannot be read.
    [[nodiscard]] bool read(int part, QByteArray *bytes);

private:
    qint64 findStart(int part);

    QIODevice *device_;
    qint64 size_;
    qint64 partBytes_;
    qint64 lookAhead_;
    int count_ = 1;
    QList<qint64> starts_; // -1: not found yet
    bool failed_ = false;
};
