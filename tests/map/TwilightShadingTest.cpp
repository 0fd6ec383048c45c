#include "map/MapTransform.h"
#include "map/MapUnits.h"
#include "map/MapView.h"
#include "map/SunPosition.h"
#include "map/TwilightRegion.h"
#include "map/TwilightShading.h"
#include "tests/map/SunAltitudeTable.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/Resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace {

bool Covers(const ui::ShadedRows& level, int column, int row)
{
    for (const ui::ShadedRows::Span& span : level.Row(row))
        if (span.from <= column && column < span.to)
            return true;
    return false;
}

map::SunPosition SunAt(const maptest::SunAltitudeInstant& when, std::span<const std::uint8_t> table)
{
    return map::ComputeSunPosition(when.year, when.month, when.day, when.seconds, table);
}

// The pixels of each level hold exactly the points of the ephemeris table
// that lie deeper than the level's depth, wherever the sun stands 0.29° or
// more (and the pixel's own size) from it: on a map of a twentieth of a
// degree per pixel, the drawn edges keep within 0.3° of the sun's true
// altitude, at the map's west and east edges too.
TEST(TwilightShadingTest, ThePixelsOfEachLevelFollowTheEphemeris)
{
    const ui::ResourceHandle resource = ui::LoadResource("SUNDATA_1", ui::RT_RCDATA);
    if (!resource)
        GTEST_SKIP() << "the sun table is not compiled in";
    constexpr int kWidth = 7200;
    constexpr int kHeight = 3340;
    constexpr double kPixelDegrees = 0.05;
    constexpr double kMargin = 0.29 + kPixelDegrees;
    ui::DrawingSurface surface(ui::Bitmap::Create(kWidth, kHeight));
    map::SetMapTransform(surface, map::kWorldView, kWidth, kHeight);
    int checked = 0;
    for (std::size_t instant = 0; instant < std::size(maptest::kSunAltitudeInstants); ++instant) {
        const auto& when = maptest::kSunAltitudeInstants[instant];
        const map::SunPosition sun = SunAt(when, resource->Lock());
        const auto levels = map::TwilightShading(surface, sun.SunLongitude, sun.SunDeclination);
        ASSERT_EQ(levels.size(), static_cast<std::size_t>(map::kTwilightLevels));
        for (const auto& point : maptest::kSunAltitudePoints) {
            if (point.instant != static_cast<int>(instant))
                continue;
            const ui::PointF at = surface.LogicalToDeviceF(
                ui::PointF{point.longitude * map::kMapXPerDegreeLon, point.latitude * map::kMapYPerDegreeLat});
            const int column = static_cast<int>(std::floor(at.x));
            const int row = static_cast<int>(std::floor(at.y));
            if (column < 0 || column >= kWidth || row < 0 || row >= kHeight)
                continue;
            for (int level = 0; level < map::kTwilightLevels; ++level) {
                const double depth = level * map::kTwilightStepDegrees;
                if (std::fabs(point.altitude + depth) < kMargin)
                    continue;
                ++checked;
                EXPECT_EQ(Covers(levels[static_cast<std::size_t>(level)], column, row), point.altitude < -depth)
                    << when.year << "-" << when.month << "-" << when.day << " +" << when.seconds << "s, " << depth
                    << "° below, at " << point.longitude << ", " << point.latitude << " (altitude " << point.altitude
                    << ")";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// What ShadeCopyLevels and the comparison of two frames' shadings take for
// granted: every row's spans lie within the bitmap, left to right, merged
// so that none touches the next, and each level lies within the lighter
// one. At an odd size and at a pixel ratio of 2, for every moment of the table.
TEST(TwilightShadingTest, RowsAreMergedWithinTheBitmapAndEachLevelLiesWithinTheLighterOne)
{
    const ui::ResourceHandle resource = ui::LoadResource("SUNDATA_1", ui::RT_RCDATA);
    if (!resource)
        GTEST_SKIP() << "the sun table is not compiled in";
    for (const double ratio : {1.0, 2.0}) {
        ui::DrawingSurface surface(ui::Bitmap::Create(977, 613, ratio));
        map::SetMapTransform(surface, map::kWorldView, 977, 613);
        const int width = surface.SelectedBitmap().Width();
        const int height = surface.SelectedBitmap().Height();
        for (const auto& when : maptest::kSunAltitudeInstants) {
            const map::SunPosition sun = SunAt(when, resource->Lock());
            const auto levels = map::TwilightShading(surface, sun.SunLongitude, sun.SunDeclination);
            for (std::size_t k = 0; k < levels.size(); ++k) {
                EXPECT_LE(levels[k].firstRow, 0);
                EXPECT_GE(levels[k].EndRow(), height);
                for (int row = 0; row < height; ++row) {
                    int last = -1;
                    for (const ui::ShadedRows::Span& span : levels[k].Row(row)) {
                        ASSERT_LT(last, span.from) << "level " << k << " row " << row;
                        ASSERT_LT(span.from, span.to);
                        ASSERT_GE(span.from, 0);
                        ASSERT_LE(span.to, width);
                        last = span.to;
                        if (k == 0)
                            continue;
                        for (int column = span.from; column < span.to; ++column)
                            ASSERT_TRUE(Covers(levels[k - 1], column, row))
                                << "ratio " << ratio << " level " << k << " row " << row << " column " << column;
                    }
                }
            }
        }
    }
}

} // namespace
