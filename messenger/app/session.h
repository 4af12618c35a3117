#pragma once
// What the views see of the session: the operations that span several parts, the state
// the windows show about the run, and the session's signals. The views are handed the parts
// they show (Directory, Sender, PopupSlots, History, ...) by reference and this interface
// for the rest; they never see the object that owns the parts. Messenger implements it.
#include "messenger/messaging/savedmessage.h"
#include "messenger/settings/settingsfile.h"

#include <QObject>
#include <QString>

class Session : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // --- The run ---
    // The program folder and a file in it.
    virtual QString folder() const = 0;
    virtual QString file(const QString &name) const = 0;
    // Started with "/m": no boxes during the start-up, straight to the tray.
    virtual bool silent() const = 0;
    // The start-up sequence has finished (with or without a network).
    virtual bool startupComplete() const = 0;
    // The splash window's progress (0..100) as the start-up advances; 15 once it is over.
    virtual int splashProgress() const = 0;
    // The status line.
    virtual QString status() const = 0;
    virtual void setStatus(const QString &text) = 0;

    // --- The main window's state that the session keeps ---
    // True while the main window is minimised to the tray (or the task bar).
    virtual bool minimizedToTray() const = 0;
    virtual void setMinimizedToTray(bool minimized) = 0;
    // The main window came on screen while it belongs in the tray: the network monitor's
    // next tick puts it back there.
    virtual void mainWindowShown() = 0;
    // The main window's edges in twips, stored with the settings.
    virtual void setWindowPosition(double leftTwips, double topTwips) = 0;

    // --- Operations ---
    // "Find Other Users": the list afresh from every copy that answers.
    virtual void findOtherUsers() = 0;
    // The group file read again; false (told in a box) when it could not be read.
    virtual bool loadGroups() = 0;
    // The end of the program (the exit dialog's "No").
    virtual void shutdown() = 0;
    // "Save / Print" and "Copy / Print" over this session.
    virtual SavedMessage savedMessage() = 0;
    // The settings dialog's "Test": the sound file played now, whatever PLAYSOUND says.
    virtual void testSound(const QString &soundFile) = 0;
    // The main window's "Sound On" (PLAYSOUND), stored with the next save.
    virtual void setSoundOn(bool on) = 0;

Q_SIGNALS:
    void statusChanged(const QString &text);
    // The traffic meter, 0..100.
    void trafficChanged(int percent);
    // `away` was cleared by a send or a compose change; the away display follows.
    void autoResponseSwitchedOff();
    void playSound();
    // A sound file to play now (the settings dialog's "Test").
    void soundTestRequested(const QString &soundFile);
    // The start-up advanced; the splash window shows the value.
    void splashProgressChanged(int value);
    // A message went into window `slot`; the window shows its state.
    void popupFilled(int slot);
    // The options were (re)loaded; the windows apply what the result says.
    void optionsApplied(const SettingsFile::LoadResult &result);
    // Saving settings changed what the windows show (`away` enabled, hints, sound file).
    void settingsSaved();
    // The button set was (re)loaded; the buttons take captions, looks and tooltips.
    void buttonsLoaded();
    // The program should end now (after a taken port at start-up, or the shutdown).
    void quitRequested();
    // The sign-off found the sending port taken: the program keeps running and shows its
    // main window.
    void shutdownAbandoned();
};
