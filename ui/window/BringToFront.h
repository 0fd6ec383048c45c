#pragma once

namespace ui {

// Brings the program before the user, as when it is started again: the main
// window restored if it was minimised, shown and raised, and the keyboard
// given to the window that takes it now, the dialog or message box running
// on top of the main window, or else the main window itself.
void BringProgramToFront();

} // namespace ui
