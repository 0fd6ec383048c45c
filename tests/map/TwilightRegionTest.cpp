#include "map/SunPosition.h"
#include "map/TwilightRegion.h"
#include "tests/map/SunAltitudeTable.h"
#include "ui/resource/Resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>

namespace {

using map::DarkParallels;

TEST(TwilightWeightTest, StepsEvenlyFromTheDayToAllOfTheNight)
{
    const int weights[map::kTwilightLevels] = {64, 128, 192, 256};
    for (int k = 0; k < map::kTwilightLevels; ++k)
        EXPECT_EQ(map::TwilightWeight(k), weights[k]) << "level " << k;
}

// Every point of the ephemeris table lies in exactly the levels whose depth
// the sun is below there, wherever it stands 0.29° or more from that depth:
// the edges keep within 0.3° of the sun's true altitude, at solstices (polar
// day and night, a pole inside a band) and equinoxes (bands that are closed
// curves) alike.
TEST(DarkParallelsTest, EdgesFollowTheEphemerisAltitudeWithinAThirdOfADegree)
{
    const ui::ResourceHandle resource = ui::LoadResource("SUNDATA_1", ui::RT_RCDATA);
    if (!resource)
        GTEST_SKIP() << "the sun table is not compiled in";
    const std::span<const std::uint8_t> table = resource->Lock();
    constexpr double kMargin = 0.29;
    int checked = 0;
    for (std::size_t instant = 0; instant < std::size(maptest::kSunAltitudeInstants); ++instant) {
        const auto& when = maptest::kSunAltitudeInstants[instant];
        const map::SunPosition sun = map::ComputeSunPosition(when.year, when.month, when.day, when.seconds, table);
        for (int level = 0; level < map::kTwilightLevels; ++level) {
            const double depth = level * map::kTwilightStepDegrees;
            const DarkParallels area(sun.SunLongitude, sun.SunDeclination, depth);
            for (const auto& point : maptest::kSunAltitudePoints) {
                if (point.instant != static_cast<int>(instant) || std::fabs(point.altitude + depth) < kMargin)
                    continue;
                ++checked;
                EXPECT_EQ(area.Contains(point.longitude, point.latitude), point.altitude < -depth)
                    << when.year << "-" << when.month << "-" << when.day << " +" << when.seconds << "s, "
                    << depth << "° below, at " << point.longitude << ", " << point.latitude << " (altitude "
                    << point.altitude << ")";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The shapes that the sun's place can give: a pole in the area, a band
// round a pole that is all night, a closed curve clear of both poles, an area
// across the map's edge, and the sun over the equator.
TEST(DarkParallelsTest, PolesAndTheMapEdgeFallOnTheRightSide)
{
    struct Case {
        const char* what;
        double sunLongitude, sunDeclination, depression;
        double longitude, latitude;
        bool dark;
    };
    const Case cases[] = {
        {"south pole in June's night", 0, 23.4, 0, 0, -89.9, true},
        {"north pole in June's day", 0, 23.4, 18, 180, 89.9, false},
        {"June: the whole row round the south pole is astronomical night", 0, 23.4, 18, 0, -86, true},
        {"equinox: astronomical night is a closed curve", 0, 0.5, 18, 180, 0, true},
        {"equinox: both poles stay out of it", 0, 0.5, 18, 180, -89.9, false},
        {"equinox: the curve ends short of the pole", 0, 0.5, 18, 180, 75, false},
        {"across the map edge: west of it", 10, 10, 6, -170, 0, true},
        {"across the map edge: its part beyond, at the east edge", 10, 10, 6, 170, 0, true},
        {"across the map edge: day short of it", 10, 10, 6, 100, 0, false},
        {"across the map edge: the other way", -10, -10, 6, 170, 30, true},
        {"under the sun", 37, -5, 0, 37, -5, false},
    };
    for (const Case& c : cases) {
        const DarkParallels area(c.sunLongitude, c.sunDeclination, c.depression);
        EXPECT_EQ(area.Contains(c.longitude, c.latitude), c.dark) << c.what;
        EXPECT_EQ(map::SunAltitude(c.sunLongitude, c.sunDeclination, c.longitude, c.latitude) < -c.depression,
                  c.dark)
            << c.what << " (the case itself)";
    }
}

} // namespace
