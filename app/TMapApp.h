#pragma once

#include "ui/Application.h"
#include "ui/MessageFilter.h"

#include <memory>

namespace ui {
class SystemNotices;
}

namespace app {

// The application object: makes the main window, installs the F1 filter and
// loads the accelerators once the main window shows.
class TMapApp : public ui::TApplication {
public:
    TMapApp(const std::string& name, int cmdShow);
    ~TMapApp() override;

protected:
    void InitInstance() override;
    void InitMainWindow() override;

private:
    std::unique_ptr<ui::SystemNotices> notices_;
};

// The F1 filter: F1 pressed in a dialog, a message box or an open menu asks
// the main window for help on the current topic. The key itself goes on.
int HelpKeyFilter(int code, std::uintptr_t wParam, const ui::TMessage& msg);

inline ui::HHOOK HookInstance = 0;

// The whole start-up, run and tidy-up; returns the exit code.
int WinMain(int nCmdShow);

} // namespace app
