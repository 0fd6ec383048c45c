#pragma once

#include "ui/window/Message.h"

#include <string>

namespace ui {

// A modal message box over the owner's window (or over no window): the
// MB_ICONHAND stop icon or the MB_ICONEXCLAMATION warning icon, and an OK or
// OK and Cancel buttons. A '\r' in the text breaks the line, as a "\r\n"
// does. Returns IDOK or IDCANCEL (Escape or closing the box is Cancel when
// there is a Cancel button, OK otherwise). Timers, paints and posted
// messages keep running while the box is up.
int MessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style);

// The system's alert sound for a box of that style.
void MessageBeep(unsigned style);
// How many times MessageBeep has sounded since the program started, for tests.
int MessageBeepCount();

} // namespace ui
