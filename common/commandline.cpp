#include "commandline.h"

#include <QCommandLineParser>

#include <cstdio>

namespace
{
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
} // namespace

QString CommandLine::versionText(const QString &name)
{
    return name + QLatin1Char(' ') + QString::number(VT_VERSION_MAJOR) + QLatin1Char('.') +
           QString::number(VT_VERSION_MINOR) + QLatin1Char('.') + QString::number(VT_VERSION_PATCH);
}

CommandLine::Result CommandLine::parse(const QStringList &arguments, const Program &program)
{
    Result result;
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            if (const int skip = qtOptionLength(arguments, i)) {
                i += skip - 1;
                continue;
            }
        }
        // "/m" is no option to the parser (it does not start with a dash); it is taken here.
        if (i > 0 && program.minimizeOption && isMinimizeSwitch(arguments.at(i)))
            result.minimized = true;
        else
            rest << arguments.at(i);
    }
    if (rest.isEmpty())
        rest << program.name;

    QCommandLineParser parser;
    parser.setApplicationDescription(program.description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information and ends."));
    parser.addOption(version);
    const QCommandLineOption minimized(
        QStringLiteral("minimized"),
        QStringLiteral("Starts minimised to the tray, without boxes about a taken port or a "
                       "missing network (the same as /m)."));
    if (program.minimizeOption) {
        parser.addOption(minimized);
        parser.addPositionalArgument(QStringLiteral("/m"),
                                     QStringLiteral("The same as --minimized (any letter case)."),
                                     QStringLiteral("[/m]"));
    }
    for (const QCommandLineOption &option : program.options)
        parser.addOption(option);

    const bool parsed = parser.parse(rest);
    // Help and version win over an unknown option next to them. The help Qt adds also lists
    // --help-all (which only Qt's own handling would answer), and "-?" is the help switch the
    // Windows copies know: both answer like --help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) ||
        parser.unknownOptionNames().contains(QStringLiteral("?"))) {
        result.action = Action::Help;
        QString text = parser.helpText();
        const QString usage = QStringLiteral("Usage: ");
        const int end = text.indexOf(QLatin1String(" [options]"));
        if (text.startsWith(usage) && end > usage.size())
            text.replace(usage.size(), end - usage.size(), program.name);
        result.text = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::Version;
        result.text = versionText(program.name) + QLatin1Char('\n');
        return result;
    }
    if (!parsed) {
        result.action = Action::Error;
        result.text = program.name + QStringLiteral(": ") + parser.errorText() +
                      QStringLiteral("\nTry '") + program.name +
                      QStringLiteral(" --help' for more information.\n");
        return result;
    }
    if (program.minimizeOption && parser.isSet(minimized))
        result.minimized = true;
    for (const QCommandLineOption &option : program.options) {
        if (parser.isSet(option))
            result.given.insert(option.names().constLast(), parser.values(option));
    }
    return result;
}

std::optional<int> CommandLine::answerInfoRequest(int argc, char **argv, const Program &program)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Result result = parse(arguments, program);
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
