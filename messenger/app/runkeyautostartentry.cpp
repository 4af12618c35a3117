/*
 * Keeps the autostart entry as one registry value and holds no state between calls, since each
 * call opens the Run key afresh. Write and remove call sync before they check the status.
 */
#include "runkeyautostartentry.h"

#include <QDir>
#include <QSettings>

namespace
{
const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kValueName = QStringLiteral("Vantrell Messenger AutoStart");
} // namespace

QString RunKeyAutoStartEntry::read() const
{
    const QSettings run(kRunKey, QSettings::NativeFormat);
    return run.value(kValueName).toString();
}

bool RunKeyAutoStartEntry::write(const QString &executable)
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    // The path is quoted so that a path with spaces stays one argument: C:\Apps\vt.exe becomes
    // "C:\Apps\vt.exe" /m.
    run.setValue(kValueName,
                 QLatin1Char('"') + QDir::toNativeSeparators(executable) + QStringLiteral("\" /m"));
    run.sync();
    return run.status() == QSettings::NoError;
}

bool RunKeyAutoStartEntry::remove()
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    run.remove(kValueName);
    run.sync();
    return run.status() == QSettings::NoError;
}

QString RunKeyAutoStartEntry::location() const
{
    return kRunKey + QLatin1Char('\\') + kValueName;
}
