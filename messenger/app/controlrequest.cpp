/*
 * Turns a ControlRequest into its one-line wire form and back, and builds and reads the
 * TAB-separated answers. parse splits the line on single blanks, checks the magic word and the
 * version, picks the command, and hands the words of send and sendfile to readSendWords, which
 * decodes each value strictly through decodeValue. toLine percent-encodes values, leaving as they
 * are only the unreserved characters that decodeValue accepts. The answer builders replace control
 * characters in every field, so no field can add a TAB or a line break; ControlReply::parse takes
 * the last line as the outcome and the lines before it as rows.
 */
#include "controlrequest.h"

#include <QStringDecoder>

namespace
{
const QByteArray kMagic = QByteArrayLiteral("VTMSG/");

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Yields 0 to 15 for a hex digit of either case, -1 for anything else, so that one check covers
// both digits of an escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A strictly percent-encoded UTF-8 value; nothing when it is not one.
std::optional<QString> decodeValue(const QByteArray &value)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c == '%') {
            // Both hex digits must follow: for "%4" (size 2, i = 0), 2 >= 2 rejects it, while
            // "%41" (size 3) passes.
            if (i + 2 >= value.size())
                return std::nullopt;
            const int high = hexValue(value.at(i + 1));
            const int low = hexValue(value.at(i + 2));
            if (high < 0 || low < 0)
                return std::nullopt;
            // For "%C3", 12 * 16 + 3 = 195; the bytes are collected first and decoded as UTF-8
            // only at the end, since one character can span several escapes.
            bytes.append(char(high * 16 + low));
            i += 2;
        } else if (isUnreserved(c)) {
            bytes.append(c);
        } else {
            return std::nullopt;
        }
    }
    // A stateless decoder with hasError rejects invalid UTF-8, such as a lone "%C3", rather than
    // passing on replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray encodeValue(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

// Checks only C0 controls and DEL; unlike cleanField, it rejects rather than replaces.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

ControlRequest::Parsed failure(const QString &error)
{
    ControlRequest::Parsed parsed;
    parsed.error = error;
    return parsed;
}

// Each C0 control and DEL, TAB and LF among them, becomes a blank, which keeps an answer's field
// and line structure intact.
QString cleanField(const QString &field)
{
    QString text = field;
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    return text;
}
// A "file=" value: an absolute path without control characters.
QString takeFile(const QString &path, QStringList &files)
{
    // The path is checked before the count, so a bad path is reported as such even when the list
    // is already full.
    if (!path.startsWith(QLatin1Char('/')) || path.size() > ControlRequest::MaxPathChars ||
        hasControlCharacter(path))
        return QStringLiteral("a file that is not an absolute path");
    if (files.size() >= ControlRequest::MaxFiles)
        return QStringLiteral("too many files");
    files << path;
    return QString();
}

// The words of a send or sendfile request after the command into `request`; the error, or
// empty when the request is whole.
QString readSendWords(const QList<QByteArray> &words, ControlRequest &request)
{
    ScriptedMessage &message = request.message;
    const bool files = request.command == ControlRequest::Command::SendFile;
    bool hasText = false;
    // Words 0 and 1 are the magic-and-version word and the command, which parse has already
    // checked.
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QByteArray &word = words.at(i);
        if (word == "all") {
            if (message.all)
                return QStringLiteral("\"all\" given twice");
            message.all = true;
            continue;
        }
        const qsizetype equals = word.indexOf('=');
        // Rejects both a word with no "=" (indexOf gives -1) and one with an empty key, such as
        // "=x".
        if (equals <= 0)
            return QStringLiteral("a word that is no KEY=VALUE");
        const QByteArray key = word.left(equals);
        const std::optional<QString> value = decodeValue(word.mid(equals + 1));
        if (!value)
            return QStringLiteral("a value that is not percent-encoded UTF-8");
        // "file" in a send request and "text" in a sendfile request fall through to the
        // unknown-key error below.
        if (key == "file" && files) {
            if (const QString error = takeFile(*value, request.files); !error.isEmpty())
                return error;
            continue;
        }
        if (key == "text" && !files) {
            if (hasText)
                return QStringLiteral("text given twice");
            // The limit counts UTF-16 units of the decoded text, not encoded bytes.
            if (value->size() > ControlRequest::MaxTextChars)
                return QStringLiteral("text too long");
            if (value->contains(QChar(0)))
                return QStringLiteral("text with a NUL character");
            message.text = *value;
            hasText = true;
            continue;
        }
        if (key != "to" && key != "group")
            return QStringLiteral("unknown key");
        // Only "to" and "group" reach this point, and both names must be non-blank, within
        // MaxNameChars and free of control characters.
        if (value->trimmed().isEmpty() || value->size() > ControlRequest::MaxNameChars ||
            hasControlCharacter(*value))
            return QStringLiteral("an empty, too long or broken name");
        if (key == "to") {
            if (message.to.size() >= ControlRequest::MaxRecipients)
                return QStringLiteral("too many recipients");
            message.to << *value;
        } else {
            if (!message.group.isEmpty())
                return QStringLiteral("group given twice");
            message.group = *value;
        }
    }
    // "text=" alone counts as given but empty, and is answered "no text".
    if (files ? request.files.isEmpty() : (!hasText || message.text.isEmpty()))
        return files ? QStringLiteral("no file") : QStringLiteral("no text");
    if (files && message.all)
        return QStringLiteral("files go to named recipients or a group, not to all");
    // Exactly one way of addressing is allowed: "to=A all" gives 2 and "group=G to=A" gives 2,
    // both refused.
    const int choices =
        (message.to.isEmpty() ? 0 : 1) + (message.group.isEmpty() ? 0 : 1) + (message.all ? 1 : 0);
    if (choices != 1)
        return QStringLiteral("name the recipients, a group or all, one of them");
    return QString();
}
} // namespace

