#include "xdgautostartentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
const QString kExecKey = QStringLiteral("Exec=");

// A desktop entry's string value: backslash escapes for backslash and line breaks.
QString unescapeValue(const QString &value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else
            out += next;
    }
    return out;
}
} // namespace

XdgAutoStartEntry::XdgAutoStartEntry(const QString &configFolder)
{
    const QString config =
        configFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            : configFolder;
    path_ = QDir(config).filePath(QStringLiteral("autostart/vtmessenger.desktop"));
}

QString XdgAutoStartEntry::execValue(const QString &executable)
{
    // Inside double quotes the Exec rules escape " ` $ and \ with a backslash; "%" starts a
    // field code and is doubled. The value as a whole is then a string value, whose own
    // escaping doubles every backslash again and writes line breaks as \n.
    QString quoted;
    for (const QChar c : executable) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    QString value = QLatin1Char('"') + quoted + QStringLiteral("\" /m");
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

QString XdgAutoStartEntry::tryExecValue(const QString &executable)
{
    // A plain string value: no quotes, only the string escapes.
    QString value = executable;
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

QString XdgAutoStartEntry::contents(const QString &executable)
{
    // TryExec: once the program is removed, the desktop skips the entry instead of failing
    // to start it at every logon.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vantrell Messenger\n"
                          "Comment=Starts the messenger minimised to the tray at logon\n"
                          "TryExec=") +
           tryExecValue(executable) + QLatin1Char('\n') + kExecKey + execValue(executable) +
           QStringLiteral("\n"
                          "Icon=vtmessenger\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n");
}

QString XdgAutoStartEntry::read() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Desktop entries are UTF-8.
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(kExecKey))
            return unescapeValue(line.mid(kExecKey.size()).trimmed());
    }
    return text.trimmed();
}

bool XdgAutoStartEntry::write(const QString &executable)
{
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents(executable).toUtf8());
    return file.commit();
}

bool XdgAutoStartEntry::remove()
{
    return !QFileInfo::exists(path_) || QFile::remove(path_);
}
