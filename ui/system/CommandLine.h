#pragma once

#include "ui/system/ProgramInfo.h"

#include <optional>

namespace ui {

// Reads a command line that takes only --help and --version, before the
// window system is opened, so both work with no display. Returns the exit
// status when the program is to stop now: 0 after printing the help or the
// version, 2 after one line naming a wrong argument and the usage; none when
// the program is to start.
std::optional<int> ReadCommandLine(int argc, char** argv, const ProgramInfo& program);

} // namespace ui
