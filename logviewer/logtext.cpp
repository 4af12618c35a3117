#include "logtext.h"

#include "common/codec.h"

#include <QFile>

bool LogText::readBytes(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file the messenger is still writing may grow between size() and read(); what was
    // there when it was opened is enough.
    const qint64 size = file.size();
    bytes->resize(size);
    const qint64 got = size > 0 ? file.read(bytes->data(), size) : 0;
    if (got < 0)
        return false;
    bytes->resize(got);
    return true;
}

QString LogText::fromBytes(const QByteArray &bytes)
{
    const QString decoded = Codec::decode(bytes);
    QString text;
    text.reserve(decoded.size() + decoded.size() / 32 + 2);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        text.append(QStringView(decoded).mid(lineStart, i - lineStart));
        text.append(QLatin1String("\r\n"));
        if (c == QLatin1Char('\r') && i + 1 < decoded.size() &&
            decoded.at(i + 1) == QLatin1Char('\n'))
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < decoded.size()) {
        text.append(QStringView(decoded).mid(lineStart));
        text.append(QLatin1String("\r\n"));
    }
    return text;
}

bool LogText::read(const QString &path, QString *text)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes))
        return false;
    *text = fromBytes(bytes);
    return true;
}
