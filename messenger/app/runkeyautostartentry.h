#pragma once
// Windows: the value "Vantrell Messenger AutoStart" under the current user's
// "Software\Microsoft\Windows\CurrentVersion\Run" key, read and written through QSettings in
// the native (registry) format. The data is the quoted path of the executable + " /m". A
// missing key or value reads as empty; deleting the value leaves the key.
#include "messenger/app/autostartentry.h"

class RunKeyAutoStartEntry final : public AutoStartEntry
{
public:
    QString read() const override;
    [[nodiscard]] bool write(const QString &executable) override;
    [[nodiscard]] bool remove() override;
    QString location() const override;
};
