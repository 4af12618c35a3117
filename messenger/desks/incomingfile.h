#pragma once
// One file arriving from a colleague's desk: written to a hidden temporary name beside its
// target (created exclusively, readable by the owner alone while it grows), checked against
// the SHA-256 the sender computed, and only then renamed to a name that is free, never over
// an existing file. Whatever did not complete is removed: a half-written file never shows
// under a real name.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

class IncomingFile final
{
public:
    enum class Fault { None, Write, DiskFull, Checksum };

    IncomingFile(const QString &folder, const QString &safeName);
    ~IncomingFile();
    IncomingFile(const IncomingFile &) = delete;
    IncomingFile &operator=(const IncomingFile &) = delete;

    // Creates the temporary file; false with `why`.
    bool open(QString *why);
    bool isOpen() const { return file_.isOpen(); }
    Fault write(const QByteArray &bytes, QString *why);
    qint64 written() const { return written_; }
    // Checks the checksum and renames; the final path, or empty with `why` (the temporary
    // file is then gone).
    QString finish(const QByteArray &sha256, Fault *fault, QString *why);
    // Removes the temporary file (nothing when it was renamed).
    void discard();
    QString temporaryPath() const { return file_.fileName(); }

private:
    QString folder_;
    QString name_;
    QFile file_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    qint64 written_ = 0;
};
