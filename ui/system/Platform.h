#pragma once

// Room ui/system: the window system's session, system facts and notices,
// the clock, exit requests, the command line and starting programs. It may
// include its own headers, ui/access, ui/profile, ui/window and the rooms
// below them, and Qt.

#include <functional>
#include <memory>

class QApplication;

namespace ui {

struct ProgramInfo;

// The window system's session for the whole run: made first in main, before
// any window, and ended last. It names the program to the desktop (the
// application id that matches its desktop file and icon). When no display
// can be reached it says so in one line and ends the process with status 1.
class Platform {
public:
    Platform(int& argc, char** argv, const ProgramInfo& program);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

private:
    std::unique_ptr<QApplication> application_;
};

// What the program does when its connection to the window system breaks
// (the X server ends at logout without a signal first). The window system's
// session then ends the process at once with status 1; the handler still
// runs, once, just before. It may save what is in memory to files, and must
// touch no window, nor anything else that needs the display. A normal end
// of the session (the Platform destroyed) never runs it. None clears it.
void SetSessionLostHandler(std::function<void()> handler);

} // namespace ui
