/*
 * Decides from plain numbers whether the program may start and how its window is first shown;
 * nothing here queries the system.
 */
#include "app/StartupChecks.h"

namespace app {

bool VersionPasses(std::uint16_t versionWord)
{
    const int major = versionWord & 0xFF;
    const int minor = versionWord >> 8;
    return major > 3 || minor >= 10;
}

MemoryFloors MemoryFloorsFor(bool enhancedMode)
{
    return enhancedMode ? MemoryFloors{500, 75} : MemoryFloors{800, 500};
}

bool MemoryPasses(std::uint64_t freeBytes, std::uint32_t floorKB)
{
    return freeBytes / 1024 >= floorKB;
}

int StartupShowCommand(int showCommand, bool maximized)
{
    // Setting the two low bits turns show command 1 into 3 and leaves 7 as it is.
    return maximized ? (showCommand | 3) : showCommand;
}

} // namespace app
