#pragma once
// The desktop's entry that starts the messenger at logon ("Start With Windows"), behind one
// small interface: an XDG autostart file on Linux, the Run-key value on Windows. `apply`
// brings the entry in line with the option the way the Windows copies do: an entry that
// already holds anything is left as it is (even when it names another folder), and
// switching the option off removes it. Tests drive `apply` with an entry of their own.
#include <QString>

#include <memory>

class AutoStartEntry
{
public:
    enum class Change { None, Written, Removed, Failed };

    virtual ~AutoStartEntry() = default;

    // The entry's command; empty when there is no entry.
    virtual QString read() const = 0;
    // Makes the entry start `executable` with "/m".
    [[nodiscard]] virtual bool write(const QString &executable) = 0;
    [[nodiscard]] virtual bool remove() = 0;
    // Where the entry lives, for a message about a failure.
    virtual QString location() const = 0;

    // Written when on and empty, removed when off and not empty, otherwise left alone.
    Change apply(bool on, const QString &executable);

    // The entry of the desktop this build runs on.
    static std::unique_ptr<AutoStartEntry> forThisPlatform();
};
