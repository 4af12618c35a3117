#pragma once
// The notification sound: WAVEFILE once when a message arrives and "Sound On" is ticked,
// the settings dialog's test of a chosen file, and the default sound "tovik.wav" in the
// program folder. Qt Multimedia is loaded only with the first sound, from the sound module.
#include <QObject>
#include <QString>

#include <functional>

struct Options;
class Session;

class NotificationSound final : public QObject
{
    Q_OBJECT
public:
    // `options` give PLAYSOUND and WAVEFILE; `session` says when to play. Both must outlive
    // the sound.
    NotificationSound(const Options &options, const Session &session, QObject *parent = nullptr);

    // The main window's sound: WAVEFILE, once, when "Sound On" is ticked.
    void playNotification();
    // The settings dialog's "Test": the chosen file, whatever "Sound On" says.
    void testSound(const QString &soundFile);
    // Makes sure the program folder holds the default sound "tovik.wav": copied from the
    // executable's folder, else from the copy built into the program. False when it is
    // missing and could not be written.
    static bool ensureDefaultSound(const QString &programFolder, const QString &executableFolder);
    // Loads the sound module (vtmessenger_sound, next to the executable) and makes a player
    // owned by `parent`; nullptr when there is no module. Nothing of Qt Multimedia is loaded
    // before this is called.
    static QObject *loadSoundPlayer(QObject *parent);

    // Plays one wave file once (tests replace it).
    std::function<void(const QString &path)> playFile;

private:
    void play(const QString &path);

    const Options &options_;
    // The player from the sound module, loaded on the first sound.
    QObject *player_ = nullptr;
    bool soundModuleTried_ = false;
};
