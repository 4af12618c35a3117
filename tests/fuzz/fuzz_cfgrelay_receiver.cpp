// The transfer utility's receiver takes datagrams from any host on the LAN and writes files
// from them. The input is cut into datagrams (the first byte says how many, at most 4, and
// which questions are answered No; every following pair of bytes gives one datagram's
// length); they are assembled and checked as a receiver does, and the transfer is applied
// to a program folder that holds this desk's own files. Then, read back with the messenger's
// own readers:
// - a refused transfer changes no file and writes no backup;
// - a file whose question was answered No is left byte for byte;
// - a written file holds exactly the lines meant for it, and the settings file reads back
//   as this desk's name and exactly the transferred keys, each with the value it arrived
//   with (no key hidden in a value);
// - this desk's MY NAME, AUTORESPONSEFORWARD, WINPOSX and WINPOSY are never set from the
//   transfer (the rewrite leaves the last three out; a reader then keeps its own).
#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/partassembler.h"
#include "cfgrelay/transferprocessor.h"
#include "cfgrelay/transferprotocol.h"
#include "common/codec.h"
#include "common/prompter.h"
#include "common/settingskeys.h"
#include "common/settingsvalues.h"
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "messenger/net/directory.h"
#include "messenger/records/groups.h"
#include "messenger/settings/buttonset.h"
#include "messenger/settings/options.h"

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <optional>

