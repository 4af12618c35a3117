// hist.dat as found on disk: any bytes give the rows that can be read (at most 100), and
// once saved, the file loads and saves again unchanged, with the same options.
// Received texts: the same bytes cut into texts (a name, a message, a recipient, a reply) fill
// rows of every kind through the writers; saved and loaded, every row reads back as it was
// held, but for what the file cannot carry: a character outside the code page becomes "?"
// and the blanks around a message go. A code 4 (the file's stand-in for '"') never reads
// back as a quote.
#include "common/codec.h"
#include "fuzzsupport.h"
#include "messenger/records/history.h"

namespace
{
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void fileRoundTrip(const QByteArray &input)
{
    FuzzSupport::putFile(QStringLiteral("hist.dat"), input);
    const QString path = FuzzSupport::file(QStringLiteral("hist.dat"));
    History history;
    FUZZ_CHECK(history.load(path));
    FUZZ_CHECK(history.rows().size() <= History::MaxRows);
    if (history.rows().isEmpty())
        return;

    // The saver normalises what it writes (quotes coded, the conversation's blanks trimmed),
    // so the property holds from the first save on: what it wrote loads and saves again as
    // the same bytes, rows and options.
    FUZZ_CHECK(history.save(path));
    const QByteArray first = fileBytes(path);
    History again;
    FUZZ_CHECK(again.load(path));
    FUZZ_CHECK(again.save(path));
    FUZZ_CHECK(fileBytes(path) == first);
    History third;
    FUZZ_CHECK(third.load(path));
    FUZZ_CHECK(third.rows() == again.rows());
    FUZZ_CHECK(third.keepOnTop() == history.keepOnTop() &&
               third.minimizeWithMain() == history.minimizeWithMain() &&
               third.anchor() == history.anchor());
}

// The input cut into texts, each preceded by its length in one byte.
QList<QByteArray> texts(const QByteArray &input)
{
    QList<QByteArray> out;
    qsizetype pos = 0;
    while (pos < input.size()) {
        const qsizetype length = static_cast<unsigned char>(input.at(pos++));
        out.append(input.mid(pos, length));
        pos += length;
    }
    while (out.size() < 4)
        out.append(QByteArray());
    return out;
}

QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

// A row as the file gives it back.
HistoryRow asStored(HistoryRow row)
{
    for (QString &column : row.columns)
        column = Codec::decode(Codec::encode(column));
    row[HistoryRow::MessageMain] = trimBlanks(row[HistoryRow::MessageMain]);
    return row;
}

void receivedTextsRoundTrip(const QByteArray &input)
{
    const QList<QByteArray> parts = texts(input);
    const QDateTime now(QDate(2025, 12, 8), QTime(15, 4, 5));
    History history;
    // Windows-1252 as on the wire, and the same bytes as UTF-8 (characters the file cannot
    // carry).
    for (const bool utf8 : {false, true}) {
        auto text = [&](int i) {
            return utf8 ? QString::fromUtf8(parts.at(i)) : Codec::decode(parts.at(i));
        };
        const QString name = text(0);
        const QString body = text(1);
        const QString recipient = text(2);
        const QString reply = text(3);
        history.addRow(
            History::receivedRow(now, name, body, recipient, name + QStringLiteral(" Msg")));
        history.addRow(History::sentRow(now, name, body, 1, 2));
        history.addRow(History::repliedRow(now, name, body, reply));
        history.addRow(
            History::autoResponseRow(now, HistoryRow::AutoRepTo, name, body, recipient, reply));
    }
    for (const HistoryRow &row : history.rows())
        for (const QString &column : row.columns)
            FUZZ_CHECK(!column.contains(QChar(4)));
    const QString path = FuzzSupport::file(QStringLiteral("hist.dat"));
    FUZZ_CHECK(history.save(path));
    History loaded;
    FUZZ_CHECK(loaded.load(path));
    FUZZ_CHECK(loaded.rows().size() == history.rows().size());
    for (qsizetype i = 0; i < history.rows().size(); ++i)
        FUZZ_CHECK(loaded.rows().at(i) == asStored(history.rows().at(i)));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    fileRoundTrip(input);
    receivedTextsRoundTrip(input);
    return 0;
}
