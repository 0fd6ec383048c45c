#pragma once

namespace ui {

// The display's colour count as the program keeps it, a signed 16-bit
// number: 2 for a two-colour display, 16 or 256 for a palette display, and
// 32767 for a true-colour display (or when there is no screen), so that such
// a display is drawn as a colour display.
int DisplayColourCount();

// Makes DisplayColourCount report the given count (a test can stand in a
// two-colour display), until the reset.
void SetDisplayColourCountForTesting(int count);
void ResetDisplayColourCountForTesting();

} // namespace ui
