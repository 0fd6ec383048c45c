// The seam of the turned map: the frame column that the window's left edge shows.
#include "map/Seam.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using map::SeamX;

TEST(SeamTest, MeridianOppositeTheSunInMapUnits)
{
    struct Case {
        const char* what;
        double sunLongitude;
        int seamX;
    };
    const Case cases[] = {
        // 21 March 12:00 UTC: about 2° east of 180° W, the map almost unturned.
        {"21 March noon", 1.95, -15826},
        // 21 March 00:00 UTC: the date line stands in the middle of the window.
        {"21 March midnight", 181.95, 173},
        // −32358 before the wrap, a full turn (32000) added after it.
        {"westmost sun", -184.025, -358},
        // trunc(−16000.2) is −16000: no wrap, the map unturned.
        {"sun over Greenwich", 0.0, -16000},
        // Either side of the wrap: −16000.64 truncates to −16000 and stays;
        // −16001.78 truncates to −16001 and wraps to 15999.
        {"just east of the wrap", -0.005, -16000},
        {"just past the wrap", -0.02, 15999},
        {"eastmost sun", 183.525, 313},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeamX(c.sunLongitude), c.seamX) << c.what;
}

TEST(SeamTest, StaysOnTheMapForEverySunTheDayProduces)
{
    for (double longitude = -184.025; longitude <= 183.525; longitude += 0.01) {
        const int seam = SeamX(longitude);
        ASSERT_GE(seam, -16000) << longitude;
        ASSERT_LE(seam, 15999) << longitude;
    }
}

TEST(SeamTest, WildLongitudesLandOnTheMapByWholeTurns)
{
    // The seam at 180° E is shown as 180° W, the same meridian.
    EXPECT_EQ(SeamX(360.0), -16000);
    for (const double longitude : {1e9, -1e9, 1e300, -1e300, std::numeric_limits<double>::max()}) {
        const int seam = SeamX(longitude);
        EXPECT_GE(seam, -16000) << longitude;
        EXPECT_LE(seam, 15999) << longitude;
    }
    EXPECT_EQ(SeamX(std::numeric_limits<double>::quiet_NaN()), -16000);
    EXPECT_EQ(SeamX(std::numeric_limits<double>::infinity()), -16000);
}

} // namespace
