// The frames a colleague's desk sends over the channel: any byte stream, cut anywhere, is
// either read into frames that encode back to the same bytes, or ends in an error; the
// reader never keeps more than one frame's worth of bytes.
#include "fuzzsupport.h"
#include "messenger/desks/deskframe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray stream = FuzzSupport::bytes(data, size);
    // The first byte chooses where the stream is cut, so reads of every size are tried.
    const qsizetype chunk = size > 0 ? 1 + data[0] % 64 : 1;
    DeskFrameReader reader;
    QByteArray consumed;
    bool failed = false;
    for (qsizetype at = 0; at < stream.size() && !failed; at += chunk) {
        reader.feed(stream.mid(at, chunk));
        DeskFrame frame;
        DeskFrameReader::Result r;
        while ((r = reader.next(&frame)) == DeskFrameReader::Result::Frame) {
            const QByteArray again = frame.encode();
            FUZZ_CHECK(!again.isEmpty());
            consumed += again;
        }
        failed = r == DeskFrameReader::Result::Error;
        FUZZ_CHECK(!failed || !reader.error().isEmpty());
        FUZZ_CHECK(reader.buffered() <= DeskFrame::MaxFrame + 4 + chunk);
    }
    // What was read as frames is exactly the start of the stream.
    FUZZ_CHECK(stream.startsWith(consumed));
    return 0;
}
