/*
 * Pins down how a saved window rectangle is fitted to the desktop, with rectangles given as left,
 * top, right, bottom. ClampToDesktop moves a window that is out of reach and keeps its size;
 * LimitToDesktopSize cuts the size and keeps the top left corner. Tables of cases cover the
 * borders between staying and moving, coordinates at the ends of int, and desktops made of several
 * screens.
 */
#include "app/DesktopPlacement.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ClampToDesktop, KeepsSavedWindowsReachable)
{
    const ui::Rect desktop{0, 0, 1024, 768};
    struct Case {
        const char* what;
        ui::Rect saved;
        ui::Rect expected;
    };
    // A window may start as far right as 1024 - 30 = 994 and stay. From 995 on it is moved so that
    // 60 pixels show: 1024 - 60 = 964. Off the left, its right edge becomes 60; above, its top
    // becomes 30; below, its top becomes 768 - 60 = 708.
    const Case cases[] = {
        {"first start overlaps and stays", {0, 0, 200, 200}, {0, 0, 200, 200}},
        {"far right moves left", {5000, 100, 5400, 400}, {964, 100, 1364, 400}},
        {"far left moves right", {-500, 100, -100, 400}, {-340, 100, 60, 400}},
        {"above moves down", {100, -500, 500, -100}, {100, 30, 500, 430}},
        {"below moves up", {100, 900, 500, 1200}, {100, 708, 500, 1008}},
        {"one pixel of overlap stays", {993, 100, 1393, 400}, {993, 100, 1393, 400}},
        {"touching the edge stays", {994, 100, 1394, 400}, {994, 100, 1394, 400}},
        {"one pixel past the edge moves", {995, 100, 1395, 400}, {964, 100, 1364, 400}},
        {"both axes at once", {5000, 900, 5400, 1200}, {964, 708, 1364, 1008}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ClampToDesktop(c.saved, desktop), c.expected) << c.what;
}

TEST(ClampToDesktop, NothingWrapsHoweverFarOffTheSavedWindowIs)
{
    const ui::Rect desktop{0, 0, 1024, 768};
    struct Case {
        const char* what;
        ui::Rect saved;
        ui::Rect expected;
    };
    // Once a window is moved, its top is also kept at 30 or more, so the first case turns 0..200
    // into 30..230.
    const Case cases[] = {
        {"left edge at the far end of int", {INT_MAX - 100, 0, INT_MAX, 200}, {964, 30, 1064, 230}},
        {"right edge at the near end of int", {INT_MIN, 0, INT_MIN + 100, 200}, {-40, 30, 60, 230}},
        {"top at the near end of int", {0, INT_MIN, 200, INT_MIN + 100}, {0, 30, 200, 130}},
        {"width too large for int", {INT_MIN, 0, INT_MAX, 200}, {INT_MIN, 0, INT_MAX, 200}}, // overlaps, stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ClampToDesktop(c.saved, desktop), c.expected) << c.what;
    // Width and Height stop at the ends of int when the true difference does not fit.
    EXPECT_EQ((ui::Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}.Width()), INT_MAX);
    EXPECT_EQ((ui::Rect{INT_MAX, INT_MAX, INT_MIN, INT_MIN}.Height()), INT_MIN);
}

TEST(ClampToDesktop, TheDesktopIsEveryScreen)
{
    // A second monitor to the right of the first, and one above it.
    const ui::Rect desktop{0, -1080, 2944, 768}; // the union of (0,0,1024,768), (1024,0,2944,1080) and (0,-1080,1920,0)
    EXPECT_EQ(app::ClampToDesktop({1500, 100, 1900, 400}, desktop), (ui::Rect{1500, 100, 1900, 400}));
    EXPECT_EQ(app::ClampToDesktop({100, -900, 500, -600}, desktop), (ui::Rect{100, -900, 500, -600}));
    // The limit is that of the whole union: 2944 - 60 = 2884.
    EXPECT_EQ(app::ClampToDesktop({5000, 100, 5400, 400}, desktop), (ui::Rect{2884, 100, 3284, 400}));
}

TEST(LimitToDesktopSize, NoLargerThanTheDesktop)
{
    const ui::Rect desktop{-1920, 0, 1024, 768};
    // The desktop is 1920 + 1024 = 2944 wide and 768 high, so the far corner becomes 10 + 2944 =
    // 2954 and 20 + 768 = 788.
    EXPECT_EQ(app::LimitToDesktopSize({10, 20, 10 + 32767, 20 + 32767}, desktop), (ui::Rect{10, 20, 2954, 788}));
    EXPECT_EQ(app::LimitToDesktopSize({10, 20, 410, 320}, desktop), (ui::Rect{10, 20, 410, 320}));
}

} // namespace
