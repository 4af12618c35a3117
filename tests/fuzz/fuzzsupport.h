#pragma once
// What the fuzz targets share: a program folder of their own for the run, the input put
// into one of its files as raw bytes, and a check that stops the run (and keeps the input)
// when a property does not hold.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace FuzzSupport
{
// One folder for the whole run; each input replaces the files it uses.
inline const QString &folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    static const QString path = dir.path();
    return path;
}

inline QString file(const QString &name)
{
    return QDir(folder()).filePath(name);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Puts the bytes into the file `name` of the folder (creating its subfolder).
inline void putFile(const QString &name, const QByteArray &content)
{
    const QString path = file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(content) != content.size())
        std::abort();
}

inline void removeFile(const QString &name)
{
    QFile::remove(file(name));
}
} // namespace FuzzSupport

// A property of the parser that must hold for every input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
