#pragma once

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

} // namespace ui