namespace
{
// The three questions (buttons, settings, groups) answered from a script; every box that asks
// to close the messenger gets OK.
class ScriptedPerson final : public Prompter
{
public:
    explicit ScriptedPerson(std::array<bool, 3> answers) : answers_(answers) {}
    void message(const QString &, const QString &) override {}
    Answer question(const QString &, const QString &, bool) override
    {
        return asked_ < 3 && answers_[asked_++] ? Answer::Yes : Answer::No;
    }
    bool input(const QString &, const QString &, const QString &, QString *) override
    {
        return false;
    }
    bool okCancel(const QString &, const QString &) override { return true; }

private:
    std::array<bool, 3> answers_;
    std::size_t asked_ = 0;
};

class NoMessenger final : public MessengerProcess
{
public:
    bool running() override { return false; }
    bool installed() override { return false; }
    bool start() override { return false; }
};

const QString kOwnName = QStringLiteral("OWN NAME");

// This desk's settings as its messenger saved them.
QStringList ownSettingsLines()
{
    using SettingsKeys::Id;
    return {SettingsKeys::header(),
            QStringLiteral("Settings file"),
            SettingsKeys::line(Id::MyName, kOwnName),
            SettingsKeys::line(Id::ListeningPort, QStringLiteral("4111")),
            SettingsKeys::line(Id::AutoResponseMsg, QStringLiteral("Out, back soon")),
            SettingsKeys::line(Id::AutoResponseForward, QStringLiteral("0")),
            SettingsKeys::line(Id::WinPosX, QStringLiteral("1234.5")),
            SettingsKeys::line(Id::WinPosY, QStringLiteral("567")),
            QStringLiteral("End")};
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a line becomes after a trip through the code page.
QStringList throughCodePage(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << Codec::decode(Codec::encode(line));
    return out;
}

QStringList linesOf(const QString &path)
{
    QStringList lines;
    FUZZ_CHECK(TextFile::readLines(path, &lines));
    return lines;
}

void checkSettingsReadBack(const QString &path, const QStringList &received)
{
    SettingsValues read;
    FUZZ_CHECK(read.readFile(path));
    QStringList keys = read.keys();
    // The header is long enough to read as a key; it names no setting.
    keys.removeAll(QStringLiteral("Vantrell Messenger v1.5"));
    keys.sort();
    QStringList expected{SettingsKeys::key(SettingsKeys::Id::MyName)};
    for (const QString &name : TransferProtocol::settingsNames())
        expected << SettingsKeys::key(name);
    expected.sort();
    FUZZ_CHECK(keys == expected);
    for (int i = TransferProtocol::FirstSetting; i <= TransferProtocol::LastSetting; ++i) {
        const QString entry = Codec::decode(Codec::encode(received.at(i)));
        FUZZ_CHECK(read.value(entry.left(SettingsKeys::KeyLength)) ==
                   std::optional<QString>(entry.mid(SettingsKeys::KeyLength)));
    }
}

// The keys no transfer may set: after any transfer each holds this desk's value or is absent.
void checkOwnKeysKept(const QString &path, const SettingsValues &before)
{
    SettingsValues after;
    FUZZ_CHECK(after.readFile(path));
    FUZZ_CHECK(after.value(SettingsKeys::Id::MyName) == before.value(SettingsKeys::Id::MyName));
    for (SettingsKeys::Id id : {SettingsKeys::Id::AutoResponseForward, SettingsKeys::Id::WinPosX,
                                SettingsKeys::Id::WinPosY}) {
        const std::optional<QString> value = after.value(id);
        FUZZ_CHECK(!value || value == before.value(id));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    size_t pos = 1;
    const int count = 1 + data[0] % 4;
    // Bits 2..4 of the first byte answer No to the buttons, settings and groups questions.
    const std::array<bool, 3> answers{(data[0] & 4) == 0, (data[0] & 8) == 0, (data[0] & 16) == 0};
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
    FUZZ_CHECK(TransferProtocol::message(verdict).isEmpty() ==
               (verdict == TransferProtocol::Verdict::Accepted));

    QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QDir dir(folder.path());
    const QString settingsPath = dir.filePath(QStringLiteral("settings.txt"));
    const QString buttonsPath = dir.filePath(QStringLiteral("buttons.txt"));
    const QString groupsPath = dir.filePath(QStringLiteral("groups.txt"));
    FUZZ_CHECK(TextFile::writeLines(settingsPath, ownSettingsLines()));
    FUZZ_CHECK(TextFile::write(buttonsPath, Codec::decode(ButtonSet::defaultFileBytes())));
    FUZZ_CHECK(TextFile::write(groupsPath, Codec::decode(Groups::defaultFileBytes())));
    const QByteArray oldSettings = bytesOf(settingsPath);
    const QByteArray oldButtons = bytesOf(buttonsPath);
    const QByteArray oldGroups = bytesOf(groupsPath);
    SettingsValues ownValues;
    FUZZ_CHECK(ownValues.readFile(settingsPath));

    ScriptedPerson person(answers);
    NoMessenger messenger;
    TransferProcessor processor(folder.path(), person, messenger);
    const TransferProcessor::Outcome outcome = processor.process(received, kOwnName);
    checkOwnKeysKept(settingsPath, ownValues);

    if (verdict != TransferProtocol::Verdict::Accepted) {
        FUZZ_CHECK(outcome == TransferProcessor::Outcome::Refused);
        FUZZ_CHECK(dir.entryList(QDir::Files).size() == 3);
        FUZZ_CHECK(bytesOf(settingsPath) == oldSettings);
        FUZZ_CHECK(bytesOf(buttonsPath) == oldButtons);
        FUZZ_CHECK(bytesOf(groupsPath) == oldGroups);
        return 0;
    }
    const bool any = answers[0] || answers[1] || answers[2];
    FUZZ_CHECK(outcome ==
               (any ? TransferProcessor::Outcome::Saved : TransferProcessor::Outcome::Declined));

    // Buttons: the 24 records as lines, and the messenger's reader takes them.
    if (answers[0]) {
        FUZZ_CHECK(linesOf(buttonsPath) == throughCodePage(received.mid(2, 24)));
        FUZZ_CHECK(bytesOf(dir.filePath(QStringLiteral("buttons_copy.txt"))) == oldButtons);
        ButtonSet buttons(folder.path());
        FUZZ_CHECK(buttons.loadButtons().status != ButtonSet::LoadResult::Status::ReadFailed);
    } else {
        FUZZ_CHECK(bytesOf(buttonsPath) == oldButtons);
    }

    // Settings: this desk's name and the transferred keys, each exactly as it arrived.
    if (answers[1]) {
        QStringList expected{QStringLiteral("Vantrell Messenger v1.5.0"),
                             QStringLiteral("Settings file"),
                             SettingsKeys::line(SettingsKeys::Id::MyName, kOwnName)};
        for (int i = TransferProtocol::FirstSetting; i <= TransferProtocol::LastSetting; ++i)
            expected << SettingsKeys::line(received.at(i).left(SettingsKeys::KeyLength),
                                           received.at(i).mid(SettingsKeys::KeyLength));
        expected << QString();
        FUZZ_CHECK(linesOf(settingsPath) == throughCodePage(expected));
        FUZZ_CHECK(bytesOf(dir.filePath(QStringLiteral("settings_copy.txt"))) == oldSettings);
        checkSettingsReadBack(settingsPath, received);
    } else {
        FUZZ_CHECK(bytesOf(settingsPath) == oldSettings);
    }

    // Groups: the group lines, and the messenger's reader takes them.
    if (answers[2]) {
        FUZZ_CHECK(linesOf(groupsPath) == throughCodePage(received.mid(51, received.size() - 52)));
        FUZZ_CHECK(bytesOf(dir.filePath(QStringLiteral("groups_copy.txt"))) == oldGroups);
        Options options;
        Directory directory(options);
        Groups groups(folder.path(), directory);
        FUZZ_CHECK(groups.loadGroups());
        FUZZ_CHECK(groups.groupNames().size() <= Groups::SlotCount);
    } else {
        FUZZ_CHECK(bytesOf(groupsPath) == oldGroups);
    }
    return 0;
}
