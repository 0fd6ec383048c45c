#pragma once

#include <cstdint>

namespace app {

// The program runs on version 3.10 and later: the version word's low byte is
// the major version, its high byte the minor version.
bool VersionPasses(std::uint16_t versionWord);

// The free-memory floor below which the program does not start, and the one
// below which a base-map rebuild gives up its off-screen bitmaps.
struct MemoryFloors {
    std::uint32_t startupKB;
    int lowMemoryKB;
};
MemoryFloors MemoryFloorsFor(bool enhancedMode);

// Free bytes in whole kilobytes, truncated, compared without wrapping on
// machines with more than 4 GiB free.
bool MemoryPasses(std::uint64_t freeBytes, std::uint32_t floorKB);

// The start-up show command: a saved maximised window opens maximised,
// a start as an icon stays an icon.
int StartupShowCommand(int showCommand, bool maximized);

} // namespace app
