#pragma once

#include "ui/Geometry.h"

namespace dialogs {

// Where a dialog goes so that it stands centred over its owner and on the
// screen, in signed 16-bit screen pixels: centred over the owner (halves
// truncated toward zero), then pulled to 0 at the left and top, then pulled
// back so that the right and bottom edges are on the screen. The order of
// the clamps means a dialog larger than the screen ends with its right and
// bottom edges on the screen's edges and a negative left or top.
ui::Point CentreOver(const ui::Rect& owner, const ui::Rect& dialog, const ui::Size& screen);

} // namespace dialogs
