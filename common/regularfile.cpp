/*
 * Lists, opens and removes files by raw name bytes, with two builds. On Unix the checks go through
 * descriptors: fstatat relative to the opened folder and fstat on the opened file, so the type
 * checked belongs to what is actually read. Elsewhere QFileInfo tests the path before Qt opens it.
 * localPath() and displayName() turn the byte names from names() into paths or shown text.
 */
#include "regularfile.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#else
#include <QDir>
#include <QFileInfo>
#endif

QByteArray RegularFile::localPath(const QString &folder, const QByteArray &name)
{
    QByteArray path = QFile::encodeName(folder);
    if (!path.endsWith('/'))
        path += '/';
    return path + name;
}

QString RegularFile::displayName(const QByteArray &name)
{
    return QFile::decodeName(name);
}

#ifdef Q_OS_UNIX

bool RegularFile::names(const QString &folder, QList<QByteArray> *names)
{
    names->clear();
    const QByteArray path = QFile::encodeName(folder);
    // One folder descriptor serves both the DIR stream and fstatat, so each entry is checked
    // inside the folder opened rather than by a path looked up again.
    const int dirFd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info {
        };
        // AT_SYMLINK_NOFOLLOW makes a link report as a link, which S_ISREG rejects. An entry
        // removed since readdir fails fstatat and is skipped.
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            names->append(name);
    }
    ::closedir(dir);
    return true;
}

bool RegularFile::open(const QByteArray &localPath, QFile *file)
{
    // O_NONBLOCK: a FIFO put in the file's place opens at once instead of waiting for a
    // writer, and is refused below; O_NOFOLLOW: a link in its place is not followed.
    int fd;
    do {
        fd = ::open(localPath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Reads of a regular file do not wait anyway; the flag goes so that none reports EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile owns the descriptor from here on; it is closed by hand only
    // when that open fails.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool RegularFile::remove(const QByteArray &localPath, QString *error)
{
    // A name already gone counts as removed, so removing the same file twice succeeds both times.
    if (::unlink(localPath.constData()) == 0 || errno == ENOENT)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

#else

bool RegularFile::names(const QString &folder, QList<QByteArray> *names)
{
    names->clear();
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    // QDir::Hidden keeps dot-files; folders and links are dropped by the filter and again by the
    // QFileInfo test.
    const QStringList found = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : found) {
        const QFileInfo info(dir.filePath(name));
        if (info.isFile() && !info.isSymLink() && !info.isShortcut())
            names->append(QFile::encodeName(name));
    }
    return true;
}

bool RegularFile::open(const QByteArray &localPath, QFile *file)
{
    const QString path = QFile::decodeName(localPath);
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.isShortcut())
        return false;
    file->setFileName(path);
    return file->open(QIODevice::ReadOnly);
}

bool RegularFile::remove(const QByteArray &localPath, QString *error)
{
    QFile file(QFile::decodeName(localPath));
    if (file.remove() || !file.exists())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

#endif
