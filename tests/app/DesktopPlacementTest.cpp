#include "app/DesktopPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(ClampToDesktop, KeepsSavedWindowsReachable)
{
    const ui::Rect desktop{0, 0, 1024, 768};
    struct Case {
        const char* what;
        ui::Rect saved;
        ui::Rect expected;
    };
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

} // namespace
