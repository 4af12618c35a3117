/*
 * Makes, stores and reloads the desk's EC key pair and self-signed certificate, using OpenSSL to
 * create them and Qt to read them back. `loadOrCreate` is the way in: it checks the key file's
 * mode with `privateToOwner`, loads both PEM files through `read`, and when either step fails it
 * removes the key file, calls `generate`, writes the pair with `store` and reads it back from
 * disk. A pair is therefore returned only if it could be read back from the folder.
 * `fingerprintOf` gives the value colleagues pin, and `DeskLink` uses it for the peer's
 * certificate too.
 */
#include "messenger/desks/deskkeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// Adapts an OpenSSL free function to `std::unique_ptr`, so every object below is freed on each
// early return.
template <class T, void (*F)(T *)> struct Deleter {
    void operator()(T *p) const { F(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// A hundred 365-day years in seconds, used as the certificate's notAfter offset from now.
constexpr long kValidSeconds = 100L * 365 * 24 * 3600;

// `BIO_get_mem_data` points `data` at the memory BIO's own buffer and returns its length; the
// bytes are copied out before the BIO is freed, and an empty BIO gives an empty array.
QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return n > 0 ? QByteArray(data, static_cast<int>(n)) : QByteArray();
}

// Fills a new certificate for `key`; the `&&` chain stops at the first OpenSSL step that fails and
// returns false.
bool fillCertificate(X509 *cert, EVP_PKEY *key)
{
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return false;
    // `BN_bin2bn` reads the bytes big-endian, so clearing the top bit of the first byte keeps the
    // 128-bit value non-negative.
    serial[0] &= 0x7f; // a positive serial number
    std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>> bn(BN_bin2bn(serial, sizeof serial, nullptr));
    X509_NAME *name = X509_get_subject_name(cert);
    const auto cn = reinterpret_cast<const unsigned char *>("vtmessenger desk");
    // Version value 2 means X.509 v3. notBefore is set an hour back, so a peer whose clock is up
    // to an hour behind still finds it valid. Issuer equals subject and the certificate is signed
    // with its own key using SHA-256, which makes it self-signed.
    return bn && X509_set_version(cert, 2) == 1 &&
           BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert)) &&
           X509_gmtime_adj(X509_getm_notBefore(cert), -3600) &&
           X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, cn, -1, -1, 0) == 1 &&
           X509_set_issuer_name(cert, name) == 1 && X509_set_pubkey(cert, key) == 1 &&
           X509_sign(cert, key, EVP_sha256()) > 0;
}

// Writes `bytes` to `path` through a new file created with mode 0600, then renames it into
// place, so the key is never readable by others, not even while it is written.
bool writePrivate(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // QSaveFile writes to a temporary file and renames it on `commit`; no file mode is set on this
    // path.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
#else
    // A leftover ".new" from an interrupted earlier write is removed first, because O_EXCL would
    // otherwise make the open fail.
    const QByteArray temp = QFile::encodeName(path + QStringLiteral(".new"));
    ::unlink(temp.constData());
    // O_EXCL and O_NOFOLLOW make the open fail rather than write through an existing file or a
    // symlink, and the mode 0600 is applied at creation.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    // `write` may write fewer bytes than asked; the loop continues from `done`, and an error or
    // zero stops it, leaving `done` short so `ok` is false.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    // The data is synced to disk before the rename replaces the old key, so the key file holds
    // either the old or the complete new content.
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    // On any failure the temporary file is removed and the existing key file is left as it was.
    if (ok && ::rename(temp.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    ::unlink(temp.constData());
    return false;
#endif
}

// Returns empty for a missing or unreadable file, or one over 64 KiB; empty bytes then give a null
// key or certificate, which `read` treats as invalid.
QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return {};
    return file.readAll();
}
} // namespace

QString DeskKeys::keyFile(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("desk-key.pem"));
}

QString DeskKeys::certificateFile(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("desk-cert.pem"));
}

// Hashes the DER of the public key rather than the whole certificate, so a new certificate for the
// same key keeps its fingerprint. `toHex` gives 64 lowercase hex digits, the form
// `DeskPins::validFingerprint` accepts. A null certificate gives an empty fingerprint.
QByteArray DeskKeys::fingerprintOf(const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return {};
    return QCryptographicHash::hash(certificate.publicKey().toDer(), QCryptographicHash::Sha256)
        .toHex();
}

