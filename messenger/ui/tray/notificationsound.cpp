/*
 * Plays the notification sound when the session asks and the settings' test sound, both through
 * the replaceable playFile callback, which play() fills by default. play loads the sound module on
 * the first sound only and invokes the player's play by name; without a module, or when that call
 * fails, it beeps. ensureDefaultSound copies the default sound into the program folder when no
 * file of that name is there.
 */
#include "notificationsound.h"

#include "common/programfolder.h"
#include "common/shippeddata.h"
#include "messenger/app/session.h"
#include "messenger/settings/options.h"
#include "messenger/ui/tray/trayresources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace
{
const QString kDefaultSound = ProgramFolder::soundFile;
} // namespace

NotificationSound::NotificationSound(const Options &options, const Session &session,
                                     QObject *parent)
    : QObject(parent), options_(options)
{
    playFile = [this](const QString &path) { play(path); };
    connect(&session, &Session::playSound, this, &NotificationSound::playNotification);
    connect(&session, &Session::soundTestRequested, this, &NotificationSound::testSound);
}

void NotificationSound::playNotification()
{
    // Needs both "Sound On" and a set playFile; the file is read from the options at the moment of
    // each call, so a changed WAVEFILE is used at once.
    if (options_.playSound && playFile)
        playFile(options_.soundFile);
}

void NotificationSound::testSound(const QString &soundFile)
{
    if (playFile)
        playFile(soundFile);
}

void NotificationSound::play(const QString &path)
{
    // soundModuleTried_ keeps a missing module from being searched for on every sound; after one
    // failed load each sound is only the beep.
    if (!player_ && !soundModuleTried_) {
        soundModuleTried_ = true;
        player_ = loadSoundPlayer(this);
    }
    // The call is by name, so it fails when the player has no invokable play taking a QString;
    // that case beeps as well.
    if (!player_ || !QMetaObject::invokeMethod(player_, "play", Q_ARG(QString, path)))
        QApplication::beep();
}

QObject *NotificationSound::loadSoundPlayer(QObject *parent)
{
    // Next to the executable (a build tree, a portable copy), else in the install's private
    // library folder.
    using Create = QObject *(*)(QObject *);
    // The first path whose library exports the create function wins; a path that does not load or
    // lacks the symbol is skipped.
    for (const QString &path : ShippedData::modules(QStringLiteral("vtmessenger_sound"))) {
        QLibrary module(path);
        if (const auto create =
                reinterpret_cast<Create>(module.resolve("vtmessenger_sound_create")))
            return create(parent);
    }
    return nullptr;
}

bool NotificationSound::ensureDefaultSound(const QString &programFolder,
                                           const QString &executableFolder)
{
    TrayResources::init();
    const QString target = QDir(programFolder).filePath(kDefaultSound);
    // A file already there is kept as it is, whatever it holds.
    if (QFileInfo::exists(target))
        return true;
    const QString shipped =
        executableFolder.isEmpty() ? QString() : ShippedData::file(kDefaultSound, executableFolder);
    // With no executable folder, or no shipped file found, the copy in the resources is used.
    const QString source =
        !shipped.isEmpty() ? shipped : QStringLiteral(":/resources/") + kDefaultSound;
    // False when the folder cannot be made or the copy fails; the permissions below are then not
    // touched.
    if (!QDir().mkpath(programFolder) || !QFile::copy(source, target))
        return false;
    // A copy out of the program's resources is read-only; the office may replace the file.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther);
    return true;
}
