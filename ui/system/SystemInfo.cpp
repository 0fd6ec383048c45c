#include "ui/system/SystemInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace ui {

namespace {

constexpr std::uint32_t kReportedVersion = 0x5F03; // 3.95
constexpr Size kNoScreenSize{640, 480};

std::optional<std::uint32_t> versionOverride;
std::optional<std::uint32_t> flagsOverride;
std::optional<std::uint64_t> freeSpaceOverride;
// Shared by the three screen getters. An empty list differs from none: GetDesktopWindowRect then
// gives the fallback rectangle, while the other two still ask Qt.
std::optional<std::vector<Rect>> screensOverride;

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
        // The colon belongs to the first word of the line, so the name is compared with it. The
        // figure is in units of 1024 bytes: 8000000 becomes 8192000000.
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
    // sysconf gives -1 for a value it cannot tell, which the cast to unsigned would turn into a
    // huge amount.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void SetFreeSpaceForTesting(std::optional<std::uint64_t> bytes) { freeSpaceOverride = bytes; }

Size GetScreenSize()
{
    if (screensOverride && !screensOverride->empty())
        return {screensOverride->front().Width(), screensOverride->front().Height()};
    const QScreen* screen = qApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return kNoScreenSize;
    const QRect geometry = screen->geometry();
    return {geometry.width(), geometry.height()};
}

Rect GetPrimaryScreenRect()
{
    if (screensOverride && !screensOverride->empty())
        return screensOverride->front();
    const QScreen* screen = qApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return {0, 0, kNoScreenSize.cx, kNoScreenSize.cy};
    const QRect g = screen->geometry();
    // Right and bottom lie one past the last pixel: a screen 1920 wide at x 1920 ends at 3840.
    return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

Rect GetDesktopWindowRect()
{
    std::vector<Rect> screens;
    if (screensOverride)
        screens = *screensOverride;
    else if (qApp)
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect g = screen->geometry();
            screens.push_back({g.x(), g.y(), g.x() + g.width(), g.y() + g.height()});
        }
    if (screens.empty())
        return {0, 0, kNoScreenSize.cx, kNoScreenSize.cy};
    // Starting from a real screen, not from zeros, keeps the origin out when no screen covers it.
    Rect desktop = screens.front();
    for (const Rect& screen : screens) {
        desktop.left = std::min(desktop.left, screen.left);
        desktop.top = std::min(desktop.top, screen.top);
        desktop.right = std::max(desktop.right, screen.right);
        desktop.bottom = std::max(desktop.bottom, screen.bottom);
    }
    return desktop;
}

void SetScreenSizeForTesting(std::optional<Size> size)
{
    // Both setters write the same list, so an empty size also drops screens set by
    // SetScreensForTesting.
    if (size)
        screensOverride = std::vector<Rect>{{0, 0, size->cx, size->cy}};
    else
        screensOverride.reset();
}

void SetScreensForTesting(std::optional<std::vector<Rect>> screens) { screensOverride = std::move(screens); }

Point CentreOver(const Rect& owner, Size size, const Rect& desktop)
{
    const long long width = size.cx;
    const long long height = size.cy;
    // An owner from 100 to 500 and a width of 200 give 100 + (400 - 200) / 2 = 200; a width of 600
    // gives 0.
    long long x = owner.left + (static_cast<long long>(owner.Width()) - width) / 2;
    long long y = owner.top + (static_cast<long long>(owner.Height()) - height) / 2;
    x = std::max<long long>(x, desktop.left);
    y = std::max<long long>(y, desktop.top);
    // The far edges come last and so win: a width of 1000 on a desktop from 0 to 640 ends at x =
    // -360.
    if (y + height > desktop.bottom)
        y = desktop.bottom - height;
    if (x + width > desktop.right)
        x = desktop.right - width;
    return {SaturateToInt(x), SaturateToInt(y)};
}

std::string WindowSystemVersion() { return std::string("Qt ") + qVersion(); }

} // namespace ui
