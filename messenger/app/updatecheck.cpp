/*
 * Runs one update check as a chain of two downloads: checkForUpdates starts the version file,
 * versionArrived starts the what's-new file, and whatsNewArrived hands the version text to
 * conclude, which compares it with this build and shows a box. Each download goes through get,
 * whose reply is bounded by limitReply and gathered by collectReply into the shared body_. Because
 * body_, dropped_, reply_ and timeout_ serve one reply at a time, the second download starts only
 * from the first one's callback. running_ keeps a second check from starting while one is under
 * way.
 */
#include "updatecheck.h"

#include "common/codec.h"
#include "common/text.h"
#include "messenger/app/messenger.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

#ifndef VT_VENDOR_URL
#define VT_VENDOR_URL "https://www.vantrell.com"
#endif

const QString UpdateCheck::versionPath = QStringLiteral("/sw/vtmversion.htm");
const QString UpdateCheck::whatsNewPath = QStringLiteral("/sw/vtmwhatsnew.htm");
const QString UpdateCheck::installerPath = QStringLiteral("/sw/vtmupdate.exe");
const QString UpdateCheck::linuxPagePath = QStringLiteral("/sw/linux.htm");
// Handed to conclude in place of the version text when the version download fails; conclude checks
// for it before parsing.
const QString UpdateCheck::failureMarker = QStringLiteral("Unable to Connect/err0");
QString UpdateCheck::title()
{
    return tr("Vantrell Messenger Updater");
}

namespace
{
const QChar kLf = QLatin1Char('\n');

QString ownVersionText()
{
    return QString::number(VT_VERSION_MAJOR) + QLatin1Char('.') +
           QString::number(VT_VERSION_MINOR) + QLatin1Char('.') + QString::number(VT_VERSION_PATCH);
}
} // namespace

qint64 UpdateCheck::Version::composite() const
{
    // Example: 1.5.1 gives 100000 + 5000 + 1 = 105001 and 1.10.0 gives 110000. The order of
    // composites matches version order only while minor stays below 100 and revision below 1000.
    return qint64(major) * 100000 + qint64(minor) * 1000 + revision;
}

UpdateCheck::Installer UpdateCheck::platformInstaller()
{
#ifdef Q_OS_WIN
    return Installer::WindowsInstaller;
#else
    return Installer::SoftwareInstaller;
#endif
}

UpdateCheck::Config UpdateCheck::defaultConfig()
{
    // 10000 ms, so each of the two downloads waits at most 10 seconds.
    return {vendorHost(), platformInstaller(), 10000};
}

UpdateCheck::UpdateCheck(Messenger &session, QObject *parent)
    : UpdateCheck(session, defaultConfig(), parent)
{
}

UpdateCheck::UpdateCheck(Messenger &session, const Config &config, QObject *parent)
    : QObject(parent), session_(session), config_(config)
{
    // Single-shot and restarted by each get, so the wait applies to each download on its own. An
    // abort from the timer ends the reply with an error, and collectReply's finished handler then
    // reports no body. reply_ is a QPointer, so it is null once the reply is gone.
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        if (reply_)
            reply_->abort();
    });
}

