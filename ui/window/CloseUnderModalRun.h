#pragma once

namespace ui {

// The toolkit drops a window manager's close request (the title bar's close
// button, a logout's "close all windows") for a window under a running
// dialog or message box, so the program would go on running after it was
// asked to close. From the first call on, such a request ends every dialog
// and message box as Cancel, then closes the window as if nothing had been
// up. On X11; elsewhere the call does nothing.
void CloseWindowsUnderModalRuns();

} // namespace ui
