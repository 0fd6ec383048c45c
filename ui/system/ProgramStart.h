#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The command line that names the desktop's date-and-time settings.
inline constexpr const char* kDateTimeToolCommand = "Control Date/Time";

// Starts a program and does not wait for it, as the window system's WinExec
// does: the command line is split into words without a shell (CommandWords.h)
// and the first word is looked up on PATH. The command line "Control
// Date/Time" stands for the desktop's date-and-time settings
// (DateTimeToolCommand). Returns 33 when the program started, and a value
// below 32 when it could not: 2 when there is no such program (or nothing
// to start), 11 when the command line cannot be split, 0 when the start
// itself failed. The show command is taken and not used: the program shows
// its own window.
unsigned WinExec(const std::string& commandLine, int showCommand);

// How many programs WinExec has started since the program began, for tests.
int ProgramStartCount();

// The desktop's date-and-time settings: the command line in the environment
// variable ORLAVEX_DATETIME_TOOL when it is set and not empty, otherwise the
// first whose program is installed of the date-and-time panels of GNOME, KDE
// Plasma, Cinnamon, MATE and Xfce. None when nothing fits (or the variable
// cannot be split).
std::optional<std::vector<std::string>> DateTimeToolCommand();

// The same choice with the variable's value and the test for an installed
// program given, so that it can be checked on any machine.
std::optional<std::vector<std::string>> ChooseDateTimeTool(
    const std::optional<std::string>& variable, const std::function<bool(const std::string& program)>& installed);

// The desktops' date-and-time panels in the order they are tried.
const std::vector<std::vector<std::string>>& DesktopDateTimePanels();

} // namespace ui