// Both outputs are cleared first, so they stay empty on every failure path. The private key is
// written as PEM without a cipher, so `read` loads it without a passphrase.
bool DeskKeys::generate(QByteArray *keyPem, QByteArray *certificatePem)
{
    keyPem->clear();
    certificatePem->clear();
    Key key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    if (!key || !cert || !fillCertificate(cert.get(), key.get()))
        return false;
    Bio keyBio(BIO_new(BIO_s_mem()));
    Bio certBio(BIO_new(BIO_s_mem()));
    if (!keyBio || !certBio ||
        PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
            1 ||
        PEM_write_bio_X509(certBio.get(), cert.get()) != 1)
        return false;
    *keyPem = bioText(keyBio.get());
    *certificatePem = bioText(certBio.get());
    return !keyPem->isEmpty() && !certificatePem->isEmpty();
}

// `lstat` does not follow a symlink, so a symlink fails the S_ISREG test. A regular file passes
// only with no group or other bits set and when it is owned by the current user. On Windows the
// check always passes.
bool DeskKeys::privateToOwner(const QString &file)
{
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return true;
#else
    struct stat st {
    };
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & (S_IRWXG | S_IRWXO)) == 0 && st.st_uid == ::getuid();
#endif
}

// The key is written first with `writePrivate`, then the certificate with QSaveFile; `why` names
// the file that could not be written.
bool DeskKeys::store(const QString &folder, const QByteArray &keyPem,
                     const QByteArray &certificatePem, QString *why)
{
    QSaveFile cert(certificateFile(folder));
    if (!writePrivate(keyFile(folder), keyPem)) {
        *why = QStringLiteral("the desk key could not be written to ") + keyFile(folder);
        return false;
    }
    if (!cert.open(QIODevice::WriteOnly) || cert.write(certificatePem) != certificatePem.size() ||
        !cert.commit()) {
        *why = QStringLiteral("the desk certificate could not be written to ") +
               certificateFile(folder);
        return false;
    }
    return true;
}

// Both files must load, or a default pair is returned whose `isValid` is false.
DeskKeys DeskKeys::read(const QString &folder)
{
    DeskKeys keys;
    keys.key_ = QSslKey(readSmall(keyFile(folder)), QSsl::Ec, QSsl::Pem);
    keys.certificate_ = QSslCertificate(readSmall(certificateFile(folder)), QSsl::Pem);
    if (!keys.isValid())
        return {};
    return keys;
}

// A dangling symlink counts as an existing key: `QFile::exists` is false for it, but `isSymLink`
// is true, so it is removed and replaced like any other bad key file.
DeskKeys DeskKeys::loadOrCreate(const QString &folder, QString *report)
{
    QString line;
    const QString keyPath = keyFile(folder);
    if (QFile::exists(keyPath) || QFileInfo(keyPath).isSymLink()) {
        if (!privateToOwner(keyPath)) {
            line = QStringLiteral("The desk key %1 could be read by others: a new key was "
                                  "made, colleagues will see this desk's key as changed")
                       .arg(keyPath);
        } else {
            const DeskKeys keys = read(folder);
            if (keys.isValid())
                return keys;
            line = QStringLiteral("The desk key %1 could not be read: a new key was made")
                       .arg(keyPath);
        }
        // The rejected or unreadable key is removed before a new one is made.
        QFile::remove(keyPath);
    }
    QByteArray keyPem, certPem;
    DeskKeys keys;
    QString why;
    if (!generate(&keyPem, &certPem))
        why = QStringLiteral("no desk key could be made");
    else if (store(folder, keyPem, certPem, &why))
        keys = read(folder);
    // Reasons are joined with "; ", for example: "The desk key … could not be read: a new key was
    // made; the desk key could not be written to …".
    if (!why.isEmpty())
        line = line.isEmpty() ? why : line + QStringLiteral("; ") + why;
    // The report is optional; with a null pointer the line is simply dropped.
    if (report)
        *report = line;
    return keys;
}
