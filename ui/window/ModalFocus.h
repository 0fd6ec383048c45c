#pragma once

namespace ui {

// While a dialog or a message box runs, the windows under it take no input;
// yet the window manager gives the keyboard to one of them when it is
// clicked, and Escape and Enter would then go nowhere. From the first call
// on, a window under a running dialog that becomes active hands the keyboard
// back to the dialog at once, as desktops do for their own modal windows.
void KeepKeyboardWithModalRuns();

} // namespace ui
