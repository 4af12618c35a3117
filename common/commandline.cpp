#include "commandline.h"

#include "common/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace
{
// The descriptions are English source texts marked QT_TRANSLATE_NOOP("CommandLine", ...)
// where they are written; they are looked up in the desktop's language when the help is made.
QString translated(const QString &source)
{
    return QCoreApplication::translate("CommandLine", source.toUtf8().constData());
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Qt's own options, which QApplication takes out of the arguments: the parse before the
// application object exists must not call them unknown.
int qtOptionLength(const QStringList &arguments, int i)
{
    static const QStringList withValue{QStringLiteral("platform"),
                                       QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"),
                                       QStringLiteral("plugin"),
                                       QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("qwindowtitle"),
                                       QStringLiteral("qwindowicon"),
                                       QStringLiteral("display"),
                                       QStringLiteral("geometry"),
                                       QStringLiteral("title"),
                                       QStringLiteral("name"),
                                       QStringLiteral("session"),
                                       QStringLiteral("style"),
                                       QStringLiteral("stylesheet"),
                                       QStringLiteral("visual")};
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("sync")};
    QString argument = arguments.at(i);
    if (!argument.startsWith(QLatin1Char('-')))
        return 0;
    argument.remove(0, argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const int equals = argument.indexOf(QLatin1Char('='));
    if (equals > 0)
        return withValue.contains(argument.left(equals)) ? 1 : 0;
    if (flags.contains(argument) || argument.startsWith(QLatin1String("qmljsdebugger")))
        return 1;
    if (withValue.contains(argument))
        return i + 1 < arguments.size() ? 2 : 1;
    return 0;
}

bool isMinimizeSwitch(const QString &argument)
{
    return argument.compare(QLatin1String("/m"), Qt::CaseInsensitive) == 0;
}

// What is left for the parser: the arguments without Qt's own options and, for a program
// that knows it, without "/m" (no option to the parser, as it does not start with a dash),
// which sets `minimized` instead.
QStringList forTheParser(const QStringList &arguments, const CommandLine::Program &program,
                         bool *minimized)
{
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            if (const int skip = qtOptionLength(arguments, i)) {
                i += skip - 1;
                continue;
            }
        }
        if (i > 0 && program.minimizeOption && isMinimizeSwitch(arguments.at(i)))
            *minimized = true;
        else
            rest << arguments.at(i);
    }
    if (rest.isEmpty())
        rest << program.name;
    return rest;
}

QCommandLineOption versionOption()
{
    return QCommandLineOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Displays version information and ends."));
}

QCommandLineOption minimizedOption()
{
    return QCommandLineOption(
        QStringLiteral("minimized"),
        QCoreApplication::translate("CommandLine",
                                    "Starts minimised to the tray, without boxes about a taken "
                                    "port or a missing network (the same as /m)."));
}

// Adds every option the program knows; returns the help option.
QCommandLineOption addOptions(QCommandLineParser &parser, const CommandLine::Program &program)
{
    parser.setApplicationDescription(translated(program.description));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption help = parser.addHelpOption();
    parser.addOption(versionOption());
    if (program.minimizeOption) {
        parser.addOption(minimizedOption());
        parser.addPositionalArgument(
            QStringLiteral("/m"),
            QCoreApplication::translate("CommandLine",
                                        "The same as --minimized (any letter case)."),
            QStringLiteral("[/m]"));
    }
    for (QCommandLineOption option : program.options) {
        option.setDescription(translated(option.description()));
        parser.addOption(option);
    }
    return help;
}

// The help Qt adds also lists --help-all (which only Qt's own handling would answer), and
// "-?" is the help switch the Windows copies know: both answer like --help.
bool asksForHelp(const QCommandLineParser &parser, const QCommandLineOption &help)
{
    return parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) ||
           parser.unknownOptionNames().contains(QStringLiteral("?"));
}

// Qt's help names the program by its path; the usage line names it by the program's name.
// Qt writes that line in the desktop's language, from its own catalogue.
QString helpText(const QCommandLineParser &parser, const QString &name)
{
    QString text = parser.helpText();
    // Qt's own texts, looked up in Qt's catalogue (kept out of the program's).
    const char *const usageSource = "Usage: %1";
    const char *const optionsSource = "[options]";
    const QString usage = QCommandLineParser::tr(usageSource).arg(QString());
    const int end = text.indexOf(QLatin1Char(' ') + QCommandLineParser::tr(optionsSource));
    if (text.startsWith(usage) && end > usage.size())
        text.replace(usage.size(), end - usage.size(), name);
    return text;
}

QString errorText(const QCommandLineParser &parser, const QString &name)
{
    return name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') +
           QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
               .arg(name) +
           QLatin1Char('\n');
}

// The program's own options that were given: their last name -> their values.
QHash<QString, QStringList> givenOptions(const QCommandLineParser &parser,
                                         const CommandLine::Program &program)
{
    QHash<QString, QStringList> given;
    for (const QCommandLineOption &option : program.options) {
        if (parser.isSet(option))
            given.insert(option.names().constLast(), parser.values(option));
    }
    return given;
}
} // namespace

QString CommandLine::versionText(const QString &name)
{
    return name + QLatin1Char(' ') + QString::number(VT_VERSION_MAJOR) + QLatin1Char('.') +
           QString::number(VT_VERSION_MINOR) + QLatin1Char('.') + QString::number(VT_VERSION_PATCH);
}

CommandLine::Result CommandLine::parse(const QStringList &arguments, const Program &program)
{
    Result result;
    const QStringList rest = forTheParser(arguments, program, &result.minimized);
    QCommandLineParser parser;
    const QCommandLineOption help = addOptions(parser, program);
    const bool parsed = parser.parse(rest);
    // Help and version win over an unknown option next to them.
    if (asksForHelp(parser, help)) {
        result.action = Action::Help;
        result.text = helpText(parser, program.name);
    } else if (parser.isSet(versionOption())) {
        result.action = Action::Version;
        result.text = versionText(program.name) + QLatin1Char('\n');
    } else if (!parsed) {
        result.action = Action::Error;
        result.text = errorText(parser, program.name);
    } else {
        if (program.minimizeOption && parser.isSet(minimizedOption()))
            result.minimized = true;
        result.given = givenOptions(parser, program);
        result.positional = parser.positionalArguments();
    }
    return result;
}

std::optional<int> CommandLine::answerInfoRequest(int argc, char **argv, const Program &program)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Result result = parse(arguments, program);
    // The help and an error speak the desktop's language: a short-lived application object
    // (no display) holds the catalogues while the text is made again.
    if ((result.action == Action::Help || result.action == Action::Error) &&
        !QCoreApplication::instance()) {
        int count = argc;
        const QCoreApplication answering(count, argv);
        Translations::install();
        result = parse(arguments, program);
    }
    if (result.action == Action::Help || result.action == Action::Version) {
        print(stdout, result.text);
        return 0;
    }
    if (result.action == Action::Error) {
        print(stderr, result.text);
        return 1;
    }
    return std::nullopt;
}

CommandLine::Result CommandLine::checked(const QStringList &arguments, const Program &program,
                                         std::optional<int> *exitStatus)
{
    Result result = parse(arguments, program);
    if (result.action == Action::Error) {
        print(stderr, result.text);
        if (exitStatus)
            *exitStatus = 1;
    } else if (result.action == Action::Help || result.action == Action::Version) {
        print(stdout, result.text);
        if (exitStatus)
            *exitStatus = 0;
    }
    return result;
}
