#pragma once
// Who is using the program: the computer and user names and the identity built from them.
// Used by vtmessenger (its address on the wire) and cfgrelay.
#include <QString>

namespace Environment
{
// COMPUTERNAME, else the host name.
QString computerName();
// USERNAME, else USER, else the login name.
QString userName();
// "[" + computer name + "\" + user name + "]" in upper case.
QString identity();
} // namespace Environment
