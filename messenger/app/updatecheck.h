#pragma once
// "Check for Updates": fetches the newest version number and the what's-new text from the
// vendor's web host, compares it with this release and, when it is newer, offers it. On
// Windows Yes opens the installer's address and ends the program for it; elsewhere the new
// version comes through the desktop's software installer, so Yes opens the vendor's download
// page for Linux packages and the program runs on.
//
// Rules of the check:
// - The host is a build-time default that $VTMESSENGER_UPDATE_URL ("http://host[:port]")
//   replaces; the three paths are appended to it. Nothing is cached.
// - The fetch runs in the background, so the windows stay live; the receive queue is held
//   only while a box is open. A second request while one runs is ignored. Each download
//   gives up after the configured time and then counts as failed.
// - A version file whose text is no version (fewer than two ".", no number in front, a web
//   page instead of the file) is reported like a failed download. Blanks and line ends
//   around the version and the what's-new text are not part of them; a what's-new file that
//   cannot be fetched counts as empty.
// - Each file has a size limit (`versionLimit`, `whatsNewLimit`), checked while the answer
//   arrives: an answer that announces or brings more is dropped there and counts as a failed
//   download, so an endless answer costs no more memory than the limit.
// - Only http and https are asked. A redirect is followed on the same host only (http may
//   become https, never the other way), at most `maxRedirects` times: the texts are shown as
//   the vendor's and the installer is always taken from that host, so an answer from
//   elsewhere counts as a failed download.
// - Ending for the installer saves this run's history (as the exit does) besides the users
//   and the settings; the activity log stays in logtemp.txt for the next start.
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <optional>

class Messenger;
class QNetworkReply;

class UpdateCheck final : public QObject
{
    Q_OBJECT
public:
    static const QString versionPath;   // "/sw/vtmversion.htm"
    static const QString whatsNewPath;  // "/sw/vtmwhatsnew.htm"
    static const QString installerPath; // "/sw/vtmupdate.exe"
    static const QString linuxPagePath; // "/sw/linux.htm"
    static const QString failureMarker; // "Unable to Connect/err0"
    static QString title();             // "Vantrell Messenger Updater"
    // The most each file may hold; a longer answer is a failed download.
    static constexpr qint64 versionLimit = 1024;
    static constexpr qint64 whatsNewLimit = 64 * 1024;
    static constexpr int maxRedirects = 5;

    struct Version {
        int major = 0;
        int minor = 0;
        int revision = 0;
        QString text;       // as offered: before any "~", without surrounding blanks
        bool valid = false; // two "." and a number in front
        // major × 100000 + minor × 1000 + revision
        qint64 composite() const;
    };

    // How a newer version gets installed: the vendor's installer, which needs this copy
    // closed (Windows), or the desktop's software installer, which does not.
    enum class Installer { WindowsInstaller, SoftwareInstaller };
    static Installer platformInstaller();

    // Where the check asks, how long it waits, and how a newer version gets installed.
    struct Config {
        QString host; // the vendor's web host, no "/" at the end
        Installer installer;
        int timeoutMs; // each download gives up after this
    };
    // The program's own: vendorHost(), platformInstaller() and 10 seconds.
    static Config defaultConfig();

    explicit UpdateCheck(Messenger &session, QObject *parent = nullptr);
    UpdateCheck(Messenger &session, const Config &config, QObject *parent = nullptr);
    ~UpdateCheck() override;

    const Config &config() const { return config_; }

    // The vendor's web host: $VTMESSENGER_UPDATE_URL, else the build's default; no "/" at
    // the end.
    static QString vendorHost();
    static Version parseVersion(const QString &fileText);
    static Version ownVersion();
    // "Vantrell Messenger v1.5.1" + LF + "This is the latest Version."
    static QString latestMessage();
    static QString failureMessage();
    // The offer with its exact lines; `whatsNew` with "~" for line breaks. The note line
    // says how the new version is installed.
    static QString question(const QString &versionText, const QString &whatsNew,
                            Installer installer = platformInstaller());

    // What the last check found: the what's-new text and the address Yes opens (the main
    // window's hidden `whatsNew` and `updateUrl` labels).
    const QString &whatsNew() const { return whatsNew_; }
    const QString &updateUrl() const { return updateUrl_; }

    // The whole check, started from the Tools menu; returns at once.
    void checkForUpdates();
    bool running() const { return running_; }

Q_SIGNALS:
    // The check is over: a box was shown, or the question answered.
    void finished();
    // The busy mouse pointer goes on (true) while the files download, and off again.
    void busyChanged(bool busy);
    // The installer's address or the download page is to be opened (after Yes).
    void openUrlRequested(const QUrl &url);

private:
    // A failed download gives no body.
    using Body = std::optional<QByteArray>;
    using Done = void (UpdateCheck::*)(const Body &);
    void get(const QString &path, qint64 limit, Done done);
    // Drops the answer when it is redirected away from `url`'s host or announces or grows
    // past `limit` bytes.
    void limitReply(QNetworkReply *reply, const QUrl &url, qint64 limit);
    // Takes the body as it arrives and hands it to `done` at the end, none when dropped,
    // failed or longer than `limit`.
    void collectReply(QNetworkReply *reply, qint64 limit, Done done);
    // Ends the reply at once (its `finished` comes from abort()).
    void drop(QNetworkReply *reply);
    // Reads what has arrived, never more than one byte past `limit`; false once past it.
    bool take(QNetworkReply *reply, qint64 limit);
    void versionArrived(const Body &body);
    void whatsNewArrived(const Body &body);
    void conclude(const QString &result);

    Messenger &session_;
    Config config_;
    QString whatsNew_;
    QString updateUrl_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QTimer timeout_;
    // The answer arrived so far, and whether it was dropped (too long, or redirected away).
    QByteArray body_;
    bool dropped_ = false;
    QString versionText_;
    bool running_ = false;
};
