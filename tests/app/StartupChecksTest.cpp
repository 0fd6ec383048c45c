#include "app/StartupChecks.h"

#include <gtest/gtest.h>

namespace {

std::uint16_t Version(int major, int minor) { return static_cast<std::uint16_t>(major | (minor << 8)); }

TEST(StartupChecks, VersionBoundary)
{
    struct Case {
        int major, minor;
        bool passes;
    };
    const Case cases[] = {
        {3, 0, false},  // too old
        {3, 9, false},  // just below the minimum
        {3, 10, true},  // the minimum
        {3, 11, true},
        {3, 95, true},
        {4, 0, true},   // a newer major version passes whatever its minor part
        {4, 3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::VersionPasses(Version(c.major, c.minor)), c.passes) << c.major << "." << c.minor;
}

TEST(StartupChecks, MemoryFloorsAtTheirBoundaries)
{
    const auto enhanced = app::MemoryFloorsFor(true);
    const auto standard = app::MemoryFloorsFor(false);
    EXPECT_EQ(enhanced.lowMemoryKB, 75);
    EXPECT_EQ(standard.lowMemoryKB, 500);
    struct Case {
        std::uint64_t freeBytes;
        std::uint32_t floorKB;
        bool passes;
    };
    const Case cases[] = {
        {500 * 1024, enhanced.startupKB, true},          // exactly the enhanced floor
        {500 * 1024 - 1, enhanced.startupKB, false},     // one byte short: 499 KB
        {499 * 1024 + 1023, enhanced.startupKB, false},  // a partial kilobyte does not count
        {800 * 1024, standard.startupKB, true},
        {799 * 1024, standard.startupKB, false},
        {(std::uint64_t{5} << 32) + 10, enhanced.startupKB, true}, // over 4 GiB must not wrap
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::MemoryPasses(c.freeBytes, c.floorKB), c.passes) << c.freeBytes;
}

TEST(StartupChecks, ShowCommandFollowsMaximized)
{
    EXPECT_EQ(app::StartupShowCommand(1, false), 1);
    EXPECT_EQ(app::StartupShowCommand(1, true), 3); // a normal start becomes maximised
    EXPECT_EQ(app::StartupShowCommand(7, true), 7); // a start as an inactive icon stays one
}

} // namespace
