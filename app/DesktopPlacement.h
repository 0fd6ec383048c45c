#pragma once

#include "ui/draw/Geometry.h"

namespace app {

// Keeps a window saved on a larger or differently arranged screen reachable:
// when it misses the desktop shrunk by 30 pixels on every side, it is shifted
// (size kept) so that 30 pixels of it show again. The desktop is the virtual
// desktop of all screens. The arithmetic is done in 64 bits, so no saved
// rectangle, however far off, can wrap.
ui::Rect ClampToDesktop(const ui::Rect& placement, const ui::Rect& desktop);

// A saved window no larger than the desktop: its width and height are cut to
// the desktop's, its top-left corner kept.
ui::Rect LimitToDesktopSize(const ui::Rect& placement, const ui::Rect& desktop);

// The window of a first start (no settings file at all): half the primary
// screen's width, its client area the map's proportions (height over width)
// plus the clock strip, the frame and menu (frame) around it, centred on the
// primary screen.
ui::Rect FirstStartPlacement(const ui::Rect& primaryScreen, ui::Size frame, int clockStripHeight,
                             double mapProportion);

} // namespace app
