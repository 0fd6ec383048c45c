// System facts as the start-up checks read them, and their test stand-ins.
#include "ui/system/SystemInfo.h"
#include "ui/window/Cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

// The major version sits in the low byte and the minor in the next one, so 3.10 is 0x0A03: 0x03 is
// the major and 0x0A, or 10, the minor.
TEST(SystemInfo, VersionPassesTheCheckForThreeTenOrLater)
{
    const std::uint32_t version = ui::GetVersion();
    const unsigned major = version & 0xFF;
    const unsigned minor = (version >> 8) & 0xFF;
    EXPECT_TRUE(major > 3 || (major == 3 && minor >= 10)) << major << "." << minor;
    ui::SetVersionForTesting(0x0003);
    EXPECT_EQ(ui::GetVersion(), 0x0003u);
    ui::SetVersionForTesting(std::nullopt);
}

TEST(SystemInfo, ModeIsEnhanced)
{
    EXPECT_TRUE(ui::GetWinFlags() & ui::WF_ENHANCED);
    ui::SetWinFlagsForTesting(ui::WF_PMODE);
    EXPECT_FALSE(ui::GetWinFlags() & ui::WF_ENHANCED);
    ui::SetWinFlagsForTesting(std::nullopt);
}

TEST(SystemInfo, FreeSpaceIsTheKernelsAvailableMemoryInBytes)
{
    std::uint64_t reportedKilobytes = 0;
    std::ifstream meminfo("/proc/meminfo");
    // The file is read word by word, so the extraction after the matching name is its number. If
    // the name never appears, the figure stays 0 and the ratio below, which would divide by it, is
    // skipped.
    for (std::string name; meminfo >> name;) {
        if (name == "MemAvailable:") {
            meminfo >> reportedKilobytes;
            break;
        }
    }
    const std::uint64_t free = ui::GetFreeSpace();
    ASSERT_GT(free, 0u);
    if (reportedKilobytes > 0) {
        // Memory moves between the two readings; a tenth either way is plenty.
        const double ratio = static_cast<double>(free) / (static_cast<double>(reportedKilobytes) * 1024.0);
        EXPECT_GT(ratio, 0.9);
        EXPECT_LT(ratio, 1.1);
    }
}

TEST(SystemInfo, FreeSpaceStandInKeepsFiguresAboveFourGigabytes)
{
    // Six gigabytes do not fit in 32 bits: cut to that width the figure would be 2147484671. The
    // extra 1023 bytes are one short of a kilobyte, so dividing by 1024 must still give exactly
    // 6291456.
    const std::uint64_t sixGigabytes = 6ull * 1024 * 1024 * 1024 + 1023;
    ui::SetFreeSpaceForTesting(sixGigabytes);
    EXPECT_EQ(ui::GetFreeSpace(), sixGigabytes);
    EXPECT_EQ(ui::GetFreeSpace() / 1024, 6ull * 1024 * 1024) << "a part kilobyte does not count";
    ui::SetFreeSpaceForTesting(std::nullopt);
    EXPECT_NE(ui::GetFreeSpace(), sixGigabytes);
}

TEST(SystemInfo, ScreenIsThePrimaryScreenUnlessATestStandsInAnother)
{
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(ui::GetScreenSize(), (ui::Size{primary.width(), primary.height()}));
    ui::SetScreenSizeForTesting(ui::Size{1024, 768});
    EXPECT_EQ(ui::GetDesktopWindowRect(), (ui::Rect{0, 0, 1024, 768}));
    ui::SetScreenSizeForTesting(std::nullopt);
    EXPECT_EQ(ui::GetDesktopWindowRect(), (ui::Rect{0, 0, primary.width(), primary.height()}));
}

TEST(SystemInfo, DesktopIsTheUnionOfAllScreens)
{
    // The primary screen, a larger one to its right, one above the first.
    ui::SetScreensForTesting(std::vector<ui::Rect>{{0, 0, 1024, 768}, {1024, 0, 2944, 1080}, {0, -1080, 1920, 0}});
    // The first rectangle in the list is the primary screen. Rectangles are left, top, right,
    // bottom, so the union takes the smallest left and top (0 and -1080) and the largest right and
    // bottom (2944 and 1080).
    EXPECT_EQ(ui::GetScreenSize(), (ui::Size{1024, 768}));
    EXPECT_EQ(ui::GetDesktopWindowRect(), (ui::Rect{0, -1080, 2944, 1080}));
    ui::SetScreensForTesting(std::vector<ui::Rect>{{-1280, 0, 0, 1024}, {0, 0, 1600, 900}});
    EXPECT_EQ(ui::GetDesktopWindowRect(), (ui::Rect{-1280, 0, 1600, 1024}));
    ui::SetScreensForTesting(std::nullopt);
}

TEST(SystemInfo, CentringKeepsTheWindowOnTheVirtualDesktop)
{
    const ui::Rect desktop{-1280, 0, 1600, 1024}; // a second monitor to the left of the primary one
    struct Case {
        const char* what;
        ui::Rect owner;
        ui::Size size;
        ui::Point expected;
    };
    // The window is centred first and then pulled back. In the first case x is -1200 + (800 - 200)
    // / 2 = -900. At the bottom right, centring gives (1400, 887), and the limits 1600 - 300 and
    // 1024 - 200 bring it to (1300, 824). For a window larger than the desktop the right and
    // bottom limits win over the left and top ones.
    const Case cases[] = {
        {"centred over an owner on the left monitor", {-1200, 100, -400, 700}, {200, 100}, {-900, 350}},
        {"pulled back at the far left corner", {-1280, 0, -1180, 50}, {300, 200}, {-1280, 0}},
        {"pulled back at the bottom right", {1500, 950, 1600, 1024}, {300, 200}, {1300, 824}},
        {"larger than the desktop: right and bottom edges on the desktop's", {0, 0, 100, 100}, {4000, 2000}, {-2400, -976}},
        {"owner far off, nothing wraps", {INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}, {200, 100}, {1400, 924}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::CentreOver(c.owner, c.size, desktop), c.expected) << c.what;
}

TEST(WaitCursor, ShowsUntilTheGuardEndsAndCountsEachShowing)
{
    // The count goes up at each showing, nested ones included, and does not go down when a guard
    // ends. Two guards therefore add 2.
    const int before = ui::WaitCursorShownCount();
    {
        ui::Selection outer = ui::ShowWaitCursor();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // This guard ends with its own block, which must not take the cursor away from the
            // outer one.
            ui::Selection inner = ui::ShowWaitCursor();
        }
        EXPECT_TRUE(ui::IsWaitCursorShowing()) << "the outer guard still holds it";
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(ui::IsWaitCursorShowing());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ui::WaitCursorShownCount(), before + 2);
}

} // namespace
