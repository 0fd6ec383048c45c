#pragma once

// Room ui/help: the help window and its files. It may include its own
// headers, ui/window and the rooms below it, and Qt.

#include "ui/window/Message.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

// Commands of the help engine.
inline constexpr unsigned HELP_CONTEXT = 0x0001; // show the topic with the context number in data
inline constexpr unsigned HELP_QUIT = 0x0002;    // close the help window
inline constexpr unsigned HELP_INDEX = 0x0003;   // show the contents page

// Opens the program's help window on a help file: a topic by its context
// number, or the contents; or closes it. The window is the engine's own and
// tells the user itself when a file or topic is missing, so a caller has no
// failure to handle; the result only says whether the command was understood.
// The window is a transient of the program's main window (the first owner of
// the given owner that has none itself), or of the dialog that is up, so that
// it stays usable while a dialog is up; Escape closes it, as its Close button
// does.
bool WinHelp(HWND owner, const std::string& helpFile, unsigned command, std::uint32_t data);

// Stacks the help window over what it should stand over now: called
// when a dialog over the owner has gone.
void RestackHelpWindow(HWND owner);

// Where help files are looked for, first match wins: the folders named in
// ORLAVEX_HELP_PATH (colon-separated), the "help" folder beside the program,
// then the help compiled into the program.
std::optional<std::string> FindHelpFile(const std::string& helpFile);

// What the help window shows now, for tests and the render tool.
struct HelpWindowState {
    bool visible = false;
    std::string file;      // as asked for
    std::string title;     // the shown page's title, or the message about what is missing
    std::optional<std::uint32_t> topic; // the context number shown; none for the contents or a message
};
HelpWindowState CurrentHelpWindow();

} // namespace ui
