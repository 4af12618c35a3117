#pragma once
// This workstation's configuration as a sender broadcasts it: the display name, the 21
// transferred settings (with the defaults for keys the settings file lacks), and the lines
// of buttons.txt and groups.txt as they stand. Read once at start-up. A settings file that
// is not a version 1.5 file leaves the settings at their defaults; the button and group
// files are read all the same, so that the window stays open.
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class LocalConfiguration final
{
    Q_DECLARE_TR_FUNCTIONS(LocalConfiguration)

public:
    enum class Load {
        Loaded,
        NotVersion15, // settings.txt is there but not a version 1.5 file
        Error,        // a file that is there could not be read
    };

    // The defaults: no name, no ports, the switches and texts as a fresh copy has them.
    explicit LocalConfiguration(const QString &programFolder = QString());

    [[nodiscard]] Load load(const QString &programFolder);

    // The message shown for NotVersion15 and for Error.
    static QString notVersion15Message();
    static QString errorMessage();
    // The header test on the first field of a settings file.
    static bool isVersion15Header(const QString &firstField);

    // The display name, each word capitalised.
    const QString &name() const { return name_; }
    // The lines of buttons.txt and groups.txt.
    const QStringList &buttons() const { return buttons_; }
    const QStringList &groups() const { return groups_; }
    // A transferred setting's value by its name ("LISTENINGPORT", ..., "WAVEFILE").
    QString value(const QString &key) const { return values_.value(key); }
    // The 21 settings lines in wire order, each its key prefix and value.
    QStringList settingsLines() const;

private:
    void loadSettings(const QString &text);

    QString name_;
    QStringList buttons_;
    QStringList groups_;
    QMap<QString, QString> values_;
};
