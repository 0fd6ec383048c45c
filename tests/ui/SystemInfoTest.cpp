// System facts as the start-up checks read them, and their test stand-ins.
#include "ui/Cursor.h"
#include "ui/SystemInfo.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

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
    // Reads word by word; the number after the label is in kilobytes. If the file or the label is
    // absent the figure stays 0 and the comparison below is skipped.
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
    // The figure does not fit in 32 bits, so a narrower type anywhere on the way would change it.
    // The extra 1023 bytes are one short of a kilobyte and vanish in the division, leaving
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

TEST(WaitCursor, ShowsUntilTheGuardEndsAndCountsEachShowing)
{
    // The count runs on through the whole process, so the test compares with where it started.
    const int before = ui::WaitCursorShownCount();
    {
        ui::Selection outer = ui::ShowWaitCursor();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // The inner guard ends at the close of this block while the outer one lives on, so
            // ending a guard must not simply clear the cursor.
            ui::Selection inner = ui::ShowWaitCursor();
        }
        EXPECT_TRUE(ui::IsWaitCursorShowing()) << "the outer guard still holds it";
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(ui::IsWaitCursorShowing());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Both guards count, although the second was made while the cursor already showed.
    EXPECT_EQ(ui::WaitCursorShownCount(), before + 2);
}

} // namespace