UpdateCheck::~UpdateCheck()
{
    if (reply_) {
        // The reply is disconnected first so that the finished signal from abort() cannot call
        // back into this object while it is being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

QString UpdateCheck::vendorHost()
{
    QString url = qEnvironmentVariable("VTMESSENGER_UPDATE_URL").trimmed();
    if (url.isEmpty())
        url = QStringLiteral(VT_VENDOR_URL);
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

UpdateCheck::Version UpdateCheck::parseVersion(const QString &fileText)
{
    Version version;
    QString text = fileText;
    // Everything from the first "~" onward is dropped, so for example "2.10.3~notes\n" is reduced
    // to "2.10.3".
    const int tilde = text.indexOf(QLatin1Char('~'));
    if (tilde >= 0)
        text.truncate(tilde);
    text = text.trimmed();
    version.text = text;
    const int first = text.indexOf(QLatin1Char('.'));
    const int second = first < 0 ? -1 : text.indexOf(QLatin1Char('.'), first + 1);
    // Fewer than two dots leaves major, minor and revision at 0 and valid false. A page that is
    // not a version file therefore fails here.
    if (second < 0)
        return version;
    const QString major = text.left(first);
    // Example "2.10.3": first is 1 and second is 4, so the parts read are "2", "10" and "3".
    version.major = Text::leadingNumber(major);
    version.minor = Text::leadingNumber(text.mid(first + 1, second - first - 1));
    version.revision = Text::leadingNumber(text.mid(second + 1));
    const QString digits = major.trimmed();
    // Only the major part has to start with a digit. For example, "v2.1.0" keeps its numbers but
    // is not valid.
    version.valid = !digits.isEmpty() && digits.at(0).isDigit();
    return version;
}

UpdateCheck::Version UpdateCheck::ownVersion()
{
    return parseVersion(ownVersionText());
}

QString UpdateCheck::latestMessage()
{
    return tr("Vantrell Messenger v%1").arg(ownVersionText()) + kLf +
           tr("This is the latest Version.");
}

QString UpdateCheck::failureMessage()
{
    return tr("Unable to connect to Server at this Time.") + kLf + tr("Try again later.");
}

QString UpdateCheck::question(const QString &versionText, const QString &whatsNew,
                              Installer installer)
{
    const QString dashes(72, QLatin1Char('-'));
    QStringList lines;
    lines << tr("This is version %1").arg(ownVersionText());
    lines << tr("An UPDATED version (%1) is available!").arg(versionText);
    lines << QString();
    if (!whatsNew.isEmpty()) {
        lines << dashes;
        lines << tr("What's NEW in version %1?").arg(versionText);
        lines << QString();
        // The what's-new file marks its line breaks with "~".
        lines << QString(whatsNew).replace(QLatin1Char('~'), kLf);
        lines << dashes;
    }
    lines << QString()
          << (installer == Installer::WindowsInstaller
                  ? tr("(Note: This version will close before installing a newer version)")
                  : tr("(Note: Install the new version with your software installer)"));
    lines << QString() << tr("Would you like to download now?");
    return lines.join(kLf);
}

void UpdateCheck::checkForUpdates()
{
    // A second call while a check runs is ignored and emits nothing.
    if (running_)
        return;
    running_ = true;
    versionText_.clear();
    whatsNew_.clear();
    // The address that Yes opens is fixed here, before anything downloads: the installer on
    // Windows, otherwise the download page.
    updateUrl_ = config_.host +
                 (config_.installer == Installer::WindowsInstaller ? installerPath : linuxPagePath);
    Q_EMIT busyChanged(true);
    get(versionPath, versionLimit, &UpdateCheck::versionArrived);
}

namespace
{
bool isWebAddress(const QUrl &url)
{
    // Only absolute http or https addresses with a host qualify. A host variable with another
    // scheme fails here and makes get report a failed download.
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// A redirect stays on the host asked, and never from https down to http.
bool mayFollow(const QUrl &from, const QUrl &to)
{
    return isWebAddress(to) && to.host().compare(from.host(), Qt::CaseInsensitive) == 0 &&
           !(from.scheme() == QLatin1String("https") && to.scheme() == QLatin1String("http"));
}

// A request for the file on the host itself, never a copy kept on the way, whose redirects
// the check decides on.
QNetworkRequest freshRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // With this policy Qt waits at each redirect until redirectAllowed is emitted. limitReply's
    // redirected handler decides whether to emit it or to drop the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(UpdateCheck::maxRedirects);
    return request;
}
} // namespace

void UpdateCheck::get(const QString &path, qint64 limit, Done done)
{
    // Both fields are shared by the two downloads, so each get starts them afresh.
    body_.clear();
    dropped_ = false;
    const QUrl url(config_.host + path);
    if (!isWebAddress(url)) {
        // The failure is delivered from the event loop rather than at once, so the caller returns
        // before the callback runs, just as it does for a real reply.
        QTimer::singleShot(0, this, [this, done] { (this->*done)(std::nullopt); });
        return;
    }
    QNetworkReply *reply = network_.get(freshRequest(url));
    // Qt's network thread reads ahead of this one without a bound: an endless body from a
    // fast host reached 146 MB before the limit below could end it. It now reads no further
    // than the file may be long.
    reply->setReadBufferSize(std::max<qint64>(limit + 1, 16 * 1024));
    reply_ = reply;
    timeout_.start(config_.timeoutMs);
    limitReply(reply, url, limit);
    collectReply(reply, limit, done);
}

void UpdateCheck::limitReply(QNetworkReply *reply, const QUrl &url, qint64 limit)
{
    connect(reply, &QNetworkReply::redirected, this, [this, reply, url](const QUrl &to) {
        // Bytes of the redirecting answer must not be mixed into the final body.
        body_.clear();
        if (mayFollow(url, to))
            Q_EMIT reply->redirectAllowed();
        else
            drop(reply);
    });
    // A length announced in the header is known before any of the body.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, limit] {
        bool known = false;
        const qint64 length =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // Drops the answer before any of the body is read when the announced length already
        // exceeds the limit.
        if (known && length > limit)
            drop(reply);
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply, limit](qint64 received, qint64 total) {
                // total is -1 when no length is announced, so in that case only the received count
                // can trigger the drop.
                if (received > limit || total > limit)
                    drop(reply);
            });
}

void UpdateCheck::collectReply(QNetworkReply *reply, qint64 limit, Done done)
{
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, limit] {
        if (!take(reply, limit))
            drop(reply);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, limit, done] {
        // The timer, reply_ and the reply object are released before the callback, because the
        // callback may start the next get.
        timeout_.stop();
        reply_ = nullptr;
        reply->deleteLater();
        // take reads whatever is still buffered. The checks short-circuit, so a dropped or failed
        // reply is never read again.
        const bool whole =
            !dropped_ && reply->error() == QNetworkReply::NoError && take(reply, limit);
        (this->*done)(whole ? Body(body_) : std::nullopt);
    });
}

