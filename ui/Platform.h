#pragma once

#include <memory>

class QApplication;

namespace ui {

// The window system's session for the whole run: made first in main, before
// any window, and ended last.
class Platform {
public:
    Platform(int& argc, char** argv);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

private:
    std::unique_ptr<QApplication> application_;
};

} // namespace ui
