// The transfer utility's receiver takes datagrams from any host on the LAN and writes files
// from them. The input is cut into datagrams (the first byte says how many, at most 4, and
// every following pair of bytes one datagram's length); they are assembled and checked as a
// receiver does, and an accepted transfer is applied to a temporary program folder with
// every question answered Yes. Then: nothing is written for a refused transfer, and each
// written file reads back as exactly the lines that were meant for it (no line added, none
// lost, whatever the entries held).
#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/partassembler.h"
#include "cfgrelay/transferprocessor.h"
#include "cfgrelay/transferprotocol.h"
#include "common/codec.h"
#include "common/prompter.h"
#include "common/textfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace
{
class AnswerYes final : public Prompter
{
public:
    void message(const QString &, const QString &) override {}
    Answer question(const QString &, const QString &, bool) override { return Answer::Yes; }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        return false;
    }
    bool okCancel(const QString &, const QString &) override { return true; }
};

class NoMessenger final : public MessengerProcess
{
public:
    bool running() override { return false; }
    bool installed() override { return false; }
    bool start() override { return false; }
};

// What a line becomes after a trip through the code page.
QStringList throughCodePage(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << Codec::decode(Codec::encode(line));
    return out;
}

void expectLines(const QString &path, const QStringList &expected)
{
    QStringList lines;
    if (!TextFile::readLines(path, &lines) || lines != throughCodePage(expected))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    size_t pos = 1;
    const int count = 1 + data[0] % 4;
    PartAssembler assembler;
    for (int i = 0; i < count && pos < size; ++i) {
        size_t length = size - pos;
        if (i + 1 < count && pos + 2 <= size) {
            length = (size_t(data[pos]) << 8) | data[pos + 1];
            pos += 2;
            length = std::min(length, size - pos);
        }
        assembler.receive(Codec::decode(QByteArray(bytes + pos, qsizetype(length))));
        pos += length;
    }
    if (!assembler.complete())
        return 0;
    const QStringList received = assembler.assembled();
    const TransferProtocol::Verdict verdict = TransferProtocol::check(received);
    if (TransferProtocol::message(verdict).isEmpty() !=
        (verdict == TransferProtocol::Verdict::Accepted))
        std::abort();

    QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    AnswerYes person;
    NoMessenger messenger;
    TransferProcessor processor(folder.path(), person, messenger);
    const TransferProcessor::Outcome outcome =
        processor.process(received, QStringLiteral("Own Name"));
    const QDir dir(folder.path());
    if (verdict != TransferProtocol::Verdict::Accepted) {
        if (outcome != TransferProcessor::Outcome::Refused || !dir.entryList(QDir::Files).isEmpty())
            std::abort();
        return 0;
    }
    if (outcome != TransferProcessor::Outcome::Saved)
        std::abort();
    expectLines(dir.filePath(QStringLiteral("buttons.txt")), received.mid(2, 24));
    QStringList settings{QStringLiteral("Vantrell Messenger v1.5.0"),
                         QStringLiteral("Settings file"),
                         QStringLiteral("[MY NAME             ]=OWN NAME")};
    settings += received.mid(28, 21);
    settings << QString();
    expectLines(dir.filePath(QStringLiteral("settings.txt")), settings);
    expectLines(dir.filePath(QStringLiteral("groups.txt")), received.mid(51, received.size() - 52));
    return 0;
}
