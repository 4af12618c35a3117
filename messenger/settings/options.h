#pragma once
// The live options of a run: what the settings dialog edits, the settings file stores and
// every other part of the messenger reads. Each flag notes the settings key it is kept under.
#include "common/text.h"

#include <QString>

struct Options {
    // Display name, upper case (main window and dialog `displayName`).
    QString displayName;
    // Listening port L and sending port S; 0 until the first load.
    int listenPort = 0;
    int sendPort = 0;

    bool playSound = true;                // PLAYSOUND (the main window's "Sound On")
    bool replyToAll = false;              // REPLYTOALL
    bool showOwnMessages = false;         // SHOWOWN
    bool autoResponseAllowed = false;     // AUTORESPONSEALLOW
    bool showMeInList = true;             // SHOWMEINLIST
    bool startWithDesktop = true;         // STARTWITHWINDOWS
    bool startMinimized = false;          // MINIMIZEONSTART
    bool keepOnTop = false;               // KEEPINFRONT
    bool forwardSendsAutoResponse = true; // AUTORESPONSEFORWARD
    bool smallUserListFont = false;       // USERLISTFONT
    bool clearUsersAtStart = false;       // STARTCLEARUSERCACHE
    bool resetPorts = false;              // RESETPORTS
    bool enterToSend = false;             // ENTERSEND
    bool hideEnterTip = false;            // HIDEENTERSENDTIP
    bool useWatchdog = false; // hidden; the loader switches it off, nothing switches it on

    // AUTORESPONSEMSG .. AUTORESPONSEMSG3; autoResponses[3] is "Forward to: " + target, or empty.
    QString autoResponses[4] = {QStringLiteral("I'm away from my desk"), QString(), QString(),
                                QString()};
    // The forward target's display name (autoResponses[3] without "Forward to: "), or empty.
    QString forwardTarget;
    // The automatic response in use.
    QString autoResponse = QStringLiteral("I'm away from my desk");

    QString messageFontSize = QStringLiteral("10"); // MESSAGEFONTSIZE, as text
    QString soundFile;                              // WAVEFILE, full path

    // Main window position in twips (WINPOSX, WINPOSY).
    double winPosX = 0;
    double winPosY = 0;

    // The point size in `messageFontSize` ("12", "12pt"); 10 when it names no usable size.
    int fontSize() const
    {
        const int points = Text::leadingNumber(messageFontSize);
        return points >= 1 && points <= 72 ? points : 10;
    }
};
