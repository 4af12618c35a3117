#pragma once
// The fixed identity a test gives this machine: the COMPUTERNAME and USERNAME that make a
// copy's own identity "[COMPUTER\USER]".
#include <QtGlobal>

namespace TestSupport
{
struct Identity {
    const char *computer;
    const char *user;
};
inline constexpr Identity kAnnAtPc1{"pc1", "ann"};
inline constexpr Identity kMeAtPc1{"pc1", "me"};
inline constexpr Identity kMeAtMyPc{"mypc", "me"};

// Sets this process's identity; a session reads it when it is built and at every
// announcement.
inline void useIdentity(const Identity &identity)
{
    qputenv("COMPUTERNAME", identity.computer);
    qputenv("USERNAME", identity.user);
}
} // namespace TestSupport
