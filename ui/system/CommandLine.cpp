/*
 * Turns argv into either an exit status or leave to start, using Qt's parser without an
 * application object. The raw arguments become QStrings, a failed parse or a stray word becomes
 * one error text, and the help and version switches are looked at once there is no error. Errors
 * go to stderr with the help below them, while help or version text that was asked for goes to
 * stdout.
 */
#include "ui/system/CommandLine.h"

#include "ui/resource/Translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace ui {

namespace {

constexpr int kWrongArguments = 2;

QStringList Arguments(int argc, char** argv)
{
    // The program's own name stays in front, because parse() takes the first entry for it and
    // reads options from the second on.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The help comes before the application exists; ui::Translate finds the
// program's translation all the same. The program's summary and environment
// are marked in the context "CommandLine" by the program.
std::string HelpText(const ProgramInfo& program)
{
    const std::string usage =
        Translate("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [--help] [--version]"));
    //: Keep the option names as they are, and each line within 80 columns.
    const char* options = QT_TRANSLATE_NOOP("CommandLine", "Options:\n"
                                                           "  -h, --help     Shows this help and exits.\n"
                                                           "  -v, --version  Shows the version and exits.\n");
    std::string text = WithArgument(usage, program.Name);
    text.append("\n").append(Translate("CommandLine", program.Summary.c_str())).append("\n\n");
    text.append(Translate("CommandLine", options));
    if (!program.Environment.empty()) {
        text.append("\n").append(Translate("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Environment:")));
        text.append("\n").append(Translate("CommandLine", program.Environment.c_str()));
    }
    return text;
}

} // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, const ProgramInfo& program)
{
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "help");
    const QCommandLineOption version({"v", "version"}, "version");
    parser.addOption(help);
    parser.addOption(version);

    const QStringList arguments = Arguments(argc, argv);
    std::string error;
    // parse() just reports the result, whereas process() would print and exit by itself and needs
    // the application to exist.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // The parser gives option names without dashes, so the length picks them: x is reported as
        // -x and colour as --colour.
        if (!unknown.isEmpty())
            error = "unknown option '" + std::string(unknown.constFirst().size() == 1 ? "-" : "--") +
                    unknown.constFirst().toStdString() + "'.";
        else
            error = parser.errorText().toStdString();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = "unexpected argument '" + parser.positionalArguments().constFirst().toStdString() + "'.";
    }
    // An error comes before both switches: --help extra prints to stderr and returns 2.
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.Name.c_str(), error.c_str(), HelpText(program).c_str());
        return kWrongArguments;
    }
    if (parser.isSet(help)) {
        std::fputs(HelpText(program).c_str(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", program.Name.c_str(), program.Version.c_str());
        return 0;
    }
    return std::nullopt;
}

} // namespace ui
