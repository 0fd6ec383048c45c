#pragma once

#include <optional>
#include <string>

namespace ui {

// Who the program is, as the desktop and its command line name it.
struct ProgramInfo {
    std::string Name;            // the command, "orlavex"; also the first word of every message
    std::string Version;         // "0.1"
    std::string DesktopFileName; // the application id, also the name of its desktop file
    std::string Summary;         // one sentence for --help
};

// Reads a command line that takes only --help and --version, before the
// window system is opened, so both work with no display. Returns the exit
// status when the program is to stop now: 0 after printing the help or the
// version, 2 after one line naming a wrong argument and the usage; none when
// the program is to start.
std::optional<int> ReadCommandLine(int argc, char** argv, const ProgramInfo& program);

// The text of --help.
std::string HelpText(const ProgramInfo& program);

} // namespace ui
