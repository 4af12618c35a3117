/*
 * Implements the one decision every entry shares, and picks the platform's entry when the code is
 * built: the Run key on Windows, an XDG autostart file elsewhere.
 */
#include "autostartentry.h"

#include "messenger/app/xdgautostartentry.h"
#ifdef Q_OS_WIN
#include "messenger/app/runkeyautostartentry.h"
#endif

AutoStartEntry::Change AutoStartEntry::apply(bool on, const QString &executable)
{
    // Only read() decides. For example, on with an entry that names another program gives None.
    const bool empty = read().isEmpty();
    if (on && empty)
        return write(executable) ? Change::Written : Change::Failed;
    if (!on && !empty)
        return remove() ? Change::Removed : Change::Failed;
    return Change::None;
}

std::unique_ptr<AutoStartEntry> AutoStartEntry::forThisPlatform()
{
#ifdef Q_OS_WIN
    return std::make_unique<RunKeyAutoStartEntry>();
#else
    return std::make_unique<XdgAutoStartEntry>();
#endif
}
