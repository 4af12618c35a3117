#pragma once
// The XDG autostart entry "vtmessenger.desktop" in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart), which Linux desktops run at logon.
// "Empty" means no such file (or an empty one). Its Exec line is the quoted path of the
// running executable + " /m", escaped as desktop entries require, so any path works.
#include "messenger/app/autostartentry.h"

class XdgAutoStartEntry final : public AutoStartEntry
{
public:
    // `configFolder`: the XDG configuration folder; the user's own when empty.
    explicit XdgAutoStartEntry(const QString &configFolder = QString());

    // The Exec command of the file, unescaped; the whole text when it has none.
    QString read() const override;
    [[nodiscard]] bool write(const QString &executable) override;
    [[nodiscard]] bool remove() override;
    QString location() const override { return path_; }

    // The file's text for `executable`.
    static QString contents(const QString &executable);
    // The Exec value: `executable` quoted and escaped + " /m".
    static QString execValue(const QString &executable);
    // The TryExec value: `executable` as a string value (escaped, not quoted).
    static QString tryExecValue(const QString &executable);

private:
    QString path_;
};
