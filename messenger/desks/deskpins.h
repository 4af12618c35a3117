#pragma once
// The colleagues' keys this desk trusts, pinned per identity in "desk-pins.txt" beside the
// desk's own key: one line per colleague, identity TAB fingerprint (SHA-256 of the public
// key, hex). The first contact with an identity pins its key, as ssh does with hosts; a
// later key for the same identity is refused until the person accepts it on purpose.
#include <QByteArray>
#include <QMap>
#include <QString>

class DeskPins final
{
public:
    enum class Verdict { Unknown, Match, Changed };

    static QString path(const QString &folder);

    explicit DeskPins(QString file = {}) : file_(std::move(file)) {}

    // Reads the file; lines that are not identity TAB 64 hex digits are left out.
    void load();
    Verdict check(const QString &identity, const QByteArray &fingerprint) const;
    bool isPinned(const QString &identity) const { return pins_.contains(identity); }
    QByteArray pinned(const QString &identity) const { return pins_.value(identity); }
    // Pins (or re-pins) the key and saves the file at once; false when it could not be saved.
    bool pin(const QString &identity, const QByteArray &fingerprint);
    // Forgets the identity's key (the desk no longer has the channel); saves at once.
    bool forget(const QString &identity);
    const QMap<QString, QByteArray> &all() const { return pins_; }

    static bool validFingerprint(const QByteArray &fingerprint);

private:
    bool save() const;

    QString file_;
    QMap<QString, QByteArray> pins_;
};
