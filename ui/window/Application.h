#pragma once

#include "ui/window/Accelerators.h"
#include "ui/window/Messages.h"

#include <string>

namespace ui {

class TWindow;

// The status a failed start leaves when the main window cannot be created.
inline constexpr int EM_INVALIDMAINWINDOW = -2;

// The application object: it makes the main window, runs the message loop
// and keeps the exit status. One exists at a time (TApplication::Current),
// inside a QApplication that the entry routine made first.
//
// Run performs, in order: the first-instance step (only when no previous
// instance runs), the per-instance step if Status is still 0, then either the
// error box for a nonzero Status or the message loop until WM_QUIT. It
// returns Status, which after the loop is the code of the WM_QUIT that ended
// it (0 when the main window was destroyed).
//
// While the object lives, key presses outside modal dialogs and menus that
// match the accelerator table HAccTable and are meant for the main window are
// sent to the main window as WM_COMMAND before any window sees them (see
// MessageFilter.h).
class TApplication {
public:
    explicit TApplication(std::string name, int cmdShow = SW_SHOWNORMAL, bool hasPreviousInstance = false);
    virtual ~TApplication(); // deletes the main window object, if any
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* Current();

    std::string Name;
    int Status = 0;
    TWindow* MainWindow = nullptr; // owned
    HACCEL HAccTable = nullptr;
    int nCmdShow;

    // Loads the named accelerator table into HAccTable and returns it (null
    // when there is none).
    HACCEL LoadAccelerators(const std::string& name);

    int Run();

protected:
    // Nothing by default.
    virtual void InitApplication();
    // InitMainWindow, then creates the main window and shows it with
    // nCmdShow; Status becomes EM_INVALIDMAINWINDOW when there is no main
    // window or it cannot be created.
    virtual void InitInstance();
    // A plain top-level window titled Name by default.
    virtual void InitMainWindow();
    // The box for a failed start: a stop box naming the status.
    virtual void Error(int status);

private:
    bool hasPreviousInstance_;
};

// Ends the message loop of the TApplication::Run going on with the code, once
// what is queued before it has been handled (a quit that comes during
// start-up ends the loop as soon as it starts). Outside Run it is dropped.
void PostQuitMessage(int code);

} // namespace ui
