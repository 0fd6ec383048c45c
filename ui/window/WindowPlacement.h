#pragma once

namespace ui {

// Whether the window system lets a program place its own top-level windows.
// X11 does; Wayland does not (the desktop chooses where a window appears and
// never tells the program), so there a top-level window's rectangle keeps
// the place the program last gave it, and a saved placement stays as it was.
bool CanPlaceTopLevelWindows();

// Makes CanPlaceTopLevelWindows answer as given (a test stands in a desktop
// that places windows itself), until the reset.
void SetTopLevelPlacementForTesting(bool canPlace);
void ResetTopLevelPlacementForTesting();

} // namespace ui
