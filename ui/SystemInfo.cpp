/*
 * Answers questions about the machine: version word, mode flags, free memory, screen size and
 * window library. The first four look at an optional override first and fall back to a constant,
 * the kernel or Qt. The desktop rectangle is built on the screen size, so one override moves both.
 */
#include "ui/SystemInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ui {

namespace {

constexpr std::uint32_t kReportedVersion = 0x5F03; // 3.95
constexpr Size kNoScreenSize{640, 480};

// An empty optional means the real answer. An override stays in force until its setter is called
// with nullopt, so a test has to clear what it sets.
std::optional<std::uint32_t> versionOverride;
std::optional<std::uint32_t> flagsOverride;
std::optional<std::uint64_t> freeSpaceOverride;
std::optional<Size> screenOverride;

// MemAvailable from /proc/meminfo, in bytes; none when the kernel does not
// report it.
std::optional<std::uint64_t> MemAvailable()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kilobytes = 0;
        // The extraction stops at white space, so the name keeps its colon. The figure is in units
        // of 1024 bytes: 2048 becomes 2097152.
        if (fields >> name >> kilobytes && name == "MemAvailable:")
            return kilobytes * 1024;
    }
    return std::nullopt;
}

} // namespace

std::uint32_t GetVersion() { return versionOverride.value_or(kReportedVersion); }

void SetVersionForTesting(std::optional<std::uint32_t> version) { versionOverride = version; }

std::uint32_t GetWinFlags() { return flagsOverride.value_or(WF_PMODE | WF_ENHANCED); }

void SetWinFlagsForTesting(std::optional<std::uint32_t> flags) { flagsOverride = flags; }

std::uint64_t GetFreeSpace()
{
    if (freeSpaceOverride)
        return *freeSpaceOverride;
    if (const auto available = MemAvailable())
        return *available;
    // Older kernels: the free pages, which understates what could be had.
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf answers -1 when it fails, which the unsigned casts below would turn into an enormous
    // amount.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Both factors are widened first, so the product is 64 bits even where long has 32.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void SetFreeSpaceForTesting(std::optional<std::uint64_t> bytes) { freeSpaceOverride = bytes; }

Size GetScreenSize()
{
    if (screenOverride)
        return *screenOverride;
    // primaryScreen needs the application object, and is null when no screen is attached; either
    // way the fixed size is the answer.
    const QScreen* screen = qApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return kNoScreenSize;
    const QRect geometry = screen->geometry();
    return {geometry.width(), geometry.height()};
}

Rect GetDesktopWindowRect()
{
    const Size size = GetScreenSize();
    return {0, 0, size.cx, size.cy};
}

void SetScreenSizeForTesting(std::optional<Size> size) { screenOverride = size; }

// qVersion names the Qt library loaded at run time, not the one compiled against.
std::string WindowSystemVersion() { return std::string("Qt ") + qVersion(); }

} // namespace ui
