/*
 * Builds a messenger copy inside the test process itself. The constructor sets the process
 * environment and writes the settings and conf files into the copy's folder. start() then creates
 * the session, the window host and the main window in that order, and runs the session's start-up.
 * The destructor tears them down in reverse.
 */
#include "localcopy.h"

#include "common/codec.h"
#include "common/textfile.h"
#include "messenger/net/datagram.h"
#include "messenger/ui/main/viewparts.h"
#include "office.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

LocalCopy::LocalCopy(const QString &folder, const QString &computer, const QString &user,
                     const QString &name, const QMap<QString, QString> &settings)
    : folder_(folder), name_(Codec::upper(name)),
      identity_(QStringLiteral("[%1\\%2]").arg(Codec::upper(computer), Codec::upper(user)))
{
    qputenv("COMPUTERNAME", computer.toUtf8());
    qputenv("USERNAME", user.toUtf8());
    // Both files are written here, so they are already in the folder when start() hands folder_ to
    // the Messenger.
    writeFile(QStringLiteral("settings.txt"), Office::settingsText(name, settings));
    writeFile(QStringLiteral("vtmessenger.conf"), Office::datagramOnlyConf());
}

LocalCopy::~LocalCopy()
{
    // The windows observe the session: they go first.
    window_.reset();
    windows_.reset();
    session_.reset();
}

QString LocalCopy::file(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

void LocalCopy::writeFile(const QString &name, const QString &text) const
{
    TextFile::write(file(name), text);
}

Messenger::StartResult LocalCopy::start()
{
    session_ = std::make_unique<Messenger>(folder_, prompter_);
    windows_ = std::make_unique<WindowHost>(ViewParts::windowHost(partsOf(*session_)));
    // MainWindow keeps a reference to *windows_, so the host must exist first and must outlive the
    // window.
    window_ = std::make_unique<MainWindow>(ViewParts::mainWindow(partsOf(*session_)), *windows_);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The screen size is converted from pixels to twips. For example, 1920 pixels at 15 twips per
    // pixel gives 28800.
    const QSizeF screenTwips(screen->geometry().width() * window_->twipsPerPixelX(),
                             screen->geometry().height() * window_->twipsPerPixelY());
    const Messenger::StartResult result = session_->start(screenTwips);
    // When the port is in use, no window is shown. The result is returned in every case so the
    // test can check it.
    if (result != Messenger::StartResult::PortInUse)
        window_->show();
    return result;
}

QString LocalCopy::log() const
{
    return Office::readText(file(QStringLiteral("logs/logtemp.txt")));
}
