#pragma once
// What the utility's tests share: a prompter that answers from a script and records every
// box, a messenger double, the private-network guard, and a well-formed transfer.
#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/transferprotocol.h"
#include "common/prompter.h"
#include "common/settingskeys.h"
#include "common/text.h"

#include <QNetworkInterface>
#include <QStringList>
#include <QTest>

#include <functional>

namespace RelayTest
{
// Answers Yes/No and OK/Cancel boxes from two queues (No and Cancel when a queue runs dry)
// and records every box as "message: ...", "yesno: ..." or "okcancel: ..." (the utility asks
// no input box; one would be recorded as "input: ..." and cancelled).
class ScriptedPrompter final : public Prompter
{
public:
    QList<bool> yesNoAnswers;
    QList<bool> okCancelAnswers;
    QStringList boxes;
    // Runs while a box is open (a person closing the messenger, a datagram arriving).
    std::function<void(const QString &kind)> whileOpen;

    void message(const QString &text, const QString &) override
    {
        boxes << QStringLiteral("message: ") + text;
        if (whileOpen)
            whileOpen(QStringLiteral("message"));
    }
    Answer question(const QString &text, const QString &, bool) override
    {
        boxes << QStringLiteral("yesno: ") + text;
        if (whileOpen)
            whileOpen(QStringLiteral("yesno"));
        return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst() ? Answer::Yes : Answer::No;
    }
    bool input(const QString &prompt, const QString &, const QString &, QString *answer) override
    {
        boxes << QStringLiteral("input: ") + prompt;
        answer->clear();
        return false;
    }
    bool okCancel(const QString &text, const QString &) override
    {
        boxes << QStringLiteral("okcancel: ") + text;
        if (whileOpen)
            whileOpen(QStringLiteral("okcancel"));
        return !okCancelAnswers.isEmpty() && okCancelAnswers.takeFirst();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const QString &box : boxes)
            if (box.startsWith(QLatin1String("message: ")))
                texts << box.mid(9);
        return texts;
    }
};

// A messenger that runs until the person closes it (`closeOnOk`), and whose starts are
// counted.
class FakeMessenger final : public MessengerProcess
{
public:
    bool isRunning = false;
    bool isInstalled = true;
    bool startWorks = true;
    int starts = 0;

    bool running() override { return isRunning; }
    bool installed() override { return isInstalled; }
    bool start() override
    {
        if (!startWorks)
            return false;
        ++starts;
        isRunning = true;
        return true;
    }
};

inline QString crlf()
{
    return QStringLiteral("\r\n");
}

// The default button file's lines: 24 quoted records and the empty line.
inline QStringList defaultButtonLines()
{
    QStringList lines;
    for (int i = 1; i <= 24; ++i)
        lines << QStringLiteral("\"Caption %1\",\"Text %1, with a comma\",\"1\"").arg(i);
    lines << QString();
    return lines;
}

inline QStringList settingsLines(const QString &wave = QStringLiteral("/opt/vt/ding.wav"))
{
    QStringList lines;
    for (const QString &name : TransferProtocol::settingsNames()) {
        QString value = QStringLiteral("0");
        if (name == QLatin1String("LISTENINGPORT"))
            value = QStringLiteral("5111");
        else if (name == QLatin1String("SENDINGPORT"))
            value = QStringLiteral("5112");
        else if (name == QLatin1String("AUTORESPONSEMSG"))
            value = QStringLiteral("Gone fishing");
        else if (name == QLatin1String("AUTORESPONSEMSG3"))
            value = QStringLiteral("Forward to: Ann");
        else if (name == QLatin1String("WAVEFILE"))
            value = wave;
        else if (name == QLatin1String("MESSAGEFONTSIZE"))
            value = QStringLiteral("12");
        lines << SettingsKeys::key(name) + value;
    }
    return lines;
}

inline QStringList groupLines()
{
    return {QStringLiteral("[Group01name  ]=FRONT DESK"), QStringLiteral("[Group02name  ]=LAB"),
            QStringLiteral("[Group03name  ]="), QStringLiteral("[Group01member]=[PC1\\ANN]"),
            QStringLiteral("[Group02member]=[PC2\\BOB]")};
}

// The assembled list a receiver builds from a well-formed sender.
inline QStringList assembled(const QString &name = QStringLiteral("Ann Smith"),
                             const QStringList &buttons = defaultButtonLines(),
                             const QStringList &settings = settingsLines(),
                             const QStringList &groups = groupLines())
{
    QStringList list{TransferProtocol::ButtonStart};
    if (!name.isEmpty())
        list << name;
    for (const QString &line : buttons)
        if (!line.isEmpty())
            list << line;
    list << TransferProtocol::ButtonEnd << TransferProtocol::SettingsStart;
    list += settings;
    list << TransferProtocol::SettingsEnd << TransferProtocol::GroupsStart;
    for (const QString &line : groups)
        if (!line.isEmpty())
            list << line;
    list << TransferProtocol::GroupsEnd;
    return list;
}

// The test network has only lo and its own veth pair, or one workstation's eth0 on the
// simulated LAN. Any other live interface means a real network that must never see a
// broadcast of the utility.
inline QString foreignInterface()
{
    const bool office = qEnvironmentVariableIsSet("OFFICE_LAN_WS");
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if (!i.flags().testFlag(QNetworkInterface::IsUp) ||
            i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString name = i.name();
        if (name == QLatin1String("vt0") || name == QLatin1String("vt1") ||
            (office && name == QLatin1String("eth0")))
            continue;
        return name;
    }
    return QString();
}
} // namespace RelayTest

#define REQUIRE_PRIVATE_NETWORK()                                                                  \
    do {                                                                                           \
        const QString iface_ = RelayTest::foreignInterface();                                      \
        if (!iface_.isEmpty())                                                                     \
            QSKIP(qPrintable(QStringLiteral("interface %1 is up: not inside a private network "    \
                                            "namespace; run under scripts/netns-run")              \
                                 .arg(iface_)));                                                   \
    } while (false)
