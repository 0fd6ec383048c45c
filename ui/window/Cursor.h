#pragma once

#include "ui/draw/Selection.h"

namespace ui {

// Shows the hourglass over every window of the program until the returned
// guard restores the previous cursor (guards nest).
Selection ShowWaitCursor();

// For tests: how many times the wait cursor has been shown since the program
// started, and whether it is showing now.
int WaitCursorShownCount();
bool IsWaitCursorShowing();

} // namespace ui
