#include "ui/system/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace ui {

namespace {

constexpr int kWrongArguments = 2;

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::string Tr(const char* text) { return QCoreApplication::translate("CommandLine", text).toStdString(); }

// The program's summary and environment are translated in the same context
// "CommandLine", where the program marks them.
std::string HelpText(const ProgramInfo& program)
{
    return QCoreApplication::translate("CommandLine", "Usage: %1 [--help] [--version]")
               .arg(QString::fromStdString(program.Name))
               .toStdString() +
           "\n" + Tr(program.Summary.c_str()) + "\n\n" +
           //: Keep the option names as they are, and each line within 80 columns.
           QCoreApplication::translate("CommandLine", "Options:\n"
                                                      "  -h, --help     Shows this help and exits.\n"
                                                      "  -v, --version  Shows the version and exits.\n")
               .toStdString() +
           (program.Environment.empty()
                ? std::string()
                : "\n" + QCoreApplication::translate("CommandLine", "Environment:").toStdString() + "\n" +
                      Tr(program.Environment.c_str()));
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
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            error = "unknown option '" + std::string(unknown.constFirst().size() == 1 ? "-" : "--") +
                    unknown.constFirst().toStdString() + "'.";
        else
            error = parser.errorText().toStdString();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = "unexpected argument '" + parser.positionalArguments().constFirst().toStdString() + "'.";
    }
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
