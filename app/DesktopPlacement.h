#pragma once

#include "ui/Geometry.h"

namespace app {

// Keeps a window saved on a larger or differently arranged screen reachable:
// when it misses the desktop shrunk by 30 pixels on every side, it is shifted
// (size kept) so that 30 pixels of it show again.
ui::Rect ClampToDesktop(const ui::Rect& placement, const ui::Rect& desktop);

} // namespace app
