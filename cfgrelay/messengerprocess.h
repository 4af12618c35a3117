#pragma once
// The messenger as the utility sees it: whether this user runs it, whether the program is
// installed next to the utility, and starting it on the utility's program folder. The
// utility never ends it. Tests put a double in its place.
#include <QString>

class MessengerProcess
{
public:
    virtual ~MessengerProcess() = default;
    virtual bool running() = 0;
    virtual bool installed() = 0;
    // Starts it in a normal window; false when it could not be started.
    [[nodiscard]] virtual bool start() = 0;
};

// The real one: the current user's process list, and "vtmessenger" (with ".exe" on Windows)
// in the folder of the running utility, started with the program folder passed on.
class LocalMessenger final : public MessengerProcess
{
public:
    LocalMessenger(const QString &executableFolder, const QString &programFolder);

    bool running() override;
    bool installed() override;
    [[nodiscard]] bool start() override;

    QString program() const;

private:
    QString executableFolder_;
    QString programFolder_;
};
