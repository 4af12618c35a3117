#pragma once
// The file helpers the tests of the program folder's files share: a file's bytes as the
// program left them, and a file written as a person (or another copy) left it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace TestFiles
{
// The bytes of `path`, or "<unreadable>" when it cannot be read.
inline QByteArray bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes `content` to `path`, replacing what was there; fails the test when it cannot.
inline void put(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}
} // namespace TestFiles
