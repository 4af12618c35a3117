// The frames of the desk channel: every kind survives encoding and reading back, also when
// the stream arrives a byte at a time, and every malformed or oversized frame is an error
// that ends the connection instead of being half-read.
#include "messenger/desks/deskframe.h"

#include <QtEndian>
#include <QtTest>

Q_DECLARE_METATYPE(DeskFrame)

namespace
{
QByteArray framed(const QByteArray &body)
{
    char len[4];
    qToBigEndian(static_cast<quint32>(body.size()), len);
    return QByteArray(len, 4) + body;
}

QList<DeskFrame> readAll(const QByteArray &stream, int chunk, QString *error)
{
    DeskFrameReader reader;
    QList<DeskFrame> frames;
    for (qsizetype at = 0; at < stream.size(); at += chunk) {
        reader.feed(stream.mid(at, chunk));
        DeskFrame f;
        DeskFrameReader::Result r;
        while ((r = reader.next(&f)) == DeskFrameReader::Result::Frame)
            frames << f;
        if (r == DeskFrameReader::Result::Error) {
            *error = reader.error();
            break;
        }
    }
    return frames;
}
} // namespace

class TestDeskFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<DeskFrame>("frame");
        QTest::newRow("hello") << DeskFrame::hello("[PC1\\ALICE]", "ALICE", "proof");
        QTest::newRow("hello without proof") << DeskFrame::hello("[PC1\\ALICE]", "");
        QTest::newRow("message") << DeskFrame::message(0x0102030405060708ULL,
                                                       "[A\\A][B\\B]ALICE> Mrs Smith\r\nroom 2");
        QTest::newRow("empty message") << DeskFrame::message(1, QByteArray());
        QTest::newRow("largest message")
            << DeskFrame::message(7, QByteArray(DeskFrame::MaxFrame - 9, '\xe9'));
        QTest::newRow("confirm") << DeskFrame::confirm(~0ULL);
        QTest::newRow("refuse") << DeskFrame::refuse(0);
        QTest::newRow("file step")
            << DeskFrame::file(42, QByteArray("\x04\x00\x01", 3) + QByteArray(100, '\0'));
    }
    void roundTrip()
    {
        QFETCH(DeskFrame, frame);
        const QByteArray bytes = frame.encode();
        QVERIFY(!bytes.isEmpty());
        // Twice in one stream, fed whole and a byte at a time.
        for (int chunk : {int(bytes.size() * 2), 1}) {
            QString error;
            const QList<DeskFrame> back = readAll(bytes + bytes, chunk, &error);
            QCOMPARE(error, QString());
            QCOMPARE(back.size(), 2);
            for (const DeskFrame &f : back) {
                QCOMPARE(int(f.type), int(frame.type));
                QCOMPARE(f.id, frame.id);
                QCOMPARE(f.payload, frame.payload);
                QCOMPARE(f.identity, frame.identity);
                QCOMPARE(f.name, frame.name);
                QCOMPARE(f.proof, frame.proof);
                QCOMPARE(f.version, frame.version);
            }
        }
    }

    void tooLongToEncode()
    {
        QVERIFY(DeskFrame::message(1, QByteArray(DeskFrame::MaxFrame, 'x')).encode().isEmpty());
        QVERIFY(DeskFrame::hello(QByteArray(DeskFrame::MaxField + 1, 'x'), "N").encode().isEmpty());
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::newRow("zero length") << QByteArray(4, '\0');
        QTest::newRow("longer than the bound")
            << framed(QByteArray(1, '\2')).replace(0, 4, QByteArray("\x00\x01\x00\x05", 4));
        QTest::newRow("length near 4 GiB") << QByteArray("\xff\xff\xff\xff\2", 5);
        QTest::newRow("unknown type") << framed("\x09");
        QTest::newRow("confirm without id") << framed(QByteArray("\x03\x00\x01", 3));
        QTest::newRow("confirm with trailing bytes")
            << framed(QByteArray("\x03", 1) + QByteArray(9, '\0'));
        QTest::newRow("hello cut in a field") << framed(QByteArray("\x01\x01\x00\x09[A]", 7));
        QTest::newRow("hello field over the bound") << framed(
            QByteArray("\x01\x01\x10\x00", 4) + QByteArray(0x1000, 'a') + QByteArray(4, '\0'));
        QTest::newRow("hello ending in a length over the bound")
            << framed(QByteArray("\x01\x01\x00\x00\x00\x00\x45\x00", 8));
        QTest::newRow("hello with trailing bytes")
            << framed(QByteArray("\x01\x01\x00\x00\x00\x00\x00\x00!", 9));
        QTest::newRow("after a good frame") << DeskFrame::confirm(3).encode() + framed("\x07");
    }
    void malformed()
    {
        QFETCH(QByteArray, stream);
        QString error;
        readAll(stream, int(stream.size()), &error);
        QVERIFY2(!error.isEmpty(), "a malformed frame must be an error");
        // The reader stays in error and keeps nothing of the stream.
        DeskFrameReader reader;
        reader.feed(stream);
        DeskFrame f;
        while (reader.next(&f) == DeskFrameReader::Result::Frame) {
        }
        QCOMPARE(reader.next(&f), DeskFrameReader::Result::Error);
        QCOMPARE(reader.buffered(), 0);
    }

    void partialFrameWaits()
    {
        const QByteArray bytes = DeskFrame::confirm(5).encode();
        DeskFrameReader reader;
        reader.feed(bytes.left(bytes.size() - 1));
        DeskFrame f;
        QCOMPARE(reader.next(&f), DeskFrameReader::Result::NeedMore);
        reader.feed(bytes.right(1));
        QCOMPARE(reader.next(&f), DeskFrameReader::Result::Frame);
        QCOMPARE(f.id, quint64(5));
    }
};

QTEST_GUILESS_MAIN(TestDeskFrame)
#include "test_deskframe.moc"
