/*
 * Writes one arriving file under a hidden, randomly suffixed temporary name in the target folder
 * and hashes every byte it accepts. On finish it flushes, compares the SHA-256 with the sender's
 * and renames the file to a free name. Each failing path in finish, and the destructor, goes
 * through discard, which removes any temporary file still named.
 */
#include "messenger/desks/incomingfile.h"

#include "messenger/desks/fileoffer.h"

#include <QDir>
#include <QRandomGenerator>

#include <sys/stat.h>

IncomingFile::IncomingFile(const QString &folder, const QString &safeName)
    : folder_(folder), name_(safeName)
{
}

IncomingFile::~IncomingFile()
{
    discard();
}

bool IncomingFile::open(QString *why)
{
    const QDir dir(folder_);
    // NewOnly is O_EXCL: an existing file or link under the name is never opened.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString temp =
            QStringLiteral(".%1.%2.part")
                .arg(name_, QString::number(QRandomGenerator::system()->generate64(), 36));
        file_.setFileName(dir.filePath(temp));
        if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return true;
    }
    *why = QStringLiteral("could not create a file in %1: %2")
               .arg(QDir::toNativeSeparators(folder_), file_.errorString());
    // With the name cleared, discard and the destructor do nothing, since no file was created.
    file_.setFileName(QString());
    return false;
}

IncomingFile::Fault IncomingFile::write(const QByteArray &bytes, QString *why)
{
    // Only a complete write advances the hash and the count, so both cover the same bytes.
    if (file_.write(bytes) == bytes.size()) {
        hash_.addData(bytes);
        written_ += bytes.size();
        return Fault::None;
    }
    *why = file_.errorString();
    return file_.error() == QFileDevice::ResourceError ? Fault::DiskFull : Fault::Write;
}

QString IncomingFile::finish(const QByteArray &sha256, Fault *fault, QString *why)
{
    *fault = Fault::None;
    // A file that got no chunks was never opened; opening it here creates it empty, so an empty
    // file is still checked and saved.
    if (!file_.isOpen() && !open(why)) {
        *fault = Fault::Write;
        return QString();
    }
    if (!file_.flush()) {
        *fault = file_.error() == QFileDevice::ResourceError ? Fault::DiskFull : Fault::Write;
        *why = file_.errorString();
        discard();
        return QString();
    }
    file_.close();
    if (hash_.result() != sha256) {
        *fault = Fault::Checksum;
        *why = QStringLiteral("the checksum did not match");
        discard();
        return QString();
    }
    const QDir dir(folder_);
    // Another program may take the name between the check and the rename: the rename
    // refuses to replace a file, and the next free name is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = dir.filePath(FileNames::unique(folder_, name_));
        if (QFile::rename(file_.fileName(), target)) {
            // umask can only be read by setting it, so it is set to 0 and restored at once; the
            // saved file then gets the usual mode instead of the owner-only mode it was created
            // with.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::chmod(QFile::encodeName(target).constData(), 0666 & ~mask);
            // Clearing the name keeps discard, and so the destructor, from removing the renamed
            // file.
            file_.setFileName(QString());
            return target;
        }
    }
    *fault = Fault::Write;
    *why =
        QStringLiteral("could not rename the file into %1").arg(QDir::toNativeSeparators(folder_));
    discard();
    return QString();
}

void IncomingFile::discard()
{
    if (file_.fileName().isEmpty())
        return;
    file_.close();
    file_.remove();
    file_.setFileName(QString());
}
