#include "logtext.h"

#include "common/codec.h"
#include "common/regularfile.h"

#include <QFile>

bool LogText::readBytes(const QString &path, QByteArray *bytes)
{
    QFile file;
    if (!RegularFile::open(QFile::encodeName(path), &file))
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
    // The codec's character for every byte, looked up once: a big log is decoded and its
    // line ends made CR LF in one pass.
    static const QString table = [] {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        return Codec::decode(all);
    }();
    const char16_t *chars = reinterpret_cast<const char16_t *>(table.constData());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype ends = 0;
    for (qsizetype i = 0; i < n; ++i)
        ends += in[i] == '\r' || in[i] == '\n';
    // Every line end may grow to CR LF, and a last line without one gets one.
    QString text(n + ends + 2, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype j = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = in[i];
        if (b == '\r' || b == '\n') {
            out[j++] = u'\r';
            out[j++] = u'\n';
            if (b == '\r' && i + 1 < n && in[i + 1] == '\n')
                ++i;
        } else {
            out[j++] = chars[b];
        }
    }
    if (n > 0 && in[n - 1] != '\r' && in[n - 1] != '\n') {
        out[j++] = u'\r';
        out[j++] = u'\n';
    }
    text.truncate(j);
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
