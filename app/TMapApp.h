#pragma once

#include "ui/window/Application.h"
#include "ui/window/MessageFilter.h"

#include <memory>

namespace ui {
class ExitRequests;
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
    std::unique_ptr<ui::ExitRequests> exitRequests_;
};

// What a request to end from outside the windows does: a termination signal
// posts WM_CLOSE to the main window, so that it leaves as its close button
// does; the end of the desktop session sends it at once, since the session
// may end the process as soon as the request returns. Without a main window
// the message loop just ends. While a dialog or a message box is up, it is
// ended as Cancel first and the close follows once its code has run on (the
// session's end saves the settings at once all the same). Either way the
// program asks nothing more on its way out.
void RequestExit(bool now);

// The F1 filter: F1 pressed in a dialog, a message box or an open menu asks
// the main window for help on the current topic. The key itself goes on.
int HelpKeyFilter(int code, std::uintptr_t wParam, const ui::TMessage& msg);

inline ui::HHOOK HookInstance = 0;

// The whole start-up, run and tidy-up; returns the exit code.
int WinMain(int nCmdShow);

} // namespace app