void UpdateCheck::drop(QNetworkReply *reply)
{
    dropped_ = true;
    reply->abort();
}

bool UpdateCheck::take(QNetworkReply *reply, qint64 limit)
{
    // Reads only up to one byte past the limit. For example, with limit 1024 and 1000 bytes held,
    // at most 25 more are read, and 1025 bytes make the result false.
    body_ += reply->read(limit + 1 - body_.size());
    return body_.size() <= limit;
}

void UpdateCheck::versionArrived(const Body &body)
{
    if (!body) {
        conclude(failureMarker);
        return;
    }
    // The version text is kept for conclude, which parses it only after the what's-new file is in.
    versionText_ = Codec::decode(*body);
    get(whatsNewPath, whatsNewLimit, &UpdateCheck::whatsNewArrived);
}

void UpdateCheck::whatsNewArrived(const Body &body)
{
    // A failed what's-new download leaves whatsNew_ empty, since it was cleared at the start, and
    // the offer goes on without that section.
    if (body)
        whatsNew_ = Codec::decode(*body).trimmed();
    conclude(versionText_);
}

void UpdateCheck::conclude(const QString &result)
{
    // The busy state ends before any box is shown.
    Q_EMIT busyChanged(false);
    running_ = false;
    Boxes &boxes = session_.boxes();
    Prompter &prompter = boxes.prompter();

    const Version offered = parseVersion(result);
    // A failed download and an invalid version text lead to the same box.
    if (result == failureMarker || !offered.valid) {
        boxes.hold([&] { prompter.message(failureMessage(), title()); });
        Q_EMIT finished();
        return;
    }
    // An equal version counts as up to date.
    if (offered.composite() <= ownVersion().composite()) {
        boxes.hold([&] { prompter.message(latestMessage(), title()); });
        Q_EMIT finished();
        return;
    }
    const Prompter::Answer answer = boxes.hold([&] {
        return prompter.question(question(offered.text, whatsNew_, config_.installer), title(),
                                 false);
    });
    if (answer != Prompter::Answer::Yes) {
        Q_EMIT finished();
        return;
    }
    if (config_.installer == Installer::SoftwareInstaller) {
        // The download page; this copy runs on until the package replaces it.
        Q_EMIT openUrlRequested(QUrl(updateUrl_));
        Q_EMIT finished();
        return;
    }
    boxes.hold([&] { prompter.message(tr("This program will close now."), title()); });
    Q_EMIT openUrlRequested(QUrl(updateUrl_));
    Q_EMIT finished();
    // Ending the session comes last, after finished and the request to open the installer's
    // address have been emitted.
    session_.endForInstaller();
}
