#pragma once
// The notification sound's player, built as a module of its own (vtmessenger_sound) that the
// tray form loads the first time a sound is to be played: Qt Multimedia and the audio
// libraries under it are then never loaded by a copy whose sound is off. The module hands out
// a plain QObject whose play(path) the caller invokes by name; when no module can be loaded,
// or the file cannot be played, the plain beep stands in for the sound.
#include <QObject>
#include <QString>

class QSoundEffect;

class SoundPlayer final : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);

    // Plays the wave file once; the beep when there is no audio output, no such file, or a
    // file the output cannot play (every time, also for the same file again).
    Q_INVOKABLE void play(const QString &path);

private:
    QSoundEffect *sound_ = nullptr;
};

// The module's one entry point, resolved by name.
extern "C" Q_DECL_EXPORT QObject *vtmessenger_sound_create(QObject *parent);
