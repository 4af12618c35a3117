/*
 * Maps each settings key to the dialog control that edits it and to the place in Options where its
 * value is kept: a member or an autoResponses entry. kFields is indexed by the key's number, and a
 * compile-time check keeps that order. textOf returns a text field's string whether it is a named
 * member or an autoResponses entry.
 */
#include "settingsfields.h"

#include <array>

namespace SettingsFields
{
namespace
{
using SettingsKeys::Id;

// Each builder fills exactly one target: a member pointer, or a response index of 0 or more for
// autoResponses. Every other target is null, and the response is -1.
constexpr Field textField(Id id, const char *control, QString Options::*text)
{
    return {id, control, text, -1, nullptr, nullptr};
}
constexpr Field responseField(Id id, const char *control, int response)
{
    return {id, control, nullptr, response, nullptr, nullptr};
}
constexpr Field numberField(Id id, const char *control, int Options::*number)
{
    return {id, control, nullptr, -1, number, nullptr};
}
constexpr Field flagField(Id id, const char *control, bool Options::*flag)
{
    return {id, control, nullptr, -1, nullptr, flag};
}
// These entries have no control and no target: Field has pointers only for QString, int and bool
// members, and the window positions are doubles.
constexpr Field windowField(Id id)
{
    return {id, nullptr, nullptr, -1, nullptr, nullptr};
}

// In the order of SettingsKeys::Id, so that a key finds its field by its number.
constexpr std::array<Field, 26> kFields = {{
    textField(Id::MyName, "friendlyname", &Options::displayName),
    numberField(Id::ListeningPort, "portlisten", &Options::listenPort),
    numberField(Id::SendingPort, "portsend", &Options::sendPort),
    flagField(Id::PlaySound, "soundon", &Options::playSound),
    flagField(Id::ReplyToAll, "replytoall", &Options::replyToAll),
    flagField(Id::ShowOwn, "myown", &Options::showOwnMessages),
    responseField(Id::AutoResponseMsg, "ar0", 0),
    responseField(Id::AutoResponseMsg1, "ar1", 1),
    responseField(Id::AutoResponseMsg2, "ar2", 2),
    responseField(Id::AutoResponseMsg3, "ar3", 3),
    flagField(Id::AutoResponseForward, "autoreply", &Options::forwardSendsAutoResponse),
    flagField(Id::AutoResponseAllow, "autoresmaster", &Options::autoResponseAllowed),
    flagField(Id::ShowMeInList, "showme", &Options::showMeInList),
    flagField(Id::StartWithWindows, "autostartup", &Options::startWithDesktop),
    flagField(Id::MinimizeOnStart, "startminimized", &Options::startMinimized),
    flagField(Id::KeepInFront, "ontop", &Options::keepOnTop),
    textField(Id::MessageFontSize, "msgfontsize", &Options::messageFontSize),
    flagField(Id::UserListFont, "userlistfont", &Options::smallUserListFont),
    flagField(Id::StartClearUserCache, "startclearusers", &Options::clearUsersAtStart),
    flagField(Id::ResetPorts, "resetports", &Options::resetPorts),
    flagField(Id::EnterSend, "entersend", &Options::enterToSend),
    flagField(Id::HideEnterSendTip, "hidetip", &Options::hideEnterTip),
    textField(Id::WaveFile, "wavefile", &Options::soundFile),
    windowField(Id::WinPosX),
    windowField(Id::WinPosY),
    flagField(Id::UseWatchdog, nullptr, &Options::useWatchdog),
}};

// This runs at compile time, so a reordered or skipped entry fails the build instead of making
// field() return another key's entry.
constexpr bool fieldsInIdOrder()
{
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (kFields[i].id != Id(i))
            return false;
    return true;
}
static_assert(fieldsInIdOrder(), "kFields must list every key in the order of SettingsKeys::Id");
} // namespace

const Field &field(SettingsKeys::Id id)
{
    // A direct index, which relies on the order checked above.
    return kFields[std::size_t(id)];
}

QString &textOf(Options &options, const Field &field)
{
    // The field must be a text or response field: for any other kind field.text is null. Example:
    // "ar2" has response 2, so it yields autoResponses[2].
    return field.response >= 0 ? options.autoResponses[field.response] : options.*field.text;
}

const QString &textOf(const Options &options, const Field &field)
{
    return field.response >= 0 ? options.autoResponses[field.response] : options.*field.text;
}
} // namespace SettingsFields
