// The program's command line as a user meets it: a separate process, with
// and without a display.
#include "tests/support/PrivateSession.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <string>

namespace {

// An exit code of -1 marks a run that crashed; no test expects it, so a crash fails the
// comparison.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with no display at all unless one is named.
ProgramRun RunProgram(const QStringList& arguments, const QString& display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, because it could make Qt use a platform that needs no display, and
    // the runs without one would then prove nothing.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    const PrivateSession session;
    // The session's changes must be in the environment before setProcessEnvironment receives it.
    // The session is declared before the process, so it also outlives it.
    session.Into(environment);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ORLAVEX_PROGRAM, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    // QProcess gives a meaningful exit code only after a normal exit, hence the check of the
    // status first.
    return ProgramRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                      process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// Counts line ends, so a last line without one is left out: "a\nb" counts as 1.
int Lines(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

TEST(CommandLine, HelpAndVersionWorkWithNoDisplay)
{
    for (const char* option : {"--help", "-h"}) {
        const ProgramRun run = RunProgram({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        // rfind with position 0 can match only at the start, so this means "begins with".
        EXPECT_EQ(run.out.rfind("Usage: orlavex", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos);
        // The environment variables the program reads, the date-and-time tool among them.
        for (const char* variable : {"ORLAVEX_DATETIME_TOOL", "ORLAVEX_HELP_PATH"})
            EXPECT_NE(run.out.find(variable), std::string::npos) << variable << " in " << run.out;
        EXPECT_EQ(run.err, "");
    }
    for (const char* option : {"--version", "-v"}) {
        const ProgramRun run = RunProgram({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_EQ(run.out, std::string("orlavex ") + ORLAVEX_VERSION + "\n");
    }
}

TEST(CommandLine, AWrongArgumentGivesOneLineAndTheUsageWithStatus2)
{
    const struct {
        QStringList arguments;
        // The part of the argument the message has to mention: for "--help=yes" the option's name
        // is enough.
        const char* named;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"-x"}, "-x"},
        {{"--help=yes"}, "--help"},
        {{"settings.ini"}, "settings.ini"}, // the program takes no file
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.named;
        const std::string first = run.err.substr(0, run.err.find('\n'));
        EXPECT_EQ(first.rfind("orlavex: ", 0), 0u) << first;
        EXPECT_NE(first.find(c.named), std::string::npos) << first;
        // Skips the first line and its line end, so the usage text has to start right on the
        // second line.
        EXPECT_EQ(run.err.substr(first.size() + 1).rfind("Usage: orlavex", 0), 0u) << run.err;
        // Errors go to the error stream alone; a command reading the program's output gets
        // nothing.
        EXPECT_EQ(run.out, "");
    }
}

TEST(CommandLine, NoDisplayIsOneLineAndStatus1)
{
    // Neither variable set, and one naming a display that is not there.
    for (const QString& display : {QString(), QStringLiteral(":987")}) {
        const ProgramRun run = RunProgram({}, display);
        EXPECT_EQ(run.exitCode, 1) << run.err; // not the toolkit's abort
        // One line exactly, so the usage text or messages from the toolkit beside it would fail
        // the test.
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_EQ(run.err.rfind("orlavex: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
        // The message has to repeat the display's name only when one was given.
        if (!display.isEmpty()) {
            EXPECT_NE(run.err.find(":987"), std::string::npos) << run.err;
        }
    }
}

} // namespace
