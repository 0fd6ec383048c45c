#include "map/MapUnits.h"

#include <gtest/gtest.h>

namespace {

struct AngleCase {
    const char* what;
    double degrees;
    int expected;
};

TEST(MapUnitsTest, LongitudeTruncatesTowardZero)
{
    const AngleCase cases[] = {
        // 16000.2 truncates to the east edge, not past it.
        {"180 E", 180.0, 16000},
        // −16000.2 truncates toward zero to the west edge, not to −16001.
        {"180 W", -180.0, -16000},
        {"Greenwich", 0.0, 0},
        // −13333.5 truncates to −13333, one grid meridian.
        {"150 W", -150.0, -13333},
        {"30 E", 30.0, 2666},
        // Just either side of zero both truncate to 0.
        {"just east of 0", 0.01, 0},
        {"just west of 0", -0.01, 0},
        // One unit is reached at 1 / 88.89 degrees, on both sides.
        {"just under one unit east", 0.01124, 0},
        {"one unit east", 0.01125, 1},
        {"one unit west", -0.01125, -1},
    };
    for (const AngleCase& c : cases)
        EXPECT_EQ(map::LonToMapX(c.degrees), c.expected) << c.what;
}

TEST(MapUnitsTest, LatitudeTruncatesTowardZero)
{
    const AngleCase cases[] = {
        {"north pole", 90.0, 16000},
        {"south pole", -90.0, -16000},
        {"30 N", 30.0, 5333},
        {"60 S", -60.0, -10666},
        // The top and bottom of the world view.
        {"85 N", 85.0, 15111},
        {"82 S", -82.0, -14577},
    };
    for (const AngleCase& c : cases)
        EXPECT_EQ(map::LatToMapY(c.degrees), c.expected) << c.what;
}

TEST(MapUnitsTest, RadiansOfLatitudeUseTheRadianFactor)
{
    const double pi = 3.14159265358979323846;
    // π/2 radians is 16000.2 units, like 90 degrees; the sign is kept.
    EXPECT_EQ(map::LatRadiansToMapY(pi / 2), 16000);
    EXPECT_EQ(map::LatRadiansToMapY(-pi / 2), -16000);
    // 0.4 rad = 4074.42 units, truncated.
    EXPECT_EQ(map::LatRadiansToMapY(0.4), 4074);
    EXPECT_EQ(map::LatRadiansToMapY(-0.4), -4074);
}

TEST(MapUnitsTest, MapPointHoldsLonThenLat)
{
    EXPECT_EQ(map::ToMapPoint(-150.0, 60.0), (map::MapPoint{-13333, 10666}));
    EXPECT_EQ(map::ToMapPoint(180.0, -90.0), (map::MapPoint{16000, -16000}));
}

} // namespace
