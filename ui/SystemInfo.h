#pragma once

#include "ui/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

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

// The primary screen's size in pixels, and the desktop's rectangle (the
// primary screen, at 0, 0). A test may stand in another screen size.
Size GetScreenSize();
Rect GetDesktopWindowRect();
void SetScreenSizeForTesting(std::optional<Size> size);

// The window-system library the program runs on and its version, as a user
// reads it in an About box ("Qt 6.4.2").
std::string WindowSystemVersion();

} // namespace ui
