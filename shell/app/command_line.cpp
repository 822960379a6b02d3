/*
 * Sorts the program's arguments into those the toolkit takes for itself, those answered with a
 * text, and those meant for the game. The toolkit's options are dropped first, then the parser
 * reads what is left. The result carries either the game's arguments or, once a text has been
 * printed, an exit code for the caller.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>
#include <cstdio>

namespace quintaro::shell {
namespace {

// The options that the application takes out of the arguments itself, with or without a
// value, in their one-dash and two-dash forms.
bool QtOption(const QString &argument, bool *takesValue) {
    // Names are stored without dashes, so one entry matches both forms.
    static const QSet<QString> withValue = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "qwindowicon",
                                            "qwindowtitle",
                                            "session",
                                            "display",
                                            "name",
                                            "title",
                                            "geometry",
                                            "style",
                                            "stylesheet",
                                            "visual",
                                            "ncols",
                                            "im",
                                            "qmljsdebugger"};
    static const QSet<QString> flags = {"reverse", "widgetcount", "nograb",     "dograb",
                                        "sync",    "cmap",        "testability"};
    // A lone "-" or "--" names no option and stays in the list for the parser.
    if (!argument.startsWith('-') || argument == "-" || argument == "--")
        return false;
    QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    // "-style fusion" has its value in the next argument, so takesValue becomes true.
    // "-style=fusion" carries it along: takesValue is false and the name is cut to "style" before
    // the lookup.
    const auto equals = name.indexOf('=');
    *takesValue = equals < 0 && withValue.contains(name);
    if (equals >= 0)
        name.truncate(equals);
    return withValue.contains(name) || flags.contains(name);
}

// The parser knows only help and version and would fail on a toolkit option, so those are taken
// out beforehand.
QStringList WithoutQtOptions(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        bool takesValue = false;
        // The program name at index 0 is kept, because the parser skips the first entry of its
        // list.
        if (i > 0 && QtOption(argument, &takesValue)) {
            // Steps over the value as well; if the option came last, the loop simply ends.
            i += takesValue ? 1 : 0;
            continue;
        }
        arguments << argument;
    }
    return arguments;
}

} // namespace

CommandLine ReadCommandLine(int argc, char **argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Quintaro: five-card draw poker paid from a paytable, with three double-up games.");
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    const QCommandLineOption version({"v", "version"}, "Displays version information.");
    parser.addOptions({help, version});
    // This only feeds the help text: the parser checks neither the number nor the content of
    // positional arguments.
    parser.addPositionalArgument(
        "S",
        "Start hidden in the tray, without the About window and music (the automatic "
        "start uses it).",
        "[S]");
    CommandLine line;
    // parse() reports a failure and leaves printing and exiting to this code, where process()
    // would end the program itself.
    const bool read = parser.parse(WithoutQtOptions(argc, argv));
    if (read && !parser.isSet(help) && !parser.isSet(version)) {
        line.gameArguments = parser.positionalArguments();
        return line;
    }
    // The usage names the program as it was started; nothing here needs a display.
    const QCoreApplication information(argc, argv);
    // A refused command line goes to standard error with 2, while requested texts go to standard
    // output with 0. Help wins when version is asked for too.
    if (!read) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(parser.errorText()),
                     qPrintable(parser.helpText()));
        line.exitCode = 2;
    } else if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        line.exitCode = 0;
    } else {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        line.exitCode = 0;
    }
    return line;
}

} // namespace quintaro::shell
