// The night half of the earth in map units: the terminator curve away from
// the equinoxes, the two meridian bands near them.
#include "map/NightRegion.h"
#include "map/SunPosition.h"
#include "tests/map/SunTableBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using map::ComputeNightRegion;
using map::MapPoint;
using map::NightRegion;

std::vector<MapPoint> PolygonOf(const NightRegion& region, int k)
{
    const auto points = region.Polygon(k);
    return {points.begin(), points.end()};
}

// A band of night from meridian x0 to meridian x1, as the region lists its corners.
std::vector<MapPoint> Band(std::int16_t x0, std::int16_t x1)
{
    return {{x0, 16000}, {x1, 16000}, {x1, -16000}, {x0, -16000}};
}

struct BandCase {
    const char* what;
    double longitude;
    double declination;
    std::vector<std::vector<MapPoint>> polygons;
};

class EquinoxBandsTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(EquinoxBandsTest, NightLiesBeyondTheMeridians90DegreesFromTheSun)
{
    const BandCase& c = GetParam();
    NightRegion region;
    const int count = ComputeNightRegion(c.longitude, c.declination, region);
    ASSERT_EQ(count, static_cast<int>(c.polygons.size()));
    EXPECT_EQ(region.polygonCount, count);
    EXPECT_EQ(region.pointsPerPolygon, map::kBandPoints);
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(PolygonOf(region, k), c.polygons[static_cast<std::size_t>(k)]) << "polygon " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EquinoxBandsTest,
    ::testing::Values(
        // 21 March at 12:00 UTC: the day is the band −88.05° … 91.95°, the
        // night lies at both map edges.
        BandCase{"21 March noon", 1.95, 0.0, {Band(-16000, -7826), Band(8173, 16000)}},
        // At 00:00 UTC e = 271.95° wraps to −88.05°: one night band in the middle.
        BandCase{"21 March midnight", 181.95, 0.0, {Band(-7826, 8173)}},
        // The same moment a full turn further west wraps the other meridian.
        BandCase{"21 March midnight, one turn west", -178.05, 0.0, {Band(-7826, 8173)}},
        // e exactly 180° does not wrap, just past it does.
        BandCase{"east meridian at 180", 90.0, 0.0, {Band(-16000, 0), Band(16000, 16000)}},
        BandCase{"east meridian past 180", 90.01, 0.0, {Band(-15999, 0)}},
        // f exactly −180° does not wrap, just past it does.
        BandCase{"west meridian at -180", -90.0, 0.0, {Band(-16000, -16000), Band(0, 16000)}},
        BandCase{"west meridian past -180", -90.01, 0.0, {Band(0, 15999)}},
        // The band rule holds up to 0.05° either side of the equator.
        BandCase{"declination 0.05", 1.95, 0.05, {Band(-16000, -7826), Band(8173, 16000)}},
        BandCase{"declination -0.05", 1.95, -0.05, {Band(-16000, -7826), Band(8173, 16000)}},
        // Values that are not numbers count as 0: the sun over Greenwich.
        BandCase{"not a number", std::numeric_limits<double>::quiet_NaN(),
                 std::numeric_limits<double>::quiet_NaN(), {Band(-16000, -8000), Band(8000, 16000)}}),
    [](const ::testing::TestParamInfo<BandCase>& info) {
        std::string name = info.param.what;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST(NightRegionTest, JustBeyondTheEquinoxLimitTheTerminatorIsACurve)
{
    for (const double declination : {0.0500001, -0.0500001}) {
        NightRegion region;
        EXPECT_EQ(ComputeNightRegion(1.95, declination, region), 1) << declination;
        EXPECT_EQ(region.pointsPerPolygon, map::kCurvedNightPoints) << declination;
    }
}

TEST(NightRegionTest, JuneSolsticeCurveTouchesThePolarCircles)
{
    // 21 June at 12:00 UTC: L = 0.35, D = 23.5.
    NightRegion region;
    ASSERT_EQ(ComputeNightRegion(0.35, 23.5, region), 1);
    ASSERT_EQ(region.pointsPerPolygon, 363);
    const auto& p = region.points;
    // One point per whole degree from 180° W to 180° E.
    EXPECT_EQ(p[0], (MapPoint{-16000, 11822}));
    EXPECT_EQ(p[1].x, -15911);
    EXPECT_EQ(p[180].x, 0);
    EXPECT_EQ(p[360], (MapPoint{16000, 11822}));
    // Its southmost point is −66.5° at the sun's own meridian, near x 0.
    const auto lowest = std::min_element(p.begin(), p.begin() + map::kTerminatorPoints,
                                         [](const MapPoint& a, const MapPoint& b) { return a.y < b.y; });
    EXPECT_EQ(lowest->y, -11822);
    EXPECT_EQ(lowest->x, 0);
    // The night reaches down to the south pole, which has no day.
    EXPECT_EQ(p[361], (MapPoint{16000, -16000}));
    EXPECT_EQ(p[362], (MapPoint{-16000, -16000}));
}

TEST(NightRegionTest, DecemberSolsticeIsTheJuneCurveMirrored)
{
    NightRegion june, december;
    ComputeNightRegion(-0.575, 23.5, june);
    ASSERT_EQ(ComputeNightRegion(-0.575, -23.5, december), 1);
    ASSERT_EQ(december.pointsPerPolygon, 363);
    for (int i = 0; i < map::kTerminatorPoints; ++i) {
        EXPECT_EQ(december.points[i].x, june.points[i].x) << i;
        EXPECT_EQ(december.points[i].y, -june.points[i].y) << i;
    }
    EXPECT_EQ(december.points[0].y, -11822);
    EXPECT_EQ(december.points[361], (MapPoint{16000, 16000}));
    EXPECT_EQ(december.points[362], (MapPoint{-16000, 16000}));
}

TEST(NightRegionTest, TheSunsMeridianHasTheNightFurthestFromThePole)
{
    // On the meridian under the sun the terminator lies at 90° − D on the
    // night pole's side, on the opposite meridian at 90° − D on the other.
    NightRegion region;
    ComputeNightRegion(-60.0, 30.0, region);
    const auto& p = region.points;
    EXPECT_EQ(p[180 - 60].y, -10666); // −60° of latitude, trunc(−1.0472 rad × 10186.04)
    EXPECT_EQ(p[180 + 120].y, 10666);
}

TEST(NightRegionTest, ComputedFromTheSunOfAWholeDayItsEndsGiveOnePicture)
{
    // s = 86400 puts the sun a full turn west of s = 0: the same night.
    const maptest::SunTableBytes table = maptest::TellingSunTable();
    for (const int month : {3, 6}) {
        const auto start = map::ComputeSunPosition(1993, month, 21, 0, table.Bytes());
        const auto end = map::ComputeSunPosition(1993, month, 21, map::kSecondsPerDay, table.Bytes());
        NightRegion a, b;
        ComputeNightRegion(start.SunLongitude, start.SunDeclination, a);
        ComputeNightRegion(end.SunLongitude, end.SunDeclination, b);
        EXPECT_EQ(a.polygonCount, b.polygonCount) << month;
        EXPECT_EQ(a.pointsPerPolygon, b.pointsPerPolygon) << month;
        EXPECT_EQ(a.points, b.points) << month;
    }
}

} // namespace