QByteArray ControlRequest::toLine() const
{
    // With Version 1 the line starts "VTMSG/1 ", which parse checks through kMagic and toInt.
    QByteArray line = kMagic + QByteArray::number(Version) + ' ';
    switch (command) {
    case Command::Send:
        line += "send";
        for (const QString &name : message.to)
            line += " to=" + encodeValue(name);
        if (!message.group.isEmpty())
            line += " group=" + encodeValue(message.group);
        if (message.all)
            line += " all";
        line += " text=" + encodeValue(message.text);
        break;
    case Command::SendFile:
        line += "sendfile";
        for (const QString &name : message.to)
            line += " to=" + encodeValue(name);
        if (!message.group.isEmpty())
            line += " group=" + encodeValue(message.group);
        for (const QString &file : files)
            line += " file=" + encodeValue(file);
        break;
    case Command::List:
        line += "list";
        break;
    case Command::Groups:
        line += "groups";
        break;
    case Command::Raise:
        line += "raise";
        break;
    }
    return line + '\n';
}

ControlRequest::Parsed ControlRequest::parse(const QByteArray &input)
{
    // The LF is expected to be gone already; only a trailing CR is dropped, and before the length
    // check, so it does not count toward MaxLineBytes.
    QByteArray line = input;
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > MaxLineBytes)
        return failure(QStringLiteral("request too long"));
    // Splitting on single blanks makes a doubled or trailing blank an empty word, which
    // readSendWords rejects as no KEY=VALUE and which gives the other commands more than two
    // words.
    const QList<QByteArray> words = line.split(' ');
    if (words.size() < 2 || !words.at(0).startsWith(kMagic))
        return failure(QStringLiteral("not a request of this program"));
    bool numeric = false;
    // "VTMSG/" with no digits fails toInt, so it is reported as an unsupported version.
    const int version = words.at(0).mid(kMagic.size()).toInt(&numeric);
    if (!numeric || version != Version)
        return failure(QStringLiteral("unsupported version"));

    ControlRequest request;
    const QByteArray &command = words.at(1);
    if (command == "send")
        request.command = Command::Send;
    else if (command == "list")
        request.command = Command::List;
    else if (command == "groups")
        request.command = Command::Groups;
    else if (command == "raise")
        request.command = Command::Raise;
    else if (command == "sendfile")
        request.command = Command::SendFile;
    else
        return failure(QStringLiteral("unknown command"));
    // List, Groups and Raise carry nothing, so any word beyond the command is an error.
    if (request.command != Command::Send && request.command != Command::SendFile) {
        if (words.size() != 2)
            return failure(QStringLiteral("this command takes nothing more"));
        Parsed parsed;
        parsed.request = request;
        return parsed;
    }

    const QString error = readSendWords(words, request);
    if (!error.isEmpty())
        return failure(error);
    Parsed parsed;
    parsed.request = request;
    return parsed;
}

QByteArray ControlReply::ok(const QString &text)
{
    // Cleaning the text keeps the final line at exactly two fields, as ControlReply::parse
    // expects.
    return "ok\t" + cleanField(text).toUtf8() + '\n';
}

QByteArray ControlReply::error(int status, const QString &text)
{
    // The status is written as decimal; parse accepts only a positive number, so an error built
    // with status 0 would not read as complete.
    return "error\t" + QByteArray::number(status) + '\t' + cleanField(text).toUtf8() + '\n';
}

QByteArray ControlReply::row(const QStringList &fields)
{
    QStringList clean;
    for (const QString &field : fields)
        clean << cleanField(field);
    return clean.join(QLatin1Char('\t')).toUtf8() + '\n';
}

ControlReply::Parsed ControlReply::parse(const QByteArray &answer)
{
    Parsed parsed;
    // An empty answer splits into one empty part, which fails the size check below.
    QList<QByteArray> lines = answer.split('\n');
    // The answer ends with LF: the last split part is empty.
    if (lines.size() < 2 || !lines.last().isEmpty())
        return parsed;
    lines.removeLast();
    // Only the final line decides complete and status; a last line of any other shape leaves
    // complete false.
    const QStringList last = QString::fromUtf8(lines.takeLast()).split(QLatin1Char('\t'));
    if (last.size() == 2 && last.at(0) == QLatin1String("ok")) {
        parsed.complete = true;
        parsed.text = last.at(1);
    } else if (last.size() == 3 && last.at(0) == QLatin1String("error")) {
        bool numeric = false;
        parsed.status = last.at(1).toInt(&numeric);
        // "error\t0\tx" or a status that is not a number sets text but leaves the answer
        // incomplete.
        parsed.complete = numeric && parsed.status > 0;
        parsed.text = last.at(2);
    }
    // Earlier lines become rows whatever the last line was, so an incomplete answer may still
    // carry rows.
    for (const QByteArray &line : std::as_const(lines))
        parsed.rows << QString::fromUtf8(line).split(QLatin1Char('\t'));
    return parsed;
}
