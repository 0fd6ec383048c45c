#pragma once

#include <string>

namespace ui {

// Who the program is, as the desktop and its command line name it.
struct ProgramInfo {
    std::string Name;            // the command, "orlavex"; also the first word of every message
    std::string Version;         // "0.1"
    std::string DesktopFileName; // the application id, also the name of its desktop file
    std::string Summary;         // one sentence for --help
    std::string Environment;     // for --help: the environment variables the program reads, one
                                 // indented line each, or nothing
};

} // namespace ui
