#pragma once
// The fixed identities of the tests: the COMPUTERNAME and USERNAME that make a copy's own
// identity "[COMPUTER\USER]", and the people a test writes to from each desk it runs as.
#include <QString>
#include <QtGlobal>

namespace TestSupport
{
struct Identity {
    const char *computer;
    const char *user;

    // "[PC1\ANN]": the address the wire and the users file give this desk (upper case,
    // whatever case the environment has).
    QString address() const
    {
        return QLatin1Char('[') + QString::fromLatin1(computer).toUpper() + QLatin1Char('\\') +
               QString::fromLatin1(user).toUpper() + QLatin1Char(']');
    }
};
inline constexpr Identity kAnnAtPc1{"pc1", "ann"};
inline constexpr Identity kAnnAtPc2{"pc2", "ann"};
inline constexpr Identity kMeAtPc1{"pc1", "me"};
inline constexpr Identity kMeAtMyPc{"mypc", "me"};
inline constexpr Identity kAliceAtPc1{"pc1", "alice"};

// Sets this process's identity; a session reads it when it is built and at every
// announcement.
inline void useIdentity(const Identity &identity)
{
    qputenv("COMPUTERNAME", identity.computer);
    qputenv("USERNAME", identity.user);
}

// The people of each desk's office by address. A test takes the office of the identity it
// runs as, and with it the short names: `using namespace TestSupport::FromAnnAtPc1;`.

// Ann's desk: the views' and the sending tests' (kAnnAtPc1).
namespace FromAnnAtPc1
{
inline const QString kAnn = kAnnAtPc1.address();
inline const QString kBob = QStringLiteral("[PC2\\BOB]");
inline const QString kCarl = QStringLiteral("[PC3\\CARL]");
inline const QString kCleo = QStringLiteral("[PC3\\CLEO]");
inline const QString kDora = QStringLiteral("[PC4\\DORA]");
inline const QString kDan = QStringLiteral("[PC4\\DAN]");
} // namespace FromAnnAtPc1

// My desk at PC1: the receiving and the session's tests (kMeAtPc1).
namespace FromMeAtPc1
{
inline const QString kMe = kMeAtPc1.address();
inline const QString kAnn = kAnnAtPc2.address();
inline const QString kBob = QStringLiteral("[PC3\\BOB]");
} // namespace FromMeAtPc1

// My desk at MYPC: the directory's and the automatic response's tests (kMeAtMyPc).
namespace FromMeAtMyPc
{
inline const QString kMe = kMeAtMyPc.address();
inline const QString kBob = QStringLiteral("[PC1\\BOB]");
inline const QString kAnn = kAnnAtPc2.address();
} // namespace FromMeAtMyPc

// Alice's desk on the simulated LAN, whose workstations 2 to 4 are Bob's, Carol's and
// Dave's (kAliceAtPc1).
namespace FromAliceAtPc1
{
inline const QString kAlice = kAliceAtPc1.address();
inline const QString kBob = QStringLiteral("[PC2\\BOB]");
inline const QString kCarol = QStringLiteral("[PC3\\CAROL]");
inline const QString kDave = QStringLiteral("[PC4\\DAVE]");
} // namespace FromAliceAtPc1
} // namespace TestSupport
