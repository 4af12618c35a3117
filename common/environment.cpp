/*
 * Reads the computer and user names from the environment, with fallbacks, and joins them into one
 * upper-case bracketed identity.
 */
#include "environment.h"

#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

QString Environment::computerName()
{
    const QString name = qEnvironmentVariable("COMPUTERNAME");
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

QString Environment::userName()
{
    QString name = qEnvironmentVariable("USERNAME");
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
#ifdef Q_OS_UNIX
    if (name.isEmpty()) {
        // getpwuid looks up the real user id; a null result leaves the name empty.
        if (const passwd *pw = getpwuid(getuid()))
            name = QString::fromLocal8Bit(pw->pw_name);
    }
#endif
    return name;
}

QString Environment::identity()
{
    // Example: computer "desk7" and user "ann" give "[DESK7\ANN]".
    return (QLatin1Char('[') + computerName() + QLatin1Char('\\') + userName() + QLatin1Char(']'))
        .toUpper();
}
