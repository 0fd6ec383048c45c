#pragma once

#include "ui/draw/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Facts about the system, in the form the program's start-up checks read.

// The version word: low byte the major version, high byte the minor. This
// platform reports 3.95 (0x5F03), which is later than every version the
// program asks for.
std::uint32_t GetVersion();
void SetVersionForTesting(std::optional<std::uint32_t> version);

// Mode flags. This platform always runs with protected memory and paging, so
// it reports the enhanced mode.
inline constexpr std::uint32_t WF_PMODE = 0x0001;
inline constexpr std::uint32_t WF_ENHANCED = 0x0020;
std::uint32_t GetWinFlags();
void SetWinFlagsForTesting(std::optional<std::uint32_t> flags);

// Free memory in bytes: the memory the kernel says is available to start new
// work without swapping (MemAvailable), 64 bits wide so that large machines
// do not wrap. A test may put a figure in its place.
std::uint64_t GetFreeSpace();
void SetFreeSpaceForTesting(std::optional<std::uint64_t> bytes);

// The primary screen's size in pixels, and the desktop's rectangle: the
// virtual desktop, the smallest rectangle that holds every screen (a window
// saved on a second monitor belongs there, not on the first).
Size GetScreenSize();
Rect GetDesktopWindowRect();
// The primary screen's rectangle on the desktop.
Rect GetPrimaryScreenRect();

// A test may stand in other screens: one screen of the given size at 0, 0,
// or a list of screen rectangles, the first the primary one. None puts the
// real screens back.
void SetScreenSizeForTesting(std::optional<Size> size);
void SetScreensForTesting(std::optional<std::vector<Rect>> screens);

// Where a window of the given size goes when it is centred over another
// window (the owner rectangle), kept on the desktop: its left and top edges
// first brought to no less than the desktop's, then its right and bottom
// edges to no more than the desktop's, so that a window larger than the
// desktop ends with its right or bottom edge on the desktop's edge. All in 64
// bits, so no rectangle can wrap.
Point CentreOver(const Rect& owner, Size size, const Rect& desktop);

// The window-system library the program runs on and its version, as a user
// reads it in an About box ("Qt 6.4.2").
std::string WindowSystemVersion();

} // namespace ui
