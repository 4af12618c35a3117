#pragma once
// The desk's own key pair and certificate, made at the first start and kept in the program
// folder: "desk-key.pem" (the private key, readable and writable by this user only, mode
// 0600) and "desk-cert.pem" (a self-signed certificate of the public key; the colleagues pin
// its key, so no authority is involved). The key is an EC P-256 key made by OpenSSL.
//
// A key file that others can read is no longer private: it is replaced by a new one and the
// replacement is reported, since every colleague will then see this desk's key as changed.
// The key file is created with its final mode, never readable by others for a moment.
#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

class DeskKeys final
{
public:
    static QString keyFile(const QString &folder);
    static QString certificateFile(const QString &folder);

    // Reads the pair from `folder`, or makes and stores a new one. `report` gets one line
    // for the program's diagnostics when something had to be replaced or failed.
    static DeskKeys loadOrCreate(const QString &folder, QString *report = nullptr);

    bool isValid() const { return !key_.isNull() && !certificate_.isNull(); }
    const QSslKey &key() const { return key_; }
    const QSslCertificate &certificate() const { return certificate_; }
    // What colleagues pin: the SHA-256 of the certificate's public key, in hex.
    QByteArray fingerprint() const { return fingerprintOf(certificate_); }
    static QByteArray fingerprintOf(const QSslCertificate &certificate);

    // The PEM texts of a new pair (key, certificate); both empty when OpenSSL failed.
    static bool generate(QByteArray *keyPem, QByteArray *certificatePem);
    // True when the file's mode lets nobody but its owner read or write it.
    static bool privateToOwner(const QString &file);

private:
    static bool store(const QString &folder, const QByteArray &keyPem,
                      const QByteArray &certificatePem, QString *why);
    static DeskKeys read(const QString &folder);

    QSslKey key_;
    QSslCertificate certificate_;
};
