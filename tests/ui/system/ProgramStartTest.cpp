// Starting programs without a shell: splitting a command line, choosing the
// desktop's date-and-time tool, and WinExec's outcomes.
#include "ui/system/CommandWords.h"
#include "ui/system/ProgramStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// A missing value means the line cannot be split because it ends inside a quote or straight after
// a backslash. That differs from an empty list, which is the proper result for an empty line, and
// from a list of one empty word, which '' gives.
TEST(CommandWords, SplitsAsAShellSplitsWordsWithoutExpandingAnything)
{
    struct Case {
        const char* line;
        std::optional<Words> expected;
    };
    const Case cases[] = {
        {"gnome-control-center datetime", Words{"gnome-control-center", "datetime"}},
        {"  spaced \t out  ", Words{"spaced", "out"}},
        {"", Words{}},
        {"tool 'one arg' \"two args\"", Words{"tool", "one arg", "two args"}},
        {"a'b'\"c\"d", Words{"abcd"}},                          // quotes join a word
        {"say \"\\\"hi\\\" \\n\"", Words{"say", "\"hi\" \\n"}}, // only \" \\ \$ \` are escapes in double quotes
        {"'$HOME' `id` ; rm *", Words{"$HOME", "`id`", ";", "rm", "*"}}, // nothing is expanded or run
        {"back\\ slash", Words{"back slash"}},
        {"''", Words{""}},
        {"open 'quote", std::nullopt},
        {"open \"quote", std::nullopt},
        {"trailing\\", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::SplitCommandLine(c.line), c.expected) << c.line;
}

TEST(DateTimeTool, TheVariableFirstThenTheFirstInstalledPanel)
{
    // The inner lambda holds its own copy of the set. The parameter is gone once the outer lambda
    // returns, so a capture by reference would dangle.
    const auto installed = [](std::set<std::string> programs) {
        return [programs](const std::string& program) { return programs.contains(program); };
    };
    const std::set<std::string> everything{"gnome-control-center", "kcmshell5", "cinnamon-settings",
                                           "mate-time-admin"};
    // my-tool is not in the installed set, so the variable's program is taken without regard to
    // that test. Its value is split like any command line, which keeps 'a b' as one word.
    EXPECT_EQ(ui::ChooseDateTimeTool(std::string("my-tool --clock 'a b'"), installed(everything)),
              (Words{"my-tool", "--clock", "a b"}));
    EXPECT_EQ(ui::ChooseDateTimeTool(std::nullopt, installed(everything)),
              (Words{"gnome-control-center", "datetime"}));
    // With gnome-control-center absent, kcmshell5 is chosen ahead of mate-time-admin.
    EXPECT_EQ(ui::ChooseDateTimeTool(std::string(), installed({"kcmshell5", "mate-time-admin"})),
              (Words{"kcmshell5", "clock"})); // an empty variable counts as unset
    EXPECT_EQ(ui::ChooseDateTimeTool(std::nullopt, installed({"mate-time-admin"})), (Words{"mate-time-admin"}));
    EXPECT_EQ(ui::ChooseDateTimeTool(std::nullopt, installed({})), std::nullopt);
    // A variable that cannot be split yields no tool at all. There is no fall back to a panel,
    // although every panel counts as installed here.
    EXPECT_EQ(ui::ChooseDateTimeTool(std::string("tool 'unclosed"), installed(everything)), std::nullopt);
}

// A result of 32 or more means the program was started, and anything lower is a failure.
TEST(WinExec, StartsWithoutAShellAndTellsFailures)
{
    // The count is compared with its value at this point. The two successful starts below raise it
    // by 2, and the five failed ones must leave it alone.
    const int before = ui::ProgramStartCount();
    EXPECT_GE(ui::WinExec("true", 5), 32u);
    EXPECT_EQ(ui::ProgramStartCount(), before + 1);
    EXPECT_LT(ui::WinExec("no-such-program-anywhere", 5), 32u);
    EXPECT_LT(ui::WinExec("true 'unclosed", 5), 32u);
    EXPECT_LT(ui::WinExec("", 5), 32u);
    // A shell's syntax is only words: "true;" is no program.
    EXPECT_LT(ui::WinExec("true; true", 5), 32u);

    // The last argument lets setenv replace a value that is already set. The two calls give
    // different outcomes for the same command, so the variable has to be read at each call.
    setenv("ORLAVEX_DATETIME_TOOL", "true --any argument", 1);
    EXPECT_GE(ui::WinExec(ui::kDateTimeToolCommand, 5), 32u);
    setenv("ORLAVEX_DATETIME_TOOL", "/nonexistent/tool", 1);
    EXPECT_LT(ui::WinExec(ui::kDateTimeToolCommand, 5), 32u);
    unsetenv("ORLAVEX_DATETIME_TOOL");
    EXPECT_EQ(ui::ProgramStartCount(), before + 2);
}

} // namespace
