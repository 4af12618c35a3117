#include "soundplayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

void SoundPlayer::play(const QString &path)
{
    if (!QFileInfo(path).isFile() || QMediaDevices::audioOutputs().isEmpty()) {
        QApplication::beep();
        return;
    }
    if (!sound_) {
        sound_ = new QSoundEffect(this);
        // A file that is no wave file, or that the output cannot play: the plain beep.
        connect(sound_, &QSoundEffect::statusChanged, this, [this] {
            if (sound_->status() == QSoundEffect::Error)
                QApplication::beep();
        });
    }
    const QUrl url = QUrl::fromLocalFile(path);
    if (sound_->source() != url) {
        sound_->setSource(url);
    } else if (sound_->status() == QSoundEffect::Error) {
        // The same unplayable file again: no new status change will say so.
        QApplication::beep();
        return;
    }
    sound_->play();
}

QObject *vtmessenger_sound_create(QObject *parent)
{
    return new SoundPlayer(parent);
}
